/*
 * Turns each cell of the old look over into the matching cell of the new one, as a wave across the
 * grid. The direction decides which column or row starts, and each further one waits one step
 * longer. Both cells of a pair get their own set, filled with the hinge turn and a depth animation
 * before it is attached.
 */
#include "Transition/VXCurtainEffector.h"

#include <algorithm>

#include "Animation/VXAnimationSet.h"
#include "Slide/VXBeamedSlide.h"
#include "Transition/VXTransitionAnimation.h"

namespace VorlexaAnimation {

VXCurtainEffector::VXCurtainEffector() {
    mColumnCount = mGridColumns;
    mRowCount = mGridRows;
}

VXCurtainEffector::~VXCurtainEffector() = default;

void VXCurtainEffector::setOffsetDuration(int duration) {
    mDuration = duration;
    // The larger grid count is used, so the stagger covers a wave along columns as well as one
    // along rows.
    setStagger(duration, 0.03f, std::max(mColumnCount, mRowCount));
}

void VXCurtainEffector::setAnimation() {
    setOffsetDuration(mDuration);
    mShiftX = cellWidth() * 0.5f;
    mShiftY = cellHeight() * 0.5f;
    const int direction = directionIndex();
    for (int row = 0; row < mRowCount; ++row) {
        for (int column = 0; column < mColumnCount; ++column) {
            // The first column or row to turn is the one at the edge the new look comes in from.
            int step = 0;
            // With 6 columns, left gives column 5 step 0 and column 0 step 5; right gives the
            // reverse.
            switch (direction) {
                case VXTransitionAnimation::DIRECTION_LEFT:
                    step = mColumnCount - 1 - column;
                    break;
                case VXTransitionAnimation::DIRECTION_RIGHT:
                    step = column;
                    break;
                case VXTransitionAnimation::DIRECTION_UP:
                    step = mRowCount - 1 - row;
                    break;
                default:
                    step = row;
                    break;
            }
            const int offset = step * mStepOffset + mOffset;
            // Both sets take the same duration, offset and interpolator, so the two cells of a
            // pair turn in step.
            VXAnimationSet* fromSet =
                makeCellSet(mCellDuration, offset, VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
            VXAnimationSet* toSet = makeCellSet(mCellDuration, offset, VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
            addHingeTurn(fromCell(row, column), toCell(row, column), fromSet, toSet, mAngle, mShiftX, mShiftY);
            addFromDepthAnimation(fromSet);
            addToDepthAnimation(toSet);
            attachSet(fromCell(row, column), fromSet);
            attachSet(toCell(row, column), toSet);
        }
    }
}

}  // namespace VorlexaAnimation
