/*
 * Adds, subtracts, scales and compares points component by component. The arithmetic returns new
 * points and leaves its operands alone; a point holding NaN is unequal even to itself.
 */
#include "BaseType/VXPoint.h"

namespace VorlexaAnimation {

VXPoint VXPoint::operator+(const VXPoint& other) const { return VXPoint(x + other.x, y + other.y); }

VXPoint VXPoint::operator-(const VXPoint& other) const { return VXPoint(x - other.x, y - other.y); }

VXPoint VXPoint::operator*(const float& factor) const { return VXPoint(x * factor, y * factor); }

bool VXPoint::operator==(const VXPoint& other) const { return x == other.x && y == other.y; }

bool VXPoint::operator!=(const VXPoint& other) const { return !(*this == other); }

}  // namespace VorlexaAnimation
