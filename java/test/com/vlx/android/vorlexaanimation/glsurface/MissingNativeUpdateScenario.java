package com.vlx.android.vorlexaanimation.glsurface;

import android.graphics.Bitmap;

import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.testing.Host;

import java.util.List;

/** Run by MissingNativeUpdateTest in a class loader whose VXGLSurface has no nativeUpdate. */
public final class MissingNativeUpdateScenario {
    private MissingNativeUpdateScenario() {}

    public static void run() {
        boolean hasMethod = true;
        try {
            VXGLSurface.class.getDeclaredMethod("nativeUpdate");
        } catch (NoSuchMethodException expected) {
            hasMethod = false;
        }
        Check.isTrue("this VXGLSurface has no nativeUpdate", !hasMethod);

        Host.glSurface(32, 32);
        VXGLSurface.nativeEnableUpdateListener(true);
        int slide = VXSlide.nativeInitializeVXSlide(1, 0, 0, 0, 32, 32, new float[] {1, 1, 1, 1}, null);
        VXSlide.nativeSetRootSlideVXSlide(slide);
        Host.commitAndRender();
        Bitmap bitmap = Bitmap.createBitmap(4, 4, Bitmap.Config.ARGB_8888);
        VXSlide.nativeSetBitmapVXSlide(slide, bitmap);
        Throwable[] thrown = {null};
        List<String> log = Host.captureLog(() -> {
            try {
                Host.commitAndRender();
            } catch (Throwable t) {
                thrown[0] = t;
            }
        });
        Check.equal("nothing is thrown into Java", null, thrown[0]);
        Check.equal("the missing method is logged once", 1, Host.count(log, Host.ERROR, "nativeUpdate : jMethod == NULL"));
        List<String> next = Host.captureLog(Host::commitAndRender);
        Check.equal("the next frame runs as usual", 0, Host.count(next, Host.ERROR, ""));
        VXSlide.nativeSetRootSlideVXSlide(0);
        VXSlide.nativeDestroyVXSlide(slide);
        Host.commitAndRender();
        Check.finish();
    }
}
