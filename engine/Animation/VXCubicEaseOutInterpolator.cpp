/*
 * Shifts the cube so that it flattens out at 1: t = 0.5 gives 0.875.
 */
#include "Animation/VXCubicEaseOutInterpolator.h"

namespace VorlexaAnimation {

float VXCubicEaseOutInterpolator::curve(float t) const {
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}

}  // namespace VorlexaAnimation
