/*
 * Stretches time by 1.1226 and picks one of four parabolas, each 8 y^2 around its own lowest
 * point, the later three raised by 0.7, 0.9 and 0.95.
 */
#include "Animation/VXBounceInterpolator.h"

namespace VorlexaAnimation {

float VXBounceInterpolator::curve(float t) const {
    const float x = t * 1.1226f;
    if (x < 0.3535f) {
        return bounce(x);
    }
    if (x < 0.7408f) {
        return bounce(x - 0.54719f) + 0.7f;
    }
    if (x < 0.9644f) {
        return bounce(x - 0.8526f) + 0.9f;
    }
    return bounce(x - 1.0435f) + 0.95f;
}

float VXBounceInterpolator::bounce(float y) { return y * y * 8.0f; }

}  // namespace VorlexaAnimation
