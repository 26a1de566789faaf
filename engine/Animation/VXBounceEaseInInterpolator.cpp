/*
 * Turns the bounce-out curve around in both time and value, so the small bounces come first.
 */
#include "Animation/VXBounceEaseInInterpolator.h"

#include "Animation/VXBounceEaseOutInterpolator.h"

namespace VorlexaAnimation {

float VXBounceEaseInInterpolator::curve(float t) const {
    return 1.0f - VXBounceEaseOutInterpolator::easeOut(1.0f - t);
}

}  // namespace VorlexaAnimation
