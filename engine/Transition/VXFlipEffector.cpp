/*
 * Turns one cell per look about the axis given by turnAxis(), with matching easing in both sets.
 */
#include "Transition/VXFlipEffector.h"

#include "Animation/VXAnimationSet.h"

namespace VorlexaAnimation {

VXFlipEffector::VXFlipEffector() = default;

VXFlipEffector::~VXFlipEffector() = default;

void VXFlipEffector::setAnimation() {
    const VXVector3 rest(0.0f, 0.0f, 0.0f);
    const VXVector3 turned = turnAxis() * mAngle;
    VXAnimationSet* fromSet = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    addRotationAnimation(fromSet, rest, turned);
    addFromDepthAnimation(fromSet);
    VXAnimationSet* toSet = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    // The new look goes from -180 to 0 degrees while the old one goes from 0 to 180, half a turn
    // apart.
    addRotationAnimation(toSet, rest - turned, rest);
    addToDepthAnimation(toSet);
    attachSet(fromCell(0, 0), fromSet);
    attachSet(toCell(0, 0), toSet);
}

}  // namespace VorlexaAnimation
