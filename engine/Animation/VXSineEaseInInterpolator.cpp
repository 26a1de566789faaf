/*
 * Follows a quarter cosine wave: 0.5 gives about 0.293.
 */
#include "Animation/VXSineEaseInInterpolator.h"

#include <cmath>

namespace VorlexaAnimation {

float VXSineEaseInInterpolator::curve(float t) const {
    return 1.0f - cosf(t * VX_INTERPOLATOR_PI / 2.0f);
}

}  // namespace VorlexaAnimation
