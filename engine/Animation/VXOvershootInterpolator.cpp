/*
 * Rises above 1 and comes back to it: t = 0.5 already gives 1.125.
 */
#include "Animation/VXOvershootInterpolator.h"

namespace VorlexaAnimation {

float VXOvershootInterpolator::curve(float t) const {
    const float u = t - 1.0f;
    return u * u * ((mTension + 1.0f) * u + mTension) + 1.0f;
}

}  // namespace VorlexaAnimation
