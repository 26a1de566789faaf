/*
 * Turns one cell per look on a hinge whose motion addHingeTurn puts into both sets together.
 */
#include "Transition/VXRotateCubeEffector.h"

#include "Animation/VXAnimationSet.h"

namespace VorlexaAnimation {

VXRotateCubeEffector::VXRotateCubeEffector() = default;

VXRotateCubeEffector::~VXRotateCubeEffector() = default;

void VXRotateCubeEffector::setAnimation() {
    // Half the cell's size, worked out on each run before the hinge turn needs it: a cell 1000
    // pixels wide gives 500.
    mShiftX = cellWidth() * 0.5f;
    mShiftY = cellHeight() * 0.5f;
    VXAnimationSet* fromSet = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    VXAnimationSet* toSet = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    addHingeTurn(fromCell(0, 0), toCell(0, 0), fromSet, toSet, mAngle, mShiftX, mShiftY);
    addFromDepthAnimation(fromSet);
    addToDepthAnimation(toSet);
    attachSet(fromCell(0, 0), fromSet);
    attachSet(toCell(0, 0), toSet);
}

}  // namespace VorlexaAnimation
