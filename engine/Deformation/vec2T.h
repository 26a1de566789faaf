/*
 * Provides 2D point arithmetic by value and in place. Lengths and distances all derive from
 * norm2(), and equality compares squared distances, which spares it a square root.
 */
#ifndef VORLEXA_DEFORMATION_VEC2T_H
#define VORLEXA_DEFORMATION_VEC2T_H

#include <cmath>

namespace VorlexaAnimation {

// The page-bend model's 2D point.
template <typename T>
struct vec2T {
    T x = T();
    T y = T();

    vec2T() = default;
    vec2T(T px, T py) : x(px), y(py) {}

    vec2T operator+(const vec2T& b) const { return vec2T(x + b.x, y + b.y); }
    vec2T operator-(const vec2T& b) const { return vec2T(x - b.x, y - b.y); }
    vec2T operator*(T s) const { return vec2T(x * s, y * s); }
    vec2T& operator+=(const vec2T& b) { x += b.x; y += b.y; return *this; }
    vec2T& operator-=(const vec2T& b) { x -= b.x; y -= b.y; return *this; }
    vec2T& operator*=(T s) { x *= s; y *= s; return *this; }

    T norm2() const { return x * x + y * y; }
    T norm() const { return std::sqrt(norm2()); }
    T dist2(const vec2T& b) const { return (*this - b).norm2(); }
    T dist(const vec2T& b) const { return (*this - b).norm(); }

    // The same point for the model: closer than about 3e-5.
    bool operator==(const vec2T& b) const { return dist2(b) < T(1e-9); }
    // Equality is a tolerance, so it does not chain: points at 0, 2e-5 and 4e-5 on one axis match
    // their neighbours, yet the outer two differ.
    bool operator!=(const vec2T& b) const { return !(*this == b); }
};

}  // namespace VorlexaAnimation

#endif
