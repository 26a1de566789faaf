/*
 * Stays near 0 longer than the quadratic: 0.5 gives 0.0625.
 */
#include "Animation/VXQuartEaseInInterpolator.h"

namespace VorlexaAnimation {

float VXQuartEaseInInterpolator::curve(float t) const {
    return t * t * t * t;
}

}  // namespace VorlexaAnimation
