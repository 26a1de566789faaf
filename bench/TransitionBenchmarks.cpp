// Transitions as a host plays them on a 64 x 64 pbuffer: the frame that
// prepares and attaches one (copy, cells, two captures), and the frames while
// its cells play. Arguments are transition types: 0 flip (one cell pair), 7
// curtain (135 pairs).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "ManagerFrames.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"
#include "Transition/VXTransitionAnimation.h"
#include "VXGLContext.h"

using namespace VorlexaAnimation;
using VorlexaBench::benchFrame;
using VorlexaBench::releaseBenchClock;
using VorlexaBench::startManagerRoot;
using VorlexaBench::useBenchClock;

namespace {

// A root, a parent and the slide the transitions play on.
struct Stage {
    VXSlide* root = nullptr;
    VXSlide* parent = nullptr;
    VXSlide* slide = nullptr;

    // A null `under` makes the root, which has no parent to join.
    static VXSlide* make(VXSlide* under, const VXRect& region, const VXColor& color) {
        VXSlide* s = new VXSlide(0);
        s->initialize(nullptr, region, color, nullptr);
        if (under != nullptr) under->addModelSlide(s);
        return s;
    }

    explicit Stage(VXRenderPartManager* manager) {
        root = startManagerRoot(manager, 64, 64);
        parent = make(root, VXRect(0, 0, 64, 64), VXColor(0, 0, 0, 0));
        slide = make(parent, VXRect(8, 8, 48, 40), VXColor(1, 0, 0, 1));
        benchFrame(manager);
    }

    // The local animation is deleted straight after the call, so the slide must not use this
    // pointer once setExplicitAnimation() returns.
    void handOver(int type, unsigned int duration) {
        VXTransitionAnimation* java = VXTransitionAnimation::createAnimation(type);
        java->mDuration = duration;
        slide->setExplicitAnimation(java);
        delete java;
    }

    void destroy(VXRenderPartManager* manager) {
        for (VXSlide* s : {slide, parent, root}) {
            VXSlide::destroySlide(s);
            benchFrame(manager);
        }
        manager->setRootSlide(nullptr);
    }
};

void BM_TransitionAttachFrame(benchmark::State& state) {
    VorlexaTest::GLContext context;
    if (!context.create(64, 64)) {
        state.SkipWithError("no GL context");
        return;
    }
    useBenchClock();
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    Stage stage(manager);
    for (auto _ : state) {
        stage.handOver(static_cast<int>(state.range(0)), 100);
        benchFrame(manager);
        state.PauseTiming();
        // To its end, then the frame that deletes it with its cells.
        for (int i = 0; i < 9; ++i) benchFrame(manager);
        benchFrame(manager);
        state.ResumeTiming();
    }
    stage.destroy(manager);
    releaseBenchClock();
}
BENCHMARK(BM_TransitionAttachFrame)->Arg(VXTransitionAnimation::TRANSITION_FLIP)
    ->Arg(VXTransitionAnimation::TRANSITION_CURTAIN)->Unit(benchmark::kMillisecond);

void BM_FrameWhileTransitionPlays(benchmark::State& state) {
    VorlexaTest::GLContext context;
    if (!context.create(64, 64)) {
        state.SkipWithError("no GL context");
        return;
    }
    useBenchClock();
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    Stage stage(manager);
    // Eleven hours of 1 ms frames: no run reaches the end.
    stage.handOver(static_cast<int>(state.range(0)), 40000000u);
    benchFrame(manager);
    for (auto _ : state) benchFrame(manager, 1);
    stage.destroy(manager);
    releaseBenchClock();
}
BENCHMARK(BM_FrameWhileTransitionPlays)->Arg(VXTransitionAnimation::TRANSITION_FLIP)
    ->Arg(VXTransitionAnimation::TRANSITION_CURTAIN)->Unit(benchmark::kMicrosecond);

}  // namespace
