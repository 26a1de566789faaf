/*
 * Keeps the timeline behind the easing curves. For each frame, preProcess turns the time into a
 * fraction with the cycle count left by the frame before, the curve eases it, and postProcess
 * refreshes the count. isEnd relies on that count and on the forced-end flag set in preProcess, so
 * it has to be asked after the fraction was taken.
 */
#include "Animation/VXInterpolator.h"

#include "BaseType/VXTime.h"

namespace VorlexaAnimation {

VXInterpolator::VXInterpolator()
    : mStartTime(0),
      mEndTime(0),
      mDuration(0),
      mStartOffset(0),
      mRepeatCount(1),
      mAutoReverse(false),
      mForceEndRequested(false),
      mForceEndApplied(false),
      mCycleCount(0),
      mFramesSinceForcedEnd(0) {}

VXInterpolator::~VXInterpolator() = default;

void VXInterpolator::setStartTime(unsigned int now, unsigned int duration, unsigned int startOffset) {
    mStartTime = now + startOffset;
    mDuration = duration;
    mStartOffset = startOffset;
    mEndTime = mStartTime + duration * mRepeatCount;
}

void VXInterpolator::copy(const VXInterpolator& source) {
    mStartTime = source.mStartTime;
    mEndTime = source.mEndTime;
    mDuration = source.mDuration;
    mStartOffset = source.mStartOffset;
    mRepeatCount = source.mRepeatCount;
    mCycleCount = source.mCycleCount;
    mAutoReverse = source.mAutoReverse;
}

void VXInterpolator::preProcess(const unsigned int& now, float& t) {
    // A forced end returns before the auto-reverse step, so the curve is taken at 1 and not at the
    // reversed end, 0.
    if (mForceEndRequested) {
        mForceEndApplied = true;
        t = 1.0f;
        return;
    }
    if (mDuration == 0) {
        // Every fraction is the end of the timeline; subtracting the cycle
        // count (already the repeat count) would send it back to 0.
        t = 1.0f;
    } else {
        t = static_cast<float>(VXTime::elapsedMillis(mStartTime, now)) / static_cast<float>(mDuration);
        checkRepeatCount(t);
    }
    if (mAutoReverse) {
        checkAutoReverse(t);
    }
    // A negative elapsed time holds the animation at its first value.
    if (t < 0.0f) {
        t = 0.0f;
    } else if (t > 1.0f) {
        t = 1.0f;
    }
}

void VXInterpolator::postProcess(const unsigned int& now, float& /*value*/) { checkCurrentCount(now); }

// The count is one frame old, which lets a cycle show its end. With a duration of 100, a frame at
// 205 after one at 195 gives 2.05 - 1 = 1.05, clamped to 1; the next frame subtracts 2.
void VXInterpolator::checkRepeatCount(float& t) { t -= static_cast<float>(mCycleCount); }

void VXInterpolator::checkAutoReverse(float& t) const {
    if (t > 1.0f) {
        // The first frame past a cycle boundary still belongs to the old cycle.
        t = 0.0f;
    } else if (t > 0.5f) {
        // The way back: 0.75 becomes 0.5, and 1 becomes 0.
        t = 1.0f - (t - 0.5f) * 2.0f;
    } else if (t > 0.0f) {
        t = t * 2.0f;
    }
}

void VXInterpolator::checkCurrentCount(const unsigned int& now) {
    if (mDuration == 0) {
        mCycleCount = mRepeatCount;
        return;
    }
    const int elapsed = VXTime::elapsedMillis(mStartTime, now);
    mCycleCount = elapsed > 0 ? static_cast<unsigned int>(elapsed) / mDuration : 0;
}

bool VXInterpolator::isEnd(unsigned int& now) {
    // Passing the end time is not enough: the count reaches the repeat count only after a fraction
    // was computed for the last boundary, so the final value is not skipped.
    if (VXTime::elapsedMillis(mEndTime, now) >= 0 && mCycleCount >= mRepeatCount) {
        return true;
    }
    if (mForceEndApplied) {
        // The end value is written on three frames before the animation ends.
        ++mFramesSinceForcedEnd;
        return mFramesSinceForcedEnd > 2;
    }
    return false;
}

}  // namespace VorlexaAnimation
