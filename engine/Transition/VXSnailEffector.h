#ifndef VORLEXA_TRANSITION_VXSNAILEFFECTOR_H
#define VORLEXA_TRANSITION_VXSNAILEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Snail: cells shrink away and grow in, from the centre outward in the order of the snail table.
class VXSnailEffector : public VXTransitionEffector {
public:
    VXSnailEffector();
    ~VXSnailEffector() override;

    // The start step of the staggered cells and each cell's duration, from the duration in ms.
    void setOffsetDuration(int duration);

protected:
    void setAnimation() override;

private:
    int mGridColumns = 15;
    int mGridRows = 9;
};

}  // namespace VorlexaAnimation

#endif
