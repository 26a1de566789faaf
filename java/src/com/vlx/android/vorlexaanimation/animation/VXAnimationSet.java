package com.vlx.android.vorlexaanimation.animation;

/** Animations played under one timeline. The children stay Java's: deleting a set keeps them. */
public final class VXAnimationSet {
    static {
        System.loadLibrary("VorlexaAnimation");
    }

    private VXAnimationSet() {}

    /** A new set whose children share its timing, or -1. */
    public static native int nativeCreateVXAnimationSet();

    /** 1 makes the children play with the set's timing, any other value with their own. */
    public static native void nativeShareAnimationInfo(int set, int flag);

    /** False for a child already in the set (or one that would make a cycle), and for handle 0. */
    public static native boolean nativeAddAnimationVXAnimationSet(int set, int animation);

    public static native void nativeRemoveAnimationVXAnimationSet(int set, int animation);

    public static native void nativeSetPropertyVXAnimationSet(
            int set, int durationMs, int repeatCount, boolean autoReverse, int startOffsetMs);
}
