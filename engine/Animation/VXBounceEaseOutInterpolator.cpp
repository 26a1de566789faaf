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
        x -= 1.5f / 2.75f;
        return 7.5625f * x * x + 0.75f;
    }
    if (x < 2.5f / 2.75f) {
        x -= 2.25f / 2.75f;
        return 7.5625f * x * x + 0.9375f;
    }
    // The last arc, 7.5625 (x - 2.625 / 2.75)^2 + 0.984375, written around
    // its end u = 1 - x, so that it lands on exactly 1 at x = 1 whatever the
    // precision of the intermediate values.
    const float u = 1.0f - x;
    return 1.0f - u * (0.6875f - 7.5625f * u);
}

}  // namespace VorlexaAnimation
