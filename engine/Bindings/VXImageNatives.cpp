// Natives of com.vlx.android.vorlexaanimation.basetype.VXImage (static natives):
// the bitmap descriptions that slides, sprite animations and particle textures
// borrow. They run on application threads and touch only the image.
#include <jni.h>

#include <new>

#include "BaseType/VXImage.h"
#include "BaseType/VXLog.h"
#include "Bindings/VXBitmapImages.h"
#include "Bindings/VXHandleTable.h"
#include "Slide/VXSlide.h"
#include "com_vlx_android_vorlexaanimation_basetype_VXImage.h"

using namespace VorlexaAnimation;

namespace {

typedef VXHandleTable::Ref<VXImage> ImageRef;

// Handle 0 logs the line the native names; a stale one the table's line. The
// image stays alive until the native returns. With reclaim, the hold that
// nativeLock kept on this thread is taken back (see VXHandleTable::reclaim).
ImageRef findImage(jint handle, const char* nullText, const char* caller, bool reclaim = false) {
    if (handle == VXHandleTable::NO_HANDLE) {
        VXLog::error("%s", nullText);
        return ImageRef();
    }
    VXHandleTable* table = VXHandleTable::getInstance();
    return reclaim ? table->reclaim<VXImage>(handle, VXHandleTable::IMAGE, caller)
                   : table->hold<VXImage>(handle, VXHandleTable::IMAGE, caller);
}

}  // namespace

extern "C" {

// An empty description with its own lock; 0 when memory runs out.
JNIEXPORT jint JNICALL Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeCreateVXImage(JNIEnv*, jclass) {
    VXImage* image = new (std::nothrow) VXImage();
    if (image == nullptr) {
        VXLog::error("VXImage_nativeCreateVXImage : no memory !!!");
        return VXHandleTable::NO_HANDLE;
    }
    const jint handle = VXHandleTable::getInstance()->add(image, VXHandleTable::IMAGE);
    if (handle == VXHandleTable::FAILED_HANDLE) delete image;
    return handle;
}

// The handle dies at once; the image itself goes on the GL thread, after every
// message posted before, so no frame is using it then. A native on another thread
// still using the image posts what it posts before that. Slides and sprite
// animations that still show it let go of it then.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeDeleteVXImage(JNIEnv*, jclass,
                                                                                              jint handle) {
    if (handle == VXHandleTable::NO_HANDLE) {
        VXLog::error("VXImage_nativeDeleteVXImage : imageHandle is null. error!!");
        return;
    }
    VXHandleTable::getInstance()->discard<VXImage, &VXSlide::destroyImage>(handle, VXHandleTable::IMAGE,
                                                                           "VXImage_nativeDeleteVXImage");
}

// The image stays alive while Java holds its lock, even when another thread
// deletes it meanwhile: it goes after the unlock, never while locked.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeLock(JNIEnv*, jclass, jint handle) {
    if (ImageRef image = findImage(handle, "VXImage_nativeLock : imageHandle is null. error!!", "VXImage_nativeLock")) {
        image->lock();
        image.keep();
    }
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeUnlock(JNIEnv*, jclass,
                                                                                       jint handle) {
    if (ImageRef image = findImage(handle, "VXImage_nativeUnlock : imageHandle is null. error!!",
                                   "VXImage_nativeUnlock", true)) {
        image->unLock();
    }
}

// A null bitmap clears only the pixels; a bitmap the engine cannot draw leaves
// the image as it was. Java brackets the call with nativeLock and nativeUnlock
// when a texture may be reading the image.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeSetBitmap(JNIEnv* env, jclass,
                                                                                          jint handle,
                                                                                          jobject bitmap) {
    ImageRef image =
        findImage(handle, "VXImage_nativeSetBitmap : imageHandle is null. error!!", "VXImage_nativeSetBitmap");
    if (image == nullptr) return;
    if (bitmap == nullptr) {
        image->setPixels(nullptr);
        return;
    }
    VXBitmapImages::fill(env, bitmap, image.get());
}

// Any value but 0 selects nearest filtering.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeSetAlphaType(JNIEnv*, jclass,
                                                                                             jint handle,
                                                                                             jint alphaType) {
    if (ImageRef image = findImage(handle, "VXImage_nativeSetAlphaType : imageHandle is null. error!!",
                                   "VXImage_nativeSetAlphaType")) {
        image->setAlphaType(alphaType != 0 ? 1 : 0);
    }
}

}  // extern "C"
