/*
 * Drives the frame manager on a clock that moves only when benchFrame advances it. The count is
 * not reset between benchmarks, so a later one continues from the time the previous one reached.
 */
#include "ManagerFrames.h"

#include <sys/time.h>

#include <atomic>

#include "BaseType/VXColor.h"
#include "BaseType/VXRect.h"
#include "BaseType/VXTime.h"
#include "Slide/VXMessageHandler.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"

namespace VorlexaBench {

namespace {

std::atomic<int64_t> gNow{36000000};

void benchClock(struct timeval* time) {
    // 36000016 ms splits into 36000 s and 16000 microseconds. Relaxed order is enough, as the
    // value guards no other data.
    const int64_t ms = gNow.load(std::memory_order_relaxed);
    time->tv_sec = static_cast<time_t>(ms / 1000);
    time->tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
}

}  // namespace

void useBenchClock() { ::VXTime::setClockSource(&benchClock); }

void releaseBenchClock() { ::VXTime::setClockSource(nullptr); }

VorlexaAnimation::VXSlide* startManagerRoot(VorlexaAnimation::VXRenderPartManager* manager, int width, int height) {
    using namespace VorlexaAnimation;
    manager->create();
    VXSlide* root = new VXSlide(0);
    root->initialize(nullptr, VXRect(0, 0, static_cast<float>(width), static_cast<float>(height)),
                     VXColor(0, 0, 0, 1), nullptr);
    manager->setRootSlide(root);
    manager->resize(width, height, 0);
    return root;
}

void benchFrame(VorlexaAnimation::VXRenderPartManager* manager, int64_t ms) {
    // The clock moves first, so the frame sees the new time; the swap precedes drawFrame so that
    // this frame applies the messages.
    gNow.fetch_add(ms, std::memory_order_relaxed);
    VorlexaAnimation::VXMessageHandler::getInstance()->swapMessage();
    manager->drawFrame(true);
}

}  // namespace VorlexaBench
