#ifndef VORLEXA_ANIMATION_VXQUINTEASEOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXQUINTEASEOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// u = t - 1: f = u^5 + 1.
class VXQuintEaseOutInterpolator : public VXCurveInterpolator<VXQuintEaseOutInterpolator> {
public:
    float curve(float t) const;
    // Shared with the strong ease-out curve.
    static float easeOut(float t);
};

}  // namespace VorlexaAnimation

#endif
