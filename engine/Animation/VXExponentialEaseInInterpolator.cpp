/*
 * Doubles the power term with each tenth of the timeline; 0 is pinned because the formula gives
 * about -0.00002 there.
 */
#include "Animation/VXExponentialEaseInInterpolator.h"

#include <cmath>

namespace VorlexaAnimation {

float VXExponentialEaseInInterpolator::curve(float t) const {
    if (t == 0.0f) {
        return 0.0f;
    }
    return powf(2.0f, 10.0f * (t - 1.0f)) - 0.001f;
}

}  // namespace VorlexaAnimation
