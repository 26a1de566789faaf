#ifndef VORLEXA_ANIMATION_VXOVERSHOOTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXOVERSHOOTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// Overshoots the end and settles: u = t - 1, f = u^2 ((T + 1) u + T) + 1.
class VXOvershootInterpolator : public VXCurveInterpolator<VXOvershootInterpolator> {
public:
    float curve(float t) const;

private:
    float mTension = 2.0f;
};

}  // namespace VorlexaAnimation

#endif
