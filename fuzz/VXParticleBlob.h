// The packed particle arrays of one Java call as a byte string, for the fuzz
// target and its seeds:
//   int32 emitter count n;
//   uint16 lengths of the five arrays: names, ints, floats, key counts, keys;
//   the names, each a uint8 byte count (255: a null entry) and its bytes;
//   the ints, the floats, the key counts and the keys, 4 bytes each,
// all little-endian. A string cut short ends where its bytes end: the arrays
// then hold what is there.
#ifndef VORLEXA_FUZZ_VXPARTICLEBLOB_H
#define VORLEXA_FUZZ_VXPARTICLEBLOB_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Particle/VXParticleEffectArrays.h"

namespace VorlexaFuzz {

struct VXParticleBlob {
    static constexpr uint8_t kNullName = 255;

    int32_t emitterCount = 0;
    std::vector<std::string> names;
    std::vector<bool> nullNames;  // beside names
    std::vector<int32_t> ints;
    std::vector<float> floats;
    std::vector<int32_t> keyCounts;
    std::vector<float> keys;

    static VXParticleBlob read(const uint8_t* data, size_t size);
    std::vector<uint8_t> write() const;
    // The arrays as the particle natives hand them over; they borrow this blob
    // and the name pointers, which must outlive them.
    VorlexaAnimation::VXParticleEffectArrays view(std::vector<const char*>* namePointers) const;
};

}  // namespace VorlexaFuzz

#endif
