#ifndef VORLEXA_ANIMATION_VXSTRONGEASEOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXSTRONGEASEOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// The quintic ease out under its other name.
class VXStrongEaseOutInterpolator : public VXCurveInterpolator<VXStrongEaseOutInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
