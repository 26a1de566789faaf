/*
 * Squares the fraction, so progress starts slowly: 0.5 gives 0.25.
 */
#include "Animation/VXQuadEaseInInterpolator.h"

namespace VorlexaAnimation {

float VXQuadEaseInInterpolator::curve(float t) const {
    return t * t;
}

}  // namespace VorlexaAnimation
