/*
 * Joins a growing and a decaying oscillation at t = 0.5 and pins both ends, which the formulas
 * miss slightly.
 */
#include "Animation/VXElasticEaseInOutInterpolator.h"

#include <cmath>

namespace VorlexaAnimation {

float VXElasticEaseInOutInterpolator::curve(float t) const {
    if (t == 0.0f) {
        return 0.0f;
    }
    const float u = t * 2.0f;
    if (u == 2.0f) {
        return 1.0f;
    }
    const float shift = mPeriod / 4.0f;
    const float v = u - 1.0f;
    const float phase = (v - shift) * (2.0f * VX_INTERPOLATOR_PI) / mPeriod;
    // Both halves share the phase and meet at 0.5, because v = 0 makes the sine -1.
    if (u < 1.0f) {
        return static_cast<float>(-0.5 * (powf(2.0f, 10.0f * v) * sinf(phase)));
    }
    return static_cast<float>(powf(2.0f, -10.0f * v) * sinf(phase) * 0.5 + 1.0);
}

}  // namespace VorlexaAnimation
