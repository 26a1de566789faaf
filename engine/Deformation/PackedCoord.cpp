/*
 * Quantises a page point into one 32-bit word and back. The word does not record the page size, so
 * unpack needs the same width and height as pack, and it returns each in-range coordinate to
 * within one unit because toField truncates.
 */
#include "Deformation/PackedCoord.h"

namespace VorlexaAnimation {

namespace {

// Truncated towards zero and held in [low, high]; NaN gives 0.  Checked in
// float before the cast, so no value is out of the integer's range.
int32_t toField(float value, int32_t low, int32_t high) {
    // Tested first because NaN fails both range comparisons below and would reach the cast.
    if (!(value == value)) {
        return 0;
    }
    if (value <= static_cast<float>(low)) {
        return low;
    }
    if (value >= static_cast<float>(high)) {
        return high;
    }
    return static_cast<int32_t>(value);
}

int32_t signedField(uint32_t bits, int width) {
    const int32_t value = static_cast<int32_t>(bits);
    // For width 11 the sign bit is 1024, so the bits 2047 become 2047 - 2048 = -1.
    const int32_t sign = 1 << (width - 1);
    return (value & sign) != 0 ? value - (sign << 1) : value;
}

}  // namespace

PackedCoord PackedCoord::pack(const vec3T<float>& p, float width, float height) {
    const int32_t x = toField(p.x * (1000.0f / width), -1024, 1023);
    const int32_t y = toField(p.y * (512.0f / height), -1024, 1023);
    const int32_t z = toField(p.z * (1000.0f / width), 0, 1023);
    // The masks drop the upper one bits of a negative x or y, which would overwrite the fields
    // above; z is already 0..1023.
    return PackedCoord((static_cast<uint32_t>(x) & 0x7FFu) | ((static_cast<uint32_t>(y) & 0x7FFu) << 11) |
                       (static_cast<uint32_t>(z) << 22));
}

vec3T<float> PackedCoord::unpack(float width, float height) const {
    const int32_t x = signedField(word & 0x7FFu, 11);
    const int32_t y = signedField((word >> 11) & 0x7FFu, 11);
    const int32_t z = static_cast<int32_t>(word >> 22);
    return vec3T<float>(static_cast<float>(x) * (width / 1000.0f), static_cast<float>(y) * (height / 512.0f),
                        static_cast<float>(z) * (width / 1000.0f));
}

}  // namespace VorlexaAnimation
