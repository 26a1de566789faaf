// Shared by the particle tests: emitters with chosen ranges and the random
// draws the spawn makes, reproduced from a seed.
#ifndef VORLEXA_TESTS_PARTICLE_PARTICLETESTSUPPORT_H
#define VORLEXA_TESTS_PARTICLE_PARTICLETESTSUPPORT_H

#include <cstdint>
#include <cstdlib>

#include "BaseType/VXColor.h"
#include "Mathematics/VXVector3.h"
#include "Particle/VXParticles.h"

namespace VorlexaTest {

// The production spawn draws from lrand48 unseeded; every test seeds it.
constexpr long kSeed = 20240611;

// An emitter of count particles with every spread 0, at the base values given.
inline VorlexaAnimation::VXParticles* makeEmitter(uint32_t count, uint32_t life,
                                                 const VorlexaAnimation::VXVector3& position,
                                                 const VorlexaAnimation::VXVector3& size,
                                                 const VorlexaAnimation::VXColor& color =
                                                     VorlexaAnimation::VXColor(1, 1, 1, 1)) {
    using VorlexaAnimation::VXColor;
    using VorlexaAnimation::VXVector3;
    VorlexaAnimation::VXParticles* emitter = new VorlexaAnimation::VXParticles();
    emitter->setParticleCount(count);
    emitter->setDuration(life, 0);
    emitter->setPosition(position, VXVector3());
    emitter->setColor(color, VXColor(0, 0, 0, 0));
    emitter->setGravity(VXVector3(), VXVector3());
    emitter->setForce(VXVector3(), VXVector3());
    emitter->setMass(1, 0);
    emitter->setParticleSize(size, VXVector3());
    emitter->validate();
    return emitter;
}

// The next two draws of a float range with half-spread K in thousandths.
inline float expectedOffset(int32_t half) {
    const int32_t first = static_cast<int32_t>(lrand48()) % half;
    const int32_t second = static_cast<int32_t>(lrand48()) % half;
    return static_cast<float>(first - second) / 1000.0f;
}

}  // namespace VorlexaTest

#endif
