package com.vlx.android.vorlexaanimation.testhost;

/**
 * Test-only host for JVM tests: OpenGL ES 2.0 contexts on EGL pbuffers, pixel
 * read-back, PNG output, and capture of the native log. Not part of the
 * engine's Java layer.
 *
 * <p>Contexts are held by id: {@link #create} returns a new id (ids are never
 * reused in a process) or -1. A stale or unknown id is reported on stderr and
 * the call returns false or -1. A context is current on at most one thread, and
 * a thread has at most one current.
 */
public final class GLHost {
    static {
        System.loadLibrary("VXTestHostJNI");
    }

    private GLHost() {
    }

    /** A width x height pbuffer context, current on the calling thread; its id, or -1. */
    public static native int create(int width, int height);

    /** Fails while the context is current on another thread. */
    public static native boolean makeCurrent(int id);

    /** True when the context is no longer current on the calling thread. */
    public static native boolean releaseCurrent(int id);

    public static native boolean destroy(int id);

    /**
     * Destroys the context and creates a fresh one of the same size under the
     * same id, current on the calling thread: the old GL names are gone, as
     * after a context loss.
     */
    public static native boolean recreate(int id);

    /** -1 for an unknown id. */
    public static native int getWidth(int id);

    public static native int getHeight(int id);

    /**
     * Reads the frame of a context current on the calling thread into argb,
     * which must hold exactly width * height values: row 0 at the top, each
     * pixel 0xAARRGGBB.
     */
    public static native boolean readPixels(int id, int[] argb);

    /** Writes the frame of a context current on the calling thread as a PNG file. */
    public static native boolean writePng(int id, String path);

    /** Clears colour, depth and stencil of the context current on the calling thread. */
    public static native boolean clear(float r, float g, float b, float a);

    /** Clears the colour of a rectangle, y from the top, in the current context. */
    public static native boolean clearRect(int x, int y, int width, int height, float r, float g, float b, float a);

    public static native void logCaptureBegin();

    public static native void logCaptureEnd();

    public static native void logCaptureClear();

    /** The captured lines, oldest first, each "P/TAG: text". */
    public static native String[] logCaptureLines();

    /** Writes one line to the native log, as native code would. */
    public static native void log(int priority, String tag, String text);

    /** Priorities of the native log. */
    public static final int LOG_INFO = 4;
    public static final int LOG_WARN = 5;
    public static final int LOG_ERROR = 6;
}
