#ifndef VORLEXA_PARTICLE_VXPARTICLECACHE_H
#define VORLEXA_PARTICLE_VXPARTICLECACHE_H

#include <cstdint>

#include "BaseType/VXColor.h"
#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

// One particle of a draw batch: it borrows the particle's position, colour and
// size for the length of one draw.
struct VXParticleCache {
    const VXVector3* position = nullptr;
    const VXColor* color = nullptr;
    const VXVector3* size = nullptr;
    // Nothing sets it: billboards always face the viewer upright.
    const VXVector3* rotation = nullptr;
    // Depth from the viewer, -position.z; the greater is drawn first.
    float distance = 0.0f;
    // The particle's place in its emitter, which breaks ties of distance.
    uint32_t order = 0;
};

}  // namespace VorlexaAnimation

#endif
