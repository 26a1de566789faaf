/*
 * Declares a curve that hands its own type to the base template; 0.5 maps to about 0.293.
 */
#ifndef VORLEXA_ANIMATION_VXSINEEASEININTERPOLATOR_H
#define VORLEXA_ANIMATION_VXSINEEASEININTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = 1 - cos(t pi / 2).
class VXSineEaseInInterpolator : public VXCurveInterpolator<VXSineEaseInInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
