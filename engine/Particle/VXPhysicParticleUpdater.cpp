#include "Particle/VXPhysicParticleUpdater.h"

#include "Particle/VXParticle.h"

namespace VorlexaAnimation {

void VXPhysicParticleUpdater::update(VXParticle* particle, float dt) {
    if (particle == nullptr) return;
    // The vector division gives zero for a mass near 0, so a massless particle
    // feels no force instead of turning into NaN.
    particle->velocity += (particle->force / particle->mass) * dt + particle->gravity * dt;
    particle->position += particle->velocity * dt;
    particle->color.a -= 0.1f;
}

}  // namespace VorlexaAnimation
