#ifndef VORLEXA_MATHEMATICS_VXVECTOR4_H
#define VORLEXA_MATHEMATICS_VXVECTOR4_H

#include <cmath>

#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

class VXQuaternion;

// Four floats and nothing else: colours, homogeneous points and quaternion
// values on their way to VXQuaternion.  A point made from a smaller vector
// gets w = 1.
class VXVector4 {
public:
    float x;
    float y;
    float z;
    float w;

    VXVector4() : x(0.0f), y(0.0f), z(0.0f), w(0.0f) {}
    VXVector4(float px, float py, float pz, float pw) : x(px), y(py), z(pz), w(pw) {}
    VXVector4(const VXVector4& other) = default;
    VXVector4(const VXVector2& v) : x(v.x), y(v.y), z(0.0f), w(1.0f) {}
    VXVector4(const VXVector3& v) : x(v.x), y(v.y), z(v.z), w(1.0f) {}
    VXVector4(const VXQuaternion& q);

    VXVector4& operator=(const VXVector4& other) = default;
    VXVector4& operator=(const VXVector2& v);
    VXVector4& operator=(const VXVector3& v);
    VXVector4& operator=(const VXQuaternion& q);

    operator float*() { return &x; }
    operator const float*() const { return &x; }
    // Not range-checked: 0 is x, 1 is y, 2 is z, 3 is w.
    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }

    // Equal when every difference is zero or subnormal (below 2^-126).
    bool operator==(const VXVector4& b) const;
    bool operator!=(const VXVector4& b) const { return !(*this == b); }
    // True only when every component is strictly less (greater), so both can be false.
    bool operator<(const VXVector4& b) const { return x < b.x && y < b.y && z < b.z && w < b.w; }
    bool operator>(const VXVector4& b) const { return x > b.x && y > b.y && z > b.z && w > b.w; }

    VXVector4 operator+(const VXVector4& b) const { return VXVector4(x + b.x, y + b.y, z + b.z, w + b.w); }
    VXVector4 operator-(const VXVector4& b) const { return VXVector4(x - b.x, y - b.y, z - b.z, w - b.w); }
    VXVector4 operator*(float s) const { return VXVector4(x * s, y * s, z * s, w * s); }
    VXVector4 operator/(float s) const { return VXVector4(x / s, y / s, z / s, w / s); }
    VXVector4& operator+=(const VXVector4& b) { x += b.x; y += b.y; z += b.z; w += b.w; return *this; }
    VXVector4& operator-=(const VXVector4& b) { x -= b.x; y -= b.y; z -= b.z; w -= b.w; return *this; }
    VXVector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    VXVector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }

    float dot(const VXVector4& b) const { return x * b.x + y * b.y + z * b.z + w * b.w; }
    float getlengthSqr() const { return dot(*this); }
    float getlength() const { return std::sqrt(getlengthSqr()); }
    // No zero test: callers pass non-zero vectors.
    VXVector4& setlength(float s) { return *this *= s / getlength(); }
    float distance(const VXVector4& b) const { return (b - *this).getlength(); }
    VXVector4 lerp(const VXVector4& b, float t) const { return *this + (b - *this) * t; }
    VXVector4 normal() const { return *this * (1.0f / getlength()); }
    // Returns the length the vector had before.
    float normalize();
    // Radians in 0..pi.
    float getAngle(const VXVector4& b) const;
};

VXVector4 operator-(const VXVector4& v);

}  // namespace VorlexaAnimation

#endif
