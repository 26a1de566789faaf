// One frame of 10,000 running property animations, each on its own beamed
// slide: eased fraction, interpolated value and slide setter.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Animation/VXBasicAnimation.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "VXAllocationCounter.h"

using namespace VorlexaAnimation;

namespace {

constexpr int kAnimationCount = 10000;

// A mix of value kinds and curves, as a busy scene would run them.
void configure(VXBasicAnimation& animation, int index) {
    switch (index % 5) {
        case 0:
            animation.mFrom = 0.0f;
            animation.mTo = 1.0f;
            break;
        case 1:
            animation.mFrom = VXPoint(0, 0);
            animation.mTo = VXPoint(800, 600);
            break;
        case 2:
            animation.mFrom = VXColor(0, 0, 0, 1);
            animation.mTo = VXColor(1, 0.5f, 0.25f, 0.5f);
            break;
        case 3:
            animation.mFrom = VXRect(0, 0, 10, 10);
            animation.mTo = VXRect(100, 100, 300, 200);
            break;
        default:
            animation.mFrom = VXVector4(0, 0, 0, 1);
            animation.mTo = VXVector4(0, 0, 1, 0);
            break;
    }
    animation.setInterpolator(static_cast<VXAnimation::InterpolatorType>(index % VXAnimation::INTERPOLATOR_COUNT));
    animation.mDuration = 3600000;  // running for the whole benchmark
    animation.mRepeatCount = 1000;
}

const VXPropertyAnimation::PropertyAnimationType kTypes[] = {
    VXPropertyAnimation::OPACITY, VXPropertyAnimation::POSITION, VXPropertyAnimation::BG_COLOR,
    VXPropertyAnimation::REGION, VXPropertyAnimation::ROTATION};

void BM_UpdateRunningPropertyAnimations(benchmark::State& state) {
    std::vector<std::unique_ptr<VXBeamedSlide>> slides;
    std::vector<std::unique_ptr<VXBasicAnimation>> animations;
    for (int i = 0; i < kAnimationCount; ++i) {
        slides.emplace_back(new VXBeamedSlide());
        animations.emplace_back(VXBasicAnimation::create(kTypes[i % 5]));
        configure(*animations.back(), i);
        animations.back()->setBeamedSlide(slides.back().get());
    }
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    unsigned int now = 1000;
    // The first frame starts every animation (interpolators are made) and
    // grows the change lists to their frame size.
    for (auto& animation : animations) animation->update(now);
    manager->clearUpdateSlideList();

    const VorlexaTest::AllocationCounter counter;
    for (auto _ : state) {
        now += 16;
        for (auto& animation : animations) animation->update(now);
        state.PauseTiming();
        manager->clearUpdateSlideList();  // the end of the frame, not the animations' work
        state.ResumeTiming();
    }
    const uint64_t allocations = counter.count();
    state.SetItemsProcessed(state.iterations() * kAnimationCount);
    state.counters["ns_per_animation"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kAnimationCount,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) {
        state.SkipWithError("heap allocation during the update of running animations");
    }
    benchmark::DoNotOptimize(slides.front()->getOpacity());
}

BENCHMARK(BM_UpdateRunningPropertyAnimations)->Unit(benchmark::kMicrosecond);

}  // namespace
