/*
 * Hooks the circular ease-out into the shared template, whose getTimeInterpolation reaches curve
 * through the Curve type, without a virtual call.
 */
#ifndef VORLEXA_ANIMATION_VXCIRCULAREASEOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXCIRCULAREASEOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// u = t - 1: f = sqrt(1 - u^2).
class VXCircularEaseOutInterpolator : public VXCurveInterpolator<VXCircularEaseOutInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
