/*
 * Enlarges the old look over the resting new one, quickly at first and then slowly with a slight
 * drift, and fades it out at the very end.
 */
#include "Transition/VXZoomINEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Animation/VXKeyFrameProperty.h"
#include "Slide/VXBeamedSlide.h"

namespace VorlexaAnimation {

VXZoomINEffector::VXZoomINEffector() = default;

VXZoomINEffector::~VXZoomINEffector() = default;

void VXZoomINEffector::setAnimation() {
    VXBeamedSlide* from = fromCell(0, 0);
    const VXPoint p = from->getPosition();
    // The new look gets nothing: the old one uncovers it.
    VXAnimationSet* set = makeCellSet(VXAnimation::INTERPOLATOR_SINE_EASE_IN_OUT);
    // The key at 0.9 holds full opacity, so the fade takes only the last tenth.
    addKeyFrameAnimation(set, VXPropertyAnimation::OPACITY,
                         {VXKeyFrameProperty(0.0f, 1.0f), VXKeyFrameProperty(0.9f, 1.0f), VXKeyFrameProperty(1.0f, 0.0f)});
    // Width and height gain 0.8 in the first fifth but only 0.2 over the rest.
    addKeyFrameAnimation(set, VXPropertyAnimation::SCALE,
                         {VXKeyFrameProperty(0.0f, VXVector3(1.0f, 1.0f, 1.0f)),
                          VXKeyFrameProperty(0.2f, VXVector3(1.8f, 1.8f, 2.0f)),
                          VXKeyFrameProperty(1.0f, VXVector3(2.0f, 2.0f, 2.0f))});
    // Repeating p at 0.2 delays the drift until the fast zoom is over; a cell at (100, 200) ends
    // at (115, 215).
    addKeyFrameAnimation(set, VXPropertyAnimation::POSITION,
                         {VXKeyFrameProperty(0.0f, p), VXKeyFrameProperty(0.2f, p),
                          VXKeyFrameProperty(1.0f, VXPoint(p.x + 15.0f, p.y + 15.0f))});
    attachSet(from, set);
}

}  // namespace VorlexaAnimation
