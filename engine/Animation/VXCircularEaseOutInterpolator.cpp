/*
 * Follows a quarter circle that starts steep and flattens out as it reaches 1.
 */
#include "Animation/VXCircularEaseOutInterpolator.h"

#include <cmath>

namespace VorlexaAnimation {

float VXCircularEaseOutInterpolator::curve(float t) const {
    const float u = t - 1.0f;
    return sqrtf(1.0f - u * u);
}

}  // namespace VorlexaAnimation
