/*
 * Joins two half-size quarter circles at the value 0.5, so t = 0.25 gives about 0.067 and t = 0.75
 * about 0.933.
 */
#include "Animation/VXCircularEaseInOutInterpolator.h"

#include <cmath>

namespace VorlexaAnimation {

float VXCircularEaseInOutInterpolator::curve(float t) const {
    const float u = t * 2.0f;
    if (u < 1.0f) {
        return -0.5f * (sqrtf(1.0f - u * u) - 1.0f);
    }
    const float v = u - 2.0f;
    return 0.5f * (sqrtf(1.0f - v * v) + 1.0f);
}

}  // namespace VorlexaAnimation
