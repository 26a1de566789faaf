#ifndef VORLEXA_MATHEMATICS_VXVECTOR3_H
#define VORLEXA_MATHEMATICS_VXVECTOR3_H

#include <cmath>

#include "Mathematics/VXVector2.h"

namespace VorlexaAnimation {

class VXVector4;

// Three floats and nothing else: an array of them is a float array of
// stride 3 (mesh positions and normals go to OpenGL unchanged).
class VXVector3 {
public:
    float x;
    float y;
    float z;

    VXVector3() : x(0.0f), y(0.0f), z(0.0f) {}
    VXVector3(float px, float py, float pz) : x(px), y(py), z(pz) {}
    // Copies three floats in order.
    explicit VXVector3(const float* p) : x(p[0]), y(p[1]), z(p[2]) {}
    VXVector3(const VXVector3& other) = default;
    VXVector3(const VXVector2& v) : x(v.x), y(v.y), z(0.0f) {}
    VXVector3(const VXVector4& v);
    // Defaulted so that the vector stays trivially copyable.
    ~VXVector3() = default;

    VXVector3& operator=(const VXVector3& other) = default;
    VXVector3& operator=(const VXVector2& v);
    VXVector3& operator=(const VXVector4& v);

    operator float*() { return &x; }
    operator const float*() const { return &x; }
    // Not range-checked: 0 is x, 1 is y, 2 is z.
    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }

    // Equal when every difference is zero or subnormal (below 2^-126).
    bool operator==(const VXVector3& b) const;
    bool operator!=(const VXVector3& b) const { return !(*this == b); }
    // True only when every component is strictly less (greater), so both can be false.
    bool operator<(const VXVector3& b) const { return x < b.x && y < b.y && z < b.z; }
    bool operator>(const VXVector3& b) const { return x > b.x && y > b.y && z > b.z; }

    VXVector3 operator+(const VXVector3& b) const { return VXVector3(x + b.x, y + b.y, z + b.z); }
    VXVector3 operator-(const VXVector3& b) const { return VXVector3(x - b.x, y - b.y, z - b.z); }
    // Componentwise product.
    VXVector3 operator*(const VXVector3& b) const { return VXVector3(x * b.x, y * b.y, z * b.z); }
    VXVector3 operator*(float s) const { return VXVector3(x * s, y * s, z * s); }
    // A divisor below 1e-6 in magnitude gives the zero vector, never infinities.
    VXVector3 operator/(float s) const;
    VXVector3& operator+=(const VXVector3& b) { x += b.x; y += b.y; z += b.z; return *this; }
    VXVector3& operator-=(const VXVector3& b) { x -= b.x; y -= b.y; z -= b.z; return *this; }
    VXVector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Unlike operator/, no test of the divisor.
    VXVector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    float dot(const VXVector3& b) const { return x * b.x + y * b.y + z * b.z; }
    float getlengthSqr() const { return dot(*this); }
    float getlength() const { return std::sqrt(getlengthSqr()); }
    // No zero test: callers pass non-zero vectors.
    VXVector3& setlength(float s) { return *this *= s / getlength(); }
    float distance(const VXVector3& b) const { return (b - *this).getlength(); }
    VXVector3 lerp(const VXVector3& b, float t) const { return *this + (b - *this) * t; }
    // A vector shorter than 1e-6 comes back unchanged (the zero vector stays zero).
    VXVector3 normal() const;
    // Unguarded; returns the length the vector had before.
    float normalize();
    // Radians in 0..pi.
    float getAngle(const VXVector3& b) const;
    VXVector3 Cross(const VXVector3& b) const {
        return VXVector3(y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x);
    }
};

VXVector3 operator-(const VXVector3& v);
float SquareMagnitude(const VXVector3& v);
float Magnitude(const VXVector3& v);
float dotProduct(const VXVector3& a, const VXVector3& b);

}  // namespace VorlexaAnimation

#endif
