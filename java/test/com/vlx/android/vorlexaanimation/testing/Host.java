package com.vlx.android.vorlexaanimation.testing;

import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.glsurface.VXGLSurface;
import com.vlx.android.vorlexaanimation.testhost.GLHost;

import java.io.File;
import java.util.ArrayList;
import java.util.List;
import java.util.function.BooleanSupplier;

/**
 * What the JVM tests share: a GL surface host on an EGL pbuffer current on the calling thread
 * (which becomes the engine's GL thread), frames, read-back and the captured native log.
 */
public final class Host {
    public static final int ERROR = GLHost.LOG_ERROR;
    public static final int INFO = GLHost.LOG_INFO;

    private Host() {}

    /** A width x height context current on this thread; exits the test when there is none. */
    public static int context(int width, int height) {
        int id = GLHost.create(width, height);
        if (id <= 0) {
            System.out.println("no EGL context: " + id);
            System.exit(1);
        }
        return id;
    }

    /** A GL surface host of that size, initialised and resized on this thread. */
    public static int glSurface(int width, int height) {
        int context = context(width, height);
        VXGLSurface.nativeInitVXGLSurface(0);
        VXGLSurface.nativeResizeVXGLSurface(width, height, 0);
        return context;
    }

    /** Commits what was posted and draws one frame that applies it. */
    public static void commitAndRender() {
        VXGLSurface.nativeSwapAnimationVXGLSurface();
        VXGLSurface.nativeRenderVXGLSurface(1);
    }

    /** Frames with flag 1, about 10 ms apart, until done says so; false after timeoutMs. */
    public static boolean renderUntil(BooleanSupplier done, long timeoutMs) throws InterruptedException {
        long end = System.nanoTime() + timeoutMs * 1_000_000L;
        while (System.nanoTime() < end) {
            VXGLSurface.nativeRenderVXGLSurface(1);
            if (done.getAsBoolean()) {
                return true;
            }
            Thread.sleep(10);
        }
        return done.getAsBoolean();
    }

    public static int[] pixels(int context) {
        int[] argb = new int[GLHost.getWidth(context) * GLHost.getHeight(context)];
        GLHost.readPixels(context, argb);
        return argb;
    }

    /** The ARGB pixel at (x, y) from the top left. */
    public static int pixel(int[] argb, int context, int x, int y) {
        return argb[y * GLHost.getWidth(context) + x];
    }

    /** Each channel within tolerance of the expected 0xAARRGGBB. */
    public static boolean near(int argb, int expected, int tolerance) {
        for (int shift = 0; shift < 32; shift += 8) {
            if (Math.abs(((argb >>> shift) & 0xff) - ((expected >>> shift) & 0xff)) > tolerance) {
                return false;
            }
        }
        return true;
    }

    /**
     * Checks that the pixel at (x, y) is within 3 of the expected 0xAARRGGBB; on failure the frame is
     * written as name.png next to the test output.
     */
    public static boolean expectPixel(int context, String name, String what, int x, int y, int expected) {
        int actual = pixel(pixels(context), context, x, y);
        boolean ok = Check.isTrue(String.format("%s at (%d, %d) is %08x, expected %08x", what, x, y, actual, expected),
                near(actual, expected, 3));
        if (!ok) {
            System.out.println("frame written to " + savePng(context, name));
        }
        return ok;
    }

    /** Writes the frame next to the test output, so that a failure can be looked at; the path. */
    public static String savePng(int context, String name) {
        String dir = System.getenv("VX_TEST_OUTPUT_DIR");
        File out = new File(dir != null && !dir.isEmpty() ? dir : System.getProperty("java.io.tmpdir"), name + ".png");
        out.getParentFile().mkdirs();
        GLHost.writePng(context, out.getPath());
        return out.getPath();
    }

    /** What runs with the log captured; it may throw what it throws, such as a wait for frames. */
    @FunctionalInterface
    public interface Action<E extends Exception> {
        void run() throws E;
    }

    /** Runs the action with the native log captured; the lines, each "P/TAG: text". */
    public static <E extends Exception> List<String> captureLog(Action<E> action) throws E {
        GLHost.logCaptureClear();
        GLHost.logCaptureBegin();
        try {
            action.run();
        } finally {
            GLHost.logCaptureEnd();
        }
        List<String> lines = new ArrayList<>(List.of(GLHost.logCaptureLines()));
        GLHost.logCaptureClear();
        return lines;
    }

    /** How many lines of the priority (4 info, 6 error) hold the text. */
    public static int count(List<String> lines, int priority, String text) {
        String prefix = (priority == ERROR ? "E" : priority == INFO ? "I" : "W") + "/VorlexaAnimation: ";
        int n = 0;
        for (String line : lines) {
            if (line.startsWith(prefix) && line.contains(text)) {
                n++;
            }
        }
        return n;
    }
}
