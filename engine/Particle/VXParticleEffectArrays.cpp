/*
 * Turns packed arrays into a particle effect in two passes. check() goes over the counts and
 * lengths without allocating, and build() then reads the arrays by plain offsets, relying on those
 * tests for its bounds. Each emitter is filled, validated, given its scale keys if it has some,
 * and only then handed to the effect, so a failure midway is undone by deleting the effect.
 */
#include "Particle/VXParticleEffectArrays.h"

#include <new>

#include "Animation/VXKeyFrameAnimation.h"
#include "Animation/VXKeyFrameProperty.h"
#include "BaseType/VXColor.h"
#include "BaseType/VXLog.h"
#include "Mathematics/VXVector3.h"
#include "Particle/VXParticleEffect.h"
#include "Particle/VXParticles.h"

namespace VorlexaAnimation {

namespace {

// Offsets into an emitter's ints.
enum { kCount = 0, kLifeBase = 1, kLifeSpread = 2, kScaleDuration = 3, kScaleInterpolator = 4 };

// Returns false so that a caller can log and fail in one statement; the same holds for
// refuseAbove().
bool refuse(const char* fault, int64_t value, int64_t expected) {
    VXLog::error("VXParticleEffectArrays : %s (%lld, needs %lld) !!! the effect is refused", fault,
                 static_cast<long long>(value), static_cast<long long>(expected));
    return false;
}

bool refuseAbove(const char* what, int64_t value, int64_t bound) {
    VXLog::error("VXParticleEffectArrays : %s (%lld) are above the bound of %lld !!! the effect is refused", what,
                 static_cast<long long>(value), static_cast<long long>(bound));
    return false;
}

VXVector3 vectorAt(const float* f) { return VXVector3(f[0], f[1], f[2]); }

VXColor colorAt(const float* f) { return VXColor(f[0], f[1], f[2], f[3]); }

// Emitter i with its ranges, spawned; null when memory runs out.
VXParticles* buildEmitter(const VXParticleEffectArrays& arrays, size_t i) {
    VXParticles* emitter = new (std::nothrow) VXParticles();
    if (emitter == nullptr) return nullptr;
    // Emitter 2 starts at ints[10] and floats[68].
    const int32_t* in = arrays.ints + i * VXParticleEffectArrays::kIntsPerEmitter;
    const float* f = arrays.floats + i * VXParticleEffectArrays::kFloatsPerEmitter;
    emitter->setTextureFileName(arrays.names[i]);
    emitter->setParticleCount(static_cast<uint32_t>(in[kCount]));
    emitter->setDuration(static_cast<uint32_t>(in[kLifeBase]), static_cast<uint32_t>(in[kLifeSpread]));
    emitter->setPosition(vectorAt(f + 0), vectorAt(f + 3));
    emitter->setColor(colorAt(f + 6), colorAt(f + 10));
    emitter->setGravity(vectorAt(f + 14), vectorAt(f + 17));
    emitter->setForce(vectorAt(f + 20), vectorAt(f + 23));
    emitter->setMass(f[26], f[27]);
    emitter->setParticleSize(vectorAt(f + 28), vectorAt(f + 31));
    // Null covers a failed validate() too, and the emitter is still owned here, so it is deleted.
    if (!emitter->validate()) {
        delete emitter;
        return nullptr;
    }
    return emitter;
}

// The emitter's scale animation from its keys; without memory for it the
// emitter simply keeps its spawn sizes.
void attachScaleAnimation(VXParticles* emitter, const int32_t* in, const float* keys, int32_t keyCount) {
    VXKeyFrameAnimation* animation = VXKeyFrameAnimation::create(VXPropertyAnimation::PARTICLE_SCALE);
    if (animation == nullptr) {
        VXLog::error("Can't create particle scalekeyAnimation!");
        return;
    }
    animation->setInterpolator(static_cast<VXAnimation::InterpolatorType>(in[kScaleInterpolator]));
    // The sign was tested in check(), which looks at this duration just for emitters with keys.
    animation->mDuration = static_cast<unsigned int>(in[kScaleDuration]);
    for (int32_t k = 0; k < keyCount; ++k) {
        const float* key = keys + static_cast<size_t>(k) * VXParticleEffectArrays::kFloatsPerKey;
        animation->addKeyProperty(VXKeyFrameProperty(key[0], VXVector3(key[1], key[2], key[3])));
    }
    emitter->setScaleKeyFrameAnimation(animation);
}

}  // namespace

// Without this, an emitter at its own limit would pass the first test in check() and then fail the
// total.
static_assert(VXParticleEffectArrays::kMaxParticlesPerEffect >= VXParticles::kMaxParticleCount,
              "an effect holds any one emitter");

bool VXParticleEffectArrays::checkEmitterCount(int32_t n) {
    if (n < 0) return refuse("negative emitter count", n, 0);
    if (n > kMaxEmitters) return refuseAbove("emitters in an effect", n, kMaxEmitters);
    return true;
}

bool VXParticleEffectArrays::check() const {
    if (!checkEmitterCount(emitterCount)) return false;
    const uint64_t n = static_cast<uint64_t>(emitterCount);
    // The pointer is tested before the length is compared, and an absent array is logged with
    // length 0. With n of 0 no array is needed.
    if (n > 0 && (names == nullptr || nameCount < n)) return refuse("too few names", names ? nameCount : 0, n);
    if (n > 0 && (ints == nullptr || intCount < kIntsPerEmitter * n)) {
        return refuse("too few ints", ints ? intCount : 0, kIntsPerEmitter * n);
    }
    if (n > 0 && (floats == nullptr || floatCount < kFloatsPerEmitter * n)) {
        return refuse("too few floats", floats ? floatCount : 0, kFloatsPerEmitter * n);
    }
    if (n > 0 && (keyCounts == nullptr || keyCountCount < n)) {
        return refuse("too few key counts", keyCounts ? keyCountCount : 0, n);
    }
    // Every term is bounded before it is added: the sums stay far inside 64 bits.
    uint64_t keyFloats = 0;
    uint64_t particles = 0;
    for (uint64_t i = 0; i < n; ++i) {
        const int32_t* in = ints + i * kIntsPerEmitter;
        if (in[kCount] < 0) return refuse("negative particle count", in[kCount], 0);
        // The cast keeps the value because negative counts have returned already; -1 would
        // otherwise become 4294967295.
        if (static_cast<uint32_t>(in[kCount]) > VXParticles::kMaxParticleCount) {
            return refuseAbove("particles in an emitter", in[kCount], VXParticles::kMaxParticleCount);
        }
        particles += static_cast<uint64_t>(in[kCount]);
        // Tested after each addition: emitters of 10000 and 7000 particles each pass alone, but
        // the sum of 17000 is refused at the second.
        if (particles > kMaxParticlesPerEffect) {
            return refuseAbove("particles in an effect", static_cast<int64_t>(particles), kMaxParticlesPerEffect);
        }
        if (in[kLifeBase] < 0) return refuse("negative life", in[kLifeBase], 0);
        if (in[kLifeSpread] < 0) return refuse("negative life spread", in[kLifeSpread], 0);
        // A count of zero or below means no scale animation, so its duration goes unchecked and it
        // adds nothing to the key floats; build() uses the same test, which keeps both walks in
        // step.
        if (keyCounts[i] > 0) {
            if (keyCounts[i] > kMaxKeysPerEmitter) {
                return refuseAbove("scale keys of an emitter", keyCounts[i], kMaxKeysPerEmitter);
            }
            if (in[kScaleDuration] < 0) return refuse("negative scale duration", in[kScaleDuration], 0);
            keyFloats += kFloatsPerKey * static_cast<uint64_t>(keyCounts[i]);
        }
    }
    // keys may be null when no emitter has scale keys.
    if (keyFloats > 0 && (keys == nullptr || keyFloatCount < keyFloats)) {
        return refuse("too few key floats", keys ? keyFloatCount : 0, static_cast<int64_t>(keyFloats));
    }
    return true;
}

VXParticleEffect* VXParticleEffectArrays::build() const {
    if (!check()) return nullptr;
    VXParticleEffect* effect = new (std::nothrow) VXParticleEffect();
    if (effect == nullptr || !effect->isValid()) {
        VXLog::error("VXParticleEffectArrays : no memory for the effect !!!");
        // Deleting null does nothing, so one branch serves both failures.
        delete effect;
        return nullptr;
    }
    size_t keyIndex = 0;
    for (size_t i = 0; i < static_cast<size_t>(emitterCount); ++i) {
        VXParticles* emitter = buildEmitter(*this, i);
        if (emitter == nullptr) {
            VXLog::error("VXParticleEffectArrays : no memory for emitter %zu !!!", i);
            // The effect's destructor also deletes the emitters added in earlier rounds.
            delete effect;
            return nullptr;
        }
        if (keyCounts[i] > 0) {
            attachScaleAnimation(emitter, ints + i * kIntsPerEmitter, keys + keyIndex, keyCounts[i]);
            // With key counts 2, 0 and 3 the third emitter's keys start at float 8 and the index
            // ends at 20.
            keyIndex += kFloatsPerKey * static_cast<size_t>(keyCounts[i]);
        }
        // Ownership passes to the effect here; until this call the emitter belongs to the loop.
        effect->addParticles(emitter);
    }
    return effect;
}

}  // namespace VorlexaAnimation
