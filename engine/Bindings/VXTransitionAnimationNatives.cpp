// Natives of com.vlx.android.vorlexaanimation.animation.VXTransitionAnimation
// (static natives). Java owns the transition until it hands it to a slide as an
// explicit animation, which the slide clones.
#include "com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation.h"

#include <jni.h>

#include "BaseType/VXSize.h"
#include "Bindings/VXAnimationHandles.h"
#include "Bindings/VXHandleTable.h"
#include "Transition/VXTransitionAnimation.h"

using VorlexaAnimation::VXAnimationHandles;
using VorlexaAnimation::VXHandleTable;
using VorlexaAnimation::VXSize;
using VorlexaAnimation::VXTransitionAnimation;

namespace {

// Shared by both create overloads, so the text alone does not tell which one failed.
const char* const kCreateFailure = "Can't create basicAnimation!";

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL
Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeCreateVXTransitionAnimation__I(
    JNIEnv*, jclass, jint transitionType) {
    // The result of add is returned as it is, so a failure reaches Java as FAILED_HANDLE, unlike
    // the sprite create, which converts it to NO_HANDLE.
    return VXAnimationHandles::add(VXTransitionAnimation::createAnimation(transitionType), kCreateFailure);
}

JNIEXPORT jint JNICALL
Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeCreateVXTransitionAnimation__IFFFFI(
    JNIEnv*, jclass, jint transitionType, jfloat width1, jfloat height1, jfloat width2, jfloat height2,
    jint direction) {
    // The four floats pair up in order: 1, 2, 3, 4 become the sizes (1, 2) and (3, 4). Swapping
    // arguments of the same type would still compile.
    return VXAnimationHandles::add(VXTransitionAnimation::createAnimation(transitionType, VXSize(width1, height1),
                                                                          VXSize(width2, height2), direction),
                                   kCreateFailure);
}

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeSetDirectionTypeVXTransitionAnimation(
    JNIEnv*, jclass, jint animationHandle, jint direction) {
    // No message text is passed for a missing transition, whereas the sprite setter gives one.
    VXAnimationHandles::Ref<VXTransitionAnimation> transition = VXAnimationHandles::find<VXTransitionAnimation>(
        animationHandle, VXHandleTable::ANIMATION_TRANSITION, nullptr, "VXTransitionAnimationJNILib_setDirectionType");
    if (transition == nullptr) return;
    transition->setDirectionType(direction);
}

}  // extern "C"
