/*
 * Runs a group of emitters through one shared updater: the first update() fixes the start time,
 * the second marks the effect running, and once it has ended further calls return before touching
 * the emitters.
 */
#include "Particle/VXParticleEffect.h"

#include <new>

#include "BaseType/VXLog.h"
#include "BaseType/VXTime.h"
#include "Particle/VXParticles.h"
#include "Particle/VXPhysicParticleUpdater.h"

namespace VorlexaAnimation {

VXParticleEffect::VXParticleEffect() : mUpdater(new (std::nothrow) VXPhysicParticleUpdater()) {}

VXParticleEffect::~VXParticleEffect() {
    VXLog::info("VXParticleEffect::~VXParticleEffect");
    for (VXParticles* emitter : mEmitters) delete emitter;
    delete mUpdater;
}

void VXParticleEffect::addParticles(VXParticles* emitter) {
    if (emitter == nullptr) return;
    mEmitters.push_back(emitter);
    if (emitter->getDuration() > mDuration) mDuration = emitter->getDuration();
}

void VXParticleEffect::update(uint32_t now) {
    if (mStatus == STATUS_ENDED) return;
    if (mStatus == STATUS_NEW) {
        mStatus = STATUS_STARTED;
        mStartTime = now;
    } else if (mStatus == STATUS_STARTED) {
        mStatus = STATUS_RUNNING;
    }
    for (VXParticles* emitter : mEmitters) {
        emitter->setUpdater(mUpdater);
        emitter->update(now);
    }
    // The test is strict: with a duration of 2000 ms, 2000 elapsed still runs and 2001 ends. The
    // emitters have already been stepped in that last frame.
    if (static_cast<int64_t>(VXTime::elapsedMillis(mStartTime, now)) > static_cast<int64_t>(mDuration)) {
        mStatus = STATUS_ENDED;
    }
}

}  // namespace VorlexaAnimation
