#ifndef VORLEXA_ANIMATION_VXEXPONENTIALEASEININTERPOLATOR_H
#define VORLEXA_ANIMATION_VXEXPONENTIALEASEININTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = 2^(10 (t - 1)) - 0.001, so f(1) is 0.999, not 1.
class VXExponentialEaseInInterpolator : public VXCurveInterpolator<VXExponentialEaseInInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
