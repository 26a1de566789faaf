#ifndef VORLEXA_TRANSITION_VXROTATEEFFECTOR_H
#define VORLEXA_TRANSITION_VXROTATEEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Rotate: both looks swing a quarter turn in the slide's plane about one corner; the old one fades
// out, the new one in.
class VXRotateEffector : public VXTransitionEffector {
public:
    VXRotateEffector();
    ~VXRotateEffector() override;

protected:
    void setAnimation() override;

private:
    float mAngle = 90.0f;  // degrees
};

}  // namespace VorlexaAnimation

#endif
