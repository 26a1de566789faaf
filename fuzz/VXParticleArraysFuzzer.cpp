// Packed particle arrays from the fuzzer (VXParticleBlob), built into an effect
// as the particle native builds it and run for a few frames. Beside the
// sanitizers' own checks it holds the effect to its bounds: a refused input
// costs no memory, and an effect that is taken keeps to the emitter, particle
// and key bounds and to the memory they allow.
#include <vxplatform/LogCapture.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Animation/VXKeyFrameAnimation.h"
#include "Particle/VXParticleEffect.h"
#include "Particle/VXParticleEffectArrays.h"
#include "Particle/VXParticles.h"
#include "VXFuzzMemory.h"
#include "VXParticleBlob.h"

using namespace VorlexaAnimation;
using VorlexaFuzz::fail;

namespace {

// The bounds allow 16,384 particles of some 100 bytes, 64 emitters and 64 x 256
// scale keys: a few megabytes.
const size_t kMaxEffectBytes = 8 << 20;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vxlog_set_echo(0);
    if (!VorlexaFuzz::VXFuzzMemory::install()) fail("no room for the allocator hooks");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const VorlexaFuzz::VXParticleBlob blob = VorlexaFuzz::VXParticleBlob::read(data, size);
    std::vector<const char*> names;
    const VXParticleEffectArrays arrays = blob.view(&names);
    std::unique_ptr<VXParticleEffect> effect;
    size_t peak = 0;
    {
        VorlexaFuzz::VXFuzzMemory memory;
        effect.reset(arrays.build());
        peak = memory.peak();
    }
    if (effect == nullptr) {
        if (peak != 0) fail("refused arrays allocated %zu bytes", peak);
        return 0;
    }
    if (peak > kMaxEffectBytes) fail("an effect took %zu bytes", peak);
    const std::vector<VXParticles*>& emitters = effect->getEmitters();
    if (emitters.size() > static_cast<size_t>(VXParticleEffectArrays::kMaxEmitters)) fail("too many emitters");
    uint64_t particles = 0;
    for (const VXParticles* emitter : emitters) {
        if (emitter->getSpawnedCount() > VXParticles::kMaxParticleCount) fail("an emitter past its bound");
        particles += emitter->getSpawnedCount();
        const VXKeyFrameAnimation* scale = emitter->getScaleKeyFrameAnimation();
        if (scale != nullptr && scale->getKeys().size() > static_cast<size_t>(VXParticleEffectArrays::kMaxKeysPerEmitter)) {
            fail("an emitter with more scale keys than the bound");
        }
    }
    if (particles > VXParticleEffectArrays::kMaxParticlesPerEffect) fail("an effect past its bound");
    // A few frames, as the render node runs them.
    for (uint32_t frame = 0; frame < 4; ++frame) effect->update(1000 + 16 * frame);
    return 0;
}
