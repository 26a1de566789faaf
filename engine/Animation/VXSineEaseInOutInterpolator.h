/*
 * Declares a curve that hands its own type to the base template; 0.25 maps to about 0.146.
 */
#ifndef VORLEXA_ANIMATION_VXSINEEASEINOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXSINEEASEINOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = -(cos(pi t) - 1) / 2.
class VXSineEaseInOutInterpolator : public VXCurveInterpolator<VXSineEaseInOutInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
