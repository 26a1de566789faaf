/*
 * Dips below zero first: at t = 0.5 the result is -0.0625.
 */
#include "Animation/VXBackEaseInInterpolator.h"

namespace VorlexaAnimation {

float VXBackEaseInInterpolator::curve(float t) const {
    return t * t * ((mOvershoot + 1.0f) * t - mOvershoot);
}

}  // namespace VorlexaAnimation
