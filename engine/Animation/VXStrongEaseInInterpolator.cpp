/*
 * Forwards to the shared quintic function, so a change there alters both curves.
 */
#include "Animation/VXStrongEaseInInterpolator.h"

#include "Animation/VXQuintEaseInInterpolator.h"

namespace VorlexaAnimation {

float VXStrongEaseInInterpolator::curve(float t) const {
    return VXQuintEaseInInterpolator::easeIn(t);
}

}  // namespace VorlexaAnimation
