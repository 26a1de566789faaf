package com.vlx.android.vorlexaanimation.slide;

import com.vlx.android.vorlexaanimation.animation.VXAnimationCallbacks;
import com.vlx.android.vorlexaanimation.animation.VXAnimationReports;

/** Engine-wide state, and the reports of slides' implicit animations (proxy kind 1). */
public final class VXSlideManager {
    static {
        System.loadLibrary("VorlexaAnimation");
    }

    private static final VXAnimationReports REPORTS = new VXAnimationReports();

    private VXSlideManager() {}

    /** Whether an animation runs or waits to start, as of the last frame. */
    public static native boolean nativeIsAnimatingVXSlideManager();

    /** The global animation switch: only 1 switches it on. */
    public static native void nativeEnableGlobalAnimation(int flag);

    public static native boolean nativeIsEnableGlobalAnimation();

    /** The frames per second last sampled. */
    public static native float nativeGetFPS();

    /**
     * The page status of the slide's deformation as of the last frame; -1 for slide 0 and until a
     * deformation has set one.
     */
    public static native int nativeCheckPageStatus(int slide);

    /** Where the reports of implicit animations go; null drops them. */
    public static void setCallbacks(VXAnimationCallbacks callbacks) {
        REPORTS.setCallbacks(callbacks);
    }

    // Called by the engine.

    static void onVXSlideImplicitAnimationStart(int id) {
        REPORTS.start(id);
    }

    static void onVXSlideImplicitAnimationRepeat(int id) {
        REPORTS.repeat(id);
    }

    static void onVXSlideImplicitAnimationEnd(int id) {
        REPORTS.end(id);
    }
}
