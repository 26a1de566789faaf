/*
 * Lets a sine wave die away exponentially around 1, with both end points returned exactly.
 */
#include "Animation/VXElasticEaseOutInterpolator.h"

#include <cmath>

namespace VorlexaAnimation {

float VXElasticEaseOutInterpolator::curve(float t) const {
    if (t == 0.0f) {
        return 0.0f;
    }
    // The formula would stop at about 1.0005.
    if (t == 1.0f) {
        return 1.0f;
    }
    const float shift = mPeriod / 4.0f;
    return powf(2.0f, -10.0f * t) * sinf((t - shift) * (2.0f * VX_INTERPOLATOR_PI) / mPeriod) + 1.0f;
}

}  // namespace VorlexaAnimation
