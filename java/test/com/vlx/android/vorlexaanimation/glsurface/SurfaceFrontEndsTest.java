package com.vlx.android.vorlexaanimation.glsurface;

import android.content.res.AssetManager;
import android.graphics.Bitmap;

import com.vlx.android.vorlexaanimation.animation.VXAnimation;
import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.glexternalsurface.VXGLExternalSurface;
import com.vlx.android.vorlexaanimation.glwallpaperservice.VXGLWallpaperService;
import com.vlx.android.vorlexaanimation.glwallpaperservice.VXWallpaperNative;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.slide.VXSlideManager;
import com.vlx.android.vorlexaanimation.testing.EventLog;
import com.vlx.android.vorlexaanimation.testing.Host;

import java.util.List;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * The three surface hosts drive the engine the same way: init, resize, render with and without
 * applying the committed batch, pause and resume; the last init decides which host the frame
 * requests go to; the GL surface hears about frames that consumed an image.
 */
public final class SurfaceFrontEndsTest {
    private static final int OPACITY = 9;
    private static final int SIZE = 64;

    private static final AtomicInteger GL_REQUESTS = new AtomicInteger();
    private static final AtomicInteger EXTERNAL_REQUESTS = new AtomicInteger();
    private static final AtomicInteger WALLPAPER_REQUESTS = new AtomicInteger();
    private static final AtomicInteger UPDATES = new AtomicInteger();

    /** The natives of one host kind, so that every kind runs the same checks. */
    private interface Surface {
        String name();

        void init(int demo);

        void resize(int width, int height);

        void render(int flag);

        void swap();

        void pause();

        void resume();

        void setAssetManager(AssetManager assets);

        AtomicInteger requests();
    }

    private static final Surface GL = new Surface() {
        public String name() { return "GL surface"; }
        public void init(int demo) { VXGLSurface.nativeInitVXGLSurface(demo); }
        public void resize(int width, int height) { VXGLSurface.nativeResizeVXGLSurface(width, height, 0); }
        public void render(int flag) { VXGLSurface.nativeRenderVXGLSurface(flag); }
        public void swap() { VXGLSurface.nativeSwapAnimationVXGLSurface(); }
        public void pause() { VXGLSurface.nativePauseVXGLSurface(); }
        public void resume() { VXGLSurface.nativeResumeVXGLSurface(); }
        public void setAssetManager(AssetManager assets) { VXGLSurface.nativeSetAssetManager(assets); }
        public AtomicInteger requests() { return GL_REQUESTS; }
    };

    private static final Surface EXTERNAL = new Surface() {
        public String name() { return "external surface"; }
        public void init(int demo) { VXGLExternalSurface.nativeInitVXGLExternalSurface(demo); }
        public void resize(int width, int height) {
            VXGLExternalSurface.nativeResizeVXGLExternalSurface(width, height, 0);
        }
        public void render(int flag) { VXGLExternalSurface.nativeRenderVXGLExternalSurface(flag); }
        public void swap() { VXGLExternalSurface.nativeSwapAnimationVXGLExternalSurface(); }
        public void pause() { VXGLExternalSurface.nativePauseVXGLExternalSurface(); }
        public void resume() { VXGLExternalSurface.nativeResumeVXGLExternalSurface(); }
        public void setAssetManager(AssetManager assets) { VXGLExternalSurface.nativeSetAssetManager(assets); }
        public AtomicInteger requests() { return EXTERNAL_REQUESTS; }
    };

    private static final Surface WALLPAPER = new Surface() {
        public String name() { return "wallpaper"; }
        public void init(int demo) { VXWallpaperNative.nativeInitVXGLSurface(demo); }
        public void resize(int width, int height) { VXWallpaperNative.nativeResizeVXGLSurface(width, height, 0); }
        public void render(int flag) { VXWallpaperNative.nativeRenderVXGLSurface(flag); }
        public void swap() { VXWallpaperNative.nativeSwapAnimationVXGLSurface(); }
        public void pause() { VXWallpaperNative.nativePauseVXGLSurface(); }
        public void resume() { VXWallpaperNative.nativeResumeVXGLSurface(); }
        public void setAssetManager(AssetManager assets) { VXWallpaperNative.nativeSetAssetManager(assets); }
        public AtomicInteger requests() { return WALLPAPER_REQUESTS; }
    };

    private SurfaceFrontEndsTest() {}

    public static void main(String[] args) throws InterruptedException {
        VXGLSurface.setRenderRequestListener(GL_REQUESTS::incrementAndGet);
        VXGLExternalSurface.setRenderRequestListener(EXTERNAL_REQUESTS::incrementAndGet);
        VXGLWallpaperService.setRenderRequestListener(WALLPAPER_REQUESTS::incrementAndGet);
        VXGLSurface.setUpdateListener(UPDATES::incrementAndGet);
        Host.context(SIZE, SIZE);

        // The wallpaper comes after the GL surface: its init takes the frame requests over.
        for (Surface surface : new Surface[] {GL, EXTERNAL, WALLPAPER, GL}) {
            eachSurfaceRunsTheEngine(surface);
        }
        demoFlagFollowsTheInitValue();
        updateListenerHearsOfFramesThatConsumedAnImage();
        assetManagerIsHandedOnEvenWhenItGivesNone();
        Check.finish();
    }

    private static void eachSurfaceRunsTheEngine(Surface surface) throws InterruptedException {
        String name = surface.name();
        int[] before = {GL_REQUESTS.get(), EXTERNAL_REQUESTS.get(), WALLPAPER_REQUESTS.get()};
        List<String> log = Host.captureLog(() -> {
            surface.init(0);
            surface.resize(SIZE, SIZE);
        });
        Check.equal(name + ": init creates the renderer", 1, Host.count(log, Host.INFO, "surfaceCreated end"));
        Check.equal(name + ": resize asks this host for a frame", 1, surface.requests().get()
                - before[surface == GL ? 0 : surface == EXTERNAL ? 1 : 2]);
        Check.equal(name + ": and no other host", 1, GL_REQUESTS.get() + EXTERNAL_REQUESTS.get()
                + WALLPAPER_REQUESTS.get() - before[0] - before[1] - before[2]);

        EventLog reports = new EventLog();
        VXSlideManager.setCallbacks(reports);
        int proxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_IMPLICIT);
        int slide = VXSlide.nativeInitializeVXSlide(0, 0, 0, 0, SIZE, SIZE, new float[] {0, 0, 1, 1}, null);
        VXSlide.nativeSetRootSlideVXSlide(slide);
        VXSlide.nativeSetProxyVXSlide(slide, proxy, 3);
        VXSlide.nativeSetOpacityVXSlide(slide, 0.5f);
        VXSlide.nativeSetImplicitAnimationVXSlide(slide, OPACITY, 0, 60000, 1, 0, 0);
        surface.swap();
        surface.render(2);
        Check.isTrue(name + ": render(2) leaves the committed batch", !VXSlide.nativeIsSlideAnimating(slide));
        Check.equal(name + ": so nothing started", List.of(), reports.events());
        int requests = surface.requests().get();
        surface.render(1);
        surface.render(1);
        Check.isTrue(name + ": render(1) applies it", VXSlide.nativeIsSlideAnimating(slide));
        Check.equal(name + ": and the animation started", List.of("start 3"), reports.events());
        Check.isTrue(name + ": a running animation asks for frames", surface.requests().get() > requests);

        List<String> pauseLog = Host.captureLog(() -> {
            surface.pause();
            surface.resume();
        });
        Check.equal(name + ": pause and resume", 4, Host.count(pauseLog, Host.ERROR, "pause")
                + Host.count(pauseLog, Host.ERROR, "resume"));
        surface.resize(SIZE, SIZE);
        // A forced end still writes the end value for a few frames before it reports.
        for (int frame = 0; frame < 10 && !reports.contains("end 3"); frame++) {
            surface.render(1);
        }
        Check.equal(name + ": pause ended the animation", List.of("start 3", "end 3"), reports.events());

        VXSlide.nativeSetRootSlideVXSlide(0);
        VXSlide.nativeDestroyVXSlide(slide);
        surface.swap();
        surface.render(1);
        VXAnimation.nativeDeleteProxyVXAnimation(proxy);
        VXSlideManager.setCallbacks(null);
    }

    private static void demoFlagFollowsTheInitValue() {
        List<String> demo = Host.captureLog(() -> {
            VXGLSurface.nativeInitVXGLSurface(5);
            VXGLSurface.nativeResizeVXGLSurface(SIZE, SIZE, 0);
        });
        Check.equal("init with 5 turns the demo scene on", 1,
                Host.count(demo, Host.INFO, "native base resize w:64, h:64"));
        List<String> plain = Host.captureLog(() -> {
            VXGLSurface.nativeInitVXGLSurface(0);
            VXGLSurface.nativeResizeVXGLSurface(SIZE, SIZE, 0);
        });
        Check.equal("init with 0 turns it off", 1, Host.count(plain, Host.INFO, "java base resize w:64, h:64"));
    }

    private static void updateListenerHearsOfFramesThatConsumedAnImage() {
        GL.init(0);
        GL.resize(SIZE, SIZE);
        Check.isTrue("no texture loaded after init", !VXGLSurface.nativeGetFirstLoadFinished());
        int slide = VXSlide.nativeInitializeVXSlide(1, 0, 0, 0, SIZE, SIZE, new float[] {1, 1, 1, 1}, null);
        VXSlide.nativeSetRootSlideVXSlide(slide);
        Host.commitAndRender();
        Bitmap bitmap = Bitmap.createBitmap(8, 8, Bitmap.Config.ARGB_8888);

        VXGLSurface.nativeEnableUpdateListener(true);
        UPDATES.set(0);
        VXSlide.nativeSetBitmapVXSlide(slide, bitmap);
        Host.commitAndRender();
        Check.equal("a frame that consumed an image calls nativeUpdate", 1, UPDATES.get());
        Check.isTrue("and the texture was loaded", VXGLSurface.nativeGetFirstLoadFinished());
        Host.commitAndRender();
        Check.equal("a frame without one does not", 1, UPDATES.get());

        VXGLSurface.nativeEnableUpdateListener(false);
        VXSlide.nativeSetBitmapVXSlide(slide, bitmap);
        Host.commitAndRender();
        Check.equal("with the listener off nothing is called", 1, UPDATES.get());

        VXSlide.nativeSetRootSlideVXSlide(0);
        VXSlide.nativeDestroyVXSlide(slide);
        Host.commitAndRender();
    }

    private static void assetManagerIsHandedOnEvenWhenItGivesNone() {
        for (Surface surface : new Surface[] {GL, EXTERNAL, WALLPAPER}) {
            List<String> good = Host.captureLog(
                    () -> surface.setAssetManager(new AssetManager(System.getProperty("java.io.tmpdir"))));
            Check.equal(surface.name() + ": an asset manager is handed on", 1,
                    Host.count(good, Host.INFO, "nativeSetAssetManager: setAssetManager"));
            Check.equal(surface.name() + ": without an error", 0, Host.count(good, Host.ERROR, ""));
            List<String> none = Host.captureLog(() -> surface.setAssetManager(null));
            Check.equal(surface.name() + ": none is logged", 1,
                    Host.count(none, Host.ERROR, "nativeSetAssetManager: load AssetManager fail !!!"));
            Check.equal(surface.name() + ": and handed on as null", 1,
                    Host.count(none, Host.INFO, "nativeSetAssetManager: setAssetManager"));
        }
    }
}
