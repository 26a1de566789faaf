/*
 * Computes the curve in a static function, callable without an object; 0.5 gives 0.96875.
 */
#include "Animation/VXQuintEaseOutInterpolator.h"

namespace VorlexaAnimation {

float VXQuintEaseOutInterpolator::curve(float t) const {
    return easeOut(t);
}

float VXQuintEaseOutInterpolator::easeOut(float t) {
    const float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}

}  // namespace VorlexaAnimation
