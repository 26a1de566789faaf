/*
 * Follows a quarter sine wave: 0.5 gives about 0.707.
 */
#include "Animation/VXSineEaseOutInterpolator.h"

#include <cmath>

namespace VorlexaAnimation {

float VXSineEaseOutInterpolator::curve(float t) const {
    return sinf(t * VX_INTERPOLATOR_PI / 2.0f);
}

}  // namespace VorlexaAnimation
