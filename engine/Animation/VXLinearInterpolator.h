#ifndef VORLEXA_ANIMATION_VXLINEARINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXLINEARINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = t; also every curve id outside 1..41.
class VXLinearInterpolator : public VXCurveInterpolator<VXLinearInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
