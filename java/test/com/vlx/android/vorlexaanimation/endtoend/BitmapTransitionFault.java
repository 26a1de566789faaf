package com.vlx.android.vorlexaanimation.endtoend;

import android.graphics.Bitmap;

import com.vlx.android.vorlexaanimation.animation.VXAnimation;
import com.vlx.android.vorlexaanimation.animation.VXTransitionAnimation;
import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.testing.EventLog;

import java.util.List;

/**
 * KNOWN FAULT, kept out of the suite (the name does not end in Test, so ctest does not run it; it
 * fails until the engine is mended). Run it by hand:
 * scripts/jvm-test.sh JAVA CLASSES LIBDIR "" com.vlx.android.vorlexaanimation.endtoend.BitmapTransitionFault
 *
 * <p>A page transition between two pictures that the slide made itself from Java bitmaps
 * (nativeInitializeVXSlide with a bitmap, then nativeSetBitmapVXSlide with the next one in the
 * transition's batch) loses its old look: the first frame shows black where the old picture
 * should be. The slide's own image of the old bitmap is freed by the same batch that prepares the
 * transition's copy of the old look, and freeing it takes it from every texture that shows it,
 * the copy's too, so the old look is captured without its picture. The same happens when the
 * slide goes from a picture of its own to an image that Java holds (nativeSetImageVXSlide). With
 * images that Java holds and frees only after the transition, the old look is right (see
 * PageTransitionTest).
 */
public final class BitmapTransitionFault {
    private static final int WIDTH = 160;
    private static final int HEIGHT = 96;

    private BitmapTransitionFault() {}

    public static void main(String[] args) throws InterruptedException {
        EventLog reports = new EventLog();
        VXAnimation.setCallbacks(reports);
        Stage stage = Stage.open(HostKind.GL_SURFACE, WIDTH, HEIGHT, "BitmapTransitionFault");
        Bitmap oldPicture = Stage.filled(8, 8, 0xffff0000);
        Bitmap newPicture = Stage.filled(8, 8, 0xff00ff00);
        int parent = stage.slide(0, stage.root(), 0, 0, WIDTH, HEIGHT, 0.2f, 0.2f, 0.2f);
        int slide = stage.picture(parent, 40, 24, 80, 48, oldPicture);
        stage.commit();
        stage.expectAll("before: the old picture", 40, 24, 80, 48, 0xff0000, 3);

        int proxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_EXPLICIT);
        int transition = VXTransitionAnimation.nativeCreateVXTransitionAnimation(4, 0, 0, 0, 0,
                VXTransitionAnimation.DIRECTION_LEFT);
        Stage.time(transition, Stage.LINEAR, 300, proxy, 7);
        VXSlide.nativeSetExplicitAnimationVXSlide(slide, transition);
        VXAnimation.nativeDeleteVXAnimation(transition);
        VXSlide.nativeSetBitmapVXSlide(slide, newPicture);
        stage.commit();
        // Fails: the old look's cell is black.
        stage.expectAll("first frame: the old picture", 40, 24, 80, 48, 0xff0000, 3);

        Check.isTrue("the transition ends", stage.frameUntil(() -> reports.contains("end 7"), Stage.TIMEOUT_MS));
        Check.equal("its reports", List.of("start 7", "end 7"), reports.events());
        stage.expectAll("end: the new picture", 40, 24, 80, 48, 0x00ff00, 3);
        VXAnimation.nativeDeleteProxyVXAnimation(proxy);
        stage.close();
        Check.finish();
    }
}
