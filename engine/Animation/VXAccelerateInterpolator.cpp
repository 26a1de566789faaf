/*
 * Squares the fraction, so at half time a quarter is done.
 */
#include "Animation/VXAccelerateInterpolator.h"

namespace VorlexaAnimation {

float VXAccelerateInterpolator::curve(float t) const {
    return t * t;
}

}  // namespace VorlexaAnimation
