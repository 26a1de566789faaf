/*
 * Runs the same timed wobble on the old and the new look, each through its own set, and fades only
 * the old one so that the new look remains.
 */
#include "Transition/VXWizzleEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Slide/VXBeamedSlide.h"
#include "Animation/VXKeyFrameProperty.h"

namespace VorlexaAnimation {

VXWizzleEffector::VXWizzleEffector() = default;

VXWizzleEffector::~VXWizzleEffector() = default;

void VXWizzleEffector::setEffectTimeLine() { mEffectTime = static_cast<float>(mDuration) * 0.000125f; }

void VXWizzleEffector::setAnimation() {
    // Must come before the keys are built, since they are multiples of this step.
    setEffectTimeLine();
    const float t = mEffectTime;
    for (VXBeamedSlide* cell : {fromCell(0, 0), toCell(0, 0)}) {
        // Each cell needs a set of its own, because attaching hands the set over to the frame
        // manager.
        VXAnimationSet* set = makeCellSet(VXAnimation::INTERPOLATOR_SINE_EASE_IN_OUT);
        // Frequency 40; the strength rises to 0.01 and falls back while the
        // third component runs as the effect's clock, to half the duration in seconds.
        addKeyFrameAnimation(set, VXPropertyAnimation::RTE_RATIO,
                             {VXKeyFrameProperty(0.0f, VXVector3(40.0f, 0.0f, 0.0f)),
                              VXKeyFrameProperty(0.25f, VXVector3(40.0f, 0.005f, t)),
                              VXKeyFrameProperty(0.5f, VXVector3(40.0f, 0.01f, 2.0f * t)),
                              VXKeyFrameProperty(0.75f, VXVector3(40.0f, 0.005f, 3.0f * t)),
                              VXKeyFrameProperty(1.0f, VXVector3(40.0f, 0.0f, 4.0f * t))});
        if (cell == fromCell(0, 0)) addOpacityAnimation(set, 1.0f, 0.0f);
        attachSet(cell, set);
    }
}

}  // namespace VorlexaAnimation
