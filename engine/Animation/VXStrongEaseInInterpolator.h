#ifndef VORLEXA_ANIMATION_VXSTRONGEASEININTERPOLATOR_H
#define VORLEXA_ANIMATION_VXSTRONGEASEININTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// The quintic ease in under its other name.
class VXStrongEaseInInterpolator : public VXCurveInterpolator<VXStrongEaseInInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
