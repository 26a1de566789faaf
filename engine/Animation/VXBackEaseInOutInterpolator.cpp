/*
 * Scales the overshoot to 2.2875 and mirrors one cubic about the midpoint: t = 0.25 gives about
 * -0.08, t = 0.75 about 1.08.
 */
#include "Animation/VXBackEaseInOutInterpolator.h"

namespace VorlexaAnimation {

float VXBackEaseInOutInterpolator::curve(float t) const {
    const float s = mOvershoot * 1.525f;
    const float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * (u * u * ((s + 1.0f) * u - s));
    }
    const float v = u - 2.0f;
    return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
}

}  // namespace VorlexaAnimation
