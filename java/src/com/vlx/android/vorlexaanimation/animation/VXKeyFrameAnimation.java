package com.vlx.android.vorlexaanimation.animation;

/** An animation of one slide property through several keyed values. */
public final class VXKeyFrameAnimation {
    static {
        System.loadLibrary("VorlexaAnimation");
    }

    private VXKeyFrameAnimation() {}

    /** A new animation of the property type, or -1. */
    public static native int nativeCreateVXKeyFrameAnimation(int propertyType);

    /** Appends a key; keys go in ascending key time (0..1). The value reads as in VXBasicAnimation. */
    public static native void nativeAddKeyProperty(int animation, int propertyType, float keyTime, float[] value);
}
