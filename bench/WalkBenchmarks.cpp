// Frames of a tree in which nothing changes: N slides of 10 x 10 side by side
// under the root of a 320 x 240 surface, drawn by whole frames of the frame
// manager. Such a frame resolves nothing, sorts nothing and allocates nothing:
// it costs the walk over the tree and the drawing. The walk alone is the same
// tree of slides that draw nothing of their own (transparent), so the frame
// makes no GL call per slide.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "ManagerFrames.h"
#include "BenchFigures.h"
#include "Render/VXRenderScene.h"
#include "Render/VXRenderer.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"
#include "VXAllocationCounter.h"
#include "VXGLContext.h"

using namespace VorlexaAnimation;
using VorlexaBench::benchFrame;
using VorlexaBench::CpuStopwatch;
using VorlexaBench::releaseBenchClock;
using VorlexaBench::startManagerRoot;
using VorlexaBench::runSizes;
using VorlexaBench::useBenchClock;

namespace {

const int kWidth = 320;
const int kHeight = 240;

// What an unchanged frame must not do, counted over the timed frames.
struct IdleTally {
    uint64_t resolvePasses = 0;
    uint64_t sorts = 0;
    uint64_t rebuilds = 0;
    uint64_t allocations = 0;
};

void idleTreeFrames(benchmark::State& state, const VXColor& color) {
    const int count = static_cast<int>(state.range(0));
    VorlexaTest::GLContext context;
    if (!context.create(kWidth, kHeight)) {
        state.SkipWithError("no GL context");
        return;
    }
    useBenchClock();
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    VXSlide* root = startManagerRoot(manager, kWidth, kHeight);
    std::vector<VXSlide*> slides;
    for (int i = 0; i < count; ++i) {
        VXSlide* slide = new VXSlide(0);
        const float x = static_cast<float>((i * 10) % kWidth);
        const float y = static_cast<float>((i * 10 / kWidth * 10) % kHeight);
        slide->initialize(nullptr, VXRect(x, y, 10, 10), color, nullptr);
        root->addModelSlide(slide);
        slides.push_back(slide);
    }
    // The batch is applied, the patches are made, and every list grows to its
    // size. llvmpipe compiles a further variant of a program at its fifth draw:
    // with the slides batched, one draw a frame, that is the fifth frame.
    for (int i = 0; i < 8; ++i) benchFrame(manager);

    IdleTally tally;
    const VXRenderScene* scene = VXRenderer::getScene();
    const uint64_t passes = manager->getResolvePass();
    const uint64_t sorts = scene->getSortCount();
    const uint64_t rebuilds = manager->getRenderRequestCount();
    CpuStopwatch cpu;
    cpu.start();
    {
        const VorlexaTest::AllocationCounter counter;
        for (auto _ : state) benchFrame(manager);
        tally.allocations = counter.count();
    }
    cpu.stop();
    tally.resolvePasses = manager->getResolvePass() - passes;
    tally.sorts = scene->getSortCount() - sorts;
    tally.rebuilds = manager->getRenderRequestCount() - rebuilds;

    const double frames = static_cast<double>(state.iterations());
    state.counters["per_slide_ns"] = cpu.seconds() / frames / count * 1e9;
    state.counters["resolve_passes_per_frame"] = static_cast<double>(tally.resolvePasses) / frames;
    state.counters["sorts_per_frame"] = static_cast<double>(tally.sorts) / frames;
    state.counters["rebuilds_per_frame"] = static_cast<double>(tally.rebuilds) / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(tally.allocations) / frames;

    for (VXSlide* slide : slides) VXSlide::destroySlide(slide);
    VXSlide::destroySlide(root);
    benchFrame(manager);
    benchFrame(manager);
    releaseBenchClock();
    if (tally.allocations != 0) state.SkipWithError("an unchanged frame allocated");
}

// Whole frames, drawing included.
void BM_IdleTreeFrame(benchmark::State& state) { idleTreeFrames(state, VXColor(0.2f, 0.6f, 1.0f, 1.0f)); }

// The walk alone: the slides draw nothing of their own.
void BM_IdleTreeWalk(benchmark::State& state) { idleTreeFrames(state, VXColor(0, 0, 0, 0)); }

int registerWalkBenchmarks() {
    for (int count : runSizes({100, 1000, 10000})) {
        benchmark::RegisterBenchmark("BM_IdleTreeFrame", BM_IdleTreeFrame)
            ->Arg(count)
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_IdleTreeWalk", BM_IdleTreeWalk)
            ->Arg(count)
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}

[[maybe_unused]] const int gRegistered = registerWalkBenchmarks();

}  // namespace
