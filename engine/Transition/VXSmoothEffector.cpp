#include "Transition/VXSmoothEffector.h"

#include "Animation/VXAnimationSet.h"

namespace VorlexaAnimation {

VXSmoothEffector::VXSmoothEffector() = default;

VXSmoothEffector::~VXSmoothEffector() = default;

void VXSmoothEffector::setAnimation() {
    // The new look stays fully visible under the old one.
    VXAnimationSet* fromSet = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    addOpacityAnimation(fromSet, 1.0f, 0.0f);
    attachSet(fromCell(0, 0), fromSet);
}

}  // namespace VorlexaAnimation
