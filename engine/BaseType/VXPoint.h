#ifndef VORLEXA_BASETYPE_VXPOINT_H
#define VORLEXA_BASETYPE_VXPOINT_H

namespace VorlexaAnimation {

// A point in the user's units (pixels of the parent for slides).
struct VXPoint {
    float x;
    float y;

    VXPoint() : x(0.0f), y(0.0f) {}
    VXPoint(float px, float py) : x(px), y(py) {}
    VXPoint(const VXPoint& other) = default;
    VXPoint& operator=(const VXPoint& other) = default;

    VXPoint operator+(const VXPoint& other) const;
    VXPoint operator-(const VXPoint& other) const;
    VXPoint operator*(const float& factor) const;
    // Exact float comparison: -0 equals 0, NaN equals nothing.
    bool operator==(const VXPoint& other) const;
    bool operator!=(const VXPoint& other) const;
};

}  // namespace VorlexaAnimation

#endif
