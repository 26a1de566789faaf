#ifndef VORLEXA_TRANSITION_VXROTATECUBEEFFECTOR_H
#define VORLEXA_TRANSITION_VXROTATECUBEEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Rotate cube: the looks are two faces of a cube turning a quarter turn on a shared moving hinge.
class VXRotateCubeEffector : public VXTransitionEffector {
public:
    VXRotateCubeEffector();
    ~VXRotateCubeEffector() override;

protected:
    void setAnimation() override;

private:
    float mAngle = 90.0f;  // degrees
    float mShiftX = 0.0f;  // pixels
    float mShiftY = 0.0f;
};

}  // namespace VorlexaAnimation

#endif
