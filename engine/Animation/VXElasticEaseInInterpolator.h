#ifndef VORLEXA_ANIMATION_VXELASTICEASEININTERPOLATOR_H
#define VORLEXA_ANIMATION_VXELASTICEASEININTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// A growing oscillation into the start: amplitude 1, so the phase shift is p / 4.
class VXElasticEaseInInterpolator : public VXCurveInterpolator<VXElasticEaseInInterpolator> {
public:
    float curve(float t) const;

private:
    float mPeriod = 0.3f;
};

}  // namespace VorlexaAnimation

#endif
