/*
 * Declares a curve that hands its own type to the base template; 0.5 already maps to 0.9375.
 */
#ifndef VORLEXA_ANIMATION_VXQUARTEASEOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXQUARTEASEOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// u = t - 1: f = -(u^4 - 1).
class VXQuartEaseOutInterpolator : public VXCurveInterpolator<VXQuartEaseOutInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
