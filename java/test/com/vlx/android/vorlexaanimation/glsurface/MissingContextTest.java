package com.vlx.android.vorlexaanimation.glsurface;

import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.testhost.GLHost;
import com.vlx.android.vorlexaanimation.testing.Host;

import java.util.ArrayList;
import java.util.List;

/**
 * The surface natives belong on the thread whose GL context is current. Called from a thread
 * without one (an app's worker thread, say) each of them says so in one ERROR line instead of
 * silently losing its GL work; called again on the GL thread, the surface draws as before.
 */
public final class MissingContextTest {
    private static final int SIZE = 32;
    private static final String MISSING = "no current GL context on the calling thread";

    private MissingContextTest() {}

    /** The log lines of the action, run on a new thread that has no GL context. */
    private static List<String> onOtherThread(Runnable action) throws InterruptedException {
        List<String> lines = new ArrayList<>();
        Thread thread = new Thread(() -> lines.addAll(Host.captureLog(action::run)));
        thread.start();
        thread.join();
        return lines;
    }

    public static void main(String[] args) throws InterruptedException {
        int context = Host.glSurface(SIZE, SIZE);
        Check.equal("on the GL thread nothing is reported", 0,
                Host.count(Host.captureLog(() -> {
                    VXGLSurface.nativeInitVXGLSurface(0);
                    VXGLSurface.nativeResizeVXGLSurface(SIZE, SIZE, 0);
                }), Host.ERROR, MISSING));

        List<String> init = onOtherThread(() -> VXGLSurface.nativeInitVXGLSurface(0));
        Check.equal("init off the GL thread: one ERROR line", 1, Host.count(init, Host.ERROR, MISSING));
        Check.equal("it names its call", 1, Host.count(init, Host.ERROR, "VXRenderPartManager::create : " + MISSING));
        List<String> resize = onOtherThread(() -> VXGLSurface.nativeResizeVXGLSurface(SIZE, SIZE, 0));
        Check.equal("resize off the GL thread: one ERROR line", 1, Host.count(resize, Host.ERROR, MISSING));
        Check.equal("it names its call", 1,
                Host.count(resize, Host.ERROR, "VXRenderPartManager::resize : " + MISSING));

        // Called again where they belong, the surface draws the tree.
        VXGLSurface.nativeInitVXGLSurface(0);
        VXGLSurface.nativeResizeVXGLSurface(SIZE, SIZE, 0);
        // The root holds the tree and is not drawn itself.
        int root = VXSlide.nativeInitializeVXSlide(0, 0, 0, 0, SIZE, SIZE, new float[] {1, 1, 1, 1}, null);
        int blue = VXSlide.nativeInitializeVXSlide(0, root, 0, 0, SIZE, SIZE, new float[] {0, 0, 1, 1}, null);
        VXSlide.nativeSetRootSlideVXSlide(root);
        VXGLSurface.nativeResizeVXGLSurface(SIZE, SIZE, 0);
        Host.commitAndRender();
        Check.equal("drawn on the GL thread again", 0x0000ff,
                Host.pixel(Host.pixels(context), context, SIZE / 2, SIZE / 2) & 0xffffff);

        VXSlide.nativeSetRootSlideVXSlide(0);
        VXSlide.nativeDestroyVXSlide(blue);
        VXSlide.nativeDestroyVXSlide(root);
        Host.commitAndRender();
        GLHost.destroy(context);
        Check.finish();
    }
}
