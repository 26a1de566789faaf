/*
 * Computes the fifth power in a static function, callable without an interpolator object.
 */
#include "Animation/VXQuintEaseInInterpolator.h"

namespace VorlexaAnimation {

float VXQuintEaseInInterpolator::curve(float t) const {
    return easeIn(t);
}

float VXQuintEaseInInterpolator::easeIn(float t) { return t * t * t * t * t; }

}  // namespace VorlexaAnimation
