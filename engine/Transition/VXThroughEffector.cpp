/*
 * Sends each old cell back in depth as its new counterpart comes forward, fading both. Depth and
 * timing are worked out before the loops, which then share one distance across the grid and take
 * each cell's start from the delay table.
 */
#include "Transition/VXThroughEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Transition/VXTransitionDelayTable.h"

namespace VorlexaAnimation {

VXThroughEffector::VXThroughEffector() {
    mColumnCount = mGridColumns;
    mRowCount = mGridRows;
}

VXThroughEffector::~VXThroughEffector() = default;

void VXThroughEffector::setOffsetDuration(int duration) {
    // The largest delay of the table ends with the transition.
    setStagger(duration, 0.05f, 9);
}

// Sets mDepth anew on each run, so getDepth() gives 0 before the first. A width of 1085.7 becomes
// 1085, then 325.5, then 325.
void VXThroughEffector::setAnimation() {
    // The width in whole pixels, then truncated again after the factor.
    mDepth = static_cast<int>(static_cast<float>(static_cast<int>(mWidth)) * 0.3f);
    setOffsetDuration(mDuration);
    const float depth = static_cast<float>(mDepth);
    for (int row = 0; row < mRowCount; ++row) {
        for (int column = 0; column < mColumnCount; ++column) {
            const int delay =
                VXTransitionDelayTable::value(VXTransitionDelayTable::SNAIL_DELAY, isPortrait(), 0, row, column);
            const int offset = delay * mStepOffset + mOffset;
            VXAnimationSet* fromSet =
                makeCellSet(mCellDuration, offset, VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
            addOpacityAnimation(fromSet, 1.0f, 0.0f);
            addZPositionAnimation(fromSet, 0.0f, -depth);
            VXAnimationSet* toSet = makeCellSet(mCellDuration, offset, VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
            addOpacityAnimation(toSet, 0.0f, 1.0f);
            // The new look starts as far in front as the old one ends behind, so both move by the
            // same distance in the same direction.
            addZPositionAnimation(toSet, depth, 0.0f);
            attachSet(fromCell(row, column), fromSet);
            attachSet(toCell(row, column), toSet);
        }
    }
}

}  // namespace VorlexaAnimation
