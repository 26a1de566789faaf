/*
 * Covers most of the way early: 0.5 gives 0.9375.
 */
#include "Animation/VXQuartEaseOutInterpolator.h"

namespace VorlexaAnimation {

float VXQuartEaseOutInterpolator::curve(float t) const {
    const float u = t - 1.0f;
    return -(u * u * u * u - 1.0f);
}

}  // namespace VorlexaAnimation
