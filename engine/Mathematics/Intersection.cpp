/*
 * Answers yes-or-no overlap questions for planes, segments, boxes and points, with the crossing
 * point on request for a plane. Lines are segments from start to start + dir, so the length of dir
 * matters.
 */
#include "Mathematics/Intersection.h"

#include <cmath>

namespace VorlexaAnimation {

namespace {

// Ends closer to the plane than this count as lying on it.
const float kPlaneTolerance = 1e-5f;

}  // namespace

bool Intersection::intersectPlaneLine(const VXPlane& plane, const VXVector3& start, const VXVector3& dir,
                                      float* /*distance*/, VXVector3* hit, bool /*ray*/) {
    const float s0 = plane.distance(start);
    const float s1 = plane.distance(start + dir);
    // An end within the tolerance of the plane counts as no crossing. Distances 2 and -1 do cross,
    // at t = 2/3.
    const bool crosses = (s0 > kPlaneTolerance && s1 < -kPlaneTolerance) ||
                         (s0 < -kPlaneTolerance && s1 > kPlaneTolerance);
    if (!crosses) {
        return false;
    }
    if (hit != nullptr) {
        // The ends lie on opposite sides, so dot(normal, dir) is not zero.
        const float t = (-plane.d - plane.normal.dot(start)) / plane.normal.dot(dir);
        *hit = start + dir * t;
    }
    return true;
}

// Looks for an axis that separates box and segment: first the three box axes, comparing centre
// distance with summed half-extents, then the cross products of those axes with the segment.
// Strict comparisons make touching a hit.
bool Intersection::intersectBoxLine(const VXBoundingBox& box, const VXVector3& start, const VXVector3& dir) {
    const VXVector3 c = box.getCenter();
    const VXVector3 e = box.max - c;
    const VXVector3 h = dir * 0.5f;
    const VXVector3 m = start + h - c;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(m[i]) > e[i] + std::fabs(h[i])) {
            return false;
        }
    }
    const VXVector3 w = h.Cross(m);
    const VXVector3 a(std::fabs(h.x), std::fabs(h.y), std::fabs(h.z));
    return !(std::fabs(w.x) > e.y * a.z + e.z * a.y || std::fabs(w.y) > e.x * a.z + e.z * a.x ||
             std::fabs(w.z) > e.x * a.y + e.y * a.x);
}

bool Intersection::intersectBoxBox(const VXBoundingBox& a, const VXBoundingBox& b) {
    for (int i = 0; i < 3; ++i) {
        // Boxes that only share a face overlap: 0 to 1 meets 1 to 2.
        if (!(a.max[i] >= b.min[i] && a.min[i] <= b.max[i])) {
            return false;
        }
    }
    return true;
}

bool Intersection::insideBoxPoint(const VXBoundingBox& box, const VXVector3& p) {
    for (int i = 0; i < 3; ++i) {
        // Points on the surface count as inside; a NaN coordinate fails.
        if (!(box.min[i] <= p[i] && p[i] <= box.max[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace VorlexaAnimation
