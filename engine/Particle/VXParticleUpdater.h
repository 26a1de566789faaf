#ifndef VORLEXA_PARTICLE_VXPARTICLEUPDATER_H
#define VORLEXA_PARTICLE_VXPARTICLEUPDATER_H

namespace VorlexaAnimation {

struct VXParticle;

// One integration step of a particle; dt is the emitter's fixed step per drawn
// frame, not real time. The base class leaves particles as they are.
class VXParticleUpdater {
public:
    VXParticleUpdater() = default;
    virtual ~VXParticleUpdater();
    VXParticleUpdater(const VXParticleUpdater&) = delete;
    VXParticleUpdater& operator=(const VXParticleUpdater&) = delete;

    virtual void update(VXParticle* particle, float dt);
};

}  // namespace VorlexaAnimation

#endif
