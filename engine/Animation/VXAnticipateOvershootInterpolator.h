#ifndef VORLEXA_ANIMATION_VXANTICIPATEOVERSHOOTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXANTICIPATEOVERSHOOTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// Draws back, then overshoots the end and settles.
class VXAnticipateOvershootInterpolator : public VXCurveInterpolator<VXAnticipateOvershootInterpolator> {
public:
    float curve(float t) const;
    float a(float x) const;
    float o(float x) const;

private:
    float mTension = 3.0f;
};

}  // namespace VorlexaAnimation

#endif
