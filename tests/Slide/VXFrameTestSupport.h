// Frames on a real GL context with a fake clock, driven only through the
// Java-facing slide and the frame manager's surface calls, as a host drives them.
#ifndef VORLEXA_TESTS_SLIDE_VXFRAMETESTSUPPORT_H
#define VORLEXA_TESTS_SLIDE_VXFRAMETESTSUPPORT_H

#include <sys/time.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "Animation/VXAnimation.h"
#include "Animation/VXAnimationListener.h"
#include "BaseType/VXTime.h"
#include "Deformation/VXDeformationPolys.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXMessageHandler.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"
#include "VXGLTest.h"

namespace VorlexaTest {

// Milliseconds of the UTC day that the engine's clock reads.
inline std::atomic<int64_t>& fakeNow() {
    static std::atomic<int64_t> now{0};
    return now;
}

inline void fakeClock(struct timeval* time) {
    const int64_t ms = fakeNow().load();
    time->tv_sec = static_cast<time_t>(ms / 1000);
    time->tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
}

// Counts the reports of one listener, in order: 's' start, 'r' repeat, 'e' end.
class RecordingListener : public VorlexaAnimation::VXAnimationListener {
public:
    void onAnimationEnd(VorlexaAnimation::VXAnimation*) override { events.push_back('e'); }
    void onAnimationRepeat(VorlexaAnimation::VXAnimation*) override { events.push_back('r'); }
    void onAnimationStart(VorlexaAnimation::VXAnimation*) override { events.push_back('s'); }
    size_t count(char kind) const {
        size_t n = 0;
        for (char e : events) n += e == kind;
        return n;
    }
    std::vector<char> events;
};

const VorlexaAnimation::VXColor kWhite(1, 1, 1, 1);

class FrameTest : public GLTest {
protected:
    // 10:00 UTC, far from midnight.
    static constexpr int64_t kStart = 36000000;

    explicit FrameTest(int width = 64, int height = 64) : GLTest(width, height) {}

    void SetUp() override {
        GLTest::SetUp();
        fakeNow().store(kStart);
        ::VXTime::setClockSource(&fakeClock);
        // As the surface init does before the frame manager's create.
        VorlexaAnimation::VXDeformationPolys::registerAll();
        manager()->create();
        manager()->resize(width(), height(), 0);
    }

    void TearDown() override {
        ::VXTime::setClockSource(nullptr);
        GLTest::TearDown();
    }

    static VorlexaAnimation::VXRenderPartManager* manager() {
        return VorlexaAnimation::VXRenderPartManager::getInstance();
    }
    static void commit() { VorlexaAnimation::VXMessageHandler::getInstance()->swapMessage(); }
    static void advance(int64_t ms) { fakeNow().fetch_add(ms); }
    static void setNow(int64_t ms) { fakeNow().store(ms); }
    // The host's swap, then one frame with flag 1 at the clock's time.
    static void commitAndDraw() {
        commit();
        manager()->drawFrame(true);
    }
    // The clock moves on, then one frame with flag 1 (no swap).
    static void drawAfter(int64_t ms) {
        advance(ms);
        manager()->drawFrame(true);
    }

    // A slide made as the object API makes one: initialised without a parent,
    // then joined to its parent through the model tree.
    static VorlexaAnimation::VXSlide* makeSlide(VorlexaAnimation::VXSlide* parent,
                                                const VorlexaAnimation::VXRect& region,
                                                const VorlexaAnimation::VXColor& color = kWhite) {
        VorlexaAnimation::VXSlide* slide = new VorlexaAnimation::VXSlide(0);
        slide->initialize(nullptr, region, color, nullptr);
        if (parent != nullptr) parent->addModelSlide(slide);
        return slide;
    }

    // A root set on the manager and shown by the renderer (a root reaches it with a resize).
    VorlexaAnimation::VXSlide* makeRoot(const VorlexaAnimation::VXRect& region) {
        VorlexaAnimation::VXSlide* root = makeSlide(nullptr, region);
        manager()->setRootSlide(root);
        manager()->resize(width(), height(), 0);
        return root;
    }

    // Destroys the slide through its message and applies it.
    static void destroyNow(VorlexaAnimation::VXSlide* slide) {
        VorlexaAnimation::VXSlide::destroySlide(slide);
        commitAndDraw();
    }

    static VorlexaAnimation::VXBeamedSlide* drawn(const VorlexaAnimation::VXSlide* slide) {
        return slide->getBeamedSlide();
    }
    static const VorlexaAnimation::VXSlideOutfit* outfitOf(const VorlexaAnimation::VXSlide* slide) {
        return slide->getBeamedSlide()->getProjectionSlide()->getOutfit();
    }
};

}  // namespace VorlexaTest

#endif
