#ifndef VORLEXA_ANIMATION_VXBOUNCEEASEININTERPOLATOR_H
#define VORLEXA_ANIMATION_VXBOUNCEEASEININTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = 1 - B(1 - t), with B the bounce-out curve.
class VXBounceEaseInInterpolator : public VXCurveInterpolator<VXBounceEaseInInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
