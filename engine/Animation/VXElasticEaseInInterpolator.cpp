/*
 * Lets a sine wave grow exponentially until it reaches 1, with both end points returned exactly.
 */
#include "Animation/VXElasticEaseInInterpolator.h"

#include <cmath>

namespace VorlexaAnimation {

float VXElasticEaseInInterpolator::curve(float t) const {
    // The formula would give about -0.0005 here.
    if (t == 0.0f) {
        return 0.0f;
    }
    if (t == 1.0f) {
        return 1.0f;
    }
    const float shift = mPeriod / 4.0f;
    const float u = t - 1.0f;
    return -(powf(2.0f, 10.0f * u) * sinf((u - shift) * (2.0f * VX_INTERPOLATOR_PI) / mPeriod));
}

}  // namespace VorlexaAnimation
