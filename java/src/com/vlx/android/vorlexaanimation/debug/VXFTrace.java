package com.vlx.android.vorlexaanimation.debug;

/** Kernel trace markers written by the engine. */
public final class VXFTrace {
    static {
        System.loadLibrary("VorlexaAnimation");
    }

    private VXFTrace() {}

    /** Switches tracing on; false when the kernel trace could not be switched on. */
    public static native boolean nativeEnable();

    /** Switches tracing off; false when it could not be switched off. */
    public static native boolean nativeDisable();

    /** Writes one marker; a text of 1024 characters or more writes none. */
    public static native void nativeMark(String text);
}
