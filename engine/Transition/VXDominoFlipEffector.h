#ifndef VORLEXA_TRANSITION_VXDOMINOFLIPEFFECTOR_H
#define VORLEXA_TRANSITION_VXDOMINOFLIPEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Domino flip: every cell flips like the flip effect, diagonal by diagonal from a corner.
class VXDominoFlipEffector : public VXTransitionEffector {
public:
    VXDominoFlipEffector();
    ~VXDominoFlipEffector() override;

    // The start step of the staggered cells and each cell's duration, from the duration in ms.
    void setOffsetDuration(int duration);

protected:
    void setAnimation() override;

private:
    float mAngle = 180.0f;  // degrees
    int mGridColumns = 15;
    int mGridRows = 9;
};

}  // namespace VorlexaAnimation

#endif
