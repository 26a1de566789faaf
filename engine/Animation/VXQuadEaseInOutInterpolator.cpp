/*
 * Joins two parabolas that both give 0.5 at t = 0.5.
 */
#include "Animation/VXQuadEaseInOutInterpolator.h"

namespace VorlexaAnimation {

float VXQuadEaseInOutInterpolator::curve(float t) const {
    const float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * u * u;
    }
    // For t = 0.75, v is 0.5 and the result 0.875.
    const float v = u - 1.0f;
    return -0.5f * (v * (v - 2.0f) - 1.0f);
}

}  // namespace VorlexaAnimation
