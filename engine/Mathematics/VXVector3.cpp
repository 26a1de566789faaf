#include "Mathematics/VXVector3.h"

#include <algorithm>

#include "Mathematics/VXVector4.h"

namespace VorlexaAnimation {

namespace {

// Compared in double against the double constant: the float nearest 1e-6
// lies just below it and so still counts as too small.
bool belowGuard(float value) { return static_cast<double>(value) < 1e-6; }

}  // namespace

VXVector3::VXVector3(const VXVector4& v) : x(v.x), y(v.y), z(v.z) {}

VXVector3& VXVector3::operator=(const VXVector2& v) { return *this = VXVector3(v); }

VXVector3& VXVector3::operator=(const VXVector4& v) { return *this = VXVector3(v); }

// The subnormal rule lives in VXVector4; w of both sides is equal.
bool VXVector3::operator==(const VXVector3& b) const { return VXVector4(*this) == VXVector4(b); }

VXVector3 VXVector3::operator/(float s) const {
    if (belowGuard(std::fabs(s))) {
        return VXVector3();
    }
    return VXVector3(x / s, y / s, z / s);
}

VXVector3 VXVector3::normal() const {
    const float length = getlength();
    if (belowGuard(length)) {
        return *this;
    }
    return *this * (1.0f / length);
}

float VXVector3::normalize() {
    const float length = getlength();
    *this *= 1.0f / length;
    return length;
}

float VXVector3::getAngle(const VXVector3& b) const {
    // Rounding can push the cosine of nearly parallel vectors past 1.
    return std::acos(std::clamp(dot(b) / (getlength() * b.getlength()), -1.0f, 1.0f));
}

VXVector3 operator-(const VXVector3& v) { return VXVector3(-v.x, -v.y, -v.z); }

float SquareMagnitude(const VXVector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

float Magnitude(const VXVector3& v) { return std::sqrt(SquareMagnitude(v)); }

float dotProduct(const VXVector3& a, const VXVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace VorlexaAnimation
