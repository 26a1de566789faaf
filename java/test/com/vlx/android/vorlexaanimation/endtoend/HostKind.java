package com.vlx.android.vorlexaanimation.endtoend;

import com.vlx.android.vorlexaanimation.glexternalsurface.VXGLExternalSurface;
import com.vlx.android.vorlexaanimation.glsurface.VXGLSurface;
import com.vlx.android.vorlexaanimation.glwallpaperservice.VXGLWallpaperService;
import com.vlx.android.vorlexaanimation.glwallpaperservice.VXWallpaperNative;

/** The three kinds of Java host that own a GL surface, driven through their own natives. */
public enum HostKind {
    GL_SURFACE {
        @Override public void init(int demo) { VXGLSurface.nativeInitVXGLSurface(demo); }
        @Override public void resize(int width, int height) { VXGLSurface.nativeResizeVXGLSurface(width, height, 0); }
        @Override public void render(int flag) { VXGLSurface.nativeRenderVXGLSurface(flag); }
        @Override public void swap() { VXGLSurface.nativeSwapAnimationVXGLSurface(); }
        @Override public void pause() { VXGLSurface.nativePauseVXGLSurface(); }
        @Override public void resume() { VXGLSurface.nativeResumeVXGLSurface(); }
        @Override public void onRenderRequest(Runnable listener) { VXGLSurface.setRenderRequestListener(listener); }
    },
    EXTERNAL_SURFACE {
        @Override public void init(int demo) { VXGLExternalSurface.nativeInitVXGLExternalSurface(demo); }
        @Override public void resize(int width, int height) {
            VXGLExternalSurface.nativeResizeVXGLExternalSurface(width, height, 0);
        }
        @Override public void render(int flag) { VXGLExternalSurface.nativeRenderVXGLExternalSurface(flag); }
        @Override public void swap() { VXGLExternalSurface.nativeSwapAnimationVXGLExternalSurface(); }
        @Override public void pause() { VXGLExternalSurface.nativePauseVXGLExternalSurface(); }
        @Override public void resume() { VXGLExternalSurface.nativeResumeVXGLExternalSurface(); }
        @Override public void onRenderRequest(Runnable listener) {
            VXGLExternalSurface.setRenderRequestListener(listener);
        }
    },
    WALLPAPER {
        @Override public void init(int demo) { VXWallpaperNative.nativeInitVXGLSurface(demo); }
        @Override public void resize(int width, int height) {
            VXWallpaperNative.nativeResizeVXGLSurface(width, height, 0);
        }
        @Override public void render(int flag) { VXWallpaperNative.nativeRenderVXGLSurface(flag); }
        @Override public void swap() { VXWallpaperNative.nativeSwapAnimationVXGLSurface(); }
        @Override public void pause() { VXWallpaperNative.nativePauseVXGLSurface(); }
        @Override public void resume() { VXWallpaperNative.nativeResumeVXGLSurface(); }
        @Override public void onRenderRequest(Runnable listener) {
            VXGLWallpaperService.setRenderRequestListener(listener);
        }
    };

    public abstract void init(int demo);

    public abstract void resize(int width, int height);

    /** 1 applies the committed batch first; any other value only draws. */
    public abstract void render(int flag);

    /** Commits what was posted. */
    public abstract void swap();

    public abstract void pause();

    public abstract void resume();

    /** Where this host hears the engine ask for one more frame (null for nowhere). */
    public abstract void onRenderRequest(Runnable listener);
}
