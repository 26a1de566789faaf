#ifndef VORLEXA_TRANSITION_VXWAVEEFFECTOR_H
#define VORLEXA_TRANSITION_VXWAVEEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Wave: a magnifying ripple swells on both looks to its peak at mid-transition and dies away, while
// the old look fades out.
class VXWaveEffector : public VXTransitionEffector {
public:
    VXWaveEffector();
    ~VXWaveEffector() override;

protected:
    void setAnimation() override;
};

}  // namespace VorlexaAnimation

#endif
