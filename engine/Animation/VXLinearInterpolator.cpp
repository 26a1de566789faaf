/*
 * Passes the timeline fraction through unchanged, so progress runs at constant speed.
 */
#include "Animation/VXLinearInterpolator.h"

namespace VorlexaAnimation {

float VXLinearInterpolator::curve(float t) const {
    return t;
}

}  // namespace VorlexaAnimation
