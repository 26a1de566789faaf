package com.vlx.android.vorlexaanimation.endtoend;

import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;

/**
 * KNOWN FAULTS, kept out of the suite (the name does not end in Test, so ctest does not run it; it
 * fails until the engine is mended). Run it by hand:
 * scripts/jvm-test.sh JAVA CLASSES LIBDIR "" com.vlx.android.vorlexaanimation.endtoend.CaptureFaults
 *
 * <p>A yellow slide with a picture over its left half (a textured child), drawn through its
 * capture with the dream vision effect, which turns the yellow to a light grey (0xe9e9e9) and the
 * picture's red to a darker one (0x747474).
 *
 * <ol>
 *   <li>Capture turned on in the batch that gives the child its picture: the capture is drawn
 *       before that frame's texture uploads, so it is taken without the picture, and as a
 *       snapshot it never gets it.
 *   <li>Capture turned on in a later batch is right; but after a pause and resume (no context
 *       loss needed) the slide is drawn directly, without its capture and so without its effect,
 *       although its capture flag is still on: resume drops every capture and nothing takes the
 *       slide's again.
 * </ol>
 */
public final class CaptureFaults {
    private static final int WIDTH = 160;
    private static final int HEIGHT = 96;
    private static final int DREAMVISION = 3;
    private static final int YELLOW_DREAM = 0xe9e9e9;
    private static final int RED_DREAM = 0x747474;

    private CaptureFaults() {}

    public static void main(String[] args) {
        Stage stage = Stage.open(HostKind.GL_SURFACE, WIDTH, HEIGHT, "CaptureFaults");
        int parent = stage.slide(0, stage.root(), 0, 0, WIDTH, HEIGHT, 0.2f, 0.2f, 0.2f);

        int atOnce = stage.slide(0, parent, 8, 24, 64, 48, 1, 1, 0);
        stage.picture(atOnce, 0, 0, 32, 48, Stage.filled(8, 8, 0xffff0000));
        VXSlide.nativeSetCaptureVXSlide(atOnce, true);
        VXSlide.nativeSetRTEffectTypeVXSlide(atOnce, DREAMVISION);
        stage.commit();
        stage.expectAll("captured with its picture's batch: the yellow half", 8 + 34, 26, 28, 44, YELLOW_DREAM, 4);
        // Fails: the picture is missing from the capture, which shows yellow there.
        stage.expectAll("captured with its picture's batch: the picture", 8 + 2, 26, 28, 44, RED_DREAM, 4);

        int later = stage.slide(0, parent, 88, 24, 64, 48, 1, 1, 0);
        stage.picture(later, 0, 0, 32, 48, Stage.filled(8, 8, 0xffff0000));
        stage.commit();
        VXSlide.nativeSetCaptureVXSlide(later, true);
        VXSlide.nativeSetRTEffectTypeVXSlide(later, DREAMVISION);
        stage.commit();
        stage.expectAll("captured a batch later: the yellow half", 88 + 34, 26, 28, 44, YELLOW_DREAM, 4);
        stage.expectAll("captured a batch later: the picture", 88 + 2, 26, 28, 44, RED_DREAM, 4);

        stage.kind().pause();
        stage.kind().resume();
        stage.kind().resize(WIDTH, HEIGHT);
        stage.frame();
        stage.frame();
        // Fail: drawn directly, yellow and red.
        stage.expectAll("after resume: the yellow half", 88 + 34, 26, 28, 44, YELLOW_DREAM, 4);
        stage.expectAll("after resume: the picture", 88 + 2, 26, 28, 44, RED_DREAM, 4);
        stage.close();
        Check.finish();
    }
}
