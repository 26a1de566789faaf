/*
 * Evaluates half a cosine wave that maps 0, 0.5 and 1 to themselves.
 */
#include "Animation/VXAccelerateDecelerateInterpolator.h"

#include <cmath>

namespace VorlexaAnimation {

float VXAccelerateDecelerateInterpolator::curve(float t) const {
    return cosf((t + 1.0f) * VX_INTERPOLATOR_PI) / 2.0f + 0.5f;
}

}  // namespace VorlexaAnimation
