#include "Mathematics/VXVector4.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Mathematics/VXQuaternion.h"

namespace VorlexaAnimation {

namespace {

// The difference has an all-zero exponent field: it is zero or subnormal.
// NaN and infinite differences never pass.
bool sameWithinSubnormal(float a, float b) {
    const float difference = a - b;
    uint32_t bits;
    std::memcpy(&bits, &difference, sizeof bits);
    return (bits & 0x7f800000u) == 0u;
}

}  // namespace

VXVector4::VXVector4(const VXQuaternion& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}

VXVector4& VXVector4::operator=(const VXVector2& v) { return *this = VXVector4(v); }

VXVector4& VXVector4::operator=(const VXVector3& v) { return *this = VXVector4(v); }

VXVector4& VXVector4::operator=(const VXQuaternion& q) { return *this = VXVector4(q); }

bool VXVector4::operator==(const VXVector4& b) const {
    return sameWithinSubnormal(x, b.x) && sameWithinSubnormal(y, b.y) && sameWithinSubnormal(z, b.z) &&
           sameWithinSubnormal(w, b.w);
}

float VXVector4::normalize() {
    const float length = getlength();
    *this *= 1.0f / length;
    return length;
}

float VXVector4::getAngle(const VXVector4& b) const {
    // Rounding can push the cosine of nearly parallel vectors past 1.
    return std::acos(std::clamp(dot(b) / (getlength() * b.getlength()), -1.0f, 1.0f));
}

VXVector4 operator-(const VXVector4& v) { return VXVector4(-v.x, -v.y, -v.z, -v.w); }

}  // namespace VorlexaAnimation
