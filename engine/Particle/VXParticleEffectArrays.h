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
//
// An effect is drawn every frame, so what Java may ask for is bounded:
// - at most kMaxEmitters (64) emitters, each a batch and a draw of its own;
// - at most VXParticles::kMaxParticleCount (16,384) particles in one emitter,
//   and at most kMaxParticlesPerEffect (16,384) in all emitters together. Each
//   particle costs a physics step, a place in the depth sort and a quad every
//   frame: some 40 ns here, so a phone's core, taken as eight times slower,
//   spends about 5 ms of its 16 ms frame on a full effect; 16,384 quads are
//   also the most one batch of 16-bit indices draws;
// - at most kMaxKeysPerEmitter (256) scale keys per emitter, which the scale
//   animation searches every frame.
// An effect beyond a bound is refused whole, with an ERROR line naming it.
struct VXParticleEffectArrays {
    static constexpr size_t kIntsPerEmitter = 5;
    static constexpr size_t kFloatsPerEmitter = 34;
    static constexpr size_t kFloatsPerKey = 4;
    static constexpr int32_t kMaxEmitters = 64;
    static constexpr uint32_t kMaxParticlesPerEffect = 16384;
    static constexpr int32_t kMaxKeysPerEmitter = 256;

    // True for 0 .. kMaxEmitters emitters; otherwise false with an ERROR line.
    // Checked first, so that no more than that many names are read from Java.
    static bool checkEmitterCount(int32_t n);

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

    // True when n is within the bound, every array holds what n emitters need
    // (n names, 5n ints, 34n floats, n key counts, 4 floats per key), no
    // particle count, life or scale duration is negative and no count is above
    // its bound. Otherwise false with an ERROR line naming the first fault.
    bool check() const;
    // A new effect (status new) with one validated emitter per entry, or null
    // when check fails or memory runs out; a refused input leaves nothing behind.
    VXParticleEffect* build() const;
};

}  // namespace VorlexaAnimation

#endif
