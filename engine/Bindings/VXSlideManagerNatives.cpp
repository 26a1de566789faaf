// Natives of com.vlx.android.vorlexaanimation.slide.VXSlideManager (static
// natives): engine-wide state for Java. The animation lists and a slide's
// render node are the GL thread's; the engine reads them behind
// VXFrameStateGuard, so the answer is that of the last completed frame. The
// frame rate and the animation switch are atomic values.
#include "com_vlx_android_vorlexaanimation_slide_VXSlideManager.h"

#include <jni.h>

#include "Bindings/VXHandleTable.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"

using namespace VorlexaAnimation;

extern "C" {

JNIEXPORT jboolean JNICALL
Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeIsAnimatingVXSlideManager(JNIEnv*, jclass) {
    return VXRenderPartManager::getInstance()->isAnimatingAsLastDrawn() ? JNI_TRUE : JNI_FALSE;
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
    // Let go of after the call, outside the frame's guard that the call takes:
    // the last hold to go may destroy the slide.
    VXHandleTable::Ref<VXSlide> slide =
        VXHandleTable::getInstance()->hold<VXSlide>(handle, VXHandleTable::SLIDE, "nativeCheckPageStatus");
    return slide != nullptr ? slide->getPageStatus() : -1;
}

}  // extern "C"
