/*
 * Joins an exponential rise and its mirror image at the value 0.5; both ends are pinned because
 * the formulas miss them by about 0.0005.
 */
#include "Animation/VXExponentialEaseInOutInterpolator.h"

#include <cmath>

namespace VorlexaAnimation {

float VXExponentialEaseInOutInterpolator::curve(float t) const {
    if (t == 0.0f) {
        return 0.0f;
    }
    if (t == 1.0f) {
        return 1.0f;
    }
    const float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * powf(2.0f, 10.0f * (u - 1.0f));
    }
    return 0.5f * (2.0f - powf(2.0f, -10.0f * (u - 1.0f)));
}

}  // namespace VorlexaAnimation
