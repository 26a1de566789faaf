/*
 * Declares a curve that hands its own type to the base template; 0.5 already maps to 0.75.
 */
#ifndef VORLEXA_ANIMATION_VXQUADEASEOUTINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXQUADEASEOUTINTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = -t (t - 2).
class VXQuadEaseOutInterpolator : public VXCurveInterpolator<VXQuadEaseOutInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
