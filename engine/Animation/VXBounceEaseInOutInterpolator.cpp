/*
 * Plays a mirrored bounce up to t = 0.5 and a plain bounce after it, each at half height; both
 * halves meet at the value 0.5.
 */
#include "Animation/VXBounceEaseInOutInterpolator.h"

#include "Animation/VXBounceEaseOutInterpolator.h"

namespace VorlexaAnimation {

float VXBounceEaseInOutInterpolator::curve(float t) const {
    if (t < 0.5f) {
        return easeIn(t * 2.0f) * 0.5f;
    }
    return VXBounceEaseOutInterpolator::easeOut(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

float VXBounceEaseInOutInterpolator::easeIn(float x) {
    return 1.0f - VXBounceEaseOutInterpolator::easeOut(1.0f - x);
}

}  // namespace VorlexaAnimation
