/*
 * Supplies the circular ease-in curve to the shared interpolator template, which clamps the
 * fraction, calls curve and handles cloning.
 */
#ifndef VORLEXA_ANIMATION_VXCIRCULAREASEININTERPOLATOR_H
#define VORLEXA_ANIMATION_VXCIRCULAREASEININTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = -(sqrt(1 - t^2) - 1).
class VXCircularEaseInInterpolator : public VXCurveInterpolator<VXCircularEaseInInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
