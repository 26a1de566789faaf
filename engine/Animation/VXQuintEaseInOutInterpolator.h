#ifndef VORLEXA_ANIMATION_VXQUINTEASEINOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXQUINTEASEINOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// Quintic ease in, then out.
class VXQuintEaseInOutInterpolator : public VXCurveInterpolator<VXQuintEaseInOutInterpolator> {
public:
    float curve(float t) const;
    // Shared with the strong ease-in-out curve.
    static float easeInOut(float t);
};

}  // namespace VorlexaAnimation

#endif
