#ifndef VORLEXA_ANIMATION_VXANTICIPATEINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXANTICIPATEINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// Draws back before it moves: f(t) = t^2 ((T + 1) t - T).
class VXAnticipateInterpolator : public VXCurveInterpolator<VXAnticipateInterpolator> {
public:
    float curve(float t) const;

private:
    float mTension = 2.0f;
};

}  // namespace VorlexaAnimation

#endif
