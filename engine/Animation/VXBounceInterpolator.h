#ifndef VORLEXA_ANIMATION_VXBOUNCEINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXBOUNCEINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// Bounces at the end; f(1) is 1.0000545, not 1.
class VXBounceInterpolator : public VXCurveInterpolator<VXBounceInterpolator> {
public:
    float curve(float t) const;
    static float bounce(float y);
};

}  // namespace VorlexaAnimation

#endif
