#ifndef VORLEXA_MATHEMATICS_VXBOUNDINGBOX_H
#define VORLEXA_MATHEMATICS_VXBOUNDINGBOX_H

#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

// Axis-aligned box.  The default box is empty (min above max), so the first
// extend makes it the point itself.
class VXBoundingBox {
public:
    VXVector3 min;
    VXVector3 max;

    VXBoundingBox() : min(10000.0f, 10000.0f, 10000.0f), max(-10000.0f, -10000.0f, -10000.0f) {}
    VXBoundingBox(const VXVector3& pmin, const VXVector3& pmax) : min(pmin), max(pmax) {}

    void extend(const VXVector3& p);
    // Strict in every axis: a flat box or a single point is not valid.
    bool isValid() const { return min < max; }
    VXVector3 getSize() const { return max - min; }
    VXVector3 getCenter() const { return (max + min) * 0.5f; }
    // Corner 0..7: a set bit 0, 1, 2 takes min for x, y, z, a clear bit max,
    // so corner 0 is max and corner 7 is min.
    VXVector3 point(int i) const;
};

}  // namespace VorlexaAnimation

#endif
