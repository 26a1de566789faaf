/*
 * Lets the shared template drive a quadratic slow-down curve that depends on t alone and keeps
 * nothing between frames.
 */
#ifndef VORLEXA_ANIMATION_VXDECELERATEINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXDECELERATEINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = 1 - (1 - t)^2.
class VXDecelerateInterpolator : public VXCurveInterpolator<VXDecelerateInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
