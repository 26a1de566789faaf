/*
 * Swings one cell per look about a corner chosen by direction, with rotation, depth and opacity in
 * each set. The pivots are placed on the cells themselves, while the sets carry only the changes
 * over time.
 */
#include "Transition/VXRotateEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Slide/VXBeamedSlide.h"

namespace VorlexaAnimation {

namespace {

// Per DirectionType: the corner both looks swing about.
const VXPoint kCornerPivots[] = {
    VXPoint(1.0f, 0.0f),  // left: top right
    VXPoint(0.0f, 1.0f),  // right: bottom left
    VXPoint(1.0f, 1.0f),  // up: bottom right
    VXPoint(0.0f, 0.0f),  // down: top left
};

}  // namespace

VXRotateEffector::VXRotateEffector() = default;

VXRotateEffector::~VXRotateEffector() = default;

void VXRotateEffector::setAnimation() {
    VXBeamedSlide* from = fromCell(0, 0);
    VXBeamedSlide* to = toCell(0, 0);
    // The table has four entries, so the direction index must lie between 0 and 3. Both cells need
    // the same pivot, or they would swing about different corners.
    const VXPoint pivot = kCornerPivots[directionIndex()];
    from->setPivotPoint(pivot);
    to->setPivotPoint(pivot);
    const VXVector3 rest(0.0f, 0.0f, 0.0f);
    VXAnimationSet* fromSet = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    addRotationAnimation(fromSet, rest, VXVector3(0.0f, 0.0f, mAngle));
    addFromDepthAnimation(fromSet);
    addOpacityAnimation(fromSet, 1.0f, 0.0f);
    VXAnimationSet* toSet = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    // Goes from -90 to 0 degrees while the old look goes from 0 to 90.
    addRotationAnimation(toSet, VXVector3(0.0f, 0.0f, -mAngle), rest);
    addToDepthAnimation(toSet);
    addOpacityAnimation(toSet, 0.0f, 1.0f);
    attachSet(from, fromSet);
    attachSet(to, toSet);
}

}  // namespace VorlexaAnimation
