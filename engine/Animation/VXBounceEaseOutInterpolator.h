#ifndef VORLEXA_ANIMATION_VXBOUNCEEASEOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXBOUNCEEASEOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = B(t), four parabolic arcs that land on 1.
class VXBounceEaseOutInterpolator : public VXCurveInterpolator<VXBounceEaseOutInterpolator> {
public:
    float curve(float t) const;
    // The bounce-out curve B, shared by the bounce ease classes.
    static float easeOut(float x);
};

}  // namespace VorlexaAnimation

#endif
