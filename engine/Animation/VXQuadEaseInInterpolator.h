/*
 * Declares a curve that hands its own type to the base template; 0.5 maps to 0.25.
 */
#ifndef VORLEXA_ANIMATION_VXQUADEASEININTERPOLATOR_H
#define VORLEXA_ANIMATION_VXQUADEASEININTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = t^2.
class VXQuadEaseInInterpolator : public VXCurveInterpolator<VXQuadEaseInInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
