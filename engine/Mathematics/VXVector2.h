#ifndef VORLEXA_MATHEMATICS_VXVECTOR2_H
#define VORLEXA_MATHEMATICS_VXVECTOR2_H

#include <cmath>

namespace VorlexaAnimation {

class VXVector3;
class VXVector4;

// Two floats and nothing else, so an array of them is a float array of
// stride 2 that goes to OpenGL unchanged.
class VXVector2 {
public:
    float x;
    float y;

    VXVector2() : x(0.0f), y(0.0f) {}
    VXVector2(float px, float py) : x(px), y(py) {}
    VXVector2(const VXVector2& other) = default;
    VXVector2(const VXVector3& v);
    VXVector2(const VXVector4& v);

    VXVector2& operator=(const VXVector2& other) = default;
    VXVector2& operator=(const VXVector3& v);
    VXVector2& operator=(const VXVector4& v);

    operator float*() { return &x; }
    operator const float*() const { return &x; }
    // Not range-checked: 0 is x, 1 is y.
    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }

    // Equal when every difference is zero or subnormal (below 2^-126).
    bool operator==(const VXVector2& b) const;
    bool operator!=(const VXVector2& b) const { return !(*this == b); }
    // True only when every component is strictly less (greater), so both can be false.
    bool operator<(const VXVector2& b) const { return x < b.x && y < b.y; }
    bool operator>(const VXVector2& b) const { return x > b.x && y > b.y; }

    VXVector2 operator+(const VXVector2& b) const { return VXVector2(x + b.x, y + b.y); }
    VXVector2 operator-(const VXVector2& b) const { return VXVector2(x - b.x, y - b.y); }
    VXVector2 operator*(float s) const { return VXVector2(x * s, y * s); }
    VXVector2 operator/(float s) const { return VXVector2(x / s, y / s); }
    VXVector2& operator+=(const VXVector2& b) { x += b.x; y += b.y; return *this; }
    VXVector2& operator-=(const VXVector2& b) { x -= b.x; y -= b.y; return *this; }
    VXVector2& operator*=(float s) { x *= s; y *= s; return *this; }
    VXVector2& operator/=(float s) { x /= s; y /= s; return *this; }

    float dot(const VXVector2& b) const { return x * b.x + y * b.y; }
    float getlengthSqr() const { return dot(*this); }
    float getlength() const { return std::sqrt(getlengthSqr()); }
    // No zero test: callers pass non-zero vectors.
    VXVector2& setlength(float s) { return *this *= s / getlength(); }
    float distance(const VXVector2& b) const { return (b - *this).getlength(); }
    VXVector2 lerp(const VXVector2& b, float t) const { return *this + (b - *this) * t; }
    VXVector2 normal() const { return *this * (1.0f / getlength()); }
    // Returns the length the vector had before.
    float normalize();
    // Signed angle in radians between unit vectors (not normalised here):
    // positive when b lies clockwise of this in a y-up frame.
    float getAngle(const VXVector2& b) const;
};

VXVector2 operator-(const VXVector2& v);
VXVector2 operator*(float s, const VXVector2& v);

}  // namespace VorlexaAnimation

#endif
