#ifndef VORLEXA_TRANSITION_VXSCALEEFFECTOR_H
#define VORLEXA_TRANSITION_VXSCALEEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Scale: the old look shrinks away and fades toward where it leaves, the new look grows in from the
// other side.
class VXScaleEffector : public VXTransitionEffector {
public:
    VXScaleEffector();
    ~VXScaleEffector() override;

protected:
    void setAnimation() override;

private:
    VXVector3 mMinScale{0.2f, 0.2f, 1.0f};
    float mShiftX = 0.0f;  // pixels
    float mShiftY = 0.0f;
};

}  // namespace VorlexaAnimation

#endif
