#ifndef VORLEXA_ANIMATION_VXCUBICEASEINOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXCUBICEASEINOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// Cubic ease in, then out.
class VXCubicEaseInOutInterpolator : public VXCurveInterpolator<VXCubicEaseInOutInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
