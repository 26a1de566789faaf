#ifndef VORLEXA_ANIMATION_VXQUINTEASEININTERPOLATOR_H
#define VORLEXA_ANIMATION_VXQUINTEASEININTERPOLATOR_H

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// f(t) = t^5.
class VXQuintEaseInInterpolator : public VXCurveInterpolator<VXQuintEaseInInterpolator> {
public:
    float curve(float t) const;
    // Shared with the strong ease-in curve.
    static float easeIn(float t);
};

}  // namespace VorlexaAnimation

#endif
