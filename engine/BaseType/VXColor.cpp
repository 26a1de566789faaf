/*
 * Works channel by channel, alpha included, which suits blending: 0.2 + (0.6 - 0.2) * 0.5 gives
 * 0.4.
 */
#include "BaseType/VXColor.h"

namespace VorlexaAnimation {

VXColor VXColor::operator+(const VXColor& o) const { return VXColor(r + o.r, g + o.g, b + o.b, a + o.a); }

VXColor VXColor::operator-(const VXColor& o) const { return VXColor(r - o.r, g - o.g, b - o.b, a - o.a); }

VXColor VXColor::operator*(const float& f) const { return VXColor(r * f, g * f, b * f, a * f); }

}  // namespace VorlexaAnimation
