package com.vlx.android.vorlexaanimation.animation;

/** Page transitions from a slide's old look to its new look. */
public final class VXTransitionAnimation {
    static {
        System.loadLibrary("VorlexaAnimation");
    }

    /** Where the old look leaves to. */
    public static final int DIRECTION_LEFT = 0;
    public static final int DIRECTION_RIGHT = 1;
    public static final int DIRECTION_UP = 2;
    public static final int DIRECTION_DOWN = 3;

    private VXTransitionAnimation() {}

    /** A new transition of the type (0..21), or -1. */
    public static native int nativeCreateVXTransitionAnimation(int transitionType);

    public static native int nativeCreateVXTransitionAnimation(
            int transitionType, float width1, float height1, float width2, float height2, int direction);

    public static native void nativeSetDirectionTypeVXTransitionAnimation(int animation, int direction);
}
