package com.vlx.android.vorlexaanimation.endtoend;

import android.graphics.Bitmap;

import com.vlx.android.vorlexaanimation.animation.VXAnimation;
import com.vlx.android.vorlexaanimation.animation.VXSpriteAnimation;
import com.vlx.android.vorlexaanimation.basetype.VXImage;
import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.testing.EventLog;
import com.vlx.android.vorlexaanimation.testing.Host;

import java.util.List;

/**
 * An image that Java deletes while something still shows it: from the frame that frees it on, a
 * slide that showed it looks exactly like a twin slide whose image was cleared with image 0, also
 * after the surface is made again, until it is given a new image; a sprite animation of it, or a
 * clone of one waiting on its slide, refuses to play on every running frame while its timeline
 * still ends, and one that was playing leaves its slide cleared the same way.
 */
public final class DeletedImageTest {
    private static final int WIDTH = 128;
    private static final int HEIGHT = 64;
    // The slide under test covers (16, 16) to (48, 48), its twin (80, 16) to (112, 48).
    private static final int X = 16;
    private static final int TWIN_X = 80;
    private static final int Y = 16;
    private static final int SIDE = 32;
    private static final int INSET = 4;

    // The root is not drawn: the surface's clear colour.
    private static final int BACKGROUND = 0x000000;
    private static final int WHITE = 0xffffff;
    private static final int RED = 0xff0000;
    private static final int GREEN = 0x00ff00;
    private static final int BLUE = 0x0000ff;
    private static final int YELLOW = 0xffff00;

    private DeletedImageTest() {}

    public static void main(String[] args) throws InterruptedException {
        EventLog reports = new EventLog();
        VXAnimation.setCallbacks(reports);
        Stage stage = Stage.open(HostKind.GL_SURFACE, WIDTH, HEIGHT, "DeletedImageTest");
        int proxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_EXPLICIT);

        aShownImageDeletedLeavesTheSlideAsImageZeroDoes(stage);
        aSpriteWhoseSheetWasDeletedRefusesToPlay(stage, proxy, reports);
        aSpriteWhoseSheetIsDeletedWhilePlayingLeavesItsSlideCleared(stage, proxy, reports);

        VXAnimation.nativeDeleteProxyVXAnimation(proxy);
        stage.close();
        Check.finish();
    }

    /** Four quadrants of 4 x 4 pixels: red, green, blue and yellow. */
    private static Bitmap picture() {
        return Stage.quadrants(4, 0xff000000 | RED, 0xff000000 | GREEN, 0xff000000 | BLUE, 0xff000000 | YELLOW);
    }

    /** A white slide that stretches its picture over itself. */
    private static int whiteSlide(Stage stage, int x) {
        return stage.picture(stage.root(), x, Y, SIDE, SIDE, null);
    }

    /** Every pixel of the slide under test equals the one at the same place in its twin. */
    private static boolean expectTwins(Stage stage, String what) {
        int[] frame = stage.read();
        int differing = 0;
        for (int y = Y; y < Y + SIDE; y++) {
            for (int x = 0; x < SIDE; x++) {
                differing += stage.pixel(frame, X + x, y) == stage.pixel(frame, TWIN_X + x, y) ? 0 : 1;
            }
        }
        boolean ok = Check.isTrue(what + ": " + differing + " pixels differ from the twin", differing == 0);
        if (!ok) {
            System.out.println("frame written to " + stage.savePng(what));
        }
        return ok;
    }

    private static void expectPicture(Stage stage, String what, int x) {
        int quarter = SIDE / 2 - 2 * INSET;
        int colours = 0;
        int[] frame = stage.read();
        for (int rgb : new int[] {RED, GREEN, BLUE, YELLOW}) {
            colours += stage.count(frame, x, Y, SIDE, SIDE, rgb, 3) >= quarter * quarter ? 1 : 0;
        }
        if (!Check.equal(what + ": the four colours of the picture", 4, colours)) {
            System.out.println("frame written to " + stage.savePng(what));
        }
    }

    private static void aShownImageDeletedLeavesTheSlideAsImageZeroDoes(Stage stage) throws InterruptedException {
        String name = "a shown image deleted";
        Bitmap bitmap = picture();
        int image = Stage.image(bitmap);
        int slide = whiteSlide(stage, X);
        int twin = whiteSlide(stage, TWIN_X);
        VXSlide.nativeSetImageVXSlide(slide, image);
        VXSlide.nativeSetImageVXSlide(twin, image);
        stage.commit();
        stage.frame();
        expectPicture(stage, name + ": shown before", X);
        VXSlide.nativeSetImageVXSlide(twin, 0);
        VXImage.nativeDeleteVXImage(image);
        stage.commit();
        stage.frame();
        stage.expectAll(name + ": the twin shows its colour", TWIN_X, Y, SIDE, SIDE, WHITE, 3);
        expectTwins(stage, name + ": cleared as the twin");
        stage.expectAll(name + ": beside the slides", 0, 0, WIDTH, Y, BACKGROUND, 3);

        // The surface made again uploads what is still shown; nothing reads the freed image.
        stage.newSurface(WIDTH, HEIGHT);
        stage.commit();
        stage.frame();
        expectTwins(stage, name + ": on a new surface");

        // Given a new image, the slide shows it.
        int again = Stage.image(bitmap);
        VXSlide.nativeSetImageVXSlide(slide, again);
        stage.commit();
        stage.frame();
        expectPicture(stage, name + ": a new image shown", X);

        stage.destroy(slide);
        stage.destroy(twin);
        stage.commit();
        VXImage.nativeDeleteVXImage(again);
        stage.commit();
        Check.isTrue(name + ": the bitmap outlived its images", !bitmap.isRecycled());
    }

    /** A sheet of two 8 x 8 cells side by side, red then green. */
    private static int sheet() {
        Bitmap bitmap = Bitmap.createBitmap(16, 8, Bitmap.Config.ARGB_8888);
        for (int y = 0; y < 8; y++) {
            for (int x = 0; x < 16; x++) {
                bitmap.setPixel(x, y, 0xff000000 | (x < 8 ? RED : GREEN));
            }
        }
        return Stage.image(bitmap);
    }

    private static int sprite(int sheet, int durationMs, int proxy, int id) {
        int sprite = VXSpriteAnimation.nativeCreateVXSpriteAnimation(0, sheet, 8, 8);
        Check.isTrue("sprite made", sprite > 0);
        Stage.time(sprite, Stage.LINEAR, durationMs, proxy, id);
        return sprite;
    }

    private static void aSpriteWhoseSheetWasDeletedRefusesToPlay(Stage stage, int proxy, EventLog reports)
            throws InterruptedException {
        String name = "a sprite whose sheet was deleted";
        int slide = whiteSlide(stage, X);
        stage.commit();
        int sheet = sheet();
        int sprite = sprite(sheet, 100, proxy, 71);
        int waiting = sprite(sheet, 100, proxy, 72);
        int other = whiteSlide(stage, TWIN_X);
        stage.commit();
        reports.clear();
        boolean[] ended = {false};
        List<String> log = Host.captureLog(() -> {
            // A clone of one waits on its slide for the frame that frees the sheet and then starts it.
            VXSlide.nativeSetExplicitAnimationVXSlide(other, waiting);
            VXImage.nativeDeleteVXImage(sheet);
            stage.commit();
            // The other one is started after the free.
            VXSlide.nativeStartAnimationVXSlide(slide, sprite);
            ended[0] = stage.frameUntil(() -> reports.contains("end 71") && reports.contains("end 72"),
                    Stage.TIMEOUT_MS);
        });
        int refusals = Host.count(log, Host.ERROR, "VXSpriteAnimation::initialize : image or slide is NULL !!!");
        Check.isTrue(name + ": the timelines still end", ended[0]);
        Check.isTrue(name + ": refused on the running frames: " + refusals, refusals >= 2);
        stage.frame();
        stage.expectAll(name + ": the slide keeps its own look", X, Y, SIDE, SIDE, WHITE, 3);
        stage.expectAll(name + ": the slide of the waiting one too", TWIN_X, Y, SIDE, SIDE, WHITE, 3);
        VXAnimation.nativeDeleteVXAnimation(waiting);
        stage.destroy(slide);
        stage.destroy(other);
        stage.commit();
    }

    private static void aSpriteWhoseSheetIsDeletedWhilePlayingLeavesItsSlideCleared(Stage stage, int proxy,
            EventLog reports) throws InterruptedException {
        String name = "a sheet deleted while its sprite plays";
        int slide = whiteSlide(stage, X);
        int twin = whiteSlide(stage, TWIN_X);
        stage.commit();
        int sheet = sheet();
        reports.clear();
        VXSlide.nativeStartAnimationVXSlide(slide, sprite(sheet, 1000, proxy, 81));
        VXSlide.nativeStartAnimationVXSlide(twin, sprite(sheet, 1000, proxy, 82));
        stage.frame();
        stage.expectAll(name + ": the first cell", X + INSET, Y + INSET, SIDE - 2 * INSET, SIDE - 2 * INSET, RED, 3);
        VXImage.nativeDeleteVXImage(sheet);
        VXSlide.nativeSetImageVXSlide(twin, 0);
        stage.commit();
        stage.frame();
        expectTwins(stage, name + ": cleared as the twin");
        Check.isTrue(name + ": the timelines still end",
                stage.frameUntil(() -> reports.contains("end 81") && reports.contains("end 82"), Stage.TIMEOUT_MS));
        Check.equal(name + ": one end each", 2, reports.events().stream().filter(e -> e.startsWith("end")).count());
        stage.frame();
        expectTwins(stage, name + ": after the end");
        stage.destroy(slide);
        stage.destroy(twin);
        stage.commit();
    }
}
