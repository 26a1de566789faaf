/*
 * A pair of float extents, 0 by 0 unless given. Values are stored as passed, without clamping, so
 * negative or NaN extents are kept.
 */
#ifndef VORLEXA_BASETYPE_VXSIZE_H
#define VORLEXA_BASETYPE_VXSIZE_H

namespace VorlexaAnimation {

struct VXSize {
    float width;
    float height;

    VXSize() : width(0.0f), height(0.0f) {}
    VXSize(float w, float h) : width(w), height(h) {}
    VXSize(const VXSize& other) = default;
    VXSize& operator=(const VXSize& other) = default;

    // Exact float comparison of both components.
    bool operator==(const VXSize& other) const;
    bool operator!=(const VXSize& other) const;
};

}  // namespace VorlexaAnimation

#endif
