/*
 * Forwards to the shared quintic in-out function, so a change there alters both curves.
 */
#include "Animation/VXStrongEaseInOutInterpolator.h"

#include "Animation/VXQuintEaseInOutInterpolator.h"

namespace VorlexaAnimation {

float VXStrongEaseInOutInterpolator::curve(float t) const {
    return VXQuintEaseInOutInterpolator::easeInOut(t);
}

}  // namespace VorlexaAnimation
