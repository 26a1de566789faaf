/*
 * Joins two quartic halves that both give 0.5 at t = 0.5.
 */
#include "Animation/VXQuartEaseInOutInterpolator.h"

namespace VorlexaAnimation {

float VXQuartEaseInOutInterpolator::curve(float t) const {
    const float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * u * u * u * u;
    }
    // For t = 0.75, v is -0.5 and the result 0.96875.
    const float v = u - 2.0f;
    return -0.5f * (v * v * v * v - 2.0f);
}

}  // namespace VorlexaAnimation
