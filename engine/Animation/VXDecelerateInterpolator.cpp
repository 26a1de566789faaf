/*
 * Starts fast and slows to a stop: t = 0.5 gives 0.75.
 */
#include "Animation/VXDecelerateInterpolator.h"

namespace VorlexaAnimation {

float VXDecelerateInterpolator::curve(float t) const {
    const float u = 1.0f - t;
    return 1.0f - u * u;
}

}  // namespace VorlexaAnimation
