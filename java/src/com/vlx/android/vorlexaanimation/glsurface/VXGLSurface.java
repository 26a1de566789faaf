package com.vlx.android.vorlexaanimation.glsurface;

import android.content.res.AssetManager;

/**
 * The natives of a GL surface view host. Init, resize and render are called on the thread that
 * owns the GL context; swap and the switches may come from any thread.
 *
 * <p>The engine asks for frames through {@link #requestRenderView()} and, when the update
 * listener is on, reports frames that consumed an image through {@link #nativeUpdate()}.
 */
public final class VXGLSurface {
    static {
        System.loadLibrary("VorlexaAnimation");
    }

    private static volatile Runnable sRenderRequestListener;
    private static volatile Runnable sUpdateListener;

    private VXGLSurface() {}

    /** Called when the engine asks for one more frame; a view would call requestRender(). */
    public static void setRenderRequestListener(Runnable listener) {
        sRenderRequestListener = listener;
    }

    /** Called after a frame that consumed an image, while the update listener is enabled. */
    public static void setUpdateListener(Runnable listener) {
        sUpdateListener = listener;
    }

    /** Any demo value but 0 builds the demo scene at the first resize. */
    public static native void nativeInitVXGLSurface(int demo);

    public static native void nativeResizeVXGLSurface(int width, int height, int third);

    /** 1 applies the committed messages first; any other value only draws. */
    public static native void nativeRenderVXGLSurface(int flag);

    public static native void nativeResumeVXGLSurface();

    public static native void nativePauseVXGLSurface();

    public static native void nativeSetAssetManager(AssetManager assetManager);

    /** Commits what was posted: the next render with flag 1 applies it. */
    public static native void nativeSwapAnimationVXGLSurface();

    public static native void nativeEnableShowFPS(boolean enable);

    public static native void nativeEnableLogFPS(boolean enable);

    public static native void nativeEnableTranslucent(boolean enable);

    public static native void nativeEnableUpdateListener(boolean enable);

    public static native boolean nativeGetFirstLoadFinished();

    // Called by the engine.

    static void requestRenderView() {
        Runnable listener = sRenderRequestListener;
        if (listener != null) {
            listener.run();
        }
    }

    static void nativeUpdate() {
        Runnable listener = sUpdateListener;
        if (listener != null) {
            listener.run();
        }
    }
}
