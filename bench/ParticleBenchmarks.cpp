// Benchmarks of the particle frame: stepping an effect of 10,000 particles
// with a scale key-frame animation, batching them (sort and quads, no GL), and
// batching and drawing them on a live GL context. In steady state none of them
// may allocate.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Animation/VXKeyFrameAnimation.h"
#include "BaseType/VXImage.h"
#include "Particle/VXParticle.h"
#include "Particle/VXParticleEffect.h"
#include "Particle/VXParticleEffectCache.h"
#include "Particle/VXParticleEffectManager.h"
#include "Particle/VXParticleRenderer.h"
#include "Particle/VXParticles.h"
#include "Render/VXTextureManager.h"
#include "Render/VXViewport.h"
#include "VXAllocationCounter.h"
#include "VXGLContext.h"

using namespace VorlexaAnimation;

namespace {

const uint32_t kParticles = 10000;

// 10,000 sparks spread over a 320 x 240 surface and 100 units of depth, under
// gravity and force, living far longer than any run, with a scale animation
// that loops through three keys.
std::unique_ptr<VXParticleEffect> makeEffect() {
    srand48(1);
    VXParticles* emitter = new VXParticles();
    emitter->setParticleCount(kParticles);
    emitter->setTextureFileName("bench spark");
    emitter->setDuration(40000000, 1000);
    emitter->setPosition(VXVector3(160, 120, 0), VXVector3(320, 240, 100));
    emitter->setColor(VXColor(0.5f, 0.3f, 0.1f, 1), VXColor(0.2f, 0.2f, 0.2f, 0));
    emitter->setGravity(VXVector3(0, 0.01f, 0), VXVector3(0, 0.01f, 0));
    emitter->setForce(VXVector3(0, 0, 0), VXVector3(0.02f, 0.02f, 0));
    emitter->setMass(1, 0.5f);
    emitter->setParticleSize(VXVector3(2, 2, 0), VXVector3(2, 2, 0));
    emitter->validate();
    VXKeyFrameAnimation* scale = VXKeyFrameAnimation::create(VXPropertyAnimation::PARTICLE_SCALE);
    scale->mDuration = 1000;
    scale->mRepeatCount = 1000000;
    scale->addKeyProperty(VXKeyFrameProperty(0, VXVector3(1, 1, 1)));
    scale->addKeyProperty(VXKeyFrameProperty(0.5f, VXVector3(2, 2, 1)));
    scale->addKeyProperty(VXKeyFrameProperty(1, VXVector3(1, 1, 1)));
    emitter->setScaleKeyFrameAnimation(scale);
    std::unique_ptr<VXParticleEffect> effect(new VXParticleEffect());
    effect->addParticles(emitter);
    return effect;
}

void reportAllocations(benchmark::State& state, uint64_t allocations, const char* error) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["particles"] = kParticles;
    if (allocations != 0) state.SkipWithError(error);
}

// One drawn frame's update of the effect: the scale keys, then one physic
// step of every particle.
void BM_ParticleEffectUpdate(benchmark::State& state) {
    std::unique_ptr<VXParticleEffect> effect = makeEffect();
    uint32_t now = 1000;
    effect->update(now);
    uint64_t allocations = 0;
    for (auto _ : state) {
        now += 16;
        const VorlexaTest::AllocationCounter counter;
        effect->update(now);
        allocations += counter.count();
        benchmark::DoNotOptimize(effect->getEmitters()[0]->getParticles());
    }
    reportAllocations(state, allocations, "heap allocation while stepping particles");
    state.SetItemsProcessed(state.iterations() * kParticles);
}
BENCHMARK(BM_ParticleEffectUpdate)->Unit(benchmark::kMicrosecond);

// The batch without GL: the active particles listed, sorted far to near and
// written as quads into 500-quad arrays, run after run.
void BM_ParticleBatchBuild(benchmark::State& state) {
    std::unique_ptr<VXParticleEffect> effect = makeEffect();
    VXParticles* emitter = effect->getEmitters()[0];
    const uint32_t capacity = VXParticleRenderer::kDefaultQuadCount;
    std::vector<VXVector3> positions(4 * capacity);
    std::vector<VXVector4> colors(4 * capacity);
    std::vector<VXVector2> texcoords(4 * capacity);
    std::vector<uint16_t> indices(6 * capacity);
    VXParticleEffectCache batch;
    uint32_t now = 1000;
    uint64_t allocations = 0;
    bool warm = false;
    for (auto _ : state) {
        // The particles move between frames, so every sort starts from a new order.
        effect->update(now += 16);
        const VorlexaTest::AllocationCounter counter;
        batch.reset(0);
        const VXParticle* particles = emitter->getParticles();
        for (uint32_t i = 0; i < emitter->getSpawnedCount(); ++i) batch.addParticle(particles[i], i);
        batch.setBuffers(positions.data(), colors.data(), texcoords.data(), indices.data(), capacity);
        batch.sort();
        for (uint32_t first = 0; first < batch.getParticleCount();) first += batch.build(first);
        // The first frame grows the batch's list once.
        if (warm) allocations += counter.count();
        warm = true;
        benchmark::DoNotOptimize(positions.data());
    }
    reportAllocations(state, allocations, "heap allocation while batching particles");
    state.SetItemsProcessed(state.iterations() * kParticles);
}
BENCHMARK(BM_ParticleBatchBuild)->Unit(benchmark::kMicrosecond);

// The renderer's whole draw of the effect on Mesa: the batch, 20 runs of 500
// additive quads, and a glFinish so the rasterisation counts too.
void BM_ParticleImmediateRender(benchmark::State& state) {
    VorlexaTest::GLContext context;
    if (!context.create(320, 240)) {
        state.SkipWithError("no GL context");
        return;
    }
    VXViewport::initialize();
    VXViewport::resize(320, 240);
    static std::vector<uint8_t> white(16, 255);
    static VXImage image;
    image.setWidth(2);
    image.setHeight(2);
    image.setStride(8);
    image.setFormat(VX_IMAGE_FORMAT_RGBA8888);
    image.setPixels(white.data());
    VXParticleEffectManager::getInstance()->addTexture("bench spark", &image);
    VXTextureManager::update();
    VXParticleRenderer* renderer = VXParticleRenderer::getInstance();
    renderer->initialize();
    const VXMatrix identity;
    renderer->setWorldMatrix(&identity);
    renderer->setViewMatrix(&identity);
    renderer->setProjectionMatrix(&VXViewport::getProjection());
    std::unique_ptr<VXParticleEffect> effect = makeEffect();
    effect->update(1000);
    renderer->immediateRender(effect.get());
    glFinish();
    uint64_t allocations = 0;
    for (auto _ : state) {
        renderer->update();
        glClear(GL_COLOR_BUFFER_BIT);
        const VorlexaTest::AllocationCounter counter;
        renderer->immediateRender(effect.get());
        allocations += counter.count();
        glFinish();
    }
    state.counters["drawn"] = renderer->getDrawnCount();
    reportAllocations(state, allocations, "heap allocation while drawing particles");
    state.SetItemsProcessed(state.iterations() * kParticles);
    renderer->finalize();
}
BENCHMARK(BM_ParticleImmediateRender)->Unit(benchmark::kMillisecond);

}  // namespace
