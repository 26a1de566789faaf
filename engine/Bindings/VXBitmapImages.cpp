/*
 * Describes Java bitmaps as VXImage objects and remembers which image each slide owns. create
 * makes a new image and runs it through fill, which checks the bitmap before it writes a single
 * field. Ownership sits in one map from slide to image behind a mutex; replaceOwned and takeOwned
 * change it under the lock, and the image that drops out goes to freeOnGLThread, which only posts
 * a message. The order of messages matters: the slide's own change has to be posted before the
 * call here that frees its old image.
 */
#include "Bindings/VXBitmapImages.h"

#include <android/bitmap.h>
#include <android/log.h>

#include <mutex>
#include <new>
#include <unordered_map>

#include "BaseType/VXImage.h"
#include "Slide/VXMessage.h"
#include "Slide/VXMessageHandler.h"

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
        // Any other format, such as RGBA_F16, ends as NONE, which makes fill refuse the bitmap.
        default:
            break;
    }
    return VX_IMAGE_FORMAT_NONE;
}

struct OwnedImages {
    std::mutex mutex;  // natives of several application threads
    std::unordered_map<VXSlide*, VXImage*> bySlide;
};

// Built on first use; C++ makes the initialisation of a local static safe when several threads
// arrive together.
OwnedImages& ownedImages() {
    // Never destroyed, as the engine's singletons.
    static OwnedImages* const images = new OwnedImages();
    return *images;
}

// The slide's own image, taken out of the table.
VXImage* takeOwned(VXSlide* slide) {
    OwnedImages& owned = ownedImages();
    std::lock_guard<std::mutex> guard(owned.mutex);
    auto found = owned.bySlide.find(slide);
    if (found == owned.bySlide.end()) return nullptr;
    // The pointer is read before erase, which invalidates the iterator. From here the caller holds
    // the only record of the ownership.
    VXImage* image = found->second;
    owned.bySlide.erase(found);
    return image;
}

}  // namespace

VXImage* VXBitmapImages::create(JNIEnv* env, jobject bitmap) {
    if (bitmap == nullptr) return nullptr;
    VXImage* image = new (std::nothrow) VXImage();
    // A refused bitmap deletes the new image directly: no slide or message has seen it yet, so the
    // GL thread is not involved.
    if (image != nullptr && !fill(env, bitmap, image)) {
        delete image;
        image = nullptr;
    }
    return image;
}

bool VXBitmapImages::fill(JNIEnv* env, jobject bitmap, VXImage* image) {
    if (bitmap == nullptr) return false;
    AndroidBitmapInfo info;
    if (AndroidBitmap_getInfo(env, bitmap, &info) != ANDROID_BITMAP_RESULT_SUCCESS) return false;
    const VXImageFormat format = formatOf(info.format);
    if (format == VX_IMAGE_FORMAT_NONE) return false;
    void* pixels = nullptr;
    if (AndroidBitmap_lockPixels(env, bitmap, &pixels) != ANDROID_BITMAP_RESULT_SUCCESS) return false;
    // The fields are written together or not at all, and the unlock below runs in both cases to
    // pair with the successful lock.
    if (pixels != nullptr) {
        image->setWidth(info.width);
        image->setHeight(info.height);
        image->setStride(info.stride);
        image->setFormat(format);
        // Borrowed: the pixels stay the Java bitmap's after the unlock.
        image->setPixels(pixels);
    }
    AndroidBitmap_unlockPixels(env, bitmap);
    return pixels != nullptr;
}

void VXBitmapImages::freeOnGLThread(VXImage* image) {
    if (image == nullptr) return;
    VXMessage message(nullptr, SM_FREE_IMAGE, VXMessage::fromPointer(image));
    VXMessageHandler::getInstance()->sendMessage(message);
}

void VXBitmapImages::replaceOwned(VXSlide* slide, VXImage* image) {
    VXImage* previous = nullptr;
    {
        // The inner scope ends the lock before the message is sent, so the mutex is not held
        // during sendMessage.
        OwnedImages& owned = ownedImages();
        std::lock_guard<std::mutex> guard(owned.mutex);
        auto found = owned.bySlide.find(slide);
        if (found != owned.bySlide.end()) {
            previous = found->second;
            // An existing entry is overwritten or, for null, erased, so the map never stores a
            // null image. Null for a slide without an entry changes nothing.
            if (image != nullptr) {
                found->second = image;
            } else {
                owned.bySlide.erase(found);
            }
        } else if (image != nullptr) {
            owned.bySlide.emplace(slide, image);
        }
    }
    // Posted after the slide's new image, so the slide lets go of it first.
    freeOnGLThread(previous);
}

void VXBitmapImages::releaseOwned(VXSlide* slide) { freeOnGLThread(takeOwned(slide)); }

}  // namespace VorlexaAnimation
