/*
 * Follows a quarter circle that starts flat; beyond t = 1 the root would be NaN.
 */
#include "Animation/VXCircularEaseInInterpolator.h"

#include <cmath>

namespace VorlexaAnimation {

float VXCircularEaseInInterpolator::curve(float t) const {
    return -(sqrtf(1.0f - t * t) - 1.0f);
}

}  // namespace VorlexaAnimation
