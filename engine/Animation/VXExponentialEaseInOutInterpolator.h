/*
 * Feeds a two-piece exponential curve to the shared template, which keeps the timeline and passes
 * the value on without clamping it.
 */
#ifndef VORLEXA_ANIMATION_VXEXPONENTIALEASEINOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXEXPONENTIALEASEINOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// Exponential ease in, then out.
class VXExponentialEaseInOutInterpolator : public VXCurveInterpolator<VXExponentialEaseInOutInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
