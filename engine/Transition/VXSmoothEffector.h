#ifndef VORLEXA_TRANSITION_VXSMOOTHEFFECTOR_H
#define VORLEXA_TRANSITION_VXSMOOTHEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Smooth: the old look fades away over the new one, whatever the direction.
class VXSmoothEffector : public VXTransitionEffector {
public:
    VXSmoothEffector();
    ~VXSmoothEffector() override;

protected:
    void setAnimation() override;
};

}  // namespace VorlexaAnimation

#endif
