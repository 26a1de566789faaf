#ifndef VORLEXA_PARTICLE_VXPHYSICPARTICLEUPDATER_H
#define VORLEXA_PARTICLE_VXPHYSICPARTICLEUPDATER_H

#include "Particle/VXParticleUpdater.h"

namespace VorlexaAnimation {

// Force over mass and gravity accelerate the particle, the new velocity moves
// it, and its alpha falls by 0.1 per step (not scaled by dt, never clamped).
// Every effect steps its particles with one of these.
class VXPhysicParticleUpdater : public VXParticleUpdater {
public:
    void update(VXParticle* particle, float dt) override;
};

}  // namespace VorlexaAnimation

#endif
