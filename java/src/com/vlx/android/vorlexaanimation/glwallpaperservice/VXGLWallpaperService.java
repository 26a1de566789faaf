package com.vlx.android.vorlexaanimation.glwallpaperservice;

/** The wallpaper service: it receives the engine's frame requests while a wallpaper is active. */
public final class VXGLWallpaperService {
    private static volatile Runnable sRenderRequestListener;

    private VXGLWallpaperService() {}

    /** Called when the engine asks for one more frame. */
    public static void setRenderRequestListener(Runnable listener) {
        sRenderRequestListener = listener;
    }

    // Called by the engine.

    static void requestRenderView() {
        Runnable listener = sRenderRequestListener;
        if (listener != null) {
            listener.run();
        }
    }
}
