/*
 * Runs one animation's timeline. The first updateInfo builds an interpolator from the timing
 * fields and sets the status to running; that call and later ones refresh the eased fraction and
 * report repeats. updateAndApply adds the value and the end step, which marks the animation ended
 * and may ask the target slide to drop it. The interpolator gets the timing fields only at the
 * start, so later changes to them do not reach a timeline already playing.
 */
#include "Animation/VXAnimation.h"

#include "Animation/VXAnimationListener.h"
#include "Animation/VXInterpolator.h"
#include "Animation/VXInterpolatorTable.h"
#include "BaseType/VXLog.h"
#include "Slide/VXBeamedSlide.h"

namespace VorlexaAnimation {

VXAnimation::VXAnimation(AniClassType classType)
    : mDuration(0),
      mRepeatCount(1),
      mAutoReverse(false),
      mStartOffset(0),
      mClassType(classType),
      mBeamedSlide(nullptr),
      mParticles(nullptr),
      mListener(nullptr),
      mListenerHeld(false),
      mInterpolator(nullptr),
      mInterpolatorType(INTERPOLATOR_LINEAR),
      mFraction(-1.0f),
      mLastCycleCount(0),
      mID(0),
      mContainedInAniSet(false),
      mStatus(ANIMATION_NOT_STARTED) {}

VXAnimation::~VXAnimation() {
    delete mInterpolator;
    // Gives back the name this animation holds; a listener that counts its names would otherwise
    // keep counting this one.
    setListener(nullptr);
}

void VXAnimation::setListener(VXAnimationListener* listener) {
    VXAnimationListener::rename(mListener, mListenerHeld, listener);
}

void VXAnimation::setBeamedSlide(VXBeamedSlide* slide) { mBeamedSlide = slide; }

void VXAnimation::setParticles(VXParticles* particles) { mParticles = particles; }

void VXAnimation::forceEnd() {
    if (mInterpolator != nullptr) {
        mInterpolator->forceEnd();
    }
}

bool VXAnimation::isEnd(unsigned int& now) { return mInterpolator == nullptr || mInterpolator->isEnd(now); }

// Ids 0 to 41 make a count of 42; an id added without its curve stops the build here.
static_assert(VXAnimation::INTERPOLATOR_COUNT == kInterpolatorCurveCount, "one curve per interpolator type");

VXInterpolator* VXAnimation::createInterpolator(InterpolatorType type) { return makeInterpolator(type); }

void VXAnimation::startAnimation(unsigned int now) {
    mStatus = ANIMATION_STARTING;
    // An animation started again still has its earlier interpolator, which would leak without
    // this.
    delete mInterpolator;
    mInterpolator = createInterpolator(mInterpolatorType);
    if (mInterpolator == nullptr) {
        VXLog::error("Interpolator allocation failed!!!");
        requestRemoval();
        return;
    }
    mInterpolator->setRepeatCount(mRepeatCount);
    mInterpolator->setAutoReverse(mAutoReverse);
    mInterpolator->setStartTime(now, mDuration, mStartOffset);
    mStatus = ANIMATION_RUNNING;
}

void VXAnimation::updateInfo(unsigned int now) {
    if (mStatus == ANIMATION_NOT_STARTED) {
        startAnimation(now);
        // Reported even when the start failed and before the offset has passed.
        if (mListener != nullptr) {
            mListener->onAnimationStart(this);
        }
    }
    // The frame that starts the animation falls through to here and already computes its first
    // fraction.
    if (mStatus != ANIMATION_RUNNING || mInterpolator == nullptr) {
        return;
    }
    mFraction = mInterpolator->getTimeInterpolation(now);
    if (mListener != nullptr) {
        // One report per change of cycle, however many cycles a frame gap
        // skipped, and none once the last cycle is complete.
        const unsigned int cycle = mInterpolator->getCurrentCount();
        // With a repeat count of 3, a cycle count going 0, 1, 2, 3 reports at 1 and 2 but not at
        // 3; a jump from 0 to 2 reports once.
        if (mRepeatCount > 1 && cycle != mLastCycleCount && cycle < mRepeatCount) {
            mListener->onAnimationRepeat(this);
        }
        mLastCycleCount = cycle;
    }
}

void VXAnimation::updateAndApply(unsigned int& now) {
    updateInfo(now);
    if (mStatus != ANIMATION_RUNNING) {
        return;
    }
    // Applied before the end check, so the frame on which the timeline ends still writes its
    // value.
    calculateAndApply(mFraction);
    finishIfEnded(now);
}

void VXAnimation::finishIfEnded(unsigned int& now) {
    if (!isEnd(now)) {
        return;
    }
    mStatus = ANIMATION_ENDED;
    if (!mContainedInAniSet) {
        requestRemoval();
    }
}

void VXAnimation::requestRemoval() {
    if (mBeamedSlide != nullptr && mBeamedSlide->getAnimation() == this) {
        mBeamedSlide->removeAnimation();
    }
}

void VXAnimation::endAnimation(unsigned int /*now*/) {
    if (mStatus == ANIMATION_ENDED && mListener != nullptr) {
        mListener->onAnimationEnd(this);
    }
}

void VXAnimation::cancel() {
    if (mBeamedSlide != nullptr) {
        // Must come before the pointer is cleared, since the request goes through the slide.
        // Without a slide, cancel changes nothing, not even the status, so a second call has no
        // effect.
        requestRemoval();
        mBeamedSlide = nullptr;
        mStatus = ANIMATION_ENDED;
    }
}

void VXAnimation::copy(const VXAnimation& source) {
    mFraction = source.mFraction;
    mDuration = source.mDuration;
    mRepeatCount = source.mRepeatCount;
    mStartOffset = source.mStartOffset;
    mAutoReverse = source.mAutoReverse;
    mID = source.mID;
    mInterpolatorType = source.mInterpolatorType;
    // Goes through setListener so that the copy counts as a holder in its own right.
    setListener(source.mListener);
    mStatus = source.mStatus;
    mLastCycleCount = source.mLastCycleCount;
    mParticles = source.mParticles;
    // The status was copied above, so a running source needs its timeline cloned too for the copy
    // to carry on from the same point.
    if (source.mInterpolator != nullptr) {
        delete mInterpolator;
        mInterpolator = source.mInterpolator->clone();
        if (mInterpolator == nullptr) {
            // A running copy without its timeline would never end: start it afresh.
            VXLog::error("Interpolator allocation failed!!!");
            mStatus = ANIMATION_NOT_STARTED;
        }
    }
}

}  // namespace VorlexaAnimation
