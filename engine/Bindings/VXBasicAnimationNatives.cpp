// Natives of com.vlx.android.vorlexaanimation.animation.VXBasicAnimation (static natives).
#include "com_vlx_android_vorlexaanimation_animation_VXBasicAnimation.h"

#include <jni.h>

#include "Animation/VXBasicAnimation.h"
#include "Animation/VXUnionProperty.h"
#include "Bindings/VXAnimationHandles.h"
#include "Bindings/VXHandleTable.h"
#include "Bindings/VXPropertyValueReader.h"

using VorlexaAnimation::VXAnimationHandles;
using VorlexaAnimation::VXBasicAnimation;
using VorlexaAnimation::VXHandleTable;
using VorlexaAnimation::VXPropertyAnimation;
using VorlexaAnimation::VXPropertyValueReader;
using VorlexaAnimation::VXUnionProperty;

extern "C" {

JNIEXPORT jint JNICALL Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeCreateVXBasicAnimation(
    JNIEnv*, jclass, jint propertyType) {
    return VXAnimationHandles::add(
        VXBasicAnimation::create(static_cast<VXPropertyAnimation::PropertyAnimationType>(propertyType)),
        "Can't create basicAnimation!");
}

// The type only chooses how the arrays are read; the animation keeps the type it
// was made with. FROM and TO change together or not at all: a type that carries
// no value, or a null or short array, leaves both as they were.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeSetValueVXBasicAnimation(
    JNIEnv* env, jclass, jint animationHandle, jint propertyType, jfloatArray from, jfloatArray to) {
    VXAnimationHandles::Ref<VXBasicAnimation> animation = VXAnimationHandles::find<VXBasicAnimation>(
        animationHandle, VXHandleTable::ANIMATION_BASIC,
        "VXBasicAnimationJNILib_setValue : aniHandle is null, error!!!", "VXBasicAnimationJNILib_setValue");
    if (animation == nullptr) return;
    VXUnionProperty fromValue;
    VXUnionProperty toValue;
    if (!VXPropertyValueReader::read(env, from, propertyType, fromValue, "VXBasicAnimationJNILib_setValue") ||
        !VXPropertyValueReader::read(env, to, propertyType, toValue, "VXBasicAnimationJNILib_setValue")) {
        return;
    }
    animation->mFrom = fromValue;
    animation->mTo = toValue;
}

}  // extern "C"
