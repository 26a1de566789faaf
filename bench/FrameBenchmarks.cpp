// Whole frames of the frame manager, as a host draws them: commit, then one
// frame with flag 1 that updates every animation, resolves every changed slide
// and lets the renderer draw into a 16 x 16 pbuffer. Every slide runs an
// implicit opacity and position animation; they hang in groups under the root.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "ManagerFrames.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"
#include "VXAllocationCounter.h"
#include "VXGLContext.h"

using namespace VorlexaAnimation;
using VorlexaBench::benchFrame;
using VorlexaBench::releaseBenchClock;
using VorlexaBench::startManagerRoot;
using VorlexaBench::useBenchClock;

namespace {

const int kGroupSize = 100;

void BM_FrameOfAnimatedSlides(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    VorlexaTest::GLContext context;
    if (!context.create(16, 16)) {
        state.SkipWithError("no GL context");
        return;
    }
    useBenchClock();
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    VXSlide* root = startManagerRoot(manager, 16, 16);
    // Groups of a hundred under the root: a tree two levels deep.
    std::vector<VXSlide*> groups;
    std::vector<VXSlide*> slides;
    for (int i = 0; i < count; ++i) {
        if (i % kGroupSize == 0) {
            groups.push_back(new VXSlide(0));
            groups.back()->initialize(nullptr, VXRect(0, 0, 16, 16), VXColor(0, 0, 0, 0), nullptr);
            root->addModelSlide(groups.back());
        }
        VXSlide* slide = new VXSlide(0);
        const float x = static_cast<float>(i % 12);
        slide->initialize(nullptr, VXRect(x, x, 4, 4), VXColor(1, 1, 1, 1), nullptr);
        groups.back()->addModelSlide(slide);
        slide->setOpacity(0.0f);
        slide->setPosition(VXPoint(12 - x, 8));
        // Back and forth for ever: every frame of the run moves every slide.
        slide->setImplicitAnimation(VXPropertyAnimation::OPACITY, VXAnimation::INTERPOLATOR_LINEAR, 1000, -1, 0, 1);
        slide->setImplicitAnimation(VXPropertyAnimation::POSITION, VXAnimation::INTERPOLATOR_LINEAR, 1000, -1, 0, 1);
        slides.push_back(slide);
    }
    // The batch is applied and the sets start; a few more frames grow every
    // list to its frame size.
    for (int i = 0; i < 4; ++i) benchFrame(manager);

    const VorlexaTest::AllocationCounter counter;
    for (auto _ : state) benchFrame(manager);
    const uint64_t allocations = counter.count();

    state.SetItemsProcessed(state.iterations() * count);
    // Seconds per animated slide and frame, shown with its SI prefix (n: nanoseconds).
    state.counters["per_slide"] = benchmark::Counter(static_cast<double>(count),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    const bool animating = manager->getAnimations().size() == static_cast<size_t>(count);

    for (VXSlide* slide : slides) VXSlide::destroySlide(slide);
    for (VXSlide* group : groups) VXSlide::destroySlide(group);
    VXSlide::destroySlide(root);
    benchFrame(manager);
    benchFrame(manager);
    releaseBenchClock();
    if (!animating) {
        state.SkipWithError("not every slide was animating");
    } else if (allocations >= state.iterations() * static_cast<uint64_t>(count)) {
        state.SkipWithError("steady-state frames allocate per slide");
    }
}

BENCHMARK(BM_FrameOfAnimatedSlides)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
