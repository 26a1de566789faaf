#ifndef VORLEXA_PARTICLE_VXLINEARPARTICLEUPDATER_H
#define VORLEXA_PARTICLE_VXLINEARPARTICLEUPDATER_H

#include "Particle/VXParticleUpdater.h"

namespace VorlexaAnimation {

// Force over mass only: no gravity and no fade.
class VXLinearParticleUpdater : public VXParticleUpdater {
public:
    void update(VXParticle* particle, float dt) override;
};

}  // namespace VorlexaAnimation

#endif
