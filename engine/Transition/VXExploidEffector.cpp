/*
 * Animates one cell per look with two sets on the same easing, deformation and fade for the old
 * look and scale alone for the new one.
 */
#include "Transition/VXExploidEffector.h"

#include "Animation/VXAnimationSet.h"

namespace VorlexaAnimation {

VXExploidEffector::VXExploidEffector() = default;

VXExploidEffector::~VXExploidEffector() = default;

void VXExploidEffector::setAnimation() {
    // The explode progress is the x of the deformation vector.
    VXAnimationSet* fromSet = makeCellSet(VXAnimation::INTERPOLATOR_SINE_EASE_IN_OUT);
    addDeformAnimation(fromSet, VXVector3(0.0f, 0.0f, 0.0f), VXVector3(2.0f, 0.0f, 0.0f));
    addOpacityAnimation(fromSet, 1.0f, 0.0f);
    VXAnimationSet* toSet = makeCellSet(VXAnimation::INTERPOLATOR_SINE_EASE_IN_OUT);
    // z stays at 1, so only width and height grow. No opacity is animated here.
    addScaleAnimation(toSet, VXVector3(0.7f, 0.7f, 1.0f), VXVector3(1.0f, 1.0f, 1.0f));
    attachSet(fromCell(0, 0), fromSet);
    attachSet(toCell(0, 0), toSet);
}

}  // namespace VorlexaAnimation
