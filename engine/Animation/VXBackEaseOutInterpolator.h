#ifndef VORLEXA_ANIMATION_VXBACKEASEOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXBACKEASEOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// u = t - 1: f = u^2 ((s + 1) u + s) + 1.
class VXBackEaseOutInterpolator : public VXCurveInterpolator<VXBackEaseOutInterpolator> {
public:
    float curve(float t) const;

private:
    float mOvershoot = 1.5f;
};

}  // namespace VorlexaAnimation

#endif
