/*
 * Checks the bookkeeping of the render part manager: its flags, its lists of images, updated
 * slides and message-handled slides, its root, its pending animations and the routing of frame
 * requests. The tests reach one shared instance through getInstance, so what a test leaves set or
 * listed stays in that instance for later code in the same process. Several tests therefore undo
 * their changes at the end, and some begin by expecting untouched state, which makes them
 * sensitive to what ran before in that process.
 */
#include <gtest/gtest.h>

#include <android/log.h>

#include "BaseType/VXImage.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;

namespace {

// Turns a number into a pointer with no slide behind it. Pass the result just to calls that store
// or compare the pointer, since reading through it would be undefined behaviour.
VXSlide* fakeSlide(uintptr_t address) { return reinterpret_cast<VXSlide*>(address); }

// Frame requests taken, by target.
int gRequests[VXRenderPartManager::REQUEST_TARGET_COUNT];

}  // namespace

TEST(RenderPartManager, CreatedOnceWithItsReleaseLines) {
    // The capture has to exist before the first getInstance call, because the release lines are
    // expected from creation. With two calls made below, a count of one shows that the second call
    // created nothing.
    VorlexaTest::LogCapture log;
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    EXPECT_EQ(manager, VXRenderPartManager::getInstance());
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "VORLEXA ANIMATION-RELEASE DATE(2012/14/16)"));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "VORLEXA ANIMATION-BUILD TIME  ("));
    EXPECT_TRUE(manager->isEnableAinmation());
    EXPECT_FALSE(manager->isTranslucent());
    EXPECT_FALSE(manager->isAnimating());
    EXPECT_EQ(0.0f, manager->getFPS());
    EXPECT_EQ(nullptr, manager->getAssetManager());
    EXPECT_EQ(nullptr, manager->getRootSlide());
    manager->enableTranslucent(true);
    manager->enableAinmation(false);
    EXPECT_TRUE(manager->isTranslucent());
    EXPECT_FALSE(manager->isEnableAinmation());
}

TEST(RenderPartManager, TestImagesAreOwnedAndBoundsChecked) {
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    EXPECT_EQ(0, manager->getImageCount());
    // Not deleted here, because the manager still holds the pointer after the test and hands it
    // out through getImage.
    VXImage* image = new VXImage();
    manager->addTestImage(image);
    EXPECT_EQ(1, manager->getImageCount());
    EXPECT_EQ(image, manager->getImage(0));
    // With one image the sole valid index is 0, so -1 and 1 probe just outside both ends.
    EXPECT_EQ(nullptr, manager->getImage(-1));
    EXPECT_EQ(nullptr, manager->getImage(1));
}

TEST(RenderPartManager, UpdatedSlidesLoseTheirFirstEntryOnly) {
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    // These slides live on the stack, so the list must be emptied of them before the test returns
    // or the manager would keep dangling pointers.
    VXBeamedSlide a, b;
    manager->addUpdatedSlide(&a);
    manager->addUpdatedSlide(&b);
    manager->addUpdatedSlide(&a);
    manager->addUpdatedSlide(nullptr);
    // Adding does not filter duplicates: a, b, a gives three entries. Removing a once then leaves
    // b, a, which shows that the earliest match goes and the order of the rest is kept.
    EXPECT_EQ(3u, manager->getUpdatedSlides().size()) << "null is never listed";
    manager->removeUpdatedSlideList(nullptr);
    manager->removeUpdatedSlideList(&a);
    ASSERT_EQ(2u, manager->getUpdatedSlides().size());
    EXPECT_EQ(&b, manager->getUpdatedSlides()[0]);
    EXPECT_EQ(&a, manager->getUpdatedSlides()[1]);
    manager->removeUpdatedSlideList(&a);
    manager->removeUpdatedSlideList(&b);
    EXPECT_TRUE(manager->getUpdatedSlides().empty());
}

TEST(RenderPartManager, MessageHandledSlidesOnceEachInAddressOrder) {
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    manager->addMessageHandledSlide(fakeSlide(0x3000));
    manager->addMessageHandledSlide(fakeSlide(0x1000));
    manager->addMessageHandledSlide(fakeSlide(0x3000));
    manager->addMessageHandledSlide(fakeSlide(0x2000));
    // Held by reference, so the size check after the removals sees the live map and not a
    // snapshot.
    const std::map<VXSlide*, VXSlide*>& handled = manager->getMessageHandledSlides();
    ASSERT_EQ(3u, handled.size());
    // Zero lies below the fake addresses, so the strict comparison holds for the first entry too.
    // The walk then sees 0x1000, 0x2000, 0x3000.
    uintptr_t previous = 0;
    for (const auto& entry : handled) {
        EXPECT_LT(previous, reinterpret_cast<uintptr_t>(entry.first));
        EXPECT_EQ(entry.first, entry.second);
        previous = reinterpret_cast<uintptr_t>(entry.first);
    }
    manager->removeMessageHandledSlide(fakeSlide(0x1000));
    // This address was never added, so its removal must change nothing: three entries less 0x1000
    // leaves two.
    manager->removeMessageHandledSlide(fakeSlide(0x4000));
    EXPECT_EQ(2u, handled.size());
}

TEST(RenderPartManager, ImageHandledOnlyAccumulates) {
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    EXPECT_FALSE(manager->isImageHandled());
    manager->setImageHandled(false);
    EXPECT_FALSE(manager->isImageHandled());
    manager->setImageHandled(true);
    // A later false must not clear the flag; the calls combine like a logical OR.
    manager->setImageHandled(false);
    EXPECT_TRUE(manager->isImageHandled());
}

TEST(RenderPartManager, NullRootIsLoggedAndCleared) {
    VorlexaTest::LogCapture log;
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    manager->setRootSlide(nullptr);
    EXPECT_EQ(nullptr, manager->getRootSlide());
    EXPECT_EQ(nullptr, manager->getBeamedRoot());
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "VXRenderPartManager::setRootSlide "));
}

TEST(RenderPartManager, NullAnimationsAreIgnored) {
    VorlexaTest::LogCapture log;
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    manager->addAnimation(nullptr);
    manager->removeAnimation(nullptr);
    EXPECT_TRUE(manager->getPendingAdditions().empty());
    EXPECT_TRUE(manager->getPendingRemovals().empty());
    EXPECT_FALSE(manager->isAnimating());
    // Nothing running: no force-end line.
    manager->forceEndAllAnimation();
    EXPECT_FALSE(log.contains(ANDROID_LOG_ERROR, "animations were ended by force"));
}

// The surface front-ends sit above the frame manager: each installs the call
// that asks its host for a frame, and the modes choose among them.
TEST(RenderPartManager, FrameRequestsGoToTheHookOfTheModesKindWallpaperFirst) {
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    manager->setWallpaperMode(true);
    manager->requestRender();  // nothing installed yet: asks nobody
    manager->setFrameRequestHook(VXRenderPartManager::REQUEST_GL_SURFACE,
                                 [] { ++gRequests[VXRenderPartManager::REQUEST_GL_SURFACE]; });
    manager->setFrameRequestHook(VXRenderPartManager::REQUEST_EXTERNAL_SURFACE,
                                 [] { ++gRequests[VXRenderPartManager::REQUEST_EXTERNAL_SURFACE]; });
    manager->setFrameRequestHook(VXRenderPartManager::REQUEST_WALLPAPER,
                                 [] { ++gRequests[VXRenderPartManager::REQUEST_WALLPAPER]; });
    // The count is one past the last target, so this hook must not be stored or called; if it ever
    // runs, it fails the test.
    manager->setFrameRequestHook(VXRenderPartManager::REQUEST_TARGET_COUNT, [] { ADD_FAILURE() << "no such target"; });
    struct Row {
        const char* proves;
        bool wallpaper;
        bool external;
        VXRenderPartManager::FrameRequestTarget target;
    };
    const Row rows[] = {
        {"no mode: the GL surface", false, false, VXRenderPartManager::REQUEST_GL_SURFACE},
        {"external mode: the external surface", false, true, VXRenderPartManager::REQUEST_EXTERNAL_SURFACE},
        {"wallpaper mode: the wallpaper", true, false, VXRenderPartManager::REQUEST_WALLPAPER},
        {"both modes: the wallpaper wins", true, true, VXRenderPartManager::REQUEST_WALLPAPER},
    };
    for (const Row& row : rows) {
        for (int& count : gRequests) count = 0;
        // The counter keeps running across requests, so each row compares against its own starting
        // value.
        const uint64_t before = manager->getRenderRequestCount();
        manager->setWallpaperMode(row.wallpaper);
        manager->setExternalMode(row.external);
        manager->requestRender();
        for (int target = 0; target < VXRenderPartManager::REQUEST_TARGET_COUNT; ++target) {
            // Checks the other targets as well as the chosen one: with both modes on, the
            // wallpaper count is 1 and the rest stay 0.
            EXPECT_EQ(target == row.target ? 1 : 0, gRequests[target]) << row.proves << ", target " << target;
        }
        EXPECT_EQ(before + 1, manager->getRenderRequestCount()) << row.proves;
    }
    // The manager outlives this test, so the modes are put back to off.
    manager->setWallpaperMode(false);
    manager->setExternalMode(false);
}
