/*
 * Cubes the fraction for a slow start: t = 0.5 gives 0.125.
 */
#include "Animation/VXCubicEaseInInterpolator.h"

namespace VorlexaAnimation {

float VXCubicEaseInInterpolator::curve(float t) const {
    return t * t * t;
}

}  // namespace VorlexaAnimation
