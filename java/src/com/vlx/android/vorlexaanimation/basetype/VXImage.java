package com.vlx.android.vorlexaanimation.basetype;

import android.graphics.Bitmap;

/**
 * Bitmap descriptions that slides, sprite animations and particle textures borrow, held as integer
 * handles (0 none). The pixels stay the bitmap's: it must outlive every use of the image.
 */
public final class VXImage {
    static {
        System.loadLibrary("VorlexaAnimation");
    }

    private VXImage() {}

    /** A new empty image, or 0 when memory runs out. */
    public static native int nativeCreateVXImage();

    /**
     * The handle is dead at once; the image is freed on the GL thread. Delete an image only once
     * nothing uses it any more.
     */
    public static native void nativeDeleteVXImage(int image);

    /** The image's own lock (not recursive): bracket a change of its pixels with lock and unlock. */
    public static native void nativeLock(int image);

    public static native void nativeUnlock(int image);

    /**
     * The image takes the bitmap's size, stride, format and pixels (ARGB_8888, RGB_565, ARGB_4444 and
     * ALPHA_8; any other format leaves the image as it was); null clears only the pixels.
     */
    public static native void nativeSetBitmap(int image, Bitmap bitmap);

    /** Any value but 0 makes the image's texture sample with nearest filtering. */
    public static native void nativeSetAlphaType(int image, int alphaType);
}
