package com.vlx.android.vorlexaanimation.endtoend;

import android.graphics.Bitmap;

import com.vlx.android.vorlexaanimation.animation.VXAnimation;
import com.vlx.android.vorlexaanimation.animation.VXTransitionAnimation;
import com.vlx.android.vorlexaanimation.basetype.VXImage;
import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.testing.EventLog;

import java.util.List;

/**
 * A slide whose capture flag is on is drawn through a capture of its current subtree again after
 * whatever took its capture away or kept it from being taken: a page transition to a new picture
 * (the slide shows the new picture through its effect once the transition ends, whole or in
 * cells), leaving the tree and joining it again (a batch apart, or to another parent in one
 * batch), and the capture asked for while the slide is hidden (taken once it shows, not of the
 * hidden slide); hiding and showing alone leaves it captured.
 *
 * <p>The slide shows a picture of two halves and is drawn through the dream vision effect, which
 * only a render target gets: through its capture red shows as a dark grey (0x747474) and yellow as
 * a light one (0xe9e9e9), drawn directly they show as they are. The old picture is red on the
 * left and yellow on the right, the new one the other way round.
 */
public final class CaptureTakenAgainTest {
    private static final int WIDTH = 160;
    private static final int HEIGHT = 96;
    // The slide covers (40, 24) to (120, 72).
    private static final int X = 40;
    private static final int Y = 24;
    private static final int W = 80;
    private static final int H = 48;

    private static final int RED_DREAM = 0x747474;
    private static final int YELLOW_DREAM = 0xe9e9e9;
    private static final int DREAMVISION = 3;
    private static final int NEAREST = 2;

    private static final int SLIDE = 4;
    private static final int CURTAIN = 7;

    // 8 x 8 pixels, of two halves side by side.
    private static final Bitmap OLD_PICTURE = Stage.quadrants(4, 0xffff0000, 0xffffff00, 0xffff0000, 0xffffff00);
    private static final Bitmap NEW_PICTURE = Stage.quadrants(4, 0xffffff00, 0xffff0000, 0xffffff00, 0xffff0000);

    /** The captured slide on its parent, a second parent over the same place, and the new picture. */
    private static final class Scene {
        final Stage stage;
        final int parent;
        final int otherParent;
        final int slide;
        final int oldPicture;
        final int newPicture;

        Scene(Stage stage) {
            this.stage = stage;
            parent = stage.backdrop();
            // Clear, over the first parent: the slide looks the same on either.
            otherParent = VXSlide.nativeInitializeVXSlide(0, stage.root(), 0, 0, WIDTH, HEIGHT,
                    new float[] {0, 0, 0, 0}, null);
            slide = stage.slide(NEAREST, parent, X, Y, W, H, 1, 1, 1);
            VXSlide.nativeSetScaleToFitTypeVXSlide(slide, Stage.SCALE_STRETCH);
            oldPicture = Stage.image(OLD_PICTURE);
            newPicture = Stage.image(NEW_PICTURE);
            VXSlide.nativeSetImageVXSlide(slide, oldPicture);
            VXSlide.nativeSetCaptureVXSlide(slide, true);
            VXSlide.nativeSetRTEffectTypeVXSlide(slide, DREAMVISION);
            stage.commit();
        }

        void close() {
            stage.destroy(slide);
            VXSlide.nativeDestroyVXSlide(otherParent);
            stage.destroy(parent);
            stage.commit();
            VXImage.nativeDeleteVXImage(oldPicture);
            VXImage.nativeDeleteVXImage(newPicture);
        }
    }

    @FunctionalInterface
    private interface Change {
        void run(Scene scene) throws InterruptedException;
    }

    /** What takes the capture away (or keeps it from being taken), and whether the picture changes. */
    private record Row(String name, Change change, boolean newPicture) {}

    private static EventLog reports;
    private static int proxy;
    private static int id = 300;

    private static final Row[] ROWS = {
        new Row("a page transition to a new picture", s -> transition(s, SLIDE), true),
        new Row("a page transition in 135 cells to a new picture", s -> transition(s, CURTAIN), true),
        new Row("out of the tree and back a batch later, with a new picture", s -> {
            VXSlide.nativeRemoveSlideVXSlide(s.parent, s.slide);
            s.stage.commit();
            s.stage.expectAll("out of the tree", 0, 0, WIDTH, HEIGHT, Stage.BACKDROP, 3);
            VXSlide.nativeSetImageVXSlide(s.slide, s.newPicture);
            VXSlide.nativeAddSlideVXSlide(s.parent, s.slide);
            s.stage.commit();
        }, true),
        new Row("moved to another parent in one batch", s -> {
            VXSlide.nativeAddSlideVXSlide(s.otherParent, s.slide);
            s.stage.commit();
        }, false),
        new Row("the capture asked for again while hidden, with a new picture, then shown", s -> {
            VXSlide.nativeSetHiddenVXSlide(s.slide, true);
            s.stage.commit();
            VXSlide.nativeSetImageVXSlide(s.slide, s.newPicture);
            VXSlide.nativeSetCaptureVXSlide(s.slide, true);
            s.stage.commit();
            VXSlide.nativeSetHiddenVXSlide(s.slide, false);
            s.stage.commit();
        }, true),
        new Row("hidden and shown", s -> {
            VXSlide.nativeSetHiddenVXSlide(s.slide, true);
            s.stage.commit();
            VXSlide.nativeSetHiddenVXSlide(s.slide, false);
            s.stage.commit();
        }, false),
    };

    private CaptureTakenAgainTest() {}

    public static void main(String[] args) throws InterruptedException {
        reports = new EventLog();
        VXAnimation.setCallbacks(reports);
        Stage stage = Stage.open(HostKind.GL_SURFACE, WIDTH, HEIGHT, "CaptureTakenAgainTest");
        proxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_EXPLICIT);
        Check.isTrue("proxy made", proxy > 0);
        for (Row row : ROWS) {
            Scene scene = new Scene(stage);
            expectCaptured(stage, row.name() + ", before", false);
            row.change().run(scene);
            expectCaptured(stage, row.name() + ", after", row.newPicture());
            scene.close();
        }
        VXAnimation.nativeDeleteProxyVXAnimation(proxy);
        stage.close();
        Check.finish();
    }

    // The new picture is posted in the transition's batch; the frame that reports the end is the
    // first without the transition's cells.
    private static void transition(Scene s, int type) throws InterruptedException {
        Stage.transition("a page transition", s.slide, type, VXTransitionAnimation.DIRECTION_LEFT, 300, proxy, ++id);
        VXSlide.nativeSetImageVXSlide(s.slide, s.newPicture);
        reports.clear();
        s.stage.commit();
        String end = "end " + id;
        Check.isTrue("the transition ends", s.stage.frameUntil(() -> reports.contains(end), Stage.TIMEOUT_MS));
        Check.equal("its reports", List.of("start " + id, end), reports.events());
    }

    private static void expectCaptured(Stage stage, String when, boolean newPicture) {
        int left = newPicture ? YELLOW_DREAM : RED_DREAM;
        int right = newPicture ? RED_DREAM : YELLOW_DREAM;
        stage.expectAll(when + ": the left half through the effect", X + 4, Y + 4, W / 2 - 8, H - 8, left, 4);
        stage.expectAll(when + ": the right half through the effect", X + W / 2 + 4, Y + 4, W / 2 - 8, H - 8, right,
                4);
        stage.expectAll(when + ": left of the slide", 0, 0, X, HEIGHT, Stage.BACKDROP, 3);
        stage.expectAll(when + ": right of the slide", X + W, 0, WIDTH - X - W, HEIGHT, Stage.BACKDROP, 3);
    }
}
