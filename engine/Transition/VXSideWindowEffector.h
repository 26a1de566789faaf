#ifndef VORLEXA_TRANSITION_VXSIDEWINDOWEFFECTOR_H
#define VORLEXA_TRANSITION_VXSIDEWINDOWEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Side window: the two halves of the old look swing open about the slide's outer edges while the
// halves of the new look grow out of the centre line. The grid stays 2 x 1 on a portrait slide.
class VXSideWindowEffector : public VXTransitionEffector {
public:
    VXSideWindowEffector();
    ~VXSideWindowEffector() override;

    // The start step of the staggered cells and each cell's duration, from the duration in ms.
    void setOffsetDuration(int duration);

protected:
    void setAnimation() override;

private:
    float mAngle = 150.0f;  // degrees
    int mGridColumns = 2;
    int mGridRows = 1;
};

}  // namespace VorlexaAnimation

#endif
