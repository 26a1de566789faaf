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
 * A page transition from a picture that the slide made itself from a Java bitmap, to the next
 * picture posted in the transition's batch: the slide's own image of the old bitmap is freed by
 * that batch, and the old look still shows it until the transition is done with it. The first
 * frame shows the old picture (red), the frame that reports the end the new one (green). One row
 * per way the slide got its old picture (with the slide, or given afterwards) and per kind of new
 * picture (another bitmap of its own, or an image that Java holds), with a whole-slide move and a
 * grid of cells.
 */
public final class BitmapTransitionTest {
    private static final int WIDTH = 160;
    private static final int HEIGHT = 96;
    // The slide covers (40, 24) to (120, 72).
    private static final int X = 40;
    private static final int Y = 24;
    private static final int W = 80;
    private static final int H = 48;

    private static final int OLD = 0xff0000;
    private static final int NEW = 0x00ff00;

    private static final int SLIDE = 4;
    private static final int DOMINO_FLIP = 8;

    private record Row(String name, boolean oldWithTheSlide, boolean newHeldByJava, int type) {}

    private static final Row[] ROWS = {
        new Row("a bitmap of its own to the next one", true, false, SLIDE),
        new Row("a bitmap of its own to an image Java holds", true, true, SLIDE),
        new Row("a bitmap given later to the next one", false, false, SLIDE),
        new Row("a bitmap given later to an image Java holds, in cells", false, true, DOMINO_FLIP),
    };

    // The app keeps its bitmaps while the pictures made of them may still be drawn.
    private static final Bitmap OLD_PICTURE = Stage.filled(8, 8, 0xff000000 | OLD);
    private static final Bitmap NEW_PICTURE = Stage.filled(8, 8, 0xff000000 | NEW);

    private BitmapTransitionTest() {}

    public static void main(String[] args) throws InterruptedException {
        EventLog reports = new EventLog();
        VXAnimation.setCallbacks(reports);
        Stage stage = Stage.open(HostKind.GL_SURFACE, WIDTH, HEIGHT, "BitmapTransitionTest");
        int proxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_EXPLICIT);
        Check.isTrue("proxy made", proxy > 0);
        int id = 200;
        for (Row row : ROWS) {
            theOldPictureShowsUntilTheTransitionIsDone(stage, row, proxy, ++id, reports);
        }
        VXAnimation.nativeDeleteProxyVXAnimation(proxy);
        stage.close();
        Check.finish();
    }

    private static void theOldPictureShowsUntilTheTransitionIsDone(Stage stage, Row row, int proxy, int id,
            EventLog reports) throws InterruptedException {
        String name = row.name();
        int parent = stage.backdrop();
        int slide;
        if (row.oldWithTheSlide()) {
            slide = stage.picture(parent, X, Y, W, H, OLD_PICTURE);
        } else {
            slide = stage.slide(1, parent, X, Y, W, H, 1, 1, 1);
            stage.commit();
            VXSlide.nativeSetBitmapVXSlide(slide, OLD_PICTURE);
        }
        stage.commit();
        stage.expectAll(name + ", before: the old picture", X, Y, W, H, OLD, 3);

        Stage.transition(name, slide, row.type(), VXTransitionAnimation.DIRECTION_LEFT, 300, proxy, id);
        // The new picture, in the same batch; the slide's own old image goes.
        int image = 0;
        if (row.newHeldByJava()) {
            image = Stage.image(NEW_PICTURE);
            VXSlide.nativeSetImageVXSlide(slide, image);
        } else {
            VXSlide.nativeSetBitmapVXSlide(slide, NEW_PICTURE);
        }
        reports.clear();
        stage.commit();
        Check.equal(name + ": the transition started", List.of("start " + id), reports.events());
        stage.expectAll(name + ", first frame: the old picture", X, Y, W, H, OLD, 3);

        Check.isTrue(name + ": the transition ends",
                stage.frameUntil(() -> reports.contains("end " + id), Stage.TIMEOUT_MS));
        Check.equal(name + ": its reports", List.of("start " + id, "end " + id), reports.events());
        stage.expectAll(name + ", end: the new picture", X, Y, W, H, NEW, 3);
        stage.expectAll(name + ", end: left of the slide", 0, 0, X, HEIGHT, Stage.BACKDROP, 3);
        // The transition goes with its copy of the old look, which lets the old image go.
        stage.frame();
        stage.expectAll(name + ", after: the new picture", X, Y, W, H, NEW, 3);

        stage.destroy(slide);
        stage.destroy(parent);
        stage.commit();
        if (image != 0) {
            VXImage.nativeDeleteVXImage(image);
            stage.commit();
        }
    }
}
