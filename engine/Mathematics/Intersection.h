#ifndef VORLEXA_MATHEMATICS_INTERSECTION_H
#define VORLEXA_MATHEMATICS_INTERSECTION_H

#include "Mathematics/VXBoundingBox.h"
#include "Mathematics/VXPlane.h"
#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

// Tests of segments (start to start + dir), boxes and points.
class Intersection {
public:
    Intersection() = delete;

    // True only when the segment crosses the plane: both ends lie more than
    // 1e-5 from it on opposite sides, so a segment that ends on the plane does
    // not count.  The crossing point goes to hit when given.  The distance and
    // ray arguments belong to the general picking interface and are not used.
    static bool intersectPlaneLine(const VXPlane& plane, const VXVector3& start, const VXVector3& dir,
                                   float* distance = nullptr, VXVector3* hit = nullptr, bool ray = false);
    // Separating-axis test of the segment against the box.
    static bool intersectBoxLine(const VXBoundingBox& box, const VXVector3& start, const VXVector3& dir);
    // Touching boxes intersect.
    static bool intersectBoxBox(const VXBoundingBox& a, const VXBoundingBox& b);
    // Bounds included.
    static bool insideBoxPoint(const VXBoundingBox& box, const VXVector3& p);
};

}  // namespace VorlexaAnimation

#endif
