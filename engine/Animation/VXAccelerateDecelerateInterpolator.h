/*
 * Declares an easing curve that starts and ends slowly; passing itself to the base template lets
 * that base reach curve() statically.
 */
#ifndef VORLEXA_ANIMATION_VXACCELERATEDECELERATEINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXACCELERATEDECELERATEINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = cos((t + 1) pi) / 2 + 0.5.
class VXAccelerateDecelerateInterpolator : public VXCurveInterpolator<VXAccelerateDecelerateInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
