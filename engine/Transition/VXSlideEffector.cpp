/*
 * Pushes the old look out and the new one in with two position sets on the same easing.
 */
#include "Transition/VXSlideEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Slide/VXBeamedSlide.h"

namespace VorlexaAnimation {

VXSlideEffector::VXSlideEffector() = default;

VXSlideEffector::~VXSlideEffector() = default;

void VXSlideEffector::setAnimation() {
    // A whole cell in each axis, so the looks do not overlap at rest.
    mShiftX = cellWidth();
    mShiftY = cellHeight();
    const VXPoint p = mTargetSlide->getPosition();
    VXAnimationSet* fromSet = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    addPositionAnimation(fromSet, p, leavingPoint(p, mShiftX, mShiftY));
    addFromDepthAnimation(fromSet);
    VXAnimationSet* toSet = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    // Ends at p, the very point where the old look began, so the new look takes over its place.
    addPositionAnimation(toSet, arrivingPoint(p, mShiftX, mShiftY), p);
    addToDepthAnimation(toSet);
    attachSet(fromCell(0, 0), fromSet);
    attachSet(toCell(0, 0), toSet);
}

}  // namespace VorlexaAnimation
