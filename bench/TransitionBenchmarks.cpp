// Transitions as a host plays them on a 64 x 64 pbuffer: the frame that
// prepares and attaches one (copy, cells, two captures), and the frames while
// its cells play. Arguments are transition types: 0 flip (one cell pair), 7
// curtain (135 pairs).
#include <benchmark/benchmark.h>

#include <sys/time.h>

#include <atomic>
#include <cstdint>

#include "BaseType/VXTime.h"
#include "Slide/VXMessageHandler.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"
#include "Transition/VXTransitionAnimation.h"
#include "VXGLContext.h"

using namespace VorlexaAnimation;

namespace {

// Milliseconds, starting at ten hours. Only frameAfter() advances it, so transitions progress by
// exact steps however long a frame really takes to draw.
std::atomic<int64_t> gTransitionNow{36000000};

// Splits the counter into whole seconds and the remaining microseconds: 36000016 ms becomes 36000
// s and 16000 us.
void transitionClock(struct timeval* time) {
    const int64_t ms = gTransitionNow.load(std::memory_order_relaxed);
    time->tv_sec = static_cast<time_t>(ms / 1000);
    time->tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
}

// The clock moves before the frame is drawn, so the frame sees the new time, and the swap comes
// before drawFrame so that messages posted since the last frame are committed for it.
void frameAfter(VXRenderPartManager* manager, int64_t ms) {
    gTransitionNow.fetch_add(ms, std::memory_order_relaxed);
    VXMessageHandler::getInstance()->swapMessage();
    manager->drawFrame(true);
}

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

    // Draws frames, so the caller must already have a current GL context and the stepped clock
    // installed. The closing frame takes in the new slides before a benchmark starts its own
    // frames.
    explicit Stage(VXRenderPartManager* manager) {
        manager->create();
        root = make(nullptr, VXRect(0, 0, 64, 64), VXColor(0, 0, 0, 1));
        manager->setRootSlide(root);
        manager->resize(64, 64, 0);
        parent = make(root, VXRect(0, 0, 64, 64), VXColor(0, 0, 0, 0));
        slide = make(parent, VXRect(8, 8, 48, 40), VXColor(1, 0, 0, 1));
        frameAfter(manager, 16);
    }

    // The local animation is deleted straight after the call, so the slide must not use this
    // pointer once setExplicitAnimation() returns.
    void handOver(int type, unsigned int duration) {
        VXTransitionAnimation* java = VXTransitionAnimation::createAnimation(type);
        java->mDuration = duration;
        slide->setExplicitAnimation(java);
        delete java;
    }

    // Goes from the leaf up to the root, with a frame after each so that one removal is processed
    // before the next. There is no destructor to do this, so it must be called while the context
    // still exists.
    void destroy(VXRenderPartManager* manager) {
        for (VXSlide* s : {slide, parent, root}) {
            VXSlide::destroySlide(s);
            frameAfter(manager, 16);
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
    VXTime::setClockSource(&transitionClock);
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    Stage stage(manager);
    for (auto _ : state) {
        stage.handOver(static_cast<int>(state.range(0)), 100);
        frameAfter(manager, 16);
        // The untimed frames advance 9 x 16 = 144 ms, past the 100 ms duration, so the next
        // iteration hands over to a slide whose transition has ended.
        state.PauseTiming();
        // To its end, then the frame that deletes it with its cells.
        for (int i = 0; i < 9; ++i) frameAfter(manager, 16);
        frameAfter(manager, 16);
        state.ResumeTiming();
    }
    stage.destroy(manager);
    // Cleared only after destroy(), whose frames still advance the stepped clock.
    VXTime::setClockSource(nullptr);
}
BENCHMARK(BM_TransitionAttachFrame)->Arg(VXTransitionAnimation::TRANSITION_FLIP)
    ->Arg(VXTransitionAnimation::TRANSITION_CURTAIN)->Unit(benchmark::kMillisecond);

void BM_FrameWhileTransitionPlays(benchmark::State& state) {
    VorlexaTest::GLContext context;
    if (!context.create(64, 64)) {
        state.SkipWithError("no GL context");
        return;
    }
    VXTime::setClockSource(&transitionClock);
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    Stage stage(manager);
    // Eleven hours of 1 ms frames: no run reaches the end.
    stage.handOver(static_cast<int>(state.range(0)), 40000000u);
    // Takes in the transition outside the timed loop, leaving only frames of its playing to be
    // measured.
    frameAfter(manager, 16);
    for (auto _ : state) frameAfter(manager, 1);
    stage.destroy(manager);
    VXTime::setClockSource(nullptr);
}
BENCHMARK(BM_FrameWhileTransitionPlays)->Arg(VXTransitionAnimation::TRANSITION_FLIP)
    ->Arg(VXTransitionAnimation::TRANSITION_CURTAIN)->Unit(benchmark::kMicrosecond);

}  // namespace
