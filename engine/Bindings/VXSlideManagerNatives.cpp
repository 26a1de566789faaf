// Natives of com.vlx.android.vorlexaanimation.slide.VXSlideManager (static
// natives): engine-wide state for Java. The animation lists and a slide's
// render node are the GL thread's; they are read behind VXFrameStateGuard, so
// the answer is that of the last completed frame. The frame rate and the
// animation switch are atomic values.
#include "com_vlx_android_vorlexaanimation_slide_VXSlideManager.h"

#include <jni.h>

#include "Bindings/VXFrameStateGuard.h"
#include "Bindings/VXHandleTable.h"
#include "Render/VXRenderPatch.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"

using namespace VorlexaAnimation;

namespace {

// -1 when any link from the slide to its render patch is missing.
int pageStatusOf(const VXSlide* slide) {
    const VXBeamedSlide* beamed = slide->getBeamedSlide();
    const VXProjectionSlide* node = beamed != nullptr ? beamed->getProjectionSlide() : nullptr;
    const VXRenderPatch* patch = node != nullptr ? node->getRenderPatch() : nullptr;
    return patch != nullptr ? patch->getPageStatus() : -1;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL
Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeIsAnimatingVXSlideManager(JNIEnv*, jclass) {
    VXFrameStateGuard guard;
    return VXRenderPartManager::getInstance()->isAnimating() ? JNI_TRUE : JNI_FALSE;
}

// Only 1 switches the global animation flag on.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeEnableGlobalAnimation(
    JNIEnv*, jclass, jint flag) {
    VXRenderPartManager::getInstance()->enableAinmation(flag == 1);
}

JNIEXPORT jboolean JNICALL
Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeIsEnableGlobalAnimation(JNIEnv*, jclass) {
    return VXRenderPartManager::getInstance()->isEnableAinmation() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jfloat JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeGetFPS(JNIEnv*, jclass) {
    return VXRenderPartManager::getInstance()->getFPS();
}

// -1 for handle 0 and for a slide whose render patch does not exist (yet).
JNIEXPORT jint JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeCheckPageStatus(JNIEnv*, jclass,
                                                                                                     jint handle) {
    if (handle == VXHandleTable::NO_HANDLE) return -1;
    // Held before the frame's guard is taken, so that it is let go of after it.
    VXHandleTable::Ref<VXSlide> slide =
        VXHandleTable::getInstance()->hold<VXSlide>(handle, VXHandleTable::SLIDE, "nativeCheckPageStatus");
    if (slide == nullptr) return -1;
    VXFrameStateGuard guard;
    return pageStatusOf(slide.get());
}

}  // extern "C"
