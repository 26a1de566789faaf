/*
 * Declares a curve that hands its own type to the base template; 0.5 maps to about 0.707.
 */
#ifndef VORLEXA_ANIMATION_VXSINEEASEOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXSINEEASEOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = sin(t pi / 2).
class VXSineEaseOutInterpolator : public VXCurveInterpolator<VXSineEaseOutInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
