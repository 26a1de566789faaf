// The peer scene (PeerScene.h) as an application drives the engine: frames of
// N animated quads drawn by the engine through its natives and by the naive
// raw GL loop, in the same run, so that the engine's CPU per frame is printed
// as a ratio to the raw loop's; and the set-up an application does, starting
// N animation sets and filling a flat parent with N children.
//
// Time is process CPU time, every thread included (the driver's work and the
// application thread's). The figures are taken with glibc's heap trimming off
// and llvmpipe drawing on the calling thread (bench/run-frame-bench.sh sets
// both): with trimming on, the driver's per-draw blocks are given back and
// faulted in again every frame, which hides everyone's own cost. A run without
// them says so in its label.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchFigures.h"
#include "BenchJvm.h"
#include "NativesHost.h"
#include "PeerScene.h"
#include "RawQuadLoop.h"
#include "Slide/VXRenderPartManager.h"
#include "VXAllocationCounter.h"
#include "VXGLCallCounter.h"
#include "VXGLContext.h"

using namespace VorlexaBench;
using VorlexaTest::addCallsBetween;
using VorlexaTest::glCallCount;
using VorlexaTest::GLCallCount;

namespace {

const int kFrameMs = 16;
// Frames before the measured ones, at these times after the animations
// started: every quad's phase has passed, and every list has grown to its frame
// size. The second shows quad 0 (phase 0) at the top of its fade, opaque, and
// the others translucent, so the driver has compiled what the measured frames
// draw (the engine counts a cycle from the frame after it ends: hence the first).
const int kSettleTimesMs[] = {kPeerPeriodMs + 100, kPeerPeriodMs * 3 / 2, kPeerPeriodMs * 3 / 2 + kFrameMs,
                              kPeerPeriodMs * 3 / 2 + 2 * kFrameMs};

std::string figureKey(const char* what, int64_t size) { return std::string(what) + "/" + std::to_string(size); }

// What the frames of one benchmark run cost besides their time.
struct FrameTally {
    GLCallCount gl;
    uint64_t allocations = 0;
};

template <typename DrawFrame>
void tallyFrame(FrameTally& tally, DrawFrame drawFrame) {
    const VorlexaTest::AllocationCounter counter;
    const GLCallCount callsBefore = glCallCount();
    drawFrame();
    addCallsBetween(callsBefore, glCallCount(), tally.gl);
    tally.allocations += counter.count();
}

// Pixels that are not the black of the clear colour: both loops cover the
// same area in the same frame.
int litPixels(const VorlexaTest::GLContext& context) {
    const VorlexaTest::RgbaImage image = context.readPixels();
    int lit = 0;
    for (size_t i = 0; i + 3 < image.byteSize(); i += 4) {
        const uint8_t* pixel = image.data() + i;
        if (pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0) ++lit;
    }
    return lit;
}

// Figures taken without the run script's environment are marked.
void labelEnvironment(benchmark::State& state) {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::string label;
    if (tunables == nullptr || std::strstr(tunables, "glibc.malloc.trim_threshold=") == nullptr) {
        label = "glibc trimming on";
    }
    if (threads == nullptr || std::strcmp(threads, "0") != 0) {
        label += label.empty() ? "llvmpipe threads" : ", llvmpipe threads";
    }
    if (!label.empty()) state.SetLabel(label);
}

// The allocations are every operator new of the process during the frames:
// the engine's, and the driver's shader compiler's (LLVM is C++), which the
// settling frames leave nothing to do.
void reportFrames(benchmark::State& state, const FrameTally& tally, int lit) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["gl_calls"] = static_cast<double>(tally.gl.calls) / frames;
    state.counters["draw_calls"] = static_cast<double>(tally.gl.draws) / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(tally.allocations) / frames;
    state.counters["lit_pixels"] = lit;
    labelEnvironment(state);
}

// Skips the benchmark when the host could not be made.
bool isReady(benchmark::State& state, const NativesHost& host) {
    if (!host.isReady()) state.SkipWithError("no JVM, GL context or root slide");
    return host.isReady();
}

void BM_PeerSceneRawFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // The engine's runs have the JVM in the process: so do these.
    if (benchJvm() == nullptr) {
        state.SkipWithError("no JVM");
        return;
    }
    VorlexaTest::GLContext context;
    if (!context.create(kPeerWidth, kPeerHeight)) {
        state.SkipWithError("no GL context");
        return;
    }
    RawQuadLoop loop(count);
    if (!loop.isReady()) {
        state.SkipWithError("the raw loop's program did not build");
        return;
    }
    int64_t elapsedMs = 0;
    for (int settleMs : kSettleTimesMs) {
        elapsedMs = settleMs;
        loop.drawFrame(elapsedMs);
        glFinish();
    }
    elapsedMs += kFrameMs;
    const int lit = litPixels(context);
    FrameTally tally;
    CpuStopwatch cpu;
    cpu.start();
    for (auto _ : state) {
        tallyFrame(tally, [&] { loop.drawFrame(elapsedMs); });
        glFinish();
        elapsedMs += kFrameMs;
    }
    cpu.stop();
    recordFigure(figureKey("raw", count), state.iterations(), cpu.seconds() / static_cast<double>(state.iterations()));
    reportFrames(state, tally, lit);
    if (glGetError() != GL_NO_ERROR) {
        state.SkipWithError("a GL error in the raw loop");
    } else if (tally.gl.draws != static_cast<uint64_t>(count) * state.iterations()) {
        // The raw loop's own count is known: one draw call per quad.
        state.SkipWithError("the counting shim missed draw calls");
    }
}

void BM_PeerSceneEngineFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    NativesHost host;
    if (!isReady(state, host)) return;
    std::vector<jint> quads;
    host.addPeerQuads(host.root(), 0, count, quads);
    host.startPeerAnimations(quads, 0);
    // The sets start with this frame, at elapsed time 0.
    host.commit();
    glFinish();
    int elapsedMs = 0;
    for (int settleMs : kSettleTimesMs) {
        // A frame moves the clock by one frame's time.
        host.advanceClock(settleMs - elapsedMs - kFrameMs);
        host.frame();
        glFinish();
        elapsedMs = settleMs;
    }
    const int lit = litPixels(host.context());
    const bool animating =
        VorlexaAnimation::VXRenderPartManager::getInstance()->getAnimations().size() == static_cast<size_t>(count);
    FrameTally tally;
    CpuStopwatch cpu;
    cpu.start();
    for (auto _ : state) {
        tallyFrame(tally, [&] { host.frame(); });
        glFinish();
    }
    cpu.stop();
    const double perFrame = cpu.seconds() / static_cast<double>(state.iterations());
    // The raw loop's run at this size comes just before this one.
    const double raw = recordedFigure(figureKey("raw", count));
    if (raw > 0) state.counters["vs_raw"] = perFrame / raw;
    reportFrames(state, tally, lit);
    const bool glError = glGetError() != GL_NO_ERROR;
    host.destroySlides(quads);
    if (!animating) {
        state.SkipWithError("not every quad was animating");
    } else if (glError) {
        state.SkipWithError("a GL error in the engine's frames");
    }
}

// One set-up: what the application does, then the frame that applies it (the
// timed part), then the next frame, in which the application changed nothing.
// The figure is the set-up's own cost: the calls and the applying frame less
// the unchanged frame, so what drawing (and animating) N quads costs in every
// frame is not counted as set-up. Undoing the set-up for the next run is not
// timed.
struct SetUpTally {
    CpuStopwatch calls;
    CpuStopwatch applying;
    CpuStopwatch unchanged;
};

template <typename Calls, typename Undo>
void timeSetUp(benchmark::State& state, NativesHost& host, SetUpTally& tally, Calls calls, Undo undo) {
    SetUpTally run;
    run.calls.start();
    calls();
    host.swap();
    run.calls.stop();
    run.applying.start();
    host.frame();
    glFinish();
    run.applying.stop();
    state.PauseTiming();
    run.unchanged.start();
    host.frame();
    glFinish();
    run.unchanged.stop();
    state.SetIterationTime(std::max(run.calls.seconds() + run.applying.seconds() - run.unchanged.seconds(), 1e-9));
    tally.calls.add(run.calls);
    tally.applying.add(run.applying);
    tally.unchanged.add(run.unchanged);
    undo();
    state.ResumeTiming();
}

void reportSetUp(benchmark::State& state, const char* what, const SetUpTally& tally) {
    const int64_t count = state.range(0);
    const double runs = static_cast<double>(state.iterations());
    const double own = tally.calls.seconds() + tally.applying.seconds() - tally.unchanged.seconds();
    const double perItem = own / runs / static_cast<double>(count);
    state.counters["calls_ms"] = tally.calls.seconds() / runs * 1e3;
    state.counters["applying_frame_ms"] = tally.applying.seconds() / runs * 1e3;
    state.counters["unchanged_frame_ms"] = tally.unchanged.seconds() / runs * 1e3;
    state.counters["per_item_us"] = perItem * 1e6;
    recordFigure(figureKey(what, count), state.iterations(), perItem);
    // Linear set-up keeps the cost per item of a tenth as many: 1.
    const double tenth = recordedFigure(figureKey(what, count / 10));
    if (tenth > 0) state.counters["growth"] = perItem / tenth;
    labelEnvironment(state);
}

// Java starts one animation set per quad: it creates the set, gives it its
// timing, adds an opacity and an x animation, and starts it on the slide; then
// it swaps, and the next frame starts them all.
void BM_SetUpStartAnimationSets(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    NativesHost host;
    if (!isReady(state, host)) return;
    std::vector<jint> quads;
    host.addPeerQuads(host.root(), 0, count, quads);
    host.commit();
    glFinish();
    SetUpTally tally;
    bool started = true;
    for (auto _ : state) {
        timeSetUp(
            state, host, tally, [&] { host.startPeerAnimations(quads, 0); },
            [&] {
                started = started && VorlexaAnimation::VXRenderPartManager::getInstance()->getAnimations().size() ==
                                         static_cast<size_t>(count);
                // Stopped sets are retired by the frame after the one that stops them.
                host.stopAnimations(quads);
                host.commit();
                host.commit();
                glFinish();
            });
    }
    reportSetUp(state, "sets", tally);
    host.destroySlides(quads);
    if (!started) state.SkipWithError("not every set started");
}

// Java fills a parent with N coloured children, each made with its parent's
// handle; then it swaps, and the next frame puts them in the drawn tree.
void BM_SetUpFlatParent(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    NativesHost host;
    if (!isReady(state, host)) return;
    SetUpTally tally;
    std::vector<jint> made;
    bool filled = true;
    for (auto _ : state) {
        timeSetUp(
            state, host, tally,
            [&] {
                const jint parent = host.addGroup(host.root());
                made.push_back(parent);
                host.addPeerQuads(parent, 0, count, made);
            },
            [&] {
                filled = filled && made.size() == static_cast<size_t>(count) + 1;
                host.destroySlides(made);
                host.commit();
                glFinish();
            });
    }
    reportSetUp(state, "children", tally);
    if (!filled) state.SkipWithError("a slide was not made");
}

void registerSetUp(const char* name, void (*run)(benchmark::State&)) {
    benchmark::internal::Benchmark* family = benchmark::RegisterBenchmark(name, run);
    for (int count : runSizes({1000, 10000})) family->Arg(count);
    family->MeasureProcessCPUTime()->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Raw and engine by turns at each size, so each pair runs back to back.
int registerPeerSceneBenchmarks() {
    for (int count : runSizes({100, 1000, 10000})) {
        benchmark::RegisterBenchmark("BM_PeerSceneRawFrame", BM_PeerSceneRawFrame)
            ->Arg(count)
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_PeerSceneEngineFrame", BM_PeerSceneEngineFrame)
            ->Arg(count)
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
    }
    registerSetUp("BM_SetUpStartAnimationSets", BM_SetUpStartAnimationSets);
    registerSetUp("BM_SetUpFlatParent", BM_SetUpFlatParent);
    return 0;
}

[[maybe_unused]] const int gRegistered = registerPeerSceneBenchmarks();

}  // namespace
