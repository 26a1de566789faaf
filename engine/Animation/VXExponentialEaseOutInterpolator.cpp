/*
 * Halves the distance to 1 with each tenth of the timeline; unpinned, it would end near 0.999.
 */
#include "Animation/VXExponentialEaseOutInterpolator.h"

#include <cmath>

namespace VorlexaAnimation {

float VXExponentialEaseOutInterpolator::curve(float t) const {
    if (t == 1.0f) {
        return 1.0f;
    }
    return 1.0f - powf(2.0f, -10.0f * t);
}

}  // namespace VorlexaAnimation
