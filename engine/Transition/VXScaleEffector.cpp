/*
 * Moves, fades and scales one cell per look, using the target slide's position as the old look's
 * start and the new look's end.
 */
#include "Transition/VXScaleEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Slide/VXBeamedSlide.h"

namespace VorlexaAnimation {

VXScaleEffector::VXScaleEffector() = default;

VXScaleEffector::~VXScaleEffector() = default;

void VXScaleEffector::setAnimation() {
    // The travel is six tenths of the cell, so a cell 1000 pixels wide shifts by 600.
    mShiftX = cellWidth() * 0.6f;
    mShiftY = cellHeight() * 0.6f;
    // The target's position, not the cell's: a target pivoted elsewhere pulls both cells there.
    const VXPoint p = mTargetSlide->getPosition();
    const VXPoint leaving = leavingPoint(p, mShiftX, mShiftY);
    const VXPoint arriving = arrivingPoint(p, mShiftX, mShiftY);
    const VXVector3 full(1.0f, 1.0f, 1.0f);
    VXAnimationSet* fromSet = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    addPositionAnimation(fromSet, p, leaving);
    addOpacityAnimation(fromSet, 1.0f, 0.0f);
    // The smallest scale is 0.2 in width and height but 1 in z, so the depth is not scaled.
    addScaleAnimation(fromSet, full, mMinScale);
    addFromDepthAnimation(fromSet);
    VXAnimationSet* toSet = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    addPositionAnimation(toSet, arriving, p);
    addOpacityAnimation(toSet, 0.0f, 1.0f);
    // The same two scales in reverse order.
    addScaleAnimation(toSet, mMinScale, full);
    addToDepthAnimation(toSet);
    attachSet(fromCell(0, 0), fromSet);
    attachSet(toCell(0, 0), toSet);
}

}  // namespace VorlexaAnimation
