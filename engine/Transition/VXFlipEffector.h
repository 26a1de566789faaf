#ifndef VORLEXA_TRANSITION_VXFLIPEFFECTOR_H
#define VORLEXA_TRANSITION_VXFLIPEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Flip: both looks turn a half turn about the slide's centre, the old one away and the new one in.
class VXFlipEffector : public VXTransitionEffector {
public:
    VXFlipEffector();
    ~VXFlipEffector() override;

protected:
    void setAnimation() override;

private:
    float mAngle = 180.0f;  // degrees
};

}  // namespace VorlexaAnimation

#endif
