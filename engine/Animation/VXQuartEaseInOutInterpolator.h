#ifndef VORLEXA_ANIMATION_VXQUARTEASEINOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXQUARTEASEINOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// Quartic ease in, then out.
class VXQuartEaseInOutInterpolator : public VXCurveInterpolator<VXQuartEaseInOutInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
