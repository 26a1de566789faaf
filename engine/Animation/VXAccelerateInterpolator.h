/*
 * Eases by squaring the fraction; the class hands its own type to the VXCurveInterpolator
 * template.
 */
#ifndef VORLEXA_ANIMATION_VXACCELERATEINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXACCELERATEINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = t^2.
class VXAccelerateInterpolator : public VXCurveInterpolator<VXAccelerateInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
