#ifndef VORLEXA_TRANSITION_VXONEPAGETURNEFFECTOR_H
#define VORLEXA_TRANSITION_VXONEPAGETURNEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// One-page turn: the old page curls away about its right edge while both pages shrink and swing a
// little and come back.
class VXOnePageTurnEffector : public VXTransitionEffector {
public:
    VXOnePageTurnEffector();
    ~VXOnePageTurnEffector() override;

protected:
    void setAnimation() override;
};

}  // namespace VorlexaAnimation

#endif
