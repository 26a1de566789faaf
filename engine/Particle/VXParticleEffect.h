#ifndef VORLEXA_PARTICLE_VXPARTICLEEFFECT_H
#define VORLEXA_PARTICLE_VXPARTICLEEFFECT_H

#include <cstdint>
#include <vector>

namespace VorlexaAnimation {

class VXParticles;
class VXParticleUpdater;

// A group of emitters that ends together once the longest particle life has
// passed. The render node that holds it updates it every drawn frame and
// deletes it in the frame after it ended. GL thread once handed to a node.
class VXParticleEffect {
public:
    enum Status : int { STATUS_NEW = 0, STATUS_STARTED = 1, STATUS_RUNNING = 2, STATUS_ENDED = 3 };

    // Makes the physic updater lent to every emitter; check isValid.
    VXParticleEffect();
    // Logs at INFO, deletes every emitter and the updater.
    virtual ~VXParticleEffect();
    VXParticleEffect(const VXParticleEffect&) = delete;
    VXParticleEffect& operator=(const VXParticleEffect&) = delete;

    // False when the updater could not be made: the particles then stand still.
    bool isValid() const { return mUpdater != nullptr; }

    // The effect owns the emitter; null is ignored.
    void addParticles(VXParticles* emitter);
    // The frame step with the draw time (milliseconds of the day). The end is
    // tested on the time since the start taken across midnight, so an effect
    // that spans midnight still ends.
    void update(uint32_t now);

    int getStatus() const { return mStatus; }
    // The longest emitter duration in milliseconds.
    uint32_t getDuration() const { return mDuration; }
    uint32_t getStartTime() const { return mStartTime; }
    // A copy of the emitter list, in insertion order.
    std::vector<VXParticles*> getParticlesList() const { return mEmitters; }
    // The list itself, for the frame's walks, which must not copy it.
    const std::vector<VXParticles*>& getEmitters() const { return mEmitters; }
    VXParticleUpdater* getUpdater() const { return mUpdater; }

private:
    int mStatus = STATUS_NEW;
    uint32_t mDuration = 0;
    uint32_t mStartTime = 0;
    std::vector<VXParticles*> mEmitters;
    VXParticleUpdater* mUpdater;
};

}  // namespace VorlexaAnimation

#endif
