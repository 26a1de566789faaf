package com.vlx.android.vorlexaanimation.animation;

import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.slide.VXSlideManager;
import com.vlx.android.vorlexaanimation.testing.EventLog;
import com.vlx.android.vorlexaanimation.testing.Host;

import java.util.List;

/**
 * The engine reports the start, repetitions and end of animations to Java, on the GL thread, with
 * the ids Java gave: implicit animations to VXSlideManager (proxy kind 1), explicit ones to
 * VXAnimation (proxy kind 0).
 */
public final class AnimationCallbacksTest {
    private static final int OPACITY = 9;

    private AnimationCallbacksTest() {}

    public static void main(String[] args) throws InterruptedException {
        EventLog implicitReports = new EventLog();
        EventLog explicitReports = new EventLog();
        VXSlideManager.setCallbacks(implicitReports);
        VXAnimation.setCallbacks(explicitReports);
        Host.glSurface(64, 64);
        int slide = VXSlide.nativeInitializeVXSlide(0, 0, 0, 0, 64, 64, new float[] {1, 0, 0, 1}, null);
        Check.isTrue("slide made", slide > 0);
        VXSlide.nativeSetRootSlideVXSlide(slide);
        Host.commitAndRender();

        implicitOpacityReportsStartAndEndToTheSlideManager(slide, implicitReports, explicitReports);
        explicitAnimationReportsEveryRepeatToTheAnimationClass(slide, implicitReports, explicitReports);
        Check.finish();
    }

    private static void implicitOpacityReportsStartAndEndToTheSlideManager(
            int slide, EventLog implicitReports, EventLog explicitReports) throws InterruptedException {
        int proxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_IMPLICIT);
        Check.isTrue("implicit proxy made", proxy > 0);
        VXSlide.nativeSetProxyVXSlide(slide, proxy, 7);
        VXSlide.nativeSetOpacityVXSlide(slide, 0.25f);
        VXSlide.nativeSetImplicitAnimationVXSlide(slide, OPACITY, 0, 80, 1, 0, 0);
        Host.commitAndRender();
        Check.isTrue("the implicit animation ends", Host.renderUntil(() -> implicitReports.contains("end 7"), 5000));
        Check.equal("implicit reports", List.of("start 7", "end 7"), implicitReports.events());
        Check.equal("nothing reported as explicit", List.of(), explicitReports.events());
        VXSlide.nativeSetProxyVXSlide(slide, 0, 0);
        VXAnimation.nativeDeleteProxyVXAnimation(proxy);
        implicitReports.clear();
    }

    private static void explicitAnimationReportsEveryRepeatToTheAnimationClass(
            int slide, EventLog implicitReports, EventLog explicitReports) throws InterruptedException {
        int proxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_EXPLICIT);
        int animation = VXBasicAnimation.nativeCreateVXBasicAnimation(OPACITY);
        Check.isTrue("explicit proxy and animation made", proxy > 0 && animation > 0);
        VXBasicAnimation.nativeSetValueVXBasicAnimation(animation, OPACITY, new float[] {1}, new float[] {0.5f});
        VXAnimation.nativeSetAnimationPropertyVXAnimation(animation, 60, 3, false, 0);
        VXAnimation.nativeSetListenerVXAnimation(animation, proxy);
        VXAnimation.nativeSetListenerID(animation, 11);
        VXSlide.nativeStartAnimationVXSlide(slide, animation);
        Check.isTrue("the explicit animation ends", Host.renderUntil(() -> explicitReports.contains("end 11"), 5000));
        Check.equal("explicit reports, in order",
                List.of("start 11", "repeat 11", "repeat 11", "end 11"), explicitReports.events());
        Check.equal("nothing reported as implicit", List.of(), implicitReports.events());

        // The engine deleted the animation after its end: Java's handle is dead, a delete only logs.
        List<String> log = Host.captureLog(() -> VXAnimation.nativeDeleteVXAnimation(animation));
        Check.equal("deleting a started animation logs", 1,
                Host.count(log, Host.ERROR, "unknown or released handle " + animation));
        VXAnimation.nativeDeleteProxyVXAnimation(proxy);
    }
}
