#ifndef VORLEXA_PARTICLE_VXPARTICLE_H
#define VORLEXA_PARTICLE_VXPARTICLE_H

#include <cstdint>

#include "BaseType/VXColor.h"
#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

// One billboard of an emitter. Sizes are half extents in the units of the
// position (surface pixels under the 2D projection); times are milliseconds.
struct VXParticle {
    // Drawn while set; nothing clears it: the whole effect ends together.
    bool active = true;
    uint32_t life = 1;
    VXVector3 size = VXVector3(1, 1, 1);
    // The size at spawn, which the scale animation multiplies.
    VXVector3 baseSize = VXVector3(1, 1, 1);
    VXVector3 position;
    VXVector3 velocity;
    VXColor color = VXColor(1, 1, 1, 1);
    // Added to the velocity every step.
    VXVector3 gravity;
    // Divided by the mass every step.
    VXVector3 force;
    float mass = 1.0f;
};

}  // namespace VorlexaAnimation

#endif
