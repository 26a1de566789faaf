package com.vlx.android.vorlexaanimation.slide;

import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.testing.Host;

import java.util.List;

/**
 * Engine-wide state read from Java: the global animation switch (only 1 is on), whether anything
 * animates, the sampled frame rate, and the page status of a slide without a deformation.
 */
public final class SlideManagerTest {
    private static final int OPACITY = 9;

    private SlideManagerTest() {}

    public static void main(String[] args) throws InterruptedException {
        Host.glSurface(64, 64);
        int slide = VXSlide.nativeInitializeVXSlide(0, 0, 0, 0, 64, 64, new float[] {1, 0, 0, 1}, null);
        Check.isTrue("slide made", slide > 0);
        VXSlide.nativeSetRootSlideVXSlide(slide);
        Host.commitAndRender();

        onlyOneSwitchesTheGlobalAnimationOn();
        anImplicitAnimationAnimatesUntilItEnds(slide);
        framesGiveAFrameRate();
        aSlideWithoutADeformationHasNoPageStatus(slide);

        VXSlide.nativeSetRootSlideVXSlide(0);
        VXSlide.nativeDestroyVXSlide(slide);
        Host.commitAndRender();
        Check.finish();
    }

    private static void onlyOneSwitchesTheGlobalAnimationOn() {
        Check.isTrue("on at start", VXSlideManager.nativeIsEnableGlobalAnimation());
        int[][] cases = {{2, 0}, {1, 1}, {0, 0}, {1, 1}, {-1, 0}, {1, 1}};
        for (int[] c : cases) {
            VXSlideManager.nativeEnableGlobalAnimation(c[0]);
            Check.equal("flag " + c[0], c[1] == 1, VXSlideManager.nativeIsEnableGlobalAnimation());
        }
    }

    private static void anImplicitAnimationAnimatesUntilItEnds(int slide) throws InterruptedException {
        Check.isTrue("nothing animates at rest", !VXSlideManager.nativeIsAnimatingVXSlideManager());
        VXSlide.nativeSetOpacityVXSlide(slide, 0.5f);
        VXSlide.nativeSetImplicitAnimationVXSlide(slide, OPACITY, 0, 200, 1, 0, 0);
        Check.isTrue("nothing animates before the batch is applied", !VXSlideManager.nativeIsAnimatingVXSlideManager());
        Host.commitAndRender();
        Check.isTrue("the opacity animates", VXSlideManager.nativeIsAnimatingVXSlideManager());
        Check.isTrue("and stops", Host.renderUntil(() -> !VXSlideManager.nativeIsAnimatingVXSlideManager(), 5000));
    }

    private static void framesGiveAFrameRate() throws InterruptedException {
        Check.isTrue("frames about 10 ms apart give a rate",
                Host.renderUntil(() -> VXSlideManager.nativeGetFPS() > 0.0f, 5000));
        float fps = VXSlideManager.nativeGetFPS();
        Check.isTrue("a rate of at most 1000 frames per second: " + fps, fps > 0.0f && fps <= 1000.0f);
    }

    private static void aSlideWithoutADeformationHasNoPageStatus(int slide) {
        Check.equal("slide 0", -1, VXSlideManager.nativeCheckPageStatus(0));
        Check.equal("a drawn slide without a deformation", -1, VXSlideManager.nativeCheckPageStatus(slide));
        int undrawn = VXSlide.nativeInitializeVXSlide(0, 0, 0, 0, 8, 8, new float[] {0, 0, 1, 1}, null);
        Check.equal("a slide never drawn", -1, VXSlideManager.nativeCheckPageStatus(undrawn));
        VXSlide.nativeDestroyVXSlide(undrawn);
        List<String> log = Host.captureLog(() -> Check.equal("a destroyed slide", -1,
                VXSlideManager.nativeCheckPageStatus(undrawn)));
        Check.equal("a destroyed slide is an error", 1,
                Host.count(log, Host.ERROR, "nativeCheckPageStatus : unknown or released handle"));
    }
}
