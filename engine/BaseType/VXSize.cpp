/*
 * Compares sizes by exact float values; a NaN component makes a size unequal to itself.
 */
#include "BaseType/VXSize.h"

namespace VorlexaAnimation {

bool VXSize::operator==(const VXSize& other) const {
    return width == other.width && height == other.height;
}

bool VXSize::operator!=(const VXSize& other) const { return !(*this == other); }

}  // namespace VorlexaAnimation
