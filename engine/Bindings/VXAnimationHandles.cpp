/*
 * Ties the animations Java holds to handle-table entries and moves their ownership. An animation
 * enters through add, is looked up with find, and leaves through remove, which deletes it, or
 * takeOver, which hands it to the caller alive. Both exits retire the handle first and then pull
 * the animation out of the sets still in the table.
 */
#include "Bindings/VXAnimationHandles.h"

#include <android/log.h>

#include "Animation/VXAnimation.h"
#include "Animation/VXAnimationSet.h"
#include "Bindings/VXHandleTable.h"

namespace VorlexaAnimation {

namespace {

VXHandleTable::Kind kindOf(const VXAnimation* animation) {
    switch (animation->getClassType()) {
        case ANI_CLASS_BASIC:
            return VXHandleTable::ANIMATION_BASIC;
        case ANI_CLASS_KEYFRAME:
            return VXHandleTable::ANIMATION_KEYFRAME;
        case ANI_CLASS_TRANSITION:
            return VXHandleTable::ANIMATION_TRANSITION;
        case ANI_CLASS_SPRITE:
            return VXHandleTable::ANIMATION_SPRITE;
        case ANI_CLASS_SET:
            return VXHandleTable::ANIMATION_SET;
        // The base class, like any class type not listed, counts as a plain animation.
        case ANI_CLASS_BASE:
            break;
    }
    return VXHandleTable::ANIMATION_PLAIN;
}

// Every set Java holds lets the animation go.
void leaveJavaSets(VXAnimation* animation) {
    // The cast down to a set is sound because only entries of kind ANIMATION_SET are visited, and
    // kindOf gives that kind to ANI_CLASS_SET alone.
    VXHandleTable::getInstance()->forEach<VXAnimation>(VXHandleTable::ANIMATION_SET, [animation](VXAnimation* set) {
        static_cast<VXAnimationSet*>(set)->removeAnimation(animation);
    });
}

// The children of a handed-over set go with it: Java may neither delete them nor
// keep them in another set of its own.
void retireChildren(VXAnimation* animation) {
    if (animation->getClassType() != ANI_CLASS_SET) {
        return;
    }
    // The set being walked must already be out of the table. Otherwise leaveJavaSets would reach
    // it too and remove the child from the set under iteration. takeOver sees to this for the
    // outer set, and removeObject for each nested one before the recursion.
    for (VXAnimation* child : static_cast<VXAnimationSet*>(animation)->getAnimations()) {
        VXHandleTable::getInstance()->removeObject<VXAnimation>(child, VXHandleTable::ANY_ANIMATION);
        leaveJavaSets(child);
        retireChildren(child);
    }
}

}  // namespace

int32_t VXAnimationHandles::add(VXAnimation* animation, const char* failureText) {
    int32_t handle = VXHandleTable::FAILED_HANDLE;
    if (animation != nullptr) {
        // Entered as the base type, matching the VXAnimation lookups in find, remove and takeOver,
        // whatever the concrete class is.
        handle = VXHandleTable::getInstance()->add<VXAnimation>(animation, kindOf(animation));
        if (handle == VXHandleTable::FAILED_HANDLE) {
            delete animation;
        }
    }
    if (handle == VXHandleTable::FAILED_HANDLE) {
        __android_log_print(ANDROID_LOG_ERROR, "VorlexaAnimation", "%s", failureText);
    }
    return handle;
}

VXAnimation* VXAnimationHandles::find(int32_t handle, uint32_t kinds, const char* zeroText, const char* caller) {
    // Zero is sorted out before the table is asked, so the caller chooses its log line, or silence
    // with a null zeroText.
    if (handle == VXHandleTable::NO_HANDLE) {
        if (zeroText != nullptr) {
            __android_log_print(ANDROID_LOG_ERROR, "VorlexaAnimation", "%s", zeroText);
        }
        return nullptr;
    }
    return VXHandleTable::getInstance()->get<VXAnimation>(handle, kinds, caller);
}

void VXAnimationHandles::remove(int32_t handle, const char* caller) {
    // Accepts every animation kind. Once the entry is gone, a second delete with the same handle
    // gets null here and stops.
    VXAnimation* animation = VXHandleTable::getInstance()->remove<VXAnimation>(handle, VXHandleTable::ANY_ANIMATION,
                                                                                caller);
    if (animation == nullptr) {
        return;
    }
    leaveJavaSets(animation);
    if (animation->getClassType() == ANI_CLASS_SET) {
        static_cast<VXAnimationSet*>(animation)->clearAnimations();
    }
    delete animation;
}

// Does not delete: the caller receives the live animation and its ownership. Unlike remove, it
// leaves a set's children inside the set and retires their handles as well.
VXAnimation* VXAnimationHandles::takeOver(int32_t handle, const char* caller) {
    VXAnimation* animation = VXHandleTable::getInstance()->remove<VXAnimation>(handle, VXHandleTable::ANY_ANIMATION,
                                                                                caller);
    if (animation == nullptr) {
        return nullptr;
    }
    leaveJavaSets(animation);
    retireChildren(animation);
    return animation;
}

void VXAnimationHandles::writeTiming(VXAnimation* animation, int32_t duration, int32_t repeatCount, bool autoReverse,
                                     int32_t startOffset) {
    // The casts keep the bits of Java's signed ints, so -1 is stored as 4294967295 where unsigned
    // int has 32 bits.
    animation->mDuration = static_cast<unsigned int>(duration);
    animation->mRepeatCount = static_cast<unsigned int>(repeatCount);
    animation->mAutoReverse = autoReverse;
    animation->mStartOffset = static_cast<unsigned int>(startOffset);
}

}  // namespace VorlexaAnimation
