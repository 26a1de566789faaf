/*
 * Feeds the exponential ease-out to the shared template, which calls curve once per frame between
 * its timeline steps.
 */
#ifndef VORLEXA_ANIMATION_VXEXPONENTIALEASEOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXEXPONENTIALEASEOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = 1 - 2^(-10 t).
class VXExponentialEaseOutInterpolator : public VXCurveInterpolator<VXExponentialEaseOutInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
