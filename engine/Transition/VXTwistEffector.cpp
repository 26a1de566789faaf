#include "Transition/VXTwistEffector.h"

#include "Animation/VXAnimationSet.h"

namespace VorlexaAnimation {

VXTwistEffector::VXTwistEffector() = default;

VXTwistEffector::~VXTwistEffector() = default;

void VXTwistEffector::setAnimation() {
    // The sheet shows the whole new look on its back.
    showBackFace(mToSlide, fromCell(0, 0), 1.0f, 1.0f);
    VXAnimationSet* fromSet = makeCellSet(VXAnimation::INTERPOLATOR_LINEAR);
    addDeformAnimation(fromSet, VXVector3(-2.0f, 0.5f, 1.0f), VXVector3(2.0f, 0.5f, 1.0f));
    // The new look is seen only on the twisting sheet's back until the slide shows again.
    VXAnimationSet* toSet = makeCellSet(VXAnimation::INTERPOLATOR_LINEAR);
    addOpacityAnimation(toSet, 0.0f, 0.0f);
    attachSet(toCell(0, 0), toSet);
    attachSet(fromCell(0, 0), fromSet);
}

}  // namespace VorlexaAnimation
