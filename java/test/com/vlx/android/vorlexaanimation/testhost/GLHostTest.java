package com.vlx.android.vorlexaanimation.testhost;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.Arrays;
import java.util.concurrent.atomic.AtomicBoolean;
import javax.imageio.ImageIO;

/** The GL host seen from Java: contexts, read-back, PNG output and log capture. */
public final class GLHostTest {
    private static final int W = 64;
    private static final int H = 48;
    private static final int RED = 0xFFFF0000;
    private static final int GREEN = 0xFF00FF00;
    private static final int BLUE = 0xFF0000FF;

    private static int failures;

    private GLHostTest() {
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("VXTestHostJNI");
        clearReadsBackEveryPixel();
        rowsStartAtTheTop();
        readPixelsChecksTheArray();
        pngMatchesTheFrame();
        staleIdsAreRefused();
        recreateGivesAWorkingContext();
        contextsKeepTheirOwnFrames();
        aContextIsCurrentOnOneThreadAtATime();
        clearNeedsACurrentContext();
        logCaptureKeepsLinesBetweenBeginAndEnd();
        if (failures > 0) {
            System.err.println("GLHostTest: " + failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("GLHostTest: all checks passed");
    }

    private static void check(boolean condition, String what) {
        if (!condition) {
            failures++;
            System.err.println("FAIL: " + what);
        }
    }

    private static void checkPixel(int[] px, int x, int y, int expected, String what) {
        int actual = px[y * W + x];
        check(actual == expected, String.format("%s: pixel (%d, %d) is %08x, expected %08x", what, x, y, actual,
                expected));
    }

    private static int[] read(int id) {
        int[] px = new int[W * H];
        check(GLHost.readPixels(id, px), "readPixels of context " + id);
        return px;
    }

    private static int createContext() {
        int id = GLHost.create(W, H);
        check(id > 0, "create gives an id, got " + id);
        return id;
    }

    private static boolean near(int argb, int a, int r, int g, int b, int tolerance) {
        int[] actual = {argb >>> 24, (argb >>> 16) & 0xFF, (argb >>> 8) & 0xFF, argb & 0xFF};
        int[] expected = {a, r, g, b};
        for (int i = 0; i < 4; i++) {
            if (Math.abs(actual[i] - expected[i]) > tolerance) {
                return false;
            }
        }
        return true;
    }

    private static void clearReadsBackEveryPixel() {
        int id = createContext();
        check(GLHost.getWidth(id) == W && GLHost.getHeight(id) == H, "size of context " + id);
        check(GLHost.clear(1, 0, 0, 1), "clear red");
        int[] px = read(id);
        int[] reds = new int[W * H];
        Arrays.fill(reds, RED);
        check(Arrays.equals(px, reds), "every pixel red after clearing red");
        check(GLHost.clear(0.5f, 0, 1, 0.5f), "clear half-transparent purple");
        px = read(id);
        check(near(px[0], 128, 128, 0, 255, 1) && near(px[W * H - 1], 128, 128, 0, 255, 1),
                String.format("alpha and colour channels in place: %08x", px[0]));
        GLHost.destroy(id);
    }

    private static void rowsStartAtTheTop() {
        int id = createContext();
        GLHost.clear(0, 0, 1, 1);
        check(GLHost.clearRect(0, 0, 32, 12, 1, 0, 0, 1), "clearRect of the top-left corner");
        int[] px = read(id);
        checkPixel(px, 0, 0, RED, "top left");
        checkPixel(px, 31, 11, RED, "last pixel of the rectangle");
        checkPixel(px, 32, 0, BLUE, "right of the rectangle");
        checkPixel(px, 0, 12, BLUE, "below the rectangle");
        checkPixel(px, 0, H - 1, BLUE, "bottom left");
        checkPixel(px, W - 1, H - 1, BLUE, "bottom right");
        GLHost.destroy(id);
    }

    private static void readPixelsChecksTheArray() {
        int id = createContext();
        GLHost.clear(1, 1, 1, 1);
        int[][] wrong = {null, new int[0], new int[W * H - 1], new int[W * H + 1]};
        for (int[] array : wrong) {
            String what = array == null ? "null" : "length " + array.length;
            check(!GLHost.readPixels(id, array), "readPixels refuses an array of " + what);
        }
        int[] untouched = new int[W * H + 1];
        GLHost.readPixels(id, untouched);
        check(untouched[0] == 0, "a refused array is left untouched");
        GLHost.destroy(id);
    }

    private static void pngMatchesTheFrame() throws IOException {
        int id = createContext();
        GLHost.clear(0, 1, 0, 1);
        GLHost.clearRect(10, 5, 20, 10, 1, 0, 0, 0.5f);
        int[] px = read(id);
        String dir = System.getenv("VX_TEST_OUTPUT_DIR");
        File out = new File(dir != null && !dir.isEmpty() ? dir : System.getProperty("java.io.tmpdir"),
                "GLHostTest.png");
        out.getParentFile().mkdirs();
        check(GLHost.writePng(id, out.getPath()), "writePng " + out);
        BufferedImage image = ImageIO.read(out);
        check(image != null, "ImageIO reads " + out);
        if (image != null) {
            check(image.getWidth() == W && image.getHeight() == H, "PNG size");
            int mismatches = 0;
            for (int y = 0; y < H; y++) {
                for (int x = 0; x < W; x++) {
                    if (image.getRGB(x, y) != px[y * W + x]) {
                        mismatches++;
                    }
                }
            }
            check(mismatches == 0, mismatches + " PNG pixels differ from the frame");
            check(image.getRGB(10, 5) >>> 24 == 128, "the PNG keeps straight alpha");
        }
        check(!GLHost.writePng(id, null), "writePng refuses a null path");
        check(!GLHost.writePng(id, new File(out.getParentFile(), "no/such/dir/x.png").getPath()),
                "writePng into a missing directory fails");
        GLHost.destroy(id);
    }

    private static void staleIdsAreRefused() {
        int id = createContext();
        check(GLHost.destroy(id), "destroy");
        check(!GLHost.destroy(id), "second destroy of the same id");
        check(!GLHost.makeCurrent(id), "makeCurrent of a destroyed id");
        check(!GLHost.recreate(id), "recreate of a destroyed id");
        check(!GLHost.readPixels(id, new int[W * H]), "readPixels of a destroyed id");
        check(GLHost.getWidth(id) == -1, "width of a destroyed id");
        check(!GLHost.makeCurrent(123456), "makeCurrent of an unknown id");
        int next = createContext();
        check(next != id, "ids are never reused");
        check(GLHost.create(0, H) == -1 && GLHost.create(W, -1) == -1, "create refuses empty sizes");
        GLHost.destroy(next);
    }

    private static void recreateGivesAWorkingContext() {
        int id = createContext();
        GLHost.clear(1, 0, 0, 1);
        check(GLHost.recreate(id), "recreate");
        check(GLHost.getWidth(id) == W && GLHost.getHeight(id) == H, "recreate keeps the size");
        check(GLHost.clear(0, 1, 0, 1), "clear after recreate");
        checkPixel(read(id), 5, 5, GREEN, "after recreate");
        GLHost.destroy(id);
    }

    private static void contextsKeepTheirOwnFrames() {
        int a = createContext();
        GLHost.clear(1, 0, 0, 1);
        int b = createContext();
        GLHost.clear(0, 0, 1, 1);
        check(!GLHost.readPixels(a, new int[W * H]), "readPixels of a context that is not current");
        check(GLHost.makeCurrent(a), "makeCurrent a");
        checkPixel(read(a), 3, 3, RED, "context a after b was cleared");
        check(GLHost.makeCurrent(b), "makeCurrent b");
        checkPixel(read(b), 3, 3, BLUE, "context b");
        GLHost.destroy(a);
        GLHost.destroy(b);
    }

    private static void aContextIsCurrentOnOneThreadAtATime() throws InterruptedException {
        int id = createContext();
        GLHost.clear(1, 0, 0, 1);
        AtomicBoolean stolen = new AtomicBoolean(true);
        Thread thief = new Thread(() -> stolen.set(GLHost.makeCurrent(id)));
        thief.start();
        thief.join();
        check(!stolen.get(), "makeCurrent on a second thread while the first holds the context");

        check(GLHost.releaseCurrent(id), "releaseCurrent");
        AtomicBoolean drew = new AtomicBoolean(false);
        Thread painter = new Thread(() -> drew.set(GLHost.makeCurrent(id) && GLHost.clear(0, 1, 0, 1)
                && GLHost.releaseCurrent(id)));
        painter.start();
        painter.join();
        check(drew.get(), "a second thread draws once the first released the context");
        check(GLHost.makeCurrent(id), "makeCurrent back on the first thread");
        checkPixel(read(id), 7, 7, GREEN, "what the second thread drew");
        GLHost.destroy(id);
    }

    private static void clearNeedsACurrentContext() {
        int id = createContext();
        check(GLHost.releaseCurrent(id), "releaseCurrent");
        check(GLHost.releaseCurrent(id), "releaseCurrent of a context that is not current");
        check(!GLHost.clear(1, 1, 1, 1), "clear with no current context");
        check(!GLHost.clearRect(0, 0, 1, 1, 1, 1, 1, 1), "clearRect with no current context");
        GLHost.destroy(id);
    }

    private static void logCaptureKeepsLinesBetweenBeginAndEnd() {
        GLHost.logCaptureClear();
        GLHost.log(GLHost.LOG_INFO, "VXTest", "before begin");
        GLHost.logCaptureBegin();
        GLHost.log(GLHost.LOG_INFO, "VXTest", "hello");
        GLHost.log(GLHost.LOG_ERROR, "VorlexaAnimation", "bad \u00fc \ud83d\ude00 a\u0000b");
        GLHost.log(GLHost.LOG_WARN, null, null);
        GLHost.logCaptureEnd();
        GLHost.log(GLHost.LOG_INFO, "VXTest", "after end");
        String[] expected = {"I/VXTest: hello", "E/VorlexaAnimation: bad \u00fc \ud83d\ude00 a\u0000b", "W/: "};
        String[] lines = GLHost.logCaptureLines();
        check(Arrays.equals(lines, expected), "captured lines " + Arrays.toString(lines));
        GLHost.logCaptureClear();
        check(GLHost.logCaptureLines().length == 0, "clear empties the capture");
    }
}
