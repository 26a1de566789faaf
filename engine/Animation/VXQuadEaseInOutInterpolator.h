#ifndef VORLEXA_ANIMATION_VXQUADEASEINOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXQUADEASEINOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// Quadratic ease in, then out.
class VXQuadEaseInOutInterpolator : public VXCurveInterpolator<VXQuadEaseInOutInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
