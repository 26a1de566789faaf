#ifndef VORLEXA_TRANSITION_VXSLIDEEFFECTOR_H
#define VORLEXA_TRANSITION_VXSLIDEEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Slide: the old look leaves by one whole slide while the new one arrives from the opposite side.
class VXSlideEffector : public VXTransitionEffector {
public:
    VXSlideEffector();
    ~VXSlideEffector() override;

protected:
    void setAnimation() override;

private:
    float mShiftX = 0.0f;  // pixels
    float mShiftY = 0.0f;
};

}  // namespace VorlexaAnimation

#endif
