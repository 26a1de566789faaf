package com.vlx.android.vorlexaanimation.slide;

import android.graphics.Bitmap;

/**
 * The slide object API. Slides are held as integer handles (0 none, -1 failure). Changes are
 * recorded at once and reach the drawn tree after the surface's swap and the next render with
 * flag 1. Rotations are Euler angles in degrees.
 */
public final class VXSlide {
    static {
        System.loadLibrary("VorlexaAnimation");
    }

    private VXSlide() {}

    /**
     * A new slide of the type (0 coloured, 1 textured, 2 nearest filtering) under parent (0 for
     * none), or -1. colorRgba holds r, g, b, a; a bitmap of another format than ARGB_8888,
     * RGB_565, ARGB_4444 or ALPHA_8 gives no image, and the bitmap must outlive the slide.
     */
    public static native int nativeInitializeVXSlide(
            int slideType, int parent, float x, float y, float width, float height, float[] colorRgba, Bitmap bitmap);

    /** The slide is deleted on the GL thread; the handle is dead at once. */
    public static native void nativeDestroyVXSlide(int slide);

    /** 0 clears the root. */
    public static native void nativeSetRootSlideVXSlide(int slide);

    public static native void nativeDisplaySlideTreesVXSlide(int slide);

    /** x, y, width, height as last set, before any frame; null for a dead handle. */
    public static native float[] nativeGetRegionVXSlide(int slide);

    public static native void nativeAddSlideVXSlide(int slide, int child);

    public static native void nativeAddSlideIndexVXSlide(int slide, int child, int index);

    public static native void nativeRemoveSlideVXSlide(int slide, int child);

    public static native void nativeRemoveAllSlidesVXSlide(int slide);

    public static native void nativeRemoveSlideAtVXSlide(int slide, int index);

    public static native void nativeRemoveSlidesVXSlide(int slide, int start, int count);

    public static native boolean nativeIsSlideAnimating(int slide);

    public static native void nativeInitRegionVXSlide(int slide, float x, float y, float width, float height);

    public static native void nativeInitRotationVXSlide(int slide, float x, float y, float z, float w);

    public static native void nativeInitScaleVXSlide(int slide, float x, float y, float z, float w);

    public static native void nativeInitOpacityVXSlide(int slide, float opacity);

    public static native void nativeInitBackgroundColorVXSlide(int slide, float r, float g, float b, float a);

    public static native void nativeInitZPositionVXSlide(int slide, float z);

    public static native void nativeSetRegionVXSlide(int slide, float x, float y, float width, float height);

    public static native void nativeSetBoundsVXSlide(int slide, float x, float y, float width, float height);

    public static native void nativeSetPositionVXSlide(int slide, float x, float y);

    public static native void nativeSetPivotPointVXSlide(int slide, float x, float y);

    public static native void nativeSetZPositionVXSlide(int slide, float z);

    public static native void nativeSetRotationVXSlide(int slide, float x, float y, float z, float w);

    public static native void nativeSetRotationFromVXSlide(
            int slide, float fromX, float fromY, float fromZ, float fromW, float toX, float toY, float toZ, float toW);

    public static native void nativeSetScaleVXSlide(int slide, float x, float y, float z);

    public static native void nativeSetDeformRatioVXSlide(int slide, float x, float y, float z);

    public static native void nativeSetRTERatioVXSlide(int slide, float x, float y, float z);

    public static native void nativeSetBackgroundColorVXSlide(int slide, float r, float g, float b, float a);

    public static native void nativeSetOpacityVXSlide(int slide, float opacity);

    public static native void nativeSetCornerRadiusVXSlide(int slide, float radius);

    public static native void nativeSetBorderWidthVXSlide(int slide, float width);

    public static native void nativeSetBorderColorVXSlide(int slide, float r, float g, float b, float a);

    public static native void nativeSetShadowRadiusVXSlide(int slide, float radius);

    public static native void nativeSetShadowColorVXSlide(int slide, float r, float g, float b, float a);

    public static native void nativeSetShadowOpacityVXSlide(int slide, float opacity);

    public static native void nativeSetShadowOffsetVXSlide(int slide, float x, float y);

    public static native void nativeSetLightTypeVXSlide(int slide, int type);

    public static native void nativeSetLightAngleVXSlide(int slide, float angle);

    public static native void nativeSetLightRadiusVXSlide(int slide, float radius);

    public static native void nativeSetLightOpacityVXSlide(int slide, float opacity);

    public static native void nativeSetLightPowerVXSlide(int slide, float power);

    public static native void nativeSetLightOffsetVXSlide(int slide, float x, float y);

    public static native void nativeSetLightColorVXSlide(int slide, float r, float g, float b, float a);

    public static native void nativeSetTextureRegionVXSlide(int slide, float x, float y, float width, float height);

    public static native void nativeSetBackFaceTextureRegionVXSlide(int slide, float x, float y, float width, float height);

    public static native void nativeSetTextureScaleToFitRegionVXSlide(int slide, float x, float y, float width, float height);

    public static native void nativeSetScaleToFitTypeVXSlide(int slide, int type);

    public static native void nativeSetZOrderTypeVXSlide(int slide, int type);

    public static native void nativeSetDeformTypeVXSlide(int slide, int type);

    public static native void nativeSetDeformDirectionVXSlide(int slide, int direction);

    public static native void nativeSetBlendTypeVXSlide(int slide, int type);

    public static native void nativeSetRTEffectTypeVXSlide(int slide, int type);

    public static native void nativeSetClipSubSlidesVXSlide(int slide, boolean clip);

    public static native void nativeSetHiddenVXSlide(int slide, boolean hidden);

    public static native void nativeSetOrthogonalVXSlide(int slide, boolean orthogonal);

    public static native void nativeSetCustomRTEVXSlide(int slide, boolean custom);

    public static native void nativeSetHoldOpacityVXSlide(int slide, boolean hold);

    public static native void nativeSetHoldScaleVXSlide(int slide, boolean hold);

    public static native void nativeSetCaptureVXSlide(int slide, boolean capture);

    public static native void nativeSetAntiAliasing(int slide, boolean antiAliasing);

    /** The image made from the bitmap belongs to the slide; the bitmap must outlive it. */
    public static native void nativeSetBitmapVXSlide(int slide, Bitmap bitmap);

    /** The image is borrowed; 0 clears. */
    public static native void nativeSetImageVXSlide(int slide, int image);

    public static native void nativeSetBackFaceImageVXSlide(int slide, int image);

    public static native void nativeSetBackFaceImageFlipVXSlide(int slide, boolean flip);

    public static native void nativeSetBackFaceImageClearVXSlide(int slide, boolean clear);

    /** The animation becomes the engine's: its handle is dead from here on. */
    public static native void nativeStartAnimationVXSlide(int slide, int animation);

    /** As nativeStartAnimationVXSlide. */
    public static native void nativeRunExplicitAnimationVXSlide(int slide, int animation);

    /** The slide runs a clone: the animation stays Java's. */
    public static native void nativeSetExplicitAnimationVXSlide(int slide, int animation);

    public static native void nativeStopAnimationVXSlide(int slide);

    public static native void nativeSetImplicitAnimationVXSlide(
            int slide, int propertyType, int interpolator, int duration, int repeatCount, int startOffset, int autoReverse);

    /** The listener proxy (0 for none) and id of the slide's implicit animations. */
    public static native void nativeSetProxyVXSlide(int slide, int proxy, int id);

    /**
     * The slide shows a copy of the model of that asset in a 3D scene of its own, which replaces the
     * one it had; the scene node's handle, or -1 with the slide unchanged. The natives that change a
     * slide's scene or effects wait for the frame: not to be called from an animation callback.
     */
    public static native int nativeLoad3dModelFileVXSlide(int slide, String assetPath);

    /** The slide's 3D scene goes, with its model. */
    public static native void nativeRemoveSceneNodeVXSlide(int slide);

    public static native void nativeSetModelPositionVXSlide(int slide, float x, float y, float z);

    public static native void nativeSetModelRotationVXSlide(int slide, float x, float y, float z);

    public static native void nativeSetModelScaleVXSlide(int slide, float x, float y, float z);

    /** Registers the image as the particle texture of that name, unless the name has one. */
    public static native void nativeAddParticleTextureVXSlide(String name, int image);

    /**
     * Adds a particle effect of n emitters to the slide: names n (a null entry has no texture), ints
     * 5n, floats 34n, key counts n, keys 4 per key. Every array must be given (empty when unused); a
     * short one refuses the whole effect.
     */
    public static native void nativeCreateParticleEffectVXSlide(
            int slide, int n, String[] names, int[] ints, float[] floats, int[] keyCounts, float[] keys);
}
