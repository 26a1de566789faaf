package com.vlx.android.vorlexaanimation.animation;

/** A from-to animation of one slide property. */
public final class VXBasicAnimation {
    static {
        System.loadLibrary("VorlexaAnimation");
    }

    private VXBasicAnimation() {}

    /** A new animation of the property type, or -1. */
    public static native int nativeCreateVXBasicAnimation(int propertyType);

    /**
     * FROM and TO, read by the property type: four floats for rectangles and colours, two for
     * points, three for vectors and for rotations (Euler degrees), one for single values. A short
     * array, or a type without such a value, changes nothing.
     */
    public static native void nativeSetValueVXBasicAnimation(int animation, int propertyType, float[] from, float[] to);
}
