/*
 * Declares a curve that hands its own type to the base template; 0.5 maps to only 0.0625.
 */
#ifndef VORLEXA_ANIMATION_VXQUARTEASEININTERPOLATOR_H
#define VORLEXA_ANIMATION_VXQUARTEASEININTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = t^4.
class VXQuartEaseInInterpolator : public VXCurveInterpolator<VXQuartEaseInInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
