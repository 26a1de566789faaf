/*
 * Adapts a two-piece circular curve to the shared template; the class adds no state, so a clone
 * needs just the timeline.
 */
#ifndef VORLEXA_ANIMATION_VXCIRCULAREASEINOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXCIRCULAREASEINOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// Circular ease in, then out.
class VXCircularEaseInOutInterpolator : public VXCurveInterpolator<VXCircularEaseInOutInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
