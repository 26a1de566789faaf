#ifndef VORLEXA_MATHEMATICS_VXPLANE_H
#define VORLEXA_MATHEMATICS_VXPLANE_H

#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

// The points p with dot(normal, p) + d = 0.
class VXPlane {
public:
    VXVector3 normal;
    float d;

    VXPlane() : d(0.0f) {}
    VXPlane(float a, float b, float c, float pd) : normal(a, b, c), d(pd) {}
    // The normal is taken as it is, not normalised.
    VXPlane(const VXVector3& n, float pd) : normal(n), d(pd) {}
    // Through three points; the normal is unit unless the points are collinear.
    VXPlane(const VXVector3& p0, const VXVector3& p1, const VXVector3& p2);
    VXPlane(const VXPlane& other) = default;
    VXPlane& operator=(const VXPlane& other) = default;

    // Signed; a true distance only for a unit normal.
    float distance(const VXVector3& p) const { return normal.dot(p) + d; }
};

}  // namespace VorlexaAnimation

#endif
