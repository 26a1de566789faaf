/*
 * Turns a Java bitmap into an engine image that describes the bitmap's own pixel memory. create
 * allocates an image and lets fill describe the bitmap, and fill can also be used on an image that
 * exists already.
 */
#include "Bindings/VXBitmapImages.h"

#include <android/bitmap.h>
#include <android/log.h>

#include <new>

#include "BaseType/VXImage.h"

namespace VorlexaAnimation {

namespace {

// The image format of an Android bitmap format; none for the formats the engine does not draw.
VXImageFormat formatOf(int32_t bitmapFormat) {
    switch (bitmapFormat) {
        case ANDROID_BITMAP_FORMAT_RGB_565:
            return VX_IMAGE_FORMAT_RGB565;
        case ANDROID_BITMAP_FORMAT_RGBA_8888:
            return VX_IMAGE_FORMAT_RGBA8888;
        case ANDROID_BITMAP_FORMAT_RGBA_4444:
            return VX_IMAGE_FORMAT_RGBA4444;
        case ANDROID_BITMAP_FORMAT_A_8:
            return VX_IMAGE_FORMAT_A8;
        default:
            break;
    }
    return VX_IMAGE_FORMAT_NONE;
}

}  // namespace

VXImage* VXBitmapImages::create(JNIEnv* env, jobject bitmap) {
    if (bitmap == nullptr) return nullptr;
    VXImage* image = new (std::nothrow) VXImage();
    // A failed fill deletes the new image here, so the caller gets either a complete image or
    // null.
    if (image != nullptr && !fill(env, bitmap, image)) {
        delete image;
        image = nullptr;
    }
    return image;
}

bool VXBitmapImages::fill(JNIEnv* env, jobject bitmap, VXImage* image) {
    if (bitmap == nullptr) return false;
    AndroidBitmapInfo info;
    // Size, format and pixel address are all obtained before the first setter runs, so no failure
    // leaves the image half changed.
    if (AndroidBitmap_getInfo(env, bitmap, &info) != ANDROID_BITMAP_RESULT_SUCCESS) return false;
    const VXImageFormat format = formatOf(info.format);
    if (format == VX_IMAGE_FORMAT_NONE) return false;
    void* pixels = nullptr;
    if (AndroidBitmap_lockPixels(env, bitmap, &pixels) != ANDROID_BITMAP_RESULT_SUCCESS) return false;
    if (pixels != nullptr) {
        image->setWidth(info.width);
        image->setHeight(info.height);
        // Bytes per row, which may exceed the visible part: 100 pixels of RGB_565 need 200 bytes,
        // but rows can be padded.
        image->setStride(info.stride);
        image->setFormat(format);
        // Borrowed: the pixels stay the Java bitmap's after the unlock.
        image->setPixels(pixels);
    }
    // Reached with null pixels too, since each successful lock needs its unlock.
    AndroidBitmap_unlockPixels(env, bitmap);
    return pixels != nullptr;
}

}  // namespace VorlexaAnimation
