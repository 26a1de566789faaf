// Natives of com.vlx.android.vorlexaanimation.animation.VXTransitionAnimation
// (static natives). Page transitions are not part of the engine yet: the natives
// keep their names and arguments, log and return their failure value until the
// transition animation arrives.
#include <android/log.h>
#include <jni.h>

#include "Bindings/VXHandleTable.h"

using VorlexaAnimation::VXHandleTable;

namespace {

const char* const kTag = "VorlexaAnimation";

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL
Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeCreateVXTransitionAnimation__I(
    JNIEnv*, jclass, jint transitionType) {
    // VXTransitionAnimation::createAnimation (transitionType) arrives with the transitions.
    __android_log_print(ANDROID_LOG_ERROR, kTag, "Can't create basicAnimation! (transition %d: no transitions yet)",
                        static_cast<int>(transitionType));
    return VXHandleTable::FAILED_HANDLE;
}

JNIEXPORT jint JNICALL
Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeCreateVXTransitionAnimation__IFFFFI(
    JNIEnv*, jclass, jint transitionType, jfloat, jfloat, jfloat, jfloat, jint) {
    // VXTransitionAnimation::createAnimation (type, old size, new size, direction) arrives with the transitions.
    __android_log_print(ANDROID_LOG_ERROR, kTag, "Can't create basicAnimation! (transition %d: no transitions yet)",
                        static_cast<int>(transitionType));
    return VXHandleTable::FAILED_HANDLE;
}

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeSetDirectionTypeVXTransitionAnimation(
    JNIEnv*, jclass, jint animationHandle, jint direction) {
    // VXTransitionAnimation::setDirectionType on the handle's transition arrives with the transitions.
    __android_log_print(ANDROID_LOG_ERROR, kTag,
                        "VXTransitionAnimationJNILib_setDirectionType : no transition %d to turn to %d !!!",
                        static_cast<int>(animationHandle), static_cast<int>(direction));
}

}  // extern "C"
