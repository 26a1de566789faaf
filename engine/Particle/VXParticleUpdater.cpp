/*
 * Gives the base updater a step that reads neither argument.
 */
#include "Particle/VXParticleUpdater.h"

namespace VorlexaAnimation {

VXParticleUpdater::~VXParticleUpdater() = default;

void VXParticleUpdater::update(VXParticle* /*particle*/, float /*dt*/) {}

}  // namespace VorlexaAnimation
