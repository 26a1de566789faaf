// Benchmarks of the slide tree's per-frame work: the resolve pass of changed
// slides and the message queue.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Slide/VXBaseSlide.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXMessageHandler.h"
#include "Slide/VXRenderPartManager.h"
#include "VXAllocationCounter.h"

using namespace VorlexaAnimation;

namespace {

class ModelSlide : public VXBaseSlide {
public:
    bool addAnimation(VXAnimation*) override { return false; }
    void removeAnimation() override {}
};

VXBeamedSlide* makeSlide(VXBeamedSlide* parent, float x, float y, float size) {
    ModelSlide model;
    model.setRegion(VXRect(x, y, size, size));
    model.setBorderWidth(1.0f);
    VXBeamedSlide* slide = new VXBeamedSlide();
    slide->initialize(parent, &model, nullptr, VXBeamedSlide::VX_SLIDE_COLORED);
    return slide;
}

// A root with ten children per slide down to depth 4: 10,000 leaves.
void buildTree(VXBeamedSlide* parent, int depth, std::vector<VXBeamedSlide*>& leaves) {
    for (int i = 0; i < 10; ++i) {
        VXBeamedSlide* child = makeSlide(parent, static_cast<float>(i * 3), static_cast<float>(i * 2), 40.0f);
        if (depth == 4) {
            leaves.push_back(child);
        } else {
            buildTree(child, depth + 1, leaves);
        }
    }
}

void deleteTree(VXBeamedSlide* slide) {
    std::vector<VXBaseSlide*> children = *slide->getSubSlides();
    for (VXBaseSlide* child : children) deleteTree(static_cast<VXBeamedSlide*>(child));
    delete slide;
}

// One frame in which every leaf moved: the resolve pass and the end of the frame.
void BM_ResolveChangedSlides(benchmark::State& state) {
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    VXBeamedSlide* root = makeSlide(nullptr, 0, 0, 800);
    std::vector<VXBeamedSlide*> leaves;
    buildTree(root, 1, leaves);
    manager->checkUpdateSlideList();
    manager->clearUpdateSlideList();
    float x = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        x += 1.0f;
        for (VXBeamedSlide* leaf : leaves) leaf->setPosition(VXPoint(x, 5.0f));
        const VorlexaTest::AllocationCounter counter;
        state.ResumeTiming();
        manager->checkUpdateSlideList();
        manager->clearUpdateSlideList();
        allocations += counter.count();
    }
    const double slides = static_cast<double>(leaves.size());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * leaves.size()));
    state.counters["per_slide"] =
        benchmark::Counter(slides, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_slide"] =
        benchmark::Counter(static_cast<double>(allocations) / (slides * static_cast<double>(state.iterations())));
    deleteTree(root);
}
BENCHMARK(BM_ResolveChangedSlides)->Unit(benchmark::kMillisecond);

// Posting 100,000 messages from the application side, committing them with
// one swap and handing them out on the GL side. Handler-level codes that do
// nothing there keep the figure to the queue itself; one in eight carries a
// priority other than 1, so the sort has work to do.
void BM_MessagePostSwapHandle(benchmark::State& state) {
    constexpr int count = 100000;
    VXMessageHandler* handler = VXMessageHandler::getInstance();
    auto batch = [handler] {
        for (int i = 0; i < count; ++i) {
            const int code = (i & 7) == 0 ? SM_STOP_ANIMATION : (i & 7) == 1 ? SM_SET_ROTATION_FROM : SM_SET_HIDDEN;
            VXMessage message(nullptr, code, 0, i);
            handler->sendMessage(message);
        }
        handler->swapMessage();
        handler->handleMessage();
    };
    // The queues grow to the batch size once; from then on they keep their room.
    batch();
    const VorlexaTest::AllocationCounter counter;
    for (auto _ : state) batch();
    const uint64_t allocations = counter.count();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_message"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_message"] =
        benchmark::Counter(static_cast<double>(allocations) / (static_cast<double>(count) * state.iterations()));
}
BENCHMARK(BM_MessagePostSwapHandle)->Unit(benchmark::kMillisecond);

// Filling one parent with n children and emptying it again, as a long list is
// built: each join resolves the new child only, so the cost grows with n.
void BM_FillAndEmptyFlatParent(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        VXBeamedSlide* root = makeSlide(nullptr, 0, 0, 800.0f);
        for (int i = 0; i < count; ++i) makeSlide(root, static_cast<float>(i % 100), 0, 8.0f);
        deleteTree(root);
    }
    state.counters["per_child"] = benchmark::Counter(static_cast<double>(count) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FillAndEmptyFlatParent)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
