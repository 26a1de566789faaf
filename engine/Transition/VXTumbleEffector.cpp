/*
 * Gives the single pair of cells matching sets in which the old look slides out, spins and fades
 * while the new one slides in, unspins and appears.
 */
#include "Transition/VXTumbleEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Slide/VXBeamedSlide.h"

namespace VorlexaAnimation {

namespace {

// Per DirectionType: the sign of the old look's spin about z.
const float kSpinSigns[] = {-1.0f, 1.0f, 1.0f, -1.0f};

}  // namespace

VXTumbleEffector::VXTumbleEffector() = default;

VXTumbleEffector::~VXTumbleEffector() = default;

void VXTumbleEffector::setAnimation() {
    // The grid stays 1 x 1, so the shifts span the whole slide.
    mShiftX = cellWidth();
    mShiftY = cellHeight();
    const VXPoint p = mTargetSlide->getPosition();
    const VXVector3 rest(0.0f, 0.0f, 0.0f);
    const VXVector3 spun(0.0f, 0.0f, kSpinSigns[directionIndex()] * mAngle);
    VXAnimationSet* fromSet = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    addPositionAnimation(fromSet, p, leavingPoint(p, mShiftX, mShiftY));
    addRotationAnimation(fromSet, rest, spun);
    addFromDepthAnimation(fromSet);
    addOpacityAnimation(fromSet, 1.0f, 0.0f);
    VXAnimationSet* toSet = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    addPositionAnimation(toSet, arrivingPoint(p, mShiftX, mShiftY), p);
    // Both looks turn the same way: with sign -1 the old one goes from 0 to -180 degrees and the
    // new one from 180 to 0, ending upright.
    addRotationAnimation(toSet, rest - spun, rest);
    addToDepthAnimation(toSet);
    addOpacityAnimation(toSet, 0.0f, 1.0f);
    attachSet(fromCell(0, 0), fromSet);
    attachSet(toCell(0, 0), toSet);
}

}  // namespace VorlexaAnimation
