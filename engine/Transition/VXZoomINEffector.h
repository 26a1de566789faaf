#ifndef VORLEXA_TRANSITION_VXZOOMINEFFECTOR_H
#define VORLEXA_TRANSITION_VXZOOMINEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Zoom in: the old look leaps toward the viewer, drifts and vanishes in the last tenth, uncovering the
// new look.
class VXZoomINEffector : public VXTransitionEffector {
public:
    VXZoomINEffector();
    ~VXZoomINEffector() override;

protected:
    void setAnimation() override;
};

}  // namespace VorlexaAnimation

#endif
