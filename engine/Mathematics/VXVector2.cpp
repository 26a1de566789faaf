#include "Mathematics/VXVector2.h"

#include <algorithm>

#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"

namespace VorlexaAnimation {

VXVector2::VXVector2(const VXVector3& v) : x(v.x), y(v.y) {}

VXVector2::VXVector2(const VXVector4& v) : x(v.x), y(v.y) {}

VXVector2& VXVector2::operator=(const VXVector3& v) { return *this = VXVector2(v); }

VXVector2& VXVector2::operator=(const VXVector4& v) { return *this = VXVector2(v); }

// The subnormal rule lives in VXVector4; z and w of both sides are equal.
bool VXVector2::operator==(const VXVector2& b) const { return VXVector4(*this) == VXVector4(b); }

float VXVector2::normalize() {
    const float length = getlength();
    *this *= 1.0f / length;
    return length;
}

float VXVector2::getAngle(const VXVector2& b) const {
    // Rounding can push the dot of unit vectors just past 1, where acos has no value.
    const float r = std::acos(std::clamp(dot(b), -1.0f, 1.0f));
    return (x * b.y - y * b.x < 0.0f) ? r : -r;
}

VXVector2 operator-(const VXVector2& v) { return VXVector2(-v.x, -v.y); }

VXVector2 operator*(float s, const VXVector2& v) { return v * s; }

}  // namespace VorlexaAnimation
