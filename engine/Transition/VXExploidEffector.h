#ifndef VORLEXA_TRANSITION_VXEXPLOIDEFFECTOR_H
#define VORLEXA_TRANSITION_VXEXPLOIDEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Explode: the old look bursts into fragments and fades while the new look grows from 70 % beneath it.
class VXExploidEffector : public VXTransitionEffector {
public:
    VXExploidEffector();
    ~VXExploidEffector() override;

protected:
    void setAnimation() override;
};

}  // namespace VorlexaAnimation

#endif
