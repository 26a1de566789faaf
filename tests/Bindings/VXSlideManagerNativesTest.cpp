// The slide-manager natives read GL-thread state: on an application thread they
// wait for a running frame, on the GL thread (a Java callback inside a frame,
// while the frame holds the main lock) they read at once.
#include <android/log.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "BaseType/VXMutex.h"
#include "Render/VXRenderPatch.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXMessageHandler.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"
#include "VXBindingsFixture.h"
#include "VXLogCapture.h"
#include "VXNatives.h"

using namespace VorlexaAnimation;
using VorlexaTest::LogCapture;

namespace {

const std::chrono::milliseconds kWaitSeen(150);
const std::chrono::seconds kDeadlock(10);

class SlideManagerNatives : public VorlexaTest::SlideBindingsTest {
protected:
    static jint pageStatus(jint handle) {
        return Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeCheckPageStatus(nullptr, nullptr, handle);
    }

    static VXMutex* mainLock() { return VXRenderPartManager::getInstance()->getMainLock(); }

    // Runs the call on a thread of its own; a call that does not come back is a
    // deadlock, which would hang the whole test program, so it ends the program.
    template <typename Call>
    static auto withinDeadlockLimit(Call call) -> decltype(call()) {
        std::future<decltype(call())> result = std::async(std::launch::async, call);
        if (result.wait_for(kDeadlock) != std::future_status::ready) {
            std::fprintf(stderr, "FAILED: the call never came back\n");
            std::fflush(stderr);
            std::_Exit(1);
        }
        return result.get();
    }
};

}  // namespace

TEST_F(SlideManagerNatives, PageStatusFollowsTheSlideToItsRenderPatch) {
    const jint handle = newSlide();
    LogCapture log;
    EXPECT_EQ(-1, pageStatus(0));
    EXPECT_EQ(0u, log.count(ANDROID_LOG_ERROR, "")) << "handle 0 is no slide, not an error";
    EXPECT_EQ(-1, pageStatus(handle)) << "no render patch before the first frame";

    VXRenderPatch* patch = new VXRenderPatch();
    nodeOf(handle)->setRenderPatch(patch);
    EXPECT_EQ(-1, pageStatus(handle)) << "a patch without a deformation mesh";
    patch->setPageStatus(12);
    EXPECT_EQ(12, pageStatus(handle));

    destroy(handle);
    EXPECT_EQ(-1, pageStatus(handle));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "nativeCheckPageStatus : unknown or released handle"));
}

// A frame on the GL thread holds the main lock; an application thread's read
// waits for its end instead of walking a render node the frame is changing.
TEST_F(SlideManagerNatives, ReadsOnAnotherThreadWaitForTheRunningFrame) {
    const jint handle = newSlide();
    nodeOf(handle)->setRenderPatch(new VXRenderPatch());
    mainLock()->lock();
    std::future<jint> status = std::async(std::launch::async, [handle] { return pageStatus(handle); });
    std::future<jboolean> animating = std::async(std::launch::async, [] {
        return Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeIsAnimatingVXSlideManager(nullptr,
                                                                                                       nullptr);
    });
    EXPECT_EQ(std::future_status::timeout, status.wait_for(kWaitSeen));
    EXPECT_EQ(std::future_status::timeout, animating.wait_for(kWaitSeen));
    // The plain values need no lock.
    const float fps = withinDeadlockLimit(
        [] { return Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeGetFPS(nullptr, nullptr); });
    EXPECT_EQ(0.0f, fps);
    mainLock()->unlock();
    EXPECT_EQ(-1, status.get());
    EXPECT_EQ(JNI_FALSE, animating.get());
    destroy(handle);
}

TEST_F(SlideManagerNatives, OnTheGLThreadInsideAFrameReadsDoNotWaitForTheFrame) {
    const jint handle = newSlide();
    VXRenderPatch* patch = new VXRenderPatch();
    patch->setPageStatus(4);
    nodeOf(handle)->setRenderPatch(patch);
    const jint status = withinDeadlockLimit([handle] {
        // This thread draws a frame (without a root) and so becomes the GL thread;
        // then it holds the main lock as a frame does around its Java callbacks.
        VXRenderPartManager::getInstance()->drawFrame(false);
        VXMutex::VXAutolock frame(mainLock());
        const jboolean animating =
            Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeIsAnimatingVXSlideManager(nullptr,
                                                                                                    nullptr);
        return animating == JNI_FALSE ? pageStatus(handle) : -2;
    });
    EXPECT_EQ(4, status);
    destroy(handle);
}

TEST_F(SlideManagerNatives, OnlyOneSwitchesTheGlobalAnimationOn) {
    const struct {
        jint flag;
        bool on;
    } cases[] = {{0, false}, {1, true}, {2, false}, {1, true}, {-1, false}};
    for (const auto& c : cases) {
        Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeEnableGlobalAnimation(nullptr, nullptr, c.flag);
        EXPECT_EQ(c.on ? JNI_TRUE : JNI_FALSE,
                  Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeIsEnableGlobalAnimation(nullptr,
                                                                                                        nullptr))
            << "flag " << c.flag;
    }
}
