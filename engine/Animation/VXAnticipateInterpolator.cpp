/*
 * Cubic with a negative start: with tension 2, t = 0.5 gives -0.125.
 */
#include "Animation/VXAnticipateInterpolator.h"

namespace VorlexaAnimation {

float VXAnticipateInterpolator::curve(float t) const {
    return t * t * ((mTension + 1.0f) * t - mTension);
}

}  // namespace VorlexaAnimation
