/*
 * Runs fast first, then levels off: 0.5 gives 0.75.
 */
#include "Animation/VXQuadEaseOutInterpolator.h"

namespace VorlexaAnimation {

float VXQuadEaseOutInterpolator::curve(float t) const {
    return -t * (t - 2.0f);
}

}  // namespace VorlexaAnimation
