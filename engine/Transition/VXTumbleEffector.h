#ifndef VORLEXA_TRANSITION_VXTUMBLEEFFECTOR_H
#define VORLEXA_TRANSITION_VXTUMBLEEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Tumble: the old look leaves spinning a half turn in the slide's plane and fading, the new one
// arrives spinning in.
class VXTumbleEffector : public VXTransitionEffector {
public:
    VXTumbleEffector();
    ~VXTumbleEffector() override;

protected:
    void setAnimation() override;

private:
    float mAngle = 180.0f;  // degrees
    float mShiftX = 0.0f;  // pixels
    float mShiftY = 0.0f;
};

}  // namespace VorlexaAnimation

#endif
