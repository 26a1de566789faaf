/*
 * Joins two quintic halves that both give 0.5 at t = 0.5.
 */
#include "Animation/VXQuintEaseInOutInterpolator.h"

namespace VorlexaAnimation {

float VXQuintEaseInOutInterpolator::curve(float t) const {
    return easeInOut(t);
}

float VXQuintEaseInOutInterpolator::easeInOut(float t) {
    const float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * u * u * u * u * u;
    }
    // v runs from -1 to 0 here; t = 0.75 gives -0.5 and the result 0.984375.
    const float v = u - 2.0f;
    return 0.5f * (v * v * v * v * v + 2.0f);
}

}  // namespace VorlexaAnimation
