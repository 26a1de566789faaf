#ifndef VORLEXA_ANIMATION_VXELASTICEASEOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXELASTICEASEOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// A decaying oscillation around the end: amplitude 1, so the phase shift is p / 4.
class VXElasticEaseOutInterpolator : public VXCurveInterpolator<VXElasticEaseOutInterpolator> {
public:
    float curve(float t) const;

private:
    float mPeriod = 0.3f;
};

}  // namespace VorlexaAnimation

#endif
