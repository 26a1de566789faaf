/*
 * Opens the old look as two hinged halves and then grows the new look from the middle. The stagger
 * separates the two looks, not the columns: both old halves start at the base offset and both new
 * halves one step later.
 */
#include "Transition/VXSideWindowEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Slide/VXBeamedSlide.h"

namespace VorlexaAnimation {

VXSideWindowEffector::VXSideWindowEffector() {
    mColumnCount = mGridColumns;
    mRowCount = mGridRows;
}

VXSideWindowEffector::~VXSideWindowEffector() = default;

void VXSideWindowEffector::setOffsetDuration(int duration) {
    // One step is enough, because only the new look is delayed.
    setStagger(duration, 0.1f, 1);
}

void VXSideWindowEffector::setAnimation() {
    setOffsetDuration(mDuration);
    const VXVector3 rest(0.0f, 0.0f, 0.0f);
    for (int column = 0; column < mColumnCount; ++column) {
        // Each half of the old look hinges on the slide's outer edge, each
        // half of the new one grows from the centre line.
        const bool left = column == 0;
        // Mirrors the swing: the left half turns to -150 degrees about y, the right half to 150.
        const float sign = left ? -1.0f : 1.0f;
        VXBeamedSlide* from = fromCell(0, column);
        VXBeamedSlide* to = toCell(0, column);
        from->setPivotPoint(VXPoint(left ? 0.0f : 1.0f, 0.5f));
        to->setPivotPoint(VXPoint(left ? 1.0f : 0.0f, 0.5f));
        VXAnimationSet* fromSet = makeCellSet(mCellDuration, mOffset, VXAnimation::INTERPOLATOR_ACCELERATE);
        addRotationAnimation(fromSet, rest, VXVector3(0.0f, sign * mAngle, 0.0f));
        addFromDepthAnimation(fromSet);
        VXAnimationSet* toSet =
            makeCellSet(mCellDuration, mStepOffset + mOffset, VXAnimation::INTERPOLATOR_ACCELERATE);
        // The zero vector serves here as a scale, so each new half grows from nothing.
        addScaleAnimation(toSet, rest, VXVector3(1.0f, 1.0f, 1.0f));
        addToDepthAnimation(toSet);
        addOpacityAnimation(toSet, 0.0f, 1.0f);
        attachSet(from, fromSet);
        attachSet(to, toSet);
    }
}

}  // namespace VorlexaAnimation
