#ifndef VORLEXA_ANIMATION_VXBOUNCEEASEINOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXBOUNCEEASEINOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// Bounce in over the first half, bounce out over the second.
class VXBounceEaseInOutInterpolator : public VXCurveInterpolator<VXBounceEaseInOutInterpolator> {
public:
    float curve(float t) const;
    static float easeIn(float x);
};

}  // namespace VorlexaAnimation

#endif
