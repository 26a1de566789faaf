/*
 * Steps a particle by adding force over mass to its velocity first, then moving it with that new
 * velocity.
 */
#include "Particle/VXLinearParticleUpdater.h"

#include "Particle/VXParticle.h"

namespace VorlexaAnimation {

void VXLinearParticleUpdater::update(VXParticle* particle, float dt) {
    if (particle == nullptr) return;
    particle->velocity += (particle->force / particle->mass) * dt;
    particle->position += particle->velocity * dt;
}

}  // namespace VorlexaAnimation
