#ifndef VORLEXA_RENDER_VXZPOSITIONINFO_H
#define VORLEXA_RENDER_VXZPOSITIONINFO_H

#include <cmath>
#include <limits>

namespace VorlexaAnimation {

// The sort record of one child in one traversal step: its z translation and
// its index among its siblings.
struct VXZPositionInfo {
    float z;
    unsigned int index;

    VXZPositionInfo() : z(0.0f), index(0) {}
    // A NaN z sorts as the nearest possible (drawn last), so the order stays
    // a strict weak order whatever the slides hold.
    VXZPositionInfo(float zPosition, unsigned int childIndex)
        : z(std::isnan(zPosition) ? -std::numeric_limits<float>::infinity() : zPosition), index(childIndex) {}

    // Far to near: greater z first, and at equal z the lower index first.
    static bool drawsBefore(const VXZPositionInfo& a, const VXZPositionInfo& b) {
        if (a.z != b.z) return a.z > b.z;
        return a.index < b.index;
    }
};

}  // namespace VorlexaAnimation

#endif
