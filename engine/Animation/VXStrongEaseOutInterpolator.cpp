/*
 * Forwards to the shared quintic ease-out function, so a change there alters both curves.
 */
#include "Animation/VXStrongEaseOutInterpolator.h"

#include "Animation/VXQuintEaseOutInterpolator.h"

namespace VorlexaAnimation {

float VXStrongEaseOutInterpolator::curve(float t) const {
    return VXQuintEaseOutInterpolator::easeOut(t);
}

}  // namespace VorlexaAnimation
