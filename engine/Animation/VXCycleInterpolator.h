#ifndef VORLEXA_ANIMATION_VXCYCLEINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXCYCLEINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = sin(2 C pi t): goes out and comes back, so it ends at its start value.
class VXCycleInterpolator : public VXCurveInterpolator<VXCycleInterpolator> {
public:
    float curve(float t) const;

private:
    float mCycles = 1.0f;
};

}  // namespace VorlexaAnimation

#endif
