// Natives of com.vlx.android.vorlexaanimation.animation.VXSpriteAnimation (static natives).
#include <jni.h>

#include "Animation/VXSpriteAnimation.h"
#include "BaseType/VXLog.h"
#include "Bindings/VXAnimationHandles.h"
#include "Bindings/VXHandleTable.h"
#include "com_vlx_android_vorlexaanimation_animation_VXSpriteAnimation.h"

using VorlexaAnimation::VXAnimationHandles;
using VorlexaAnimation::VXHandleTable;
using VorlexaAnimation::VXImage;
using VorlexaAnimation::VXSpriteAnimation;

extern "C" {

// The sheet is borrowed. Deleted by Java meanwhile, it is forgotten when the GL
// thread frees it, and the animation then plays nothing. The failure value here
// is 0, not -1.
JNIEXPORT jint JNICALL Java_com_vlx_android_vorlexaanimation_animation_VXSpriteAnimation_nativeCreateVXSpriteAnimation(
    JNIEnv*, jclass, jint mode, jint imageHandle, jint frameWidth, jint frameHeight) {
    // NO_HANDLE gets its own message here and returns before the table is consulted; other handles
    // that yield no image are dealt with by the null check after hold.
    if (imageHandle == VXHandleTable::NO_HANDLE) {
        VorlexaAnimation::VXLog::error("Can not create VXSpriteAnimation instance. Because image handle is NULL !!!");
        return VXHandleTable::NO_HANDLE;
    }
    // The Ref is a local, so it outlives the create call below, which receives only the raw
    // pointer from get().
    VXHandleTable::Ref<VXImage> image =
        VXHandleTable::getInstance()->hold<VXImage>(imageHandle, VXHandleTable::IMAGE, "nativeCreateVXSpriteAnimation");
    if (image == nullptr) return VXHandleTable::NO_HANDLE;
    // Only mode 1 selects interval play. Every other value, such as 0, 2 or -1, falls back to
    // PLAY_ALL_FRAMES instead of being refused.
    const VXSpriteAnimation::PlayType playType =
        mode == 1 ? VXSpriteAnimation::PLAY_INTERVAL : VXSpriteAnimation::PLAY_ALL_FRAMES;
    const jint handle =
        VXAnimationHandles::add(VXSpriteAnimation::create(playType, image.get(), frameWidth, frameHeight),
                                "Can't create VXSpriteAnimation instance !!!");
    // add reports failure as FAILED_HANDLE, which is turned into NO_HANDLE so that all the failure
    // paths of this function return the same value. Other handles pass through unchanged.
    return handle == VXHandleTable::FAILED_HANDLE ? VXHandleTable::NO_HANDLE : handle;
}

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_animation_VXSpriteAnimation_nativeSetIntervalVXSpriteAnimation(
    JNIEnv*, jclass, jint animationHandle, jint startFrame, jint endFrame) {
    // The template argument and the ANIMATION_SPRITE kind must name the same class, so change them
    // together.
    VXAnimationHandles::Ref<VXSpriteAnimation> animation = VXAnimationHandles::find<VXSpriteAnimation>(
        animationHandle, VXHandleTable::ANIMATION_SPRITE, "SpriteAnimation instance is NULL !!!",
        "VXSpriteAnimationJNILib_setInterval");
    if (animation == nullptr) return;
    // Both frame numbers go on exactly as Java gave them.
    animation->setPlayInterval(startFrame, endFrame);
}

}  // extern "C"
