#ifndef VORLEXA_TRANSITION_VXTHROUGHEFFECTOR_H
#define VORLEXA_TRANSITION_VXTHROUGHEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Through: cells of the old look fall back into the depth and fade while those of the new look come
// forward, in the order of the snail table.
class VXThroughEffector : public VXTransitionEffector {
public:
    VXThroughEffector();
    ~VXThroughEffector() override;

    // The start step of the staggered cells and each cell's duration, from the duration in ms.
    void setOffsetDuration(int duration);
    int getDepth() const { return mDepth; }

protected:
    void setAnimation() override;

private:
    int mDepth = 0;  // pixels
    int mGridColumns = 15;
    int mGridRows = 9;
};

}  // namespace VorlexaAnimation

#endif
