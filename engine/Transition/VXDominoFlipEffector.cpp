/*
 * Gives each grid cell a pair of rotation sets, one per look, and starts the cells of one diagonal
 * together. The constructor copies the grid size into the counts that the loops and the stagger
 * use. setAnimation calls setOffsetDuration before the loops, because they read the timing derived
 * there.
 */
#include "Transition/VXDominoFlipEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Transition/VXTransitionAnimation.h"

namespace VorlexaAnimation {

VXDominoFlipEffector::VXDominoFlipEffector() {
    mColumnCount = mGridColumns;
    mRowCount = mGridRows;
}

VXDominoFlipEffector::~VXDominoFlipEffector() = default;

void VXDominoFlipEffector::setOffsetDuration(int duration) {
    setStagger(duration, 0.02f, mColumnCount + mRowCount);
}

void VXDominoFlipEffector::setAnimation() {
    setOffsetDuration(mDuration);
    const int direction = directionIndex();
    // Left and up start at the bottom right corner, right and down at the top left.
    const bool fromFarCorner =
        direction == VXTransitionAnimation::DIRECTION_LEFT || direction == VXTransitionAnimation::DIRECTION_UP;
    const VXVector3 rest(0.0f, 0.0f, 0.0f);
    const VXVector3 turned = turnAxis() * mAngle;
    for (int row = 0; row < mRowCount; ++row) {
        for (int column = 0; column < mColumnCount; ++column) {
            // With 15 columns and 9 rows the step runs from 0 to 22: from the far corner, row 8
            // and column 14 get 15 + 9 - 2 - 8 - 14 = 0 and the top left cell gets 22.
            const int step = fromFarCorner ? mColumnCount + mRowCount - 2 - row - column : row + column;
            const int offset = step * mStepOffset + mOffset;
            VXAnimationSet* fromSet =
                makeCellSet(mCellDuration, offset, VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
            addRotationAnimation(fromSet, rest, turned);
            addFromDepthAnimation(fromSet);
            VXAnimationSet* toSet = makeCellSet(mCellDuration, offset, VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
            // Starts 180 degrees behind the old look's start.
            addRotationAnimation(toSet, rest - turned, rest);
            addToDepthAnimation(toSet);
            attachSet(fromCell(row, column), fromSet);
            attachSet(toCell(row, column), toSet);
        }
    }
}

}  // namespace VorlexaAnimation
