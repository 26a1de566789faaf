package com.vlx.android.vorlexaanimation.animation;

/**
 * Settings every animation kind shares, deletion, listener proxies, and the reports of explicit
 * animations (proxy kind 0). Animations are held as integer handles: 0 means none, -1 failure.
 *
 * <p>Java owns an animation it created until it deletes it or starts it on a slide directly;
 * from that start the engine owns it and deletes it after its end.
 */
public final class VXAnimation {
    static {
        System.loadLibrary("VorlexaAnimation");
    }

    /** Proxy kinds of {@link #nativeCreteProxyVXAnimation}. */
    public static final int PROXY_EXPLICIT = 0;
    public static final int PROXY_IMPLICIT = 1;

    private static final VXAnimationReports REPORTS = new VXAnimationReports();

    private VXAnimation() {}

    /** Where the reports of explicit animations go; null drops them. */
    public static void setCallbacks(VXAnimationCallbacks callbacks) {
        REPORTS.setCallbacks(callbacks);
    }

    public static native void nativeSetInterpolatorVXAnimation(int animation, int interpolatorType);

    public static native void nativeSetAnimationPropertyVXAnimation(
            int animation, int durationMs, int repeatCount, boolean autoReverse, int startOffsetMs);

    /** A proxy of 0 removes the listener. The proxy must outlive every report it can receive. */
    public static native void nativeSetListenerVXAnimation(int animation, int listenerProxy);

    /** A set is emptied first: its children stay Java's. */
    public static native void nativeDeleteVXAnimation(int animation);

    /** A listener proxy of the kind (0 explicit, 1 implicit, other kinds report nothing), or -1. */
    public static native int nativeCreteProxyVXAnimation(int kind);

    public static native void nativeDeleteProxyVXAnimation(int listenerProxy);

    /** The id that every report of the animation carries. */
    public static native void nativeSetListenerID(int animation, int id);

    // Called by the engine.

    static void onVXAnimationStart(int id) {
        REPORTS.start(id);
    }

    static void onVXAnimationRepeat(int id) {
        REPORTS.repeat(id);
    }

    static void onVXAnimationEnd(int id) {
        REPORTS.end(id);
    }
}
