/*
 * Follows half a cosine wave: 0.25 gives about 0.146.
 */
#include "Animation/VXSineEaseInOutInterpolator.h"

#include <cmath>

namespace VorlexaAnimation {

float VXSineEaseInOutInterpolator::curve(float t) const {
    return -0.5f * (cosf(VX_INTERPOLATOR_PI * t) - 1.0f);
}

}  // namespace VorlexaAnimation
