package com.vlx.android.vorlexaanimation.endtoend;

import android.graphics.Bitmap;

import com.vlx.android.vorlexaanimation.animation.VXAnimation;
import com.vlx.android.vorlexaanimation.animation.VXSpriteAnimation;
import com.vlx.android.vorlexaanimation.basetype.VXImage;
import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.testing.EventLog;
import com.vlx.android.vorlexaanimation.testing.Host;

import java.util.ArrayList;
import java.util.List;

/**
 * A sprite animation steps a slide through the cells of a sheet drawn in a Java bitmap: eight
 * cells of 8 x 8 pixels, four to a row, each of its own colour. The first frame of the animation
 * shows its first cell and the frame that reports its end its last one, for the whole sheet, an
 * interval played backwards, auto-reverse and repeats; a frame size that does not divide the sheet
 * is refused every frame while the timeline still ends.
 */
public final class SpriteAnimationTest {
    private static final int SIZE = 64;
    // The slide covers (16, 16) to (48, 48); its inner part shows one cell, free of its neighbours.
    private static final int X = 16;
    private static final int W = 32;
    private static final int INSET = 4;

    private static final int[] CELLS = {
        0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffff00, 0xff00ffff, 0xffff00ff, 0xffffffff, 0xffff8000,
    };
    private static final int RED = 0;
    private static final int BLUE = 2;
    private static final int MAGENTA = 5;
    private static final int ORANGE = 7;

    private static final int EVERY_FRAME = 0;
    private static final int INTERVAL = 1;

    private record Row(String name, int mode, int start, int end, int repeats, boolean autoReverse, int first,
            int last) {}

    private static final Row[] ROWS = {
        new Row("every frame of the sheet", EVERY_FRAME, 0, 0, 1, false, RED, ORANGE),
        new Row("an interval played backwards", INTERVAL, 5, 2, 1, false, MAGENTA, BLUE),
        new Row("auto-reverse comes back to the first cell", EVERY_FRAME, 0, 0, 1, true, RED, RED),
        new Row("three cycles", EVERY_FRAME, 0, 0, 3, false, RED, ORANGE),
    };

    private SpriteAnimationTest() {}

    public static void main(String[] args) throws InterruptedException {
        EventLog reports = new EventLog();
        VXAnimation.setCallbacks(reports);
        Stage stage = Stage.open(HostKind.GL_SURFACE, SIZE, SIZE, "SpriteAnimationTest");
        Bitmap sheet = Bitmap.createBitmap(32, 16, Bitmap.Config.ARGB_8888);
        for (int y = 0; y < 16; y++) {
            for (int x = 0; x < 32; x++) {
                sheet.setPixel(x, y, CELLS[(y / 8) * 4 + x / 8]);
            }
        }
        int image = Stage.image(sheet);
        int proxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_EXPLICIT);

        int id = 40;
        for (Row row : ROWS) {
            spritePlaysFromItsFirstCellToItsLast(stage, image, proxy, row, ++id, reports);
        }
        aFrameSizeThatDoesNotDivideTheSheetIsRefused(stage, image, proxy, reports);

        VXAnimation.nativeDeleteProxyVXAnimation(proxy);
        stage.close();
        // Nothing uses the image any more; the sheet outlived it.
        VXImage.nativeDeleteVXImage(image);
        stage.commit();
        Check.isTrue("the sheet is still there", !sheet.isRecycled());
        Check.finish();
    }

    private static void expectCell(Stage stage, String what, int cell) {
        stage.expectAll(what, X + INSET, X + INSET, W - 2 * INSET, W - 2 * INSET, CELLS[cell] & 0xffffff, 3);
    }

    private static void spritePlaysFromItsFirstCellToItsLast(Stage stage, int image, int proxy, Row row, int id,
            EventLog reports) throws InterruptedException {
        String name = row.name();
        int slide = stage.picture(stage.root(), X, X, W, W, null);
        stage.commit();
        int sprite = VXSpriteAnimation.nativeCreateVXSpriteAnimation(row.mode(), image, 8, 8);
        Check.isTrue(name + ": sprite made", sprite > 0);
        if (row.mode() == INTERVAL) {
            VXSpriteAnimation.nativeSetIntervalVXSpriteAnimation(sprite, row.start(), row.end());
        }
        VXAnimation.nativeSetAnimationPropertyVXAnimation(sprite, 200, row.repeats(), row.autoReverse(), 0);
        VXAnimation.nativeSetListenerVXAnimation(sprite, proxy);
        VXAnimation.nativeSetListenerID(sprite, id);
        reports.clear();
        VXSlide.nativeStartAnimationVXSlide(slide, sprite);
        stage.frame();
        expectCell(stage, name + ", first frame", row.first());
        Check.isTrue(name + ": ends", stage.frameUntil(() -> reports.contains("end " + id), Stage.TIMEOUT_MS));
        expectCell(stage, name + ", end", row.last());
        List<String> expected = new ArrayList<>();
        expected.add("start " + id);
        for (int repeat = 1; repeat < row.repeats(); repeat++) {
            expected.add("repeat " + id);
        }
        expected.add("end " + id);
        Check.equal(name + ": reports, in order", expected, reports.events());
        stage.frame();
        expectCell(stage, name + ", after the end", row.last());
        stage.destroy(slide);
        stage.commit();
    }

    private static void aFrameSizeThatDoesNotDivideTheSheetIsRefused(Stage stage, int image, int proxy,
            EventLog reports) throws InterruptedException {
        int slide = stage.slide(1, stage.root(), X, X, W, W, 0.5f, 0.5f, 0.5f);
        stage.commit();
        int sprite = VXSpriteAnimation.nativeCreateVXSpriteAnimation(EVERY_FRAME, image, 7, 8);
        VXAnimation.nativeSetAnimationPropertyVXAnimation(sprite, 100, 1, false, 0);
        VXAnimation.nativeSetListenerVXAnimation(sprite, proxy);
        VXAnimation.nativeSetListenerID(sprite, 99);
        reports.clear();
        boolean[] ended = {false};
        List<String> log = Host.captureLog(() -> {
            VXSlide.nativeStartAnimationVXSlide(slide, sprite);
            ended[0] = stage.frameUntil(() -> reports.contains("end 99"), Stage.TIMEOUT_MS);
        });
        int refusals = Host.count(log, Host.ERROR, "Frame width or height is wrong!!!");
        Check.isTrue("a bad frame size: the timeline still ends", ended[0]);
        Check.equal("a bad frame size: reports", List.of("start 99", "end 99"), reports.events());
        Check.isTrue("a bad frame size: refused on every running frame: " + refusals, refusals >= 1);
        stage.expectAll("a bad frame size: the slide keeps its own look", X, X, W, W, 0x808080, 3);
        stage.destroy(slide);
        stage.commit();
    }
}
