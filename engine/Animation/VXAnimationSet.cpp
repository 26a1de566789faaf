/*
 * Plays several animations as one. Each frame the set advances its own timeline, updates its
 * children and then applies its own end step. It owns its children and deletes them with itself,
 * while each child lists the sets that hold it. That list and mAnimations must change together,
 * because isExist reads only the child's side.
 */
#include "Animation/VXAnimationSet.h"

#include <algorithm>
#include <new>

#include "BaseType/VXLog.h"

namespace VorlexaAnimation {

VXAnimationSet::VXAnimationSet() : VXAnimation(ANI_CLASS_SET), mShareAnimationInfo(true) {}

VXAnimationSet::~VXAnimationSet() {
    // Children taken out by removeAnimation or clearAnimations are no longer in the list and
    // outlive the set.
    for (VXAnimation* animation : mAnimations) {
        delete animation;
    }
}

void VXAnimationSet::setBeamedSlide(VXBeamedSlide* slide) {
    VXAnimation::setBeamedSlide(slide);
    for (VXAnimation* animation : mAnimations) {
        animation->setBeamedSlide(slide);
    }
}

void VXAnimationSet::update(unsigned int& now) {
    // Must run before updateInfo, which moves the status on from not started; the children then
    // read the shared values at their own start.
    if (mStatus == ANIMATION_NOT_STARTED) {
        shareAnimationInfo();
    }
    updateInfo(now);
    if (mAnimations.empty()) {
        VXLog::error("Animation is empty... status is %d", static_cast<int>(mStatus));
    }
    if (mStatus != ANIMATION_RUNNING) {
        return;
    }
    for (VXAnimation* animation : mAnimations) {
        animation->update(now);
    }
    // The set's own timeline decides: a child still running is cut off here.
    finishIfEnded(now);
}

void VXAnimationSet::forceEnd() {
    VXAnimation::forceEnd();
    for (VXAnimation* animation : mAnimations) {
        animation->forceEnd();
    }
}

// The set has no value of its own to write; its children apply theirs in their own updates.
void VXAnimationSet::calculateAndApply(const float& /*fraction*/) {}

VXAnimation* VXAnimationSet::clone() {
    VXAnimationSet* copied = new (std::nothrow) VXAnimationSet();
    if (copied == nullptr) {
        return nullptr;
    }
    copied->VXAnimation::copy(*this);
    copied->mShareAnimationInfo = mShareAnimationInfo;
    for (VXAnimation* animation : mAnimations) {
        VXAnimation* child = animation->clone();
        if (child == nullptr) {
            // A set missing a child is not a copy.
            delete copied;
            return nullptr;
        }
        // The base copy leaves out the in-set flag, so it is set again here. The target slide is
        // not copied either: the clones have none until setBeamedSlide is called on the new set.
        child->setIsContainedInAniSet(true);
        copied->hold(child);
    }
    return copied;
}

void VXAnimationSet::print() {
    VXLog::info("AniClassType AnimationSet count:%d", static_cast<int>(mAnimations.size()));
    for (VXAnimation* animation : mAnimations) {
        animation->print();
    }
}

// An empty set counts as ended at once, so it starts and finishes within one update whatever its
// duration.
bool VXAnimationSet::isEnd(unsigned int& now) { return mAnimations.empty() || VXAnimation::isEnd(now); }

bool VXAnimationSet::containsDeep(const VXAnimation* animation) const {
    if (animation == this) {
        return true;
    }
    for (const VXAnimation* child : mAnimations) {
        if (child == animation) {
            return true;
        }
        if (child->getClassType() == ANI_CLASS_SET && static_cast<const VXAnimationSet*>(child)->containsDeep(animation)) {
            return true;
        }
    }
    return false;
}

// If A holds B and B holds C, adding A to C is refused because A contains C at depth two. A cycle
// would make the recursive update, clone and forceEnd run without end.
bool VXAnimationSet::addAnimation(VXAnimation* animation) {
    if (animation == nullptr || animation == this || isExist(animation)) {
        return false;
    }
    // A set that holds this one, at any depth, would make a cycle.
    if (animation->getClassType() == ANI_CLASS_SET && static_cast<VXAnimationSet*>(animation)->containsDeep(this)) {
        return false;
    }
    animation->setIsContainedInAniSet(true);
    hold(animation);
    return true;
}

void VXAnimationSet::hold(VXAnimation* animation) {
    mAnimations.push_back(animation);
    animation->mHoldingSets.push_back(this);
}

void VXAnimationSet::letGo(VXAnimation* animation) {
    std::vector<VXAnimationSet*>& sets = animation->mHoldingSets;
    // The set must be in the child's list: erasing the end iterator is undefined. Both callers
    // pass an animation taken from mAnimations, which hold entered on both sides.
    sets.erase(std::find(sets.begin(), sets.end(), this));
}

void VXAnimationSet::removeAnimation(VXAnimation* animation) {
    auto found = std::find(mAnimations.begin(), mAnimations.end(), animation);
    if (found != mAnimations.end()) {
        (*found)->setIsContainedInAniSet(false);
        letGo(*found);
        mAnimations.erase(found);
    }
}

// Finds direct children only; a member of a nested set is not found here, unlike in containsDeep.
bool VXAnimationSet::isExist(const VXAnimation* animation) const {
    if (animation == nullptr) return false;
    const std::vector<VXAnimationSet*>& sets = animation->mHoldingSets;
    return std::find(sets.begin(), sets.end(), this) != sets.end();
}

void VXAnimationSet::clearAnimations() {
    // The children live on as Java's own objects, no longer in a set.
    for (VXAnimation* animation : mAnimations) {
        animation->setIsContainedInAniSet(false);
        letGo(animation);
    }
    mAnimations.clear();
}

// Overwrites whatever timing the children had. A nested set receives the values too and passes
// them on at its own first update if it shares.
void VXAnimationSet::shareAnimationInfo() {
    if (!mShareAnimationInfo) {
        return;
    }
    for (VXAnimation* animation : mAnimations) {
        animation->setInterpolator(mInterpolatorType);
        animation->mDuration = mDuration;
        animation->mRepeatCount = mRepeatCount;
        animation->mAutoReverse = mAutoReverse;
        animation->mStartOffset = mStartOffset;
    }
}

}  // namespace VorlexaAnimation
