#ifndef VORLEXA_DEFORMATION_VEC3T_H
#define VORLEXA_DEFORMATION_VEC3T_H

#include <cmath>

namespace VorlexaAnimation {

// The page-bend model's 3D point and normal.
template <typename T>
struct vec3T {
    T x = T();
    T y = T();
    T z = T();

    vec3T() = default;
    vec3T(T px, T py, T pz) : x(px), y(py), z(pz) {}

    vec3T operator+(const vec3T& b) const { return vec3T(x + b.x, y + b.y, z + b.z); }
    vec3T operator-(const vec3T& b) const { return vec3T(x - b.x, y - b.y, z - b.z); }
    vec3T operator*(T s) const { return vec3T(x * s, y * s, z * s); }
    // The cross product taken the other way round: a * b is b x a.
    vec3T operator*(const vec3T& b) const { return vec3T(z * b.y - y * b.z, x * b.z - z * b.x, y * b.x - x * b.y); }
    vec3T& operator+=(const vec3T& b) { x += b.x; y += b.y; z += b.z; return *this; }
    vec3T& operator-=(const vec3T& b) { x -= b.x; y -= b.y; z -= b.z; return *this; }
    vec3T& operator*=(T s) { x *= s; y *= s; z *= s; return *this; }

    T norm2() const { return x * x + y * y + z * z; }
    T norm() const { return std::sqrt(norm2()); }
};

}  // namespace VorlexaAnimation

#endif
