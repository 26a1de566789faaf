package com.vlx.android.vorlexaanimation.glexternalsurface;

import android.content.res.AssetManager;

/** The natives of a host that renders into a surface it was given. */
public final class VXGLExternalSurface {
    static {
        System.loadLibrary("VorlexaAnimation");
    }

    private static volatile Runnable sRenderRequestListener;

    private VXGLExternalSurface() {}

    /** Called when the engine asks for one more frame. */
    public static void setRenderRequestListener(Runnable listener) {
        sRenderRequestListener = listener;
    }

    public static native void nativeInitVXGLExternalSurface(int demo);

    public static native void nativeResizeVXGLExternalSurface(int width, int height, int third);

    public static native void nativeRenderVXGLExternalSurface(int flag);

    public static native void nativeResumeVXGLExternalSurface();

    public static native void nativePauseVXGLExternalSurface();

    public static native void nativeSetAssetManager(AssetManager assetManager);

    public static native void nativeSwapAnimationVXGLExternalSurface();

    public static native void nativeEnableShowFPS(boolean enable);

    public static native void nativeEnableLogFPS(boolean enable);

    // Called by the engine.

    static void requestRenderView() {
        Runnable listener = sRenderRequestListener;
        if (listener != null) {
            listener.run();
        }
    }
}
