/*
 * Widens an axis-aligned box to take in points, in whatever order they come, and numbers its eight
 * corners by three bits.
 */
#include "Mathematics/VXBoundingBox.h"

#include <algorithm>

namespace VorlexaAnimation {

void VXBoundingBox::extend(const VXVector3& p) {
    min = VXVector3(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
    max = VXVector3(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
}

VXVector3 VXBoundingBox::point(int i) const {
    return VXVector3((i & 1) ? min.x : max.x, (i & 2) ? min.y : max.y, (i & 4) ? min.z : max.z);
}

}  // namespace VorlexaAnimation
