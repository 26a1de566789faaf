#ifndef VORLEXA_PARTICLE_VXPARTICLEEFFECTARRAYS_H
#define VORLEXA_PARTICLE_VXPARTICLEEFFECTARRAYS_H

#include <cstddef>
#include <cstdint>

namespace VorlexaAnimation {

class VXParticleEffect;

// The packed arrays Java describes an effect of n emitters with, as the JNI
// layer hands them over (every count is the length of the Java array, taken
// before the elements are read):
// - names: n texture names; a null entry means no texture;
// - ints: 5 per emitter at 5i: particle count, life base, life spread (ms),
//   duration (ms) and interpolator of the scale animation;
// - floats: 34 per emitter at 34i: position base (0-2) and spread (3-5), colour
//   base (6-9) and spread (10-13), gravity base (14-16) and spread (17-19),
//   force base (20-22) and spread (23-25), mass base (26) and spread (27),
//   size base (28-30) and spread (31-33);
// - keyCounts: n counts of scale keys;
// - keys: 4 floats per key (time 0..1, scale x, y, z), emitter i's keys after
//   those of emitters 0..i-1.
// The arrays are borrowed for the call only; nothing keeps a pointer into them.
struct VXParticleEffectArrays {
    static constexpr size_t kIntsPerEmitter = 5;
    static constexpr size_t kFloatsPerEmitter = 34;
    static constexpr size_t kFloatsPerKey = 4;

    int32_t emitterCount = 0;
    const char* const* names = nullptr;
    size_t nameCount = 0;
    const int32_t* ints = nullptr;
    size_t intCount = 0;
    const float* floats = nullptr;
    size_t floatCount = 0;
    const int32_t* keyCounts = nullptr;
    size_t keyCountCount = 0;
    const float* keys = nullptr;
    size_t keyFloatCount = 0;

    // True when n is not negative, every array holds what n emitters need
    // (n names, 5n ints, 34n floats, n key counts, 4 floats per key), and no
    // particle count, life or scale duration is negative. Otherwise false with
    // an ERROR line naming the first fault.
    bool check() const;
    // A new effect (status new) with one validated emitter per entry, or null
    // when check fails or memory runs out; a refused input leaves nothing behind.
    VXParticleEffect* build() const;
};

}  // namespace VorlexaAnimation

#endif
