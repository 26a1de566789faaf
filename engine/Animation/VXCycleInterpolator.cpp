/*
 * Returns a sine that runs through mCycles full periods while t goes from 0 to 1.
 */
#include "Animation/VXCycleInterpolator.h"

#include <cmath>

namespace VorlexaAnimation {

float VXCycleInterpolator::curve(float t) const {
    return sinf(2.0f * mCycles * VX_INTERPOLATOR_PI * t);
}

}  // namespace VorlexaAnimation
