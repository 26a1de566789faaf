package com.vlx.android.vorlexaanimation.endtoend;

import android.graphics.Bitmap;

import com.vlx.android.vorlexaanimation.animation.VXAnimation;
import com.vlx.android.vorlexaanimation.animation.VXTransitionAnimation;
import com.vlx.android.vorlexaanimation.basetype.VXImage;
import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.slide.VXSlideManager;
import com.vlx.android.vorlexaanimation.testing.EventLog;

import java.util.List;

/**
 * A page transition handed to a slide as its explicit animation, with the slide's new look posted
 * in the same batch, as an app does it: the first frame shows the old look (blue over red), the
 * frame that reports the transition's end with its id shows the new look (green), and nothing of
 * the transition's cells is left drawn or running afterwards. One row per kind of effect:
 * whole-slide moves and turns, a grid of 135 cell pairs, cells that curl as pages and cells drawn
 * through a real-time effect; the looks are colours (a red slide with a blue child over its top
 * half, which the new look hides) or pictures (two images that Java holds, the old one blue over
 * red, the new one green).
 */
public final class PageTransitionTest {
    private static final int WIDTH = 160;
    private static final int HEIGHT = 96;
    // The slide covers (40, 24) to (120, 72); its blue top half ends at y 48.
    private static final int X = 40;
    private static final int Y = 24;
    private static final int W = 80;
    private static final int H = 48;

    private static final int OLD_TOP = 0x0000ff;
    private static final int OLD_BOTTOM = 0xff0000;
    private static final int NEW = 0x00ff00;

    private static final int DURATION_MS = 300;

    private record Row(String name, int type, int direction, boolean pictures) {}

    private static final Row[] ROWS = {
        new Row("flip", 0, VXTransitionAnimation.DIRECTION_LEFT, false),
        new Row("slide", 4, VXTransitionAnimation.DIRECTION_LEFT, false),
        new Row("smooth", 5, VXTransitionAnimation.DIRECTION_LEFT, false),
        new Row("curtain, 15 x 9 cells", 7, VXTransitionAnimation.DIRECTION_DOWN, false),
        new Row("wave, a real-time effect", 13, VXTransitionAnimation.DIRECTION_LEFT, false),
        new Row("one-page turn, a page curl", 17, VXTransitionAnimation.DIRECTION_LEFT, false),
        new Row("two-page turn", 18, VXTransitionAnimation.DIRECTION_RIGHT, false),
        new Row("break", 20, VXTransitionAnimation.DIRECTION_LEFT, false),
        new Row("slide, pictures", 4, VXTransitionAnimation.DIRECTION_UP, true),
        new Row("domino flip, pictures", 8, VXTransitionAnimation.DIRECTION_LEFT, true),
        new Row("one-page turn, pictures", 17, VXTransitionAnimation.DIRECTION_LEFT, true),
    };

    // The pictures, 8 x 8 pixels each, drawn with nearest filtering so that their halves stay sharp.
    private static final Bitmap OLD_PICTURE = Stage.quadrants(4, 0xff0000ff, 0xff0000ff, 0xffff0000, 0xffff0000);
    private static final Bitmap NEW_PICTURE = Stage.filled(8, 8, 0xff00ff00);
    private static final int NEAREST = 2;

    private PageTransitionTest() {}

    public static void main(String[] args) throws InterruptedException {
        EventLog reports = new EventLog();
        VXAnimation.setCallbacks(reports);
        Stage stage = Stage.open(HostKind.GL_SURFACE, WIDTH, HEIGHT, "PageTransitionTest");
        int proxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_EXPLICIT);
        Check.isTrue("proxy made", proxy > 0);
        int id = 100;
        for (Row row : ROWS) {
            transitionGoesFromTheOldLookToTheNew(stage, row, proxy, ++id, reports);
        }
        VXAnimation.nativeDeleteProxyVXAnimation(proxy);
        stage.close();
        Check.finish();
    }

    private static void transitionGoesFromTheOldLookToTheNew(Stage stage, Row row, int proxy, int id,
            EventLog reports) throws InterruptedException {
        String name = row.name();
        // The cells stand beside the slide under its parent.
        int parent = stage.backdrop();
        int slide;
        int top = 0;
        int[] pictures = {0, 0};
        if (row.pictures()) {
            slide = stage.slide(NEAREST, parent, X, Y, W, H, 1, 1, 1);
            VXSlide.nativeSetScaleToFitTypeVXSlide(slide, Stage.SCALE_STRETCH);
            pictures[0] = Stage.image(OLD_PICTURE);
            pictures[1] = Stage.image(NEW_PICTURE);
            VXSlide.nativeSetImageVXSlide(slide, pictures[0]);
        } else {
            slide = stage.slide(0, parent, X, Y, W, H, 1, 0, 0);
            top = stage.slide(0, slide, 0, 0, W, H / 2, 0, 0, 1);
        }
        stage.commit();
        expectOldLook(stage, name + ", before");

        int transition = VXTransitionAnimation.nativeCreateVXTransitionAnimation(row.type(), 0, 0, 0, 0,
                row.direction());
        Check.isTrue(name + ": transition made", transition > 0);
        VXAnimation.nativeSetAnimationPropertyVXAnimation(transition, DURATION_MS, 1, false, 0);
        VXAnimation.nativeSetListenerVXAnimation(transition, proxy);
        VXAnimation.nativeSetListenerID(transition, id);
        VXSlide.nativeSetExplicitAnimationVXSlide(slide, transition);
        // The slide runs its own copy: Java's object is Java's to delete.
        VXAnimation.nativeDeleteVXAnimation(transition);
        // The new look, in the same batch.
        if (row.pictures()) {
            VXSlide.nativeSetImageVXSlide(slide, pictures[1]);
        } else {
            VXSlide.nativeSetBackgroundColorVXSlide(slide, 0, 1, 0, 1);
            Stage.apply(slide, Stage.BG_COLOR);
            VXSlide.nativeSetHiddenVXSlide(top, true);
        }
        reports.clear();
        stage.commit();
        Check.equal(name + ": the transition started", List.of("start " + id), reports.events());
        expectOldLook(stage, name + ", first frame");

        Check.isTrue(name + ": the transition ends",
                stage.frameUntil(() -> reports.contains("end " + id), Stage.TIMEOUT_MS));
        Check.equal(name + ": reports, in order", List.of("start " + id, "end " + id), reports.events());
        stage.expectAll(name + ", end: the new look", X, Y, W, H, NEW, 3);
        stage.expectAll(name + ", end: left of the slide", 0, 0, X, HEIGHT, Stage.BACKDROP, 3);
        stage.expectAll(name + ", end: right of the slide", X + W, 0, WIDTH - X - W, HEIGHT, Stage.BACKDROP, 3);
        // A cell animation cut short by the transition's deletion is retired by the next frame.
        stage.frame();
        Check.isTrue(name + ": nothing animates after the end", !VXSlideManager.nativeIsAnimatingVXSlideManager());

        // With the slide hidden, a cell left behind would still show a look.
        VXSlide.nativeSetHiddenVXSlide(slide, true);
        stage.commit();
        stage.expectAll(name + ", the slide hidden: no cell is left", 0, 0, WIDTH, HEIGHT, Stage.BACKDROP, 3);
        if (top != 0) {
            stage.destroy(top);
        }
        stage.destroy(slide);
        stage.destroy(parent);
        stage.commit();
        // Nothing shows the pictures any more.
        for (int picture : pictures) {
            if (picture != 0) {
                VXImage.nativeDeleteVXImage(picture);
            }
        }
    }

    private static void expectOldLook(Stage stage, String when) {
        stage.expectAll(when + ": the old look's top", X, Y, W, H / 2, OLD_TOP, 3);
        stage.expectAll(when + ": the old look's bottom", X, Y + H / 2, W, H / 2, OLD_BOTTOM, 3);
        stage.expectAll(when + ": left of the slide", 0, 0, X, HEIGHT, Stage.BACKDROP, 3);
    }
}
