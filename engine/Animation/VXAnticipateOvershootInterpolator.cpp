/*
 * Joins two half-size cubics at t = 0.5, where both give 0.5. With tension 3, t = 0.25 gives
 * -0.125 and t = 0.75 gives 1.125.
 */
#include "Animation/VXAnticipateOvershootInterpolator.h"

namespace VorlexaAnimation {

float VXAnticipateOvershootInterpolator::curve(float t) const {
    if (t < 0.5f) {
        return 0.5f * a(t * 2.0f);
    }
    return 0.5f * (o(t * 2.0f - 2.0f) + 2.0f);
}

float VXAnticipateOvershootInterpolator::a(float x) const {
    return x * x * ((mTension + 1.0f) * x - mTension);
}

float VXAnticipateOvershootInterpolator::o(float x) const {
    return x * x * ((mTension + 1.0f) * x + mTension);
}

}  // namespace VorlexaAnimation
