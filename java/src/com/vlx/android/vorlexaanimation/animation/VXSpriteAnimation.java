package com.vlx.android.vorlexaanimation.animation;

/** Steps a slide through the cells of a sprite sheet, row by row from the top left. */
public final class VXSpriteAnimation {
    static {
        System.loadLibrary("VorlexaAnimation");
    }

    private VXSpriteAnimation() {}

    /** Mode 1 plays an interval, any other mode every frame; the image must outlive it. 0 on failure. */
    public static native int nativeCreateVXSpriteAnimation(int mode, int image, int frameWidth, int frameHeight);

    public static native void nativeSetIntervalVXSpriteAnimation(int animation, int startFrame, int endFrame);
}
