// One frame of each deformation engine: update from a moving control vector
// and build into the mesh's arrays, as a deformed slide does on the GL thread.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Deformation/VXCurveSimulator.h"
#include "Deformation/VXDrumSimulator.h"
#include "Deformation/VXExplodeSimulator.h"
#include "Deformation/VXTwistSimulator.h"
#include "VXAllocationCounter.h"

using namespace VorlexaAnimation;

namespace {

// In x and y this is minus half of kScale: 400 / 2 and 300 / 2.
const VXVector3 kOffset(-200.0f, -150.0f, 0.0f);
const VXVector3 kScale(400.0f, 300.0f, 280.0f);

// The arrays a deformation mesh owns, made once at set-up.
struct Arrays {
    // Build the arrays from the engine that will fill them: build receives bare pointers without
    // lengths, so these counts are the only bound on its writes.
    template <typename Engine>
    explicit Arrays(const Engine& engine)
        : vertices(engine.getVerticesCount()),
          normals(engine.getVerticesCount()),
          textureCoordinates(engine.getVerticesCount()),
          indices(engine.getIndicesCount()) {}
    std::vector<VXVector3> vertices;
    std::vector<VXVector3> normals;
    std::vector<VXVector2> textureCoordinates;
    std::vector<uint16_t> indices;
};

// A progress that sweeps 0..1 and back, one step per frame.
float progressAt(int64_t frame) {
    // The sweep repeats every 200 frames: frame 50 gives 0.5, frame 100 gives 1, frame 150 gives
    // 0.5 again and frame 200 is back at 0.
    const int64_t phase = frame % 200;
    return static_cast<float>(phase < 100 ? phase : 200 - phase) / 100.0f;
}

// Taking the callable by its own type avoids a std::function, which could itself allocate.
template <typename Frame>
void runFrames(benchmark::State& state, Frame frame) {
    // Engine and arrays exist before the count begins, so their set-up allocations stay out of it.
    const VorlexaTest::AllocationCounter counter;
    int64_t count = 0;
    // Each run starts the sweep at 0; one of fewer than 101 frames never reaches progress 1 and
    // times only part of it.
    for (auto _ : state) {
        frame(progressAt(count++));
    }
    // Read before state.counters is filled, because adding entries to that map allocates.
    const uint64_t allocations = counter.count();
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // One allocation in the whole run is enough to fail, even where the average looks negligible:
    // 1 in 10,000 frames shows as 0.0001.
    if (allocations != 0) {
        state.SkipWithError("heap allocation during a deformation frame");
    }
}

void BM_CurveFrame(benchmark::State& state) {
    VXCurveSimulator engine;
    Arrays a(engine);
    runFrames(state, [&](float t) {
        engine.setControlTarget(VXVector3(t, 0.3f, 0.0f));
        engine.update(true, 7.0f);
        engine.build(kOffset, kScale, a.vertices.data(), a.indices.data(), a.normals.data(),
                     a.textureCoordinates.data(), false, false, false, false, false, false);
        benchmark::DoNotOptimize(a.vertices.data());
    });
}

void BM_TwistFrame(benchmark::State& state) {
    VXTwistSimulator engine;
    Arrays a(engine);
    runFrames(state, [&](float t) {
        // Stretches progress 0..1 to -0.25..1.25 in x, so the sweep begins before 0 and ends past
        // 1; progress 0.5 still maps to 0.5.
        engine.setControlTarget(VXVector3(t * 1.5f - 0.25f, 0.5f, 0.25f));
        engine.update();
        engine.build(kOffset, kScale, a.vertices.data(), a.indices.data(), a.normals.data(),
                     a.textureCoordinates.data(), false, false, false);
        benchmark::DoNotOptimize(a.vertices.data());
    });
}

void BM_DrumFrame(benchmark::State& state) {
    VXDrumSimulator engine;
    Arrays a(engine);
    runFrames(state, [&](float t) {
        engine.setControlTarget(VXVector3(t, 0.5f, 0.0f));
        engine.update();
        engine.build(kOffset, kScale, a.vertices.data(), a.indices.data(), a.normals.data(),
                     a.textureCoordinates.data(), false, false, false);
        benchmark::DoNotOptimize(a.vertices.data());
    });
}

void BM_ExplodeFrame(benchmark::State& state) {
    VXExplodeSimulator engine;
    Arrays a(engine);
    runFrames(state, [&](float t) {
        // Only x follows the sweep; y and z stay fixed, so frames differ by progress alone.
        engine.setControlTarget(VXVector3(t, 0.5f, 0.0f));
        engine.update();
        engine.build(kOffset, kScale, a.vertices.data(), a.indices.data(), a.normals.data(),
                     a.textureCoordinates.data(), false);
        benchmark::DoNotOptimize(a.vertices.data());
    });
}

BENCHMARK(BM_CurveFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwistFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrumFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExplodeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
