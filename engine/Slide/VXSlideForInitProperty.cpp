/*
 * Answers false to each animation, neither keeping nor deleting it; removal does nothing.
 */
#include "Slide/VXSlideForInitProperty.h"

namespace VorlexaAnimation {

bool VXSlideForInitProperty::addAnimation(VXAnimation*) { return false; }

void VXSlideForInitProperty::removeAnimation() {}

}  // namespace VorlexaAnimation
