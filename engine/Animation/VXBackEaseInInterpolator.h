/*
 * Declares a cubic easing that runs backwards before it moves forward.
 */
#ifndef VORLEXA_ANIMATION_VXBACKEASEININTERPOLATOR_H
#define VORLEXA_ANIMATION_VXBACKEASEININTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = t^2 ((s + 1) t - s).
class VXBackEaseInInterpolator : public VXCurveInterpolator<VXBackEaseInInterpolator> {
public:
    float curve(float t) const;

private:
    // Sets the depth of the dip; at 1.5 the curve stays negative until t = 0.6.
    float mOvershoot = 1.5f;
};

}  // namespace VorlexaAnimation

#endif
