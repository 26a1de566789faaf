#ifndef VORLEXA_DEFORMATION_PACKEDCOORD_H
#define VORLEXA_DEFORMATION_PACKEDCOORD_H

#include <cstdint>

#include "Deformation/vec3T.h"

namespace VorlexaAnimation {

// One point of a precomputed page frame in a 32-bit word: bits 0-10 x and
// bits 11-21 y as signed integers, bits 22-31 z unsigned, x and z in units of
// width / 1000 and y in units of height / 512.  So x spans about +-1.024
// widths, y +-2 heights and z 0..1.023 widths; a value beyond its field is
// held at the field's end rather than wrapped onto the other side.
class PackedCoord {
public:
    PackedCoord() = default;
    explicit PackedCoord(uint32_t packed) : word(packed) {}

    static PackedCoord pack(const vec3T<float>& p, float width, float height);
    vec3T<float> unpack(float width, float height) const;

    uint32_t word = 0;
};

}  // namespace VorlexaAnimation

#endif
