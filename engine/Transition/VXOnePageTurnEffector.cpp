/*
 * Combines a curl and a light change on the old page with a swing that both pages share. addSwing
 * fills either set with the same keys, so the two pages keep the same size and angle while the
 * curl uncovers the new one.
 */
#include "Transition/VXOnePageTurnEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Animation/VXKeyFrameProperty.h"

namespace VorlexaAnimation {

namespace {

// Both pages shrink to 80 % and swing 30 degrees about their right edge, then settle back.
void addSwing(VXAnimationSet* set) {
    // The scale is back to 1 at 0.8 and the last key repeats it, so the final fifth holds the page
    // still. The rotation keys use the same times.
    VXTransitionEffector::addKeyFrameAnimation(
        set, VXPropertyAnimation::SCALE,
        {VXKeyFrameProperty(0.0f, VXVector3(1.0f, 1.0f, 1.0f)), VXKeyFrameProperty(0.4f, VXVector3(0.8f, 0.8f, 0.8f)),
         VXKeyFrameProperty(0.8f, VXVector3(1.0f, 1.0f, 1.0f)), VXKeyFrameProperty(1.0f, VXVector3(1.0f, 1.0f, 1.0f))});
    const VXVector4 flat = VXTransitionEffector::rotationOfRadians(VXVector3(0.0f, 0.0f, 0.0f));
    // The helper takes radians: 30 degrees become about 0.5236 about the y axis.
    const VXVector4 swung = VXTransitionEffector::rotationOfRadians(VXVector3(0.0f, 30.0f * 3.141592f / 180.0f, 0.0f));
    VXTransitionEffector::addKeyFrameAnimation(set, VXPropertyAnimation::ROTATION,
                                               {VXKeyFrameProperty(0.0f, flat), VXKeyFrameProperty(0.4f, swung),
                                                VXKeyFrameProperty(0.8f, flat), VXKeyFrameProperty(1.0f, flat)});
}

}  // namespace

VXOnePageTurnEffector::VXOnePageTurnEffector() = default;

VXOnePageTurnEffector::~VXOnePageTurnEffector() = default;

void VXOnePageTurnEffector::setAnimation() {
    VXAnimationSet* fromSet = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    // The curl runs across the page; its y, drawn per transition, varies the curl's shape.
    addDeformAnimation(fromSet, VXVector3(0.0f, mRandom, 0.0f), VXVector3(1.0f, mRandom, 0.0f));
    // The light rises until 0.3, holds at full power until 0.7 and then falls to 0.1, not to zero.
    addKeyFrameAnimation(fromSet, VXPropertyAnimation::LIGHT_POWER,
                         {VXKeyFrameProperty(0.0f, 0.0f), VXKeyFrameProperty(0.3f, 1.0f), VXKeyFrameProperty(0.7f, 1.0f),
                          VXKeyFrameProperty(1.0f, 0.1f)});
    addSwing(fromSet);
    VXAnimationSet* toSet = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    addSwing(toSet);
    attachSet(fromCell(0, 0), fromSet);
    attachSet(toCell(0, 0), toSet);
}

}  // namespace VorlexaAnimation
