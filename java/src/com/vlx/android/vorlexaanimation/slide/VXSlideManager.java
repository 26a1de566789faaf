package com.vlx.android.vorlexaanimation.slide;

import com.vlx.android.vorlexaanimation.animation.VXAnimationCallbacks;
import com.vlx.android.vorlexaanimation.animation.VXAnimationReports;

/** Engine-wide state, and the reports of slides' implicit animations (proxy kind 1). */
public final class VXSlideManager {
    private static final VXAnimationReports REPORTS = new VXAnimationReports();

    private VXSlideManager() {}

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
