/*
 * Gives the shared template a cubic ease-in curve; clone there creates a new object and copies the
 * timeline into it.
 */
#ifndef VORLEXA_ANIMATION_VXCUBICEASEININTERPOLATOR_H
#define VORLEXA_ANIMATION_VXCUBICEASEININTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = t^3.
class VXCubicEaseInInterpolator : public VXCurveInterpolator<VXCubicEaseInInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
