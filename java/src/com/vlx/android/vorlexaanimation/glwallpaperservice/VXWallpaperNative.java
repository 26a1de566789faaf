package com.vlx.android.vorlexaanimation.glwallpaperservice;

import android.content.res.AssetManager;

/** The natives of a live wallpaper; its frame requests go to {@link VXGLWallpaperService}. */
public final class VXWallpaperNative {
    static {
        System.loadLibrary("VorlexaAnimation");
    }

    private VXWallpaperNative() {}

    public static native void nativeInitVXGLSurface(int demo);

    public static native void nativeResizeVXGLSurface(int width, int height, int third);

    public static native void nativeRenderVXGLSurface(int flag);

    public static native void nativeResumeVXGLSurface();

    public static native void nativePauseVXGLSurface();

    public static native void nativeSetAssetManager(AssetManager assetManager);

    public static native void nativeSwapAnimationVXGLSurface();

    public static native void nativeEnableShowFPS(boolean enable);

    public static native void nativeEnableLogFPS(boolean enable);

    public static native void nativeEnableTranslucent(boolean enable);
}
