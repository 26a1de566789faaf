#include "Bindings/VXAnimationHandles.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "Animation/VXAnimation.h"
#include "Animation/VXAnimationSet.h"
#include "BaseType/VXLog.h"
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

// Every set Java holds lets the animation go; a set the engine took over keeps
// it. Under the lock of Java's animations.
void leaveJavaSets(VXAnimation* animation) {
    const VXHandleTable* table = VXHandleTable::getInstance();
    // A copy: each removal takes its set off the animation's list.
    const std::vector<VXAnimationSet*> sets = animation->getHoldingSets();
    for (VXAnimationSet* set : sets) {
        if (table->idOf<VXAnimation>(set, VXHandleTable::ANIMATION_SET) != VXHandleTable::NO_HANDLE) {
            set->removeAnimation(animation);
        }
    }
}

// The children of a handed-over set go with it: Java may neither delete them nor
// keep them in another set of its own. Their ids are refused from now on and
// collected in withdrawn, to be waited for. An animation that Java put into two
// sets of the tree stays only in the first one met: each set deletes what it
// holds. Under the lock of Java's animations.
void retireChildren(VXAnimation* animation, std::vector<int32_t>& withdrawn, std::vector<VXAnimation*>& taken) {
    if (animation->getClassType() != ANI_CLASS_SET) {
        return;
    }
    VXAnimationSet* set = static_cast<VXAnimationSet*>(animation);
    const std::vector<VXAnimation*> children = set->getAnimations();
    for (VXAnimation* child : children) {
        if (std::find(taken.begin(), taken.end(), child) != taken.end()) {
            set->removeAnimation(child);
            // Still in the set where it was met first.
            child->setIsContainedInAniSet(true);
            continue;
        }
        taken.push_back(child);
        const int32_t id =
            VXHandleTable::getInstance()->withdrawObject<VXAnimation>(child, VXHandleTable::ANY_ANIMATION);
        if (id != VXHandleTable::NO_HANDLE) withdrawn.push_back(id);
        leaveJavaSets(child);
        retireChildren(child, withdrawn, taken);
    }
}

void deleteAnimation(VXAnimation* animation) { delete animation; }

}  // namespace

int32_t VXAnimationHandles::add(VXAnimation* animation, const char* failureText) {
    int32_t handle = VXHandleTable::FAILED_HANDLE;
    if (animation != nullptr) {
        handle = VXHandleTable::getInstance()->add<VXAnimation>(animation, kindOf(animation));
        if (handle == VXHandleTable::FAILED_HANDLE) {
            delete animation;
        }
    }
    if (handle == VXHandleTable::FAILED_HANDLE) {
        VXLog::error("%s", failureText);
    }
    return handle;
}

std::recursive_mutex& VXAnimationHandles::javaAnimationsLock() {
    // Never destroyed, as the engine's singletons.
    static std::recursive_mutex* const lock = new std::recursive_mutex();
    return *lock;
}

VXHandleTable::Ref<VXAnimation> VXAnimationHandles::hold(int32_t handle, uint32_t kinds, const char* zeroText,
                                                         const char* caller) {
    if (handle == VXHandleTable::NO_HANDLE) {
        if (zeroText != nullptr) {
            VXLog::error("%s", zeroText);
        }
        return VXHandleTable::Ref<VXAnimation>();
    }
    return VXHandleTable::getInstance()->hold<VXAnimation>(handle, kinds, caller);
}

void VXAnimationHandles::remove(int32_t handle, const char* caller) {
    std::lock_guard<std::recursive_mutex> lock(javaAnimationsLock());
    VXHandleTable* table = VXHandleTable::getInstance();
    // Held across the steps below; the last holder to let go deletes it.
    VXHandleTable::Ref<VXAnimation> animation = table->hold<VXAnimation>(handle, VXHandleTable::ANY_ANIMATION, caller);
    if (animation == nullptr ||
        !table->discard<VXAnimation, &deleteAnimation>(handle, VXHandleTable::ANY_ANIMATION, caller)) {
        return;
    }
    leaveJavaSets(animation.get());
    if (animation->getClassType() == ANI_CLASS_SET) {
        static_cast<VXAnimationSet*>(animation.get())->clearAnimations();
    }
}

VXAnimation* VXAnimationHandles::takeOver(int32_t handle, const char* caller) {
    VXHandleTable* table = VXHandleTable::getInstance();
    VXAnimation* animation = nullptr;
    std::vector<int32_t> withdrawn;
    {
        std::lock_guard<std::recursive_mutex> lock(javaAnimationsLock());
        animation = table->withdraw<VXAnimation>(handle, VXHandleTable::ANY_ANIMATION, caller);
        if (animation == nullptr) {
            return nullptr;
        }
        withdrawn.push_back(handle);
        leaveJavaSets(animation);
        std::vector<VXAnimation*> taken(1, animation);
        retireChildren(animation, withdrawn, taken);
    }
    // Outside the lock: a native still using one of them may be waiting for it.
    for (int32_t id : withdrawn) table->awaitRelease(id);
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
