/*
 * Shrinks each old cell to nothing and grows its new counterpart with the same start and duration.
 * The order comes from a delay table looked up by orientation, row and column, and
 * setOffsetDuration must run first because it supplies the step that those delays are multiplied
 * by.
 */
#include "Transition/VXSnailEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Transition/VXTransitionDelayTable.h"

namespace VorlexaAnimation {

VXSnailEffector::VXSnailEffector() {
    mColumnCount = mGridColumns;
    mRowCount = mGridRows;
}

VXSnailEffector::~VXSnailEffector() = default;

void VXSnailEffector::setOffsetDuration(int duration) {
    // The largest delay of the table ends with the transition.
    setStagger(duration, 0.05f, 9);
}

void VXSnailEffector::setAnimation() {
    setOffsetDuration(mDuration);
    const VXVector3 none(0.0f, 0.0f, 0.0f);
    const VXVector3 full(1.0f, 1.0f, 1.0f);
    for (int row = 0; row < mRowCount; ++row) {
        for (int column = 0; column < mColumnCount; ++column) {
            const int delay =
                VXTransitionDelayTable::value(VXTransitionDelayTable::SNAIL_DELAY, isPortrait(), 0, row, column);
            // Delays count steps, not milliseconds: a delay of 9 starts nine step offsets after
            // the base offset. Cells with equal delays start together.
            const int offset = delay * mStepOffset + mOffset;
            VXAnimationSet* fromSet =
                makeCellSet(mCellDuration, offset, VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
            // Scale and opacity reach zero together.
            addScaleAnimation(fromSet, full, none);
            addFromDepthAnimation(fromSet);
            addOpacityAnimation(fromSet, 1.0f, 0.0f);
            VXAnimationSet* toSet = makeCellSet(mCellDuration, offset, VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
            addScaleAnimation(toSet, none, full);
            addToDepthAnimation(toSet);
            addOpacityAnimation(toSet, 0.0f, 1.0f);
            attachSet(fromCell(row, column), fromSet);
            attachSet(toCell(row, column), toSet);
        }
    }
}

}  // namespace VorlexaAnimation
