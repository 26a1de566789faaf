/*
 * Distorts both looks with one shared set of magnifier keys while the old look fades and the two
 * cells exchange depth, so that the new look is left at the end.
 */
#include "Transition/VXWaveEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Animation/VXKeyFrameProperty.h"

namespace VorlexaAnimation {

namespace {

// The magnifier's radii and zoom swell to their peak at mid-transition and die away.
void addSwell(VXAnimationSet* set) {
    // The first and last keys are equal, so the ripple ends as it began. In each key the first
    // component stays below the second, from 0 and 0.01 up to 0.5 and 0.7.
    VXTransitionEffector::addKeyFrameAnimation(
        set, VXPropertyAnimation::RTE_RATIO,
        {VXKeyFrameProperty(0.0f, VXVector3(0.0f, 0.01f, 1.0f)), VXKeyFrameProperty(0.25f, VXVector3(0.3f, 0.6f, 50.0f)),
         VXKeyFrameProperty(0.5f, VXVector3(0.5f, 0.7f, 100.0f)), VXKeyFrameProperty(0.75f, VXVector3(0.3f, 0.6f, 50.0f)),
         VXKeyFrameProperty(1.0f, VXVector3(0.0f, 0.01f, 1.0f))});
}

}  // namespace

VXWaveEffector::VXWaveEffector() = default;

VXWaveEffector::~VXWaveEffector() = default;

void VXWaveEffector::setAnimation() {
    VXAnimationSet* fromSet = makeCellSet(VXAnimation::INTERPOLATOR_SINE_EASE_IN_OUT);
    addSwell(fromSet);
    addOpacityAnimation(fromSet, 1.0f, 0.0f);
    // The depths mirror those of the other set and meet at 0 halfway between their ends.
    addZPositionAnimation(fromSet, -0.1f, 0.1f);
    VXAnimationSet* toSet = makeCellSet(VXAnimation::INTERPOLATOR_SINE_EASE_IN_OUT);
    addSwell(toSet);
    addZPositionAnimation(toSet, 0.1f, -0.1f);
    attachSet(fromCell(0, 0), fromSet);
    attachSet(toCell(0, 0), toSet);
}

}  // namespace VorlexaAnimation
