/*
 * Evaluates the bounce-out curve as four parabolas of equal curvature, which meet at the value 1.
 */
#include "Animation/VXBounceEaseOutInterpolator.h"

namespace VorlexaAnimation {

float VXBounceEaseOutInterpolator::curve(float t) const {
    return easeOut(t);
}

float VXBounceEaseOutInterpolator::easeOut(float x) {
    if (x < 1.0f / 2.75f) {
        return 7.5625f * x * x;
    }
    if (x < 2.0f / 2.75f) {
        // Recentres x on the lowest point of this arc: x = 1.5 / 2.75 gives 0.75.
        x -= 1.5f / 2.75f;
        return 7.5625f * x * x + 0.75f;
    }
    if (x < 2.5f / 2.75f) {
        x -= 2.25f / 2.75f;
        return 7.5625f * x * x + 0.9375f;
    }
    x -= 2.625f / 2.75f;
    return 7.5625f * x * x + 0.984375f;
}

}  // namespace VorlexaAnimation
