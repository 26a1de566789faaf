#ifndef VORLEXA_ANIMATION_VXSTRONGEASEINOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXSTRONGEASEINOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// The quintic ease in-out under its other name.
class VXStrongEaseInOutInterpolator : public VXCurveInterpolator<VXStrongEaseInOutInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
