/*
 * Replaces and compares a rectangle's two parts, leaning on their exact float comparisons; one
 * differing component makes rectangles unequal.
 */
#include "BaseType/VXRect.h"

namespace VorlexaAnimation {

void VXRect::setOrigin(const VXPoint& o) { origin = o; }

void VXRect::setSize(const VXSize& s) { size = s; }

bool VXRect::operator==(const VXRect& other) const {
    return origin == other.origin && size == other.size;
}

bool VXRect::operator!=(const VXRect& other) const { return !(*this == other); }

}  // namespace VorlexaAnimation
