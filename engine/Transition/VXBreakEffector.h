#ifndef VORLEXA_TRANSITION_VXBREAKEFFECTOR_H
#define VORLEXA_TRANSITION_VXBREAKEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Break: the cells of the old look fall below the slide's bottom edge, spinning, in the order of the
// break table of the direction, and fade out at the end.
class VXBreakEffector : public VXTransitionEffector {
public:
    VXBreakEffector();
    ~VXBreakEffector() override;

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
