#ifndef VORLEXA_ANIMATION_VXBACKEASEINOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXBACKEASEINOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// Back ease in the first half, back ease out in the second; continuous at 0.5.
class VXBackEaseInOutInterpolator : public VXCurveInterpolator<VXBackEaseInOutInterpolator> {
public:
    float curve(float t) const;

private:
    float mOvershoot = 1.5f;
};

}  // namespace VorlexaAnimation

#endif
