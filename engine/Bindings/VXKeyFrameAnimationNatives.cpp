// Natives of com.vlx.android.vorlexaanimation.animation.VXKeyFrameAnimation (static natives).
#include "com_vlx_android_vorlexaanimation_animation_VXKeyFrameAnimation.h"

#include <jni.h>

#include "Animation/VXKeyFrameAnimation.h"
#include "Animation/VXKeyFrameProperty.h"
#include "Bindings/VXAnimationHandles.h"
#include "Bindings/VXHandleTable.h"
#include "Bindings/VXPropertyValueReader.h"

using VorlexaAnimation::VXAnimationHandles;
using VorlexaAnimation::VXHandleTable;
using VorlexaAnimation::VXKeyFrameAnimation;
using VorlexaAnimation::VXKeyFrameProperty;
using VorlexaAnimation::VXPropertyAnimation;
using VorlexaAnimation::VXPropertyValueReader;

extern "C" {

// Java's propertyType is converted to the engine's enum by number alone, so the constants on the
// Java side and the values of PropertyAnimationType have to change together.
JNIEXPORT jint JNICALL
Java_com_vlx_android_vorlexaanimation_animation_VXKeyFrameAnimation_nativeCreateVXKeyFrameAnimation(JNIEnv*, jclass,
                                                                                                   jint propertyType) {
    return VXAnimationHandles::add(
        VXKeyFrameAnimation::create(static_cast<VXPropertyAnimation::PropertyAnimationType>(propertyType)),
        "Can't create keyAnimation!");
}

// Keys go in as Java gives them (ascending key time); a type that carries no
// value, or a null or short array, adds no key.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_animation_VXKeyFrameAnimation_nativeAddKeyProperty(
    JNIEnv* env, jclass, jint animationHandle, jint propertyType, jfloat keyTime, jfloatArray value) {
    // Only the ANIMATION_KEYFRAME bit is passed: the cast down to VXKeyFrameAnimation rests on the
    // kind, so a handle of, say, a set or a basic animation must not get through. The Ref stays in
    // scope to the end of the native, because the animation is still used after the array is read.
    VXAnimationHandles::Ref<VXKeyFrameAnimation> animation = VXAnimationHandles::find<VXKeyFrameAnimation>(
        animationHandle, VXHandleTable::ANIMATION_KEYFRAME,
        "VXKeyFrameAnimationJNILib_setKeyFrameProperty : aniHandle is null, error!!!",
        "VXKeyFrameAnimationJNILib_setKeyFrameProperty");
    if (animation == nullptr) return;
    // The key is built in a local and handed over only once its value has been read, so a refused
    // array leaves the animation's existing keys untouched.
    VXKeyFrameProperty key;
    key.mKeyTime = keyTime;
    if (!VXPropertyValueReader::read(env, value, propertyType, key.mValue,
                                     "VXKeyFrameAnimationJNILib_setKeyFrameProperty")) {
        return;
    }
    // Nothing here sorts or compares key times; the order of the calls from Java is the order in
    // which keys arrive.
    animation->addKeyProperty(key);
}

}  // extern "C"
