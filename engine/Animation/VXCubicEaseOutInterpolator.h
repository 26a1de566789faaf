/*
 * Gives the cubic ease-out to the shared template, which limits the timeline fraction to 0..1
 * before it calls curve.
 */
#ifndef VORLEXA_ANIMATION_VXCUBICEASEOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXCUBICEASEOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// u = t - 1: f = u^3 + 1.
class VXCubicEaseOutInterpolator : public VXCurveInterpolator<VXCubicEaseOutInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
