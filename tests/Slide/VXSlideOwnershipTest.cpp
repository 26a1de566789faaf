// What the Java-facing slide does for any host, C++ as Java: it frees the
// images it owns after the messages that let go of them, and its calls from
// application threads that read or change a render node wait for a frame in
// progress.
#include <gtest/gtest.h>

#include <android/log.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "BaseType/VXMutex.h"
#include "Particle/VXParticleEffect.h"
#include "Render/VXTexture.h"
#include "Slide/VXSlideTestTrees.h"
#include "Slide/VXSlideTextureContainer.h"
#include "VXFrameTestSupport.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::CountedImage;
using VorlexaTest::FrameTest;
using VorlexaTest::kWhite;

namespace {

const VXRect kScreen(0, 0, 64, 64);

// The code and first argument of every message posted and not yet committed.
std::vector<std::pair<int, intptr_t>> incoming() {
    std::vector<std::pair<int, intptr_t>> posted;
    for (const VXMessage& m : VXMessageHandler::getInstance()->getIncomingQueue()) {
        posted.emplace_back(m.mMessage, m.mArg1);
    }
    return posted;
}

intptr_t argOf(const void* pointer) { return VXMessage::fromPointer(pointer); }

class SlideOwnership : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        mRoot = makeRoot(kScreen);
        mSlide = makeSlide(mRoot, VXRect(0, 0, 32, 32));
        commitAndDraw();
    }

    void TearDown() override {
        if (mSlide != nullptr) destroyNow(mSlide);
        destroyNow(mRoot);
        manager()->setRootSlide(nullptr);
        FrameTest::TearDown();
    }

    static const void* drawnImage(const VXSlide* slide) {
        const VXTexture* texture = drawn(slide)->getProjectionSlide()->getTextureContainer()->getTexture();
        return texture != nullptr ? texture->getImage() : nullptr;
    }
    const void* drawnImage() const { return drawnImage(mSlide); }

    VXSlide* mRoot = nullptr;
    VXSlide* mSlide = nullptr;
};

}  // namespace

TEST_F(SlideOwnership, AnOwnImageIsFreedAfterTheMessageThatReplacesIt) {
    int ownDeletions = 0;
    int borrowedDeletions = 0;
    CountedImage* first = new CountedImage(&ownDeletions);
    CountedImage* second = new CountedImage(&ownDeletions);
    CountedImage borrowed(&borrowedDeletions);

    mSlide->setOwnImage(first);
    commitAndDraw();
    EXPECT_EQ(first, drawnImage());

    mSlide->setOwnImage(second);
    EXPECT_EQ((std::vector<std::pair<int, intptr_t>>{{SM_SET_IMAGE, 0}, {SM_FREE_IMAGE, argOf(first)}}), incoming())
        << "the slide lets go of the old image before it is freed";
    commitAndDraw();
    EXPECT_EQ(1, ownDeletions);
    EXPECT_EQ(second, drawnImage());

    // Shown again, it stays the slide's own; a borrowed image frees it and is never freed itself.
    mSlide->setImage(second);
    EXPECT_EQ((std::vector<std::pair<int, intptr_t>>{{SM_SET_IMAGE, 0}}), incoming());
    mSlide->setImage(&borrowed);
    commitAndDraw();
    EXPECT_EQ(2, ownDeletions);
    EXPECT_EQ(&borrowed, drawnImage());
    destroyNow(mSlide);
    mSlide = nullptr;
    EXPECT_EQ(0, borrowedDeletions);
}

TEST_F(SlideOwnership, ASlideMadeWithItsOwnImageFreesItAfterItsDestruction) {
    int deletions = 0;
    CountedImage* image = new CountedImage(&deletions);
    VXSlide* made = VXSlide::create(VXBeamedSlide::VX_SLIDE_TEXTURED, VXRect(0, 0, 16, 16), kWhite, image);
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(image, drawnImage(made));
    mRoot->addModelSlide(made);
    commitAndDraw();

    VXSlide::destroySlide(made);
    EXPECT_EQ((std::vector<std::pair<int, intptr_t>>{{SM_FREE_SLIDE, argOf(made)}, {SM_FREE_IMAGE, argOf(image)}}),
              incoming());
    commitAndDraw();
    EXPECT_EQ(1, deletions);

    // Deleted before any frame knew it (its handle could not be made), it takes its image along.
    VXSlide* unknown = VXSlide::create(0, VXRect(0, 0, 16, 16), kWhite, new CountedImage(&deletions));
    ASSERT_NE(nullptr, unknown);
    delete unknown;
    EXPECT_EQ(2, deletions);
}

// Each call that reads or changes the drawn state from an application thread
// returns only after a frame in progress (which holds "RenderPartMainLock").
TEST_F(SlideOwnership, AnyThreadCallsWaitForAFrameInProgress) {
    struct Case {
        const char* name;
        std::function<void(VXSlide*)> call;
    };
    const Case cases[] = {
        {"the page status", [](VXSlide* slide) { slide->getPageStatus(); }},
        {"whether the slide animates", [](VXSlide* slide) { slide->isAnimatingAsLastDrawn(); }},
        {"whether anything animates", [](VXSlide*) { manager()->isAnimatingAsLastDrawn(); }},
        {"a particle effect", [](VXSlide* slide) { slide->addParticleEffect(new VXParticleEffect()); }},
        {"the removal of a 3D scene", [](VXSlide* slide) { slide->remove3DModel(); }},
    };
    VorlexaTest::LogCapture log;
    for (const Case& c : cases) {
        std::atomic<bool> returned(false);
        manager()->getMainLock()->lock();
        std::thread caller([&] {
            c.call(mSlide);
            returned = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(returned.load()) << c.name;
        manager()->getMainLock()->unlock();
        caller.join();
        EXPECT_TRUE(returned.load()) << c.name;
    }
    EXPECT_EQ(-1, mSlide->getPageStatus()) << "a slide without a deformation has no page status";
    EXPECT_EQ(1u, drawn(mSlide)->getProjectionSlide()->particleEffects().size());
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "not exist scene node"));
}
