#ifndef VORLEXA_MATHEMATICS_VXQUATERNION_H
#define VORLEXA_MATHEMATICS_VXQUATERNION_H

#include <cmath>

#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"

namespace VorlexaAnimation {

// Every rotation of the engine: (axis * sin(a/2), cos(a/2)) for the angle a
// in radians about a unit axis.  Four floats, x, y, z, w in this order.
class VXQuaternion {
public:
    float x;
    float y;
    float z;
    float w;

    VXQuaternion() : x(0.0f), y(0.0f), z(0.0f), w(1.0f) {}
    VXQuaternion(float px, float py, float pz, float pw) : x(px), y(py), z(pz), w(pw) {}
    explicit VXQuaternion(const float* p) : x(p[0]), y(p[1]), z(p[2]), w(p[3]) {}
    VXQuaternion(const VXVector4& v) : x(v.x), y(v.y), z(v.z), w(v.w) {}
    VXQuaternion(const VXQuaternion& other) = default;
    // Euler angles in radians (see setEuler).
    explicit VXQuaternion(const VXVector3& euler) { setEuler(euler); }
    VXQuaternion(const VXVector3& axis, float angle) { setRotation(axis, angle); }

    VXQuaternion& operator=(const VXQuaternion& other) = default;

    operator float*() { return &x; }
    operator const float*() const { return &x; }

    VXQuaternion& setIdentity() { return *this = VXQuaternion(); }
    // Turns a point first about X, then about Y, then about Z, each about the
    // fixed axes: the product Qz * Qy * Qx.
    void setEuler(const VXVector3& euler);
    // The axis need not be unit; a zero axis gives NaNs.
    void setRotation(const VXVector3& axis, float angle);

    // Hamilton product this * q.
    VXQuaternion operator*(const VXQuaternion& q) const;
    VXQuaternion& operator*=(const VXQuaternion& q) { return *this = *this * q; }
    VXQuaternion operator+(const VXQuaternion& q) const { return VXQuaternion(x + q.x, y + q.y, z + q.z, w + q.w); }
    VXQuaternion operator-(const VXQuaternion& q) const { return VXQuaternion(x - q.x, y - q.y, z - q.z, w - q.w); }
    VXQuaternion operator*(float s) const { return VXQuaternion(x * s, y * s, z * s, w * s); }
    VXQuaternion operator/(float s) const { return VXQuaternion(x / s, y / s, z / s, w / s); }
    VXQuaternion& operator+=(const VXQuaternion& q) { return *this = *this + q; }
    VXQuaternion& operator-=(const VXQuaternion& q) { return *this = *this - q; }
    VXQuaternion& operator*=(float s) { return *this = *this * s; }
    VXQuaternion& operator/=(float s) { return *this = *this / s; }

    float dot(const VXQuaternion& q) const { return x * q.x + y * q.y + z * q.z + w * q.w; }
    float lengthSqr() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSqr()); }
    // No zero test.
    VXQuaternion normal() const { return *this / length(); }
    VXQuaternion& normalize() { return *this = normal(); }
    // Componentwise, not renormalised.
    VXQuaternion lerp(const VXQuaternion& q, float t) const { return *this + (q - *this) * t; }
    // Along the shorter arc from this towards q; t is not clamped and the
    // result is not renormalised.
    VXQuaternion Slerp(const VXQuaternion& q, float t) const;

    // Equal when every difference is zero or subnormal, as for vectors.
    bool operator==(const VXQuaternion& q) const { return VXVector4(*this) == VXVector4(q); }
    bool operator!=(const VXQuaternion& q) const { return !(*this == q); }
};

}  // namespace VorlexaAnimation

#endif
