/*
 * Passes the end and returns: t = 0.5 gives 1.0625, t = 1 exactly 1.
 */
#include "Animation/VXBackEaseOutInterpolator.h"

namespace VorlexaAnimation {

float VXBackEaseOutInterpolator::curve(float t) const {
    const float u = t - 1.0f;
    return u * u * ((mOvershoot + 1.0f) * u + mOvershoot) + 1.0f;
}

}  // namespace VorlexaAnimation
