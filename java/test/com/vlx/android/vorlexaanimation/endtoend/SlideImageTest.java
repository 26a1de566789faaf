package com.vlx.android.vorlexaanimation.endtoend;

import android.graphics.Bitmap;

import com.vlx.android.vorlexaanimation.basetype.VXImage;
import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;

/**
 * A white slide given a picture shows the whole picture stretched over it, whatever the slide's
 * state when the picture comes: given with the slide, before or after it joins the tree, before
 * its first frame or after it was drawn, with or without another change in the same batch,
 * through an image that Java holds or a bitmap that the slide turns into its own, replacing a
 * picture of another size; cleared, it shows its colour again. The pictures are 2 x 2 quadrants of
 * four colours, drawn with nearest filtering, so a picture drawn through a stale texture region
 * shows one colour stretched over the slide instead of four.
 */
public final class SlideImageTest {
    private static final int WIDTH = 160;
    private static final int HEIGHT = 96;
    // The slide covers (40, 24) to (120, 72).
    private static final int X = 40;
    private static final int Y = 24;
    private static final int W = 80;
    private static final int H = 48;
    // Sampled inside each quadrant, clear of its edges.
    private static final int INSET = 2;

    private static final int WHITE = 0xffffff;
    private static final int NEAREST = 2;

    /** The colours of a picture's quadrants, top left, top right, bottom left, bottom right. */
    private record Look(int topLeft, int topRight, int bottomLeft, int bottomRight) {
        Bitmap bitmap(int quadrantSize) {
            return Stage.quadrants(quadrantSize, 0xff000000 | topLeft, 0xff000000 | topRight,
                    0xff000000 | bottomLeft, 0xff000000 | bottomRight);
        }
    }

    private static final Look FOUR = new Look(0xff0000, 0x00ff00, 0x0000ff, 0xffff00);
    private static final Look OTHER = new Look(0x00ffff, 0xff00ff, 0xff8000, 0x808080);
    private static final Look PLAIN = new Look(WHITE, WHITE, WHITE, WHITE);

    /** What one row does to its slide, which stands under parent, white and without a picture. */
    private interface Path {
        void run(Scene scene) throws InterruptedException;
    }

    private record Row(String name, Path path, Look expected) {}

    // The pictures: 2 x 2 pixels, and 8 x 8 of other colours for the size changes.
    private static final Bitmap SMALL = FOUR.bitmap(1);
    private static final Bitmap LARGE = OTHER.bitmap(4);

    private static final Row[] ROWS = {
        new Row("a bitmap given with the slide, which then joins the tree", s -> {
            s.slide = s.stage.slide(NEAREST, 0, X, Y, W, H, 1, 1, 1, SMALL);
            VXSlide.nativeAddSlideVXSlide(s.parent, s.slide);
            s.stage.commit();
        }, FOUR),
        new Row("an image given before the slide joins the tree", s -> {
            s.slide = s.stage.slide(NEAREST, 0, X, Y, W, H, 1, 1, 1);
            VXSlide.nativeSetImageVXSlide(s.slide, s.small);
            VXSlide.nativeAddSlideVXSlide(s.parent, s.slide);
            s.stage.commit();
        }, FOUR),
        new Row("an image given after the slide joined, before its first frame", s -> {
            s.whiteSlideInTheTree();
            VXSlide.nativeSetImageVXSlide(s.slide, s.small);
            s.stage.commit();
        }, FOUR),
        new Row("an image given to a drawn slide, nothing else changing", s -> {
            s.drawnWhiteSlide();
            VXSlide.nativeSetImageVXSlide(s.slide, s.small);
            s.stage.commit();
        }, FOUR),
        new Row("a bitmap given to a drawn slide, nothing else changing", s -> {
            s.drawnWhiteSlide();
            VXSlide.nativeSetBitmapVXSlide(s.slide, SMALL);
            s.stage.commit();
        }, FOUR),
        new Row("an image given to a drawn slide while another slide changes", s -> {
            s.drawnWhiteSlide();
            VXSlide.nativeSetImageVXSlide(s.slide, s.small);
            VXSlide.nativeSetBackgroundColorVXSlide(s.other, 0.2f, 0.2f, 0.2f, 1);
            Stage.apply(s.other, Stage.BG_COLOR);
            s.stage.commit();
        }, FOUR),
        new Row("an image given to a drawn slide out of the tree, which then joins again", s -> {
            s.drawnWhiteSlide();
            VXSlide.nativeRemoveSlideVXSlide(s.parent, s.slide);
            s.stage.commit();
            VXSlide.nativeSetImageVXSlide(s.slide, s.small);
            s.stage.commit();
            VXSlide.nativeAddSlideVXSlide(s.parent, s.slide);
            s.stage.commit();
        }, FOUR),
        new Row("a drawn 8 x 8 image replaced by a 2 x 2 one", s -> {
            s.drawnWhiteSlide();
            VXSlide.nativeSetImageVXSlide(s.slide, s.large);
            s.drawTwice();
            VXSlide.nativeSetImageVXSlide(s.slide, s.small);
            s.stage.commit();
        }, FOUR),
        new Row("a drawn 2 x 2 bitmap replaced by an 8 x 8 one", s -> {
            s.drawnWhiteSlide();
            VXSlide.nativeSetBitmapVXSlide(s.slide, SMALL);
            s.drawTwice();
            VXSlide.nativeSetBitmapVXSlide(s.slide, LARGE);
            s.stage.commit();
        }, OTHER),
        new Row("a drawn image cleared with image 0", s -> {
            s.drawnWhiteSlide();
            VXSlide.nativeSetImageVXSlide(s.slide, s.small);
            s.drawTwice();
            VXSlide.nativeSetImageVXSlide(s.slide, 0);
            s.stage.commit();
        }, PLAIN),
        new Row("a drawn bitmap cleared with a null bitmap", s -> {
            s.drawnWhiteSlide();
            VXSlide.nativeSetBitmapVXSlide(s.slide, SMALL);
            s.drawTwice();
            VXSlide.nativeSetBitmapVXSlide(s.slide, null);
            s.stage.commit();
        }, PLAIN),
        new Row("an image cleared on a drawn slide and given again", s -> {
            s.drawnWhiteSlide();
            VXSlide.nativeSetImageVXSlide(s.slide, s.large);
            s.drawTwice();
            VXSlide.nativeSetImageVXSlide(s.slide, 0);
            s.drawTwice();
            VXSlide.nativeSetImageVXSlide(s.slide, s.small);
            s.stage.commit();
        }, FOUR),
    };

    /** One row's slides and the images Java holds. */
    private static final class Scene {
        final Stage stage;
        final int parent;
        final int other;
        final int small;
        final int large;
        int slide;

        Scene(Stage stage, int small, int large) {
            this.stage = stage;
            this.small = small;
            this.large = large;
            parent = stage.backdrop();
            // A slide elsewhere in the tree, the same colour as the parent, for changes beside the picture.
            other = stage.slide(0, parent, 0, 0, 8, 8, 0.2f, 0.2f, 0.2f);
        }

        void whiteSlideInTheTree() {
            slide = stage.slide(NEAREST, parent, X, Y, W, H, 1, 1, 1);
        }

        void drawTwice() {
            stage.commit();
            stage.frame();
        }

        void drawnWhiteSlide() {
            whiteSlideInTheTree();
            drawTwice();
            stage.expectAll("the white slide before its picture", X, Y, W, H, WHITE, 3);
        }
    }

    private SlideImageTest() {}

    public static void main(String[] args) throws InterruptedException {
        Stage stage = Stage.open(HostKind.GL_SURFACE, WIDTH, HEIGHT, "SlideImageTest");
        int small = Stage.image(SMALL);
        int large = Stage.image(LARGE);
        for (Row row : ROWS) {
            Scene scene = new Scene(stage, small, large);
            row.path().run(scene);
            expectLook(stage, row.name(), row.expected());
            // The next frame draws the same.
            stage.frame();
            expectLook(stage, row.name() + ", a frame later", row.expected());
            stage.destroy(scene.slide);
            stage.destroy(scene.other);
            stage.destroy(scene.parent);
            stage.commit();
        }
        stage.close();
        // Nothing shows the images any more.
        VXImage.nativeDeleteVXImage(small);
        VXImage.nativeDeleteVXImage(large);
        stage.commit();
        Check.finish();
    }

    private static void expectLook(Stage stage, String name, Look look) {
        int w = W / 2 - 2 * INSET;
        int h = H / 2 - 2 * INSET;
        int left = X + INSET;
        int right = X + W / 2 + INSET;
        int top = Y + INSET;
        int bottom = Y + H / 2 + INSET;
        stage.expectAll(name + ": top left", left, top, w, h, look.topLeft(), 3);
        stage.expectAll(name + ": top right", right, top, w, h, look.topRight(), 3);
        stage.expectAll(name + ": bottom left", left, bottom, w, h, look.bottomLeft(), 3);
        stage.expectAll(name + ": bottom right", right, bottom, w, h, look.bottomRight(), 3);
        stage.expectAll(name + ": left of the slide", 8, 0, X - 8, HEIGHT, Stage.BACKDROP, 3);
        stage.expectAll(name + ": right of the slide", X + W, 0, WIDTH - X - W, HEIGHT, Stage.BACKDROP, 3);
    }
}
