#ifndef VORLEXA_TRANSITION_VXCURTAINEFFECTOR_H
#define VORLEXA_TRANSITION_VXCURTAINEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Curtain: whole columns (left, right) or rows (up, down) turn like the cube's faces, one after
// another from the edge the new look comes in from.
class VXCurtainEffector : public VXTransitionEffector {
public:
    VXCurtainEffector();
    ~VXCurtainEffector() override;

    // The start step of the staggered cells and each cell's duration, from the duration in ms.
    void setOffsetDuration(int duration);

protected:
    void setAnimation() override;

private:
    float mAngle = 120.0f;  // degrees
    float mShiftX = 0.0f;  // pixels, per cell
    float mShiftY = 0.0f;
    int mGridColumns = 15;
    int mGridRows = 9;
};

}  // namespace VorlexaAnimation

#endif
