#ifndef VORLEXA_TRANSITION_VXTWISTEFFECTOR_H
#define VORLEXA_TRANSITION_VXTWISTEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Twist: the old look twists through a half turn and ends showing its back face, the new look.
class VXTwistEffector : public VXTransitionEffector {
public:
    VXTwistEffector();
    ~VXTwistEffector() override;

protected:
    void setAnimation() override;
};

}  // namespace VorlexaAnimation

#endif
