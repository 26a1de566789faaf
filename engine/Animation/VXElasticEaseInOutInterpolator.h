#ifndef VORLEXA_ANIMATION_VXELASTICEASEINOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXELASTICEASEINOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// Elastic ease in, then out; the halving is in double precision.
class VXElasticEaseInOutInterpolator : public VXCurveInterpolator<VXElasticEaseInOutInterpolator> {
public:
    float curve(float t) const;

private:
    float mPeriod = 0.45f;
};

}  // namespace VorlexaAnimation

#endif
