// Stand-in for the NDK's <android/bitmap.h>: the same names, constants and
// signatures, so code that includes it builds unchanged against the NDK.
// Here the bitmap is the host's android.graphics.Bitmap, whose pixels live in
// a direct java.nio.ByteBuffer.
#ifndef VX_PLATFORM_ANDROID_BITMAP_H
#define VX_PLATFORM_ANDROID_BITMAP_H

#include <stdint.h>
#include <jni.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    ANDROID_BITMAP_RESULT_SUCCESS = 0,
    ANDROID_BITMAP_RESULT_BAD_PARAMETER = -1,
    ANDROID_BITMAP_RESULT_JNI_EXCEPTION = -2,
    ANDROID_BITMAP_RESULT_ALLOCATION_FAILED = -3,
};

enum AndroidBitmapFormat {
    ANDROID_BITMAP_FORMAT_NONE = 0,
    ANDROID_BITMAP_FORMAT_RGBA_8888 = 1,
    ANDROID_BITMAP_FORMAT_RGB_565 = 4,
    ANDROID_BITMAP_FORMAT_RGBA_4444 = 7,
    ANDROID_BITMAP_FORMAT_A_8 = 8,
    ANDROID_BITMAP_FORMAT_RGBA_F16 = 9,
};

// The alpha bits of AndroidBitmapInfo.flags.  The stand-in stores pixels as
// written, so it always reports ANDROID_BITMAP_FLAGS_ALPHA_PREMUL (0).
enum {
    ANDROID_BITMAP_FLAGS_ALPHA_PREMUL = 0,
    ANDROID_BITMAP_FLAGS_ALPHA_OPAQUE = 1,
    ANDROID_BITMAP_FLAGS_ALPHA_UNPREMUL = 2,
    ANDROID_BITMAP_FLAGS_ALPHA_MASK = 0x3,
    ANDROID_BITMAP_FLAGS_ALPHA_SHIFT = 0,
};

typedef struct {
    uint32_t width;
    uint32_t height;
    uint32_t stride;  // bytes per row, at least width times the pixel size
    int32_t format;   // an AndroidBitmapFormat
    uint32_t flags;
} AndroidBitmapInfo;

// Each returns an ANDROID_BITMAP_RESULT_* code and leaves no Java exception
// pending that it caused.  info and addrPtr may be null.
int AndroidBitmap_getInfo(JNIEnv* env, jobject jbitmap, AndroidBitmapInfo* info);
int AndroidBitmap_lockPixels(JNIEnv* env, jobject jbitmap, void** addrPtr);
int AndroidBitmap_unlockPixels(JNIEnv* env, jobject jbitmap);

#ifdef __cplusplus
}
#endif

#endif
