#ifndef VORLEXA_TRANSITION_VXBLINDEFFECTOR_H
#define VORLEXA_TRANSITION_VXBLINDEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Blind: each strip of the old look closes toward its left or top edge, or slides right or down by one
// cell with its image held in place, uncovering the new look.
class VXBlindEffector : public VXTransitionEffector {
public:
    VXBlindEffector();
    ~VXBlindEffector() override;

protected:
    void setAnimation() override;

private:
    float mShiftX = 0.0f;  // pixels, per cell
    float mShiftY = 0.0f;
    int mGridColumns = 15;
    int mGridRows = 9;
};

}  // namespace VorlexaAnimation

#endif
