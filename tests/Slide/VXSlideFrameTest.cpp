// The frame loop end to end: slides built and changed through VXSlide, frames
// drawn through the frame manager on a real GL context with a fake clock.
#include <gtest/gtest.h>

#include <thread>

#include <android/log.h>

#include "Animation/VXAnimationSet.h"
#include "Animation/VXBasicAnimation.h"
#include "Render/VXRenderScene.h"
#include "Render/VXRenderer.h"
#include "VXFrameTestSupport.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::FrameTest;
using VorlexaTest::RecordingListener;

namespace {

// Bounds of the root in the 64 by 64 frame; the pixel checks below use coordinates inside it.
const VXRect kScreen(0, 0, 64, 64);

// An opacity animation of one second, as Java builds one.
VXBasicAnimation* makeFade(float from, float to, unsigned int duration) {
    // The caller owns the result. It must be deleted after setExplicitAnimation, which works on a
    // clone, but not after a successful startAnimation, which hands it over to the manager.
    VXBasicAnimation* fade = VXBasicAnimation::create(VXPropertyAnimation::OPACITY);
    fade->mFrom = from;
    fade->mTo = to;
    fade->mDuration = duration;
    return fade;
}

size_t childCount(const VXBeamedSlide* slide) { return slide->getSubSlides()->size(); }

// A root with one drawn slide whose implicit animations report to listener.
class OneSlideFrame : public FrameTest {
protected:
    // Differs from 0, the id of a set without listener information, so a test can tell whether the
    // id was passed on.
    static constexpr unsigned int kListenerID = 7;

    void SetUp() override {
        FrameTest::SetUp();
        root = makeRoot(kScreen);
        slide = makeSlide(root, VXRect(0, 0, 32, 32));
        commitAndDraw();
        // Set after the first draw, so the listener goes with the first implicit set that the test
        // itself builds.
        slide->setImplicitAnimationListenerInfo(&listener, kListenerID);
    }
    void TearDown() override {
        // The child goes before its parent, and the manager is checked before the base class tears
        // the fixture down.
        destroyNow(slide);
        destroyNow(root);
        EXPECT_FALSE(manager()->isAnimating());
        FrameTest::TearDown();
    }

    VXSlide* root = nullptr;
    VXSlide* slide = nullptr;
    RecordingListener listener;
};

}  // namespace

TEST_F(FrameTest, TreeBuiltOnAnApplicationThreadAppearsInTheFirstFlagOneFrameAfterTheSwap) {
    VXSlide* root = makeRoot(kScreen);
    commitAndDraw();
    VXSlide* child = nullptr;
    VXSlide* grandchild = nullptr;
    std::thread application([&] {
        child = makeSlide(root, VXRect(10, 10, 20, 20), VXColor(1, 0, 0, 1));
        grandchild = makeSlide(child, VXRect(2, 2, 4, 4), VXColor(0, 0, 1, 1));
        child->setOpacity(0.5f);
        // A duration of 0 makes the change take effect without running, so one frame is enough to
        // read exactly 0.5.
        child->setImplicitAnimation(VXPropertyAnimation::OPACITY, 0, 0, 1, 0, 0);
        child->setHidden(false);
    });
    // Joining first means the slides are complete and no other thread touches them while this one
    // draws.
    application.join();

    // Commit and draw are called separately here to show that both are needed: a posted change
    // waits for the commit, and a committed one for a frame drawn with true.
    manager()->drawFrame(true);
    EXPECT_EQ(0u, childCount(drawn(root))) << "posted but not committed";
    commit();
    manager()->drawFrame(false);
    EXPECT_EQ(0u, childCount(drawn(root))) << "flag 2 draws without applying committed messages";
    expectPixelNear(20, 20, 0, 0, 0, 255);
    manager()->drawFrame(true);
    // Half-opaque red over the cleared frame, and the grandchild's blue at the same opacity over it.
    expectPixelNear(25, 25, 128, 0, 0, 255, 2);
    // The grandchild covers 12 to 16 on both axes, as its offset of 2 is added to the child's 10.
    // Half-opaque red leaves 128, then blue at the inherited opacity of 0.5 halves that to 64 and
    // adds 128 of blue.
    expectPixelNear(13, 13, 64, 0, 128, 255, 2);
    // The child ends at 30, so this point shows the cleared frame.
    expectPixelNear(40, 40, 0, 0, 0, 255);
    ASSERT_EQ(1u, childCount(drawn(root)));
    EXPECT_EQ(drawn(child), (*drawn(root)->getSubSlides())[0]);
    ASSERT_EQ(1u, childCount(drawn(child)));
    EXPECT_EQ(drawn(grandchild), (*drawn(child)->getSubSlides())[0]);
    EXPECT_EQ(0.5f, drawn(child)->getOpacity());
    // The render tree follows and was resolved in that frame, against the parent.
    VXProjectionSlide* node = drawn(child)->getProjectionSlide();
    EXPECT_EQ(drawn(root)->getProjectionSlide(), node->getParent());
    EXPECT_EQ(1u, node->getDepthLevel());
    // The absolute opacity is the child's 0.5 multiplied by its opaque parent's 1.
    EXPECT_EQ(0.5f, outfitOf(child)->mAbsoluteOpacity);
    EXPECT_EQ(2u, drawn(grandchild)->getProjectionSlide()->getDepthLevel());
    EXPECT_EQ(drawn(root)->getProjectionSlide(), VXRenderer::getScene()->getRoot());
    EXPECT_TRUE(manager()->getUpdatedSlides().empty()) << "the frame's end forgets the changes";

    // Slides are destroyed from the leaf up, so no child is orphaned on the way.
    destroyNow(grandchild);
    destroyNow(child);
    destroyNow(root);
}

TEST_F(OneSlideFrame, ImplicitFadeReadsBackLinearlyAndAsksForFramesUntilTheFrameAfterItsEnd) {
    slide->setOpacity(0.0f);
    // The new value is set before this call, which then animates from the drawn opacity of 1 to
    // the model's 0 over one second.
    slide->setImplicitAnimation(VXPropertyAnimation::OPACITY, VXAnimation::INTERPOLATOR_LINEAR, 1000, 1, 0, 0);
    commit();
    advance(16);

    // Requests are compared with a count taken just before the frame, because earlier frames have
    // already added to it.
    uint64_t requests = manager()->getRenderRequestCount();
    manager()->drawFrame(true);
    ASSERT_TRUE(drawn(slide)->isAnimating());
    EXPECT_EQ(1.0f, drawn(slide)->getOpacity()) << "the first update writes FROM";
    EXPECT_EQ(kListenerID, drawn(slide)->getAnimation()->getID());
    EXPECT_EQ(requests + 1, manager()->getRenderRequestCount());

    struct Row {
        int64_t at;
        float opacity;
    };
    const Row rows[] = {{250, 0.75f}, {500, 0.5f}, {750, 0.25f}};
    int64_t elapsed = 0;
    for (const Row& row : rows) {
        // The rows hold times since the first update while drawAfter takes a step, so each pass
        // advances by the difference, 250 ms. At 250 of 1000 ms the fade gives 1 - 0.25 = 0.75.
        drawAfter(row.at - elapsed);
        elapsed = row.at;
        EXPECT_NEAR(row.opacity, drawn(slide)->getOpacity(), 1e-5f) << row.at << " ms";
        EXPECT_NEAR(row.opacity, outfitOf(slide)->mOpacity, 1e-5f) << "resolved in the same frame";
        // The white slide over black shows its opacity as a grey level: 0.75 * 255 + 0.5 is cut to
        // 191. The tolerance of 2 absorbs the rounding done while drawing.
        const int grey = static_cast<int>(row.opacity * 255.0f + 0.5f);
        EXPECT_TRUE(pixelNear(16, 16, grey, grey, grey, 255, 2)) << "and drawn";
    }
    requests = manager()->getRenderRequestCount();
    // This step reaches the full 1000 ms. The animation writes its last value but stays attached
    // for one more frame, which is why it must request that frame and why no end has been
    // reported.
    drawAfter(250);
    EXPECT_EQ(0.0f, drawn(slide)->getOpacity()) << "exactly TO at the end";
    EXPECT_EQ(requests + 1, manager()->getRenderRequestCount()) << "the end frame asks for the next one";
    EXPECT_EQ((std::vector<char>{'s'}), listener.events);

    drawAfter(16);
    EXPECT_FALSE(drawn(slide)->isAnimating());
    EXPECT_FALSE(manager()->isAnimating());
    EXPECT_EQ((std::vector<char>{'s', 'e'}), listener.events) << "the frame after the end reports it";
    EXPECT_EQ(requests + 1, manager()->getRenderRequestCount()) << "and asks for no more";
    // A further frame shows that the finished animation neither requests drawing again nor
    // disturbs the final value.
    drawAfter(16);
    EXPECT_EQ(requests + 1, manager()->getRenderRequestCount());
    EXPECT_EQ(0.0f, drawn(slide)->getOpacity());
}

TEST_F(OneSlideFrame, OneBatchAnimatesInOneSetWithTheLongestDurationAndOneStartAndEnd) {
    slide->setOpacity(0.0f);
    slide->setScale(VXVector3(2, 2, 1));
    slide->setPosition(VXPoint(40, 40));
    // Durations of 300, 800 and 500 ms in one batch give a set of 800 ms, and each child is
    // stretched to that length.
    slide->setImplicitAnimation(VXPropertyAnimation::OPACITY, VXAnimation::INTERPOLATOR_LINEAR, 300, 1, 0, 0);
    slide->setImplicitAnimation(VXPropertyAnimation::SCALE, VXAnimation::INTERPOLATOR_LINEAR, 800, 1, 0, 0);
    slide->setImplicitAnimation(VXPropertyAnimation::POSITION, VXAnimation::INTERPOLATOR_LINEAR, 500, 1, 0, 0);
    commitAndDraw();

    ASSERT_TRUE(drawn(slide)->isAnimating());
    VXAnimation* running = drawn(slide)->getAnimation();
    ASSERT_EQ(ANI_CLASS_SET, running->getClassType());
    EXPECT_EQ(3u, static_cast<VXAnimationSet*>(running)->getAnimationCount());
    EXPECT_EQ(800u, running->mDuration);
    // The model must let go of the set once it is running, so that the next change starts a new
    // one.
    EXPECT_EQ(nullptr, slide->getImplicitSet()) << "handed over";

    drawAfter(400);
    EXPECT_NEAR(0.5f, drawn(slide)->getOpacity(), 1e-5f) << "every child plays the set's 800 ms";
    EXPECT_NEAR(1.5f, drawn(slide)->getScale().x, 1e-5f);
    // At 400 of 800 ms each value is halfway. The position is the slide's centre, so it moves from
    // 16 to 40 and passes 16 + 24 / 2 = 28.
    EXPECT_NEAR(28.0f, drawn(slide)->getPosition().x, 1e-4f);
    drawAfter(400);
    EXPECT_EQ(0.0f, drawn(slide)->getOpacity());
    EXPECT_EQ(2.0f, drawn(slide)->getScale().x);
    EXPECT_EQ(40.0f, drawn(slide)->getPosition().x);
    // The end is reported one frame after the last values are written, once for the whole set and
    // not once per property.
    drawAfter(16);
    EXPECT_EQ((std::vector<char>{'s', 'e'}), listener.events);

    // The listener went with that set: the next batch's set has none.
    slide->setOpacity(1.0f);
    slide->setImplicitAnimation(VXPropertyAnimation::OPACITY, VXAnimation::INTERPOLATOR_LINEAR, 300, 1, 0, 0);
    commitAndDraw();
    ASSERT_TRUE(drawn(slide)->isAnimating());
    EXPECT_EQ(nullptr, drawn(slide)->getAnimation()->getListener());
    EXPECT_EQ(0u, drawn(slide)->getAnimation()->getID()) << "nor its id";
}

TEST_F(OneSlideFrame, ExplicitAnimationIsClonedAttachedNextFrameAndCopiesTheBatchsImplicitChanges) {
    VXBasicAnimation* fade = makeFade(1.0f, 0.2f, 400);
    // The listener is set before the clone is made, so the clone carries it and reports to it,
    // though the original never starts.
    fade->setListener(&listener);
    slide->setExplicitAnimation(fade);
    slide->setScale(VXVector3(3, 3, 1));
    // The 800 ms asked for here are not played: an explicit animation in the same batch turns
    // implicit changes into plain copies.
    slide->setImplicitAnimation(VXPropertyAnimation::SCALE, VXAnimation::INTERPOLATOR_LINEAR, 800, 1, 0, 0);
    ASSERT_NE(nullptr, slide->getExplicitClone());
    EXPECT_NE(fade, slide->getExplicitClone());
    EXPECT_FALSE(drawn(slide)->isAnimating()) << "held until its message is applied";

    commitAndDraw();
    ASSERT_TRUE(drawn(slide)->isAnimating());
    EXPECT_EQ(ANI_CLASS_BASIC, drawn(slide)->getAnimation()->getClassType()) << "only the clone is attached";
    EXPECT_NE(fade, drawn(slide)->getAnimation());
    EXPECT_EQ(3.0f, drawn(slide)->getScale().x) << "the scale was copied, not animated";
    // Clone, pending mark and implicit set are all cleared in this frame, so the next batch starts
    // with nothing left over.
    EXPECT_EQ(nullptr, slide->getExplicitClone());
    EXPECT_FALSE(slide->isExplicitPending());
    EXPECT_EQ(nullptr, slide->getImplicitSet());

    drawAfter(400);
    EXPECT_NEAR(0.2f, drawn(slide)->getOpacity(), 1e-6f);
    drawAfter(16);
    EXPECT_EQ((std::vector<char>{'s', 'e'}), listener.events);
    EXPECT_FALSE(drawn(slide)->isAnimating());
    EXPECT_EQ(VXAnimation::ANIMATION_NOT_STARTED, fade->getStatus()) << "the caller's animation never ran";
    // The original still belongs to the test, whatever happened to its clone.
    delete fade;
}

TEST_F(FrameTest, DirectStartOnTheGLThreadAttachesAtOnceAndFromAnotherThreadWithTheNextFrame) {
    VXSlide* root = makeRoot(kScreen);
    VXSlide* here = makeSlide(root, VXRect(0, 0, 16, 16));
    VXSlide* there = makeSlide(root, VXRect(16, 0, 16, 16));
    commitAndDraw();
    RecordingListener listenerHere, listenerThere;
    VXBasicAnimation* local = makeFade(1.0f, 0.0f, 200);
    local->setListener(&listenerHere);
    VXBasicAnimation* remote = makeFade(1.0f, 0.5f, 200);
    remote->setListener(&listenerThere);

    // The test's own thread is the GL thread, so this start needs neither a commit nor a frame.
    here->startAnimation(local);
    EXPECT_EQ(local, drawn(here)->getAnimation()) << "the GL thread hands over at once";
    std::thread application([&] { there->startAnimation(remote); });
    application.join();
    EXPECT_FALSE(drawn(there)->isAnimating()) << "queued for the GL thread";
    EXPECT_EQ(1u, manager()->getQueuedStartCount());

    VorlexaTest::LogCapture log;
    // Starting the same animation twice would give it two owners. The refused call leaves it
    // untouched, and it still runs from the queue below.
    std::thread again([&] { there->startAnimation(remote); });
    again.join();
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "VXSlide::startAnimation : addAnimation failed!"))
        << "an animation already waiting is refused";
    here->startAnimation(local);
    // The capture is the same one, so the count includes the refusal above.
    EXPECT_EQ(2u, log.count(ANDROID_LOG_ERROR, "VXSlide::startAnimation : addAnimation failed!"))
        << "so is one with a target";
    here->startAnimation(nullptr);
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "VXSlide::startAnimation : animation is NULL !!!"));

    // This frame takes the queued start and gives both animations their first update, so they end
    // together 200 ms later.
    drawAfter(16);
    EXPECT_EQ(remote, drawn(there)->getAnimation());
    EXPECT_EQ(0u, manager()->getQueuedStartCount());
    drawAfter(200);
    EXPECT_NEAR(0.5f, drawn(there)->getOpacity(), 1e-6f);
    EXPECT_EQ(0.0f, drawn(here)->getOpacity());
    drawAfter(16);
    EXPECT_EQ((std::vector<char>{'s', 'e'}), listenerHere.events);
    EXPECT_EQ((std::vector<char>{'s', 'e'}), listenerThere.events);
    EXPECT_FALSE(manager()->isAnimating()) << "both ended and were deleted by the manager";
    destroyNow(here);
    destroyNow(there);
    destroyNow(root);
}

// Each case deletes one slide and draws on: nothing dangles (the sanitizer
// build reports any use after free or leak).
TEST_F(FrameTest, DeletingSlidesInEveryStateLeavesNothingBehind) {
    VXSlide* root = makeRoot(kScreen);
    VXSlide* idle = makeSlide(root, VXRect(0, 0, 8, 8));
    VXSlide* animating = makeSlide(root, VXRect(8, 0, 8, 8));
    VXSlide* holding = makeSlide(root, VXRect(16, 0, 8, 8));
    VXSlide* queued = makeSlide(root, VXRect(24, 0, 8, 8));
    VXSlide* orphan = makeSlide(animating, VXRect(1, 1, 2, 2));
    commitAndDraw();

    destroyNow(idle);
    drawAfter(16);
    // The root had four direct children, since orphan hangs under animating; removing idle leaves
    // three.
    EXPECT_EQ(3u, childCount(drawn(root)));

    RecordingListener listener;
    animating->setImplicitAnimationListenerInfo(&listener, 1);
    animating->setOpacity(0.0f);
    animating->setImplicitAnimation(VXPropertyAnimation::OPACITY, 0, 1000, 1, 0, 0);
    commitAndDraw();
    // Stops 100 ms into a fade of 1000 ms, so the slide is deleted while its animation is plainly
    // still running.
    drawAfter(100);
    VXAnimation* running = drawn(animating)->getAnimation();
    ASSERT_NE(nullptr, running);
    VXSlide::destroySlide(animating);
    // Commit, clock and frame are split up so that the checks below see the state after exactly
    // one frame.
    commit();
    advance(16);
    manager()->drawFrame(true);
    EXPECT_TRUE(manager()->getAnimations().empty()) << "retired in the next frame";
    EXPECT_EQ(nullptr, drawn(orphan)->getParent()) << "the child lives on without a parent";
    EXPECT_EQ(nullptr, orphan->getParent());
    // Further frames give a leftover pointer to the deleted slide or its animation the chance to
    // show up.
    drawAfter(16);
    drawAfter(16);
    EXPECT_FALSE(manager()->isAnimating());

    // An explicit clone whose message is applied in the batch that deletes the slide.
    VXBasicAnimation* fade = makeFade(1.0f, 0.0f, 100);
    holding->setExplicitAnimation(fade);
    // Both messages travel in one batch, the clone's before the deletion, so the clone is attached
    // to a slide that goes away in the same pass.
    VXSlide::destroySlide(holding);
    commit();
    drawAfter(16);
    delete fade;

    // An animation started on another thread, not yet taken by a frame.
    std::thread application([&] { queued->startAnimation(makeFade(1.0f, 0.0f, 100)); });
    // The start has to be in the queue before the slide is destroyed, or the test would not reach
    // the case it is meant for.
    application.join();
    VXSlide::destroySlide(queued);
    commit();
    drawAfter(16);
    EXPECT_EQ(0u, manager()->getQueuedStartCount()) << "its queued start went with it";
    // All four direct children are gone by now, and the orphan did not move up to the root.
    EXPECT_EQ(0u, childCount(drawn(root)));

    // The root: the manager and the renderer let it go in the same step.
    destroyNow(root);
    EXPECT_EQ(nullptr, manager()->getRootSlide());
    EXPECT_EQ(nullptr, manager()->getBeamedRoot());
    EXPECT_EQ(nullptr, VXRenderer::getScene()->getRoot());
    drawAfter(16);
    // Drawing and resizing must both cope with having no root, in either order.
    manager()->resize(width(), height(), 0);
    drawAfter(16);
    // Without a parent, the orphan outlives the root and has to be destroyed by itself.
    destroyNow(orphan);
}

TEST_F(FrameTest, ANullRootFromAnotherThreadLeavesTheRendererWithTheNextFrame) {
    VXSlide* root = makeRoot(kScreen);
    commitAndDraw();
    ASSERT_EQ(drawn(root)->getProjectionSlide(), VXRenderer::getScene()->getRoot());
    std::thread application([] { VXRenderPartManager::getInstance()->setRootSlide(nullptr); });
    application.join();
    // The manager's own pointer is cleared at once; the renderer's copy belongs to the GL thread
    // and follows in the next frame.
    EXPECT_EQ(nullptr, manager()->getRootSlide());
    drawAfter(16);
    EXPECT_EQ(nullptr, VXRenderer::getScene()->getRoot());
    // A root set again reaches the renderer with the next resize.
    manager()->setRootSlide(root);
    // A frame is not enough to hand over a new root, unlike a cleared one: that takes the resize
    // below.
    drawAfter(16);
    EXPECT_EQ(nullptr, VXRenderer::getScene()->getRoot());
    manager()->resize(width(), height(), 0);
    EXPECT_EQ(drawn(root)->getProjectionSlide(), VXRenderer::getScene()->getRoot());
    // A resize before the next frame clears it just as well.
    std::thread again([] { VXRenderPartManager::getInstance()->setRootSlide(nullptr); });
    again.join();
    // No frame is drawn between the clearing and this resize, so the resize must carry out the
    // waiting change itself.
    manager()->resize(width(), height(), 0);
    EXPECT_EQ(nullptr, VXRenderer::getScene()->getRoot());
    destroyNow(root);
}

TEST_F(FrameTest, FrameRateIsSampledOverFiveFramesAndRestartsAfterAGap) {
    VXSlide* root = makeRoot(kScreen);
    manager()->showFPSEnable(true);
    manager()->logFPSEnable(true);
    VorlexaTest::LogCapture log;
    commitAndDraw();  // the first frame only starts the clock
    // A sample needs five intervals. After four the rate is still 0; the fifth gives 5 * 1000 / 80
    // = 62.5.
    for (int i = 0; i < 4; ++i) drawAfter(16);
    EXPECT_EQ(0.0f, manager()->getFPS());
    drawAfter(16);
    EXPECT_EQ(62.5f, manager()->getFPS());
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "FPS(Sampling count:5): 62.500000 FPS"));
    EXPECT_EQ(1, manager()->getFPSHistoryCount());

    // A gap over a second restarts: four 20 ms frames after it are not enough.
    for (int i = 0; i < 3; ++i) drawAfter(16);
    // The three intervals before the gap are dropped with it. Had they been kept, the second 20 ms
    // frame would have completed a sample.
    drawAfter(1001);
    for (int i = 0; i < 4; ++i) drawAfter(20);
    EXPECT_EQ(62.5f, manager()->getFPS());
    drawAfter(20);
    // The sample holds just the five 20 ms intervals after the gap: 5 * 1000 / 100 = 50.
    EXPECT_EQ(50.0f, manager()->getFPS());
    // Exactly one second is still a frame.
    for (int i = 0; i < 4; ++i) drawAfter(1000);
    drawAfter(1000);
    // The limit itself is allowed: five intervals of 1000 ms are 5 frames in 5 seconds, a rate of
    // 1.
    EXPECT_EQ(1.0f, manager()->getFPS());

    // Five frames in the same millisecond give no rate at all.
    for (int i = 0; i < 5; ++i) drawAfter(0);
    // The elapsed time is 0, which can't be divided by, so the previous rate stays.
    EXPECT_EQ(1.0f, manager()->getFPS());
    EXPECT_EQ(0u, manager()->getFrameDelta());

    // Midnight is an ordinary step of the day's clock.
    setNow(VXTime::MILLIS_PER_DAY - 40);
    drawAfter(0);
    // Starting 40 ms before midnight, the second 25 ms step crosses it. Five steps make 125 ms and
    // a rate of 40; a clock taken as running backwards would spoil both the rate and the delta.
    for (int i = 0; i < 5; ++i) drawAfter(25);
    EXPECT_EQ(40.0f, manager()->getFPS());
    EXPECT_EQ(25u, manager()->getFrameDelta());

    // The history keeps the last ten rates.
    for (int i = 0; i < 60; ++i) drawAfter(16);
    // Sixty frames yield twelve rates, more than the history holds, so the count stops at its
    // size.
    EXPECT_EQ(VXRenderPartManager::kFPSHistorySize, manager()->getFPSHistoryCount());
    EXPECT_EQ(62.5f, manager()->getFPSMax());
    destroyNow(root);
}

TEST_F(FrameTest, FrameRateExtremesStayBelow90AndAreForgottenEvery501OverlayFrames) {
    VXSlide* root = makeRoot(kScreen);
    manager()->showFPSEnable(true);
    commitAndDraw();
    int overlayFrames = 0;
    auto frame = [&overlayFrames](int64_t ms) {
        drawAfter(ms);
        // Counts a frame once the history has a value, so the frame that completes the first
        // sample is already the first overlay frame.
        if (manager()->getFPSHistoryCount() > 0) ++overlayFrames;
    };
    for (int i = 0; i < 10; ++i) frame(10);
    // Ten frames of 10 ms make two samples, both with a rate of 100.
    ASSERT_EQ(2, manager()->getFPSHistoryCount());
    EXPECT_EQ(100.0f, manager()->getFPSHistory(1));
    EXPECT_EQ(0.0f, manager()->getFPSMax()) << "a rate of 90 or more is never the maximum";
    // The minimum starts at 60, and 100 does not lower it.
    EXPECT_EQ(60.0f, manager()->getFPSMin());
    while (overlayFrames < 500) frame(20);
    // The 20 ms frames give a rate of 50, which is above the starting maximum of 0 and below the
    // starting minimum of 60.
    EXPECT_EQ(50.0f, manager()->getFPSMax());
    EXPECT_EQ(50.0f, manager()->getFPSMin());
    frame(20);
    EXPECT_EQ(0.0f, manager()->getFPSMax()) << "the 501st overlay frame starts them afresh";
    EXPECT_EQ(60.0f, manager()->getFPSMin());
    frame(20);
    // The frame after the restart completes no new sample, so 50 comes from a rate that was
    // already there.
    EXPECT_EQ(50.0f, manager()->getFPSMax());
    destroyNow(root);
}

TEST_F(FrameTest, WithoutARootAFrameAppliesMessagesButLeavesClockAndAnimationsAlone) {
    VXSlide* slide = makeSlide(nullptr, VXRect(0, 0, 8, 8));
    slide->setOpacity(0.0f);
    slide->setImplicitAnimation(VXPropertyAnimation::OPACITY, 0, 100, 1, 0, 0);
    commitAndDraw();
    EXPECT_TRUE(drawn(slide)->isAnimating()) << "started by the frame";
    // The frame applied the message, so the slide has its animation, but the manager takes waiting
    // animations in just when it has a root.
    EXPECT_EQ(1u, manager()->getPendingAdditions().size()) << "but never admitted";
    EXPECT_EQ(0u, manager()->getFrameTime());
    drawAfter(500);
    // 500 ms is five times the fade's duration, so a running clock would have finished it.
    EXPECT_EQ(1.0f, drawn(slide)->getOpacity()) << "frozen until a root is set";
    // Deletion needs no root: the animation leaves the waiting list and the removals are worked
    // off.
    destroyNow(slide);
    EXPECT_FALSE(manager()->isAnimating()) << "what asked for removal is retired all the same";
    EXPECT_TRUE(manager()->getPendingRemovals().empty());
    EXPECT_EQ(0u, manager()->getFrameTime());
}

TEST_F(OneSlideFrame, PauseForceEndsAnimationsKeepsMessagesAndResumeWithResizeDrawsTheTreeAgain) {
    slide->setOpacity(0.0f);
    // Ten seconds is far longer than the frames below, so the end reported later can only come
    // from the forced end.
    slide->setImplicitAnimation(VXPropertyAnimation::OPACITY, 0, 10000, 1, 0, 0);
    commitAndDraw();
    drawAfter(16);
    ASSERT_TRUE(drawn(slide)->isAnimating());

    VorlexaTest::LogCapture log;
    slide->setHidden(true);
    // Committed but not drawn, so this change is still waiting in the queue when the pause begins.
    commit();
    manager()->pause();
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "pause"));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR,
                            "VXRendarPartManager::forceEndAllAnimation() : 1 animations were ended by force."));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "pause end"));
    EXPECT_EQ(nullptr, VXRenderer::getScene());
    EXPECT_FALSE(drawn(slide)->getHidden()) << "committed, not yet applied";
    // The opposite value goes into a second message. The slide ends up visible just when the two
    // are applied in the order they were committed.
    slide->setHidden(false);
    commit();

    // Frames while paused: the forced end writes TO and reports the end.
    for (int i = 0; i < 4; ++i) drawAfter(16);
    EXPECT_EQ(0.0f, drawn(slide)->getOpacity());
    EXPECT_FALSE(drawn(slide)->getHidden()) << "both queued messages were applied, in order";
    // The slide has opacity 0 here as well, but this pixel also needs a frame that was cleared
    // without a scene.
    EXPECT_TRUE(pixelNear(16, 16, 0, 0, 0, 255)) << "no scene while paused";
    drawAfter(16);
    EXPECT_EQ((std::vector<char>{'s', 'e'}), listener.events);
    EXPECT_FALSE(manager()->isAnimating());

    // A change animated while paused waits for the first frame after resume.
    slide->setOpacity(1.0f);
    slide->setImplicitAnimation(VXPropertyAnimation::OPACITY, 0, 100, 1, 0, 0);
    commitAndDraw();
    EXPECT_FALSE(drawn(slide)->isAnimating());
    // The set stays with the model during the pause, so the change is neither started nor lost.
    EXPECT_NE(nullptr, slide->getImplicitSet());
    drawAfter(16);
    EXPECT_NE(nullptr, slide->getImplicitSet()) << "kept, not dropped";

    manager()->resume();
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "resume end"));
    // The resize follows the resume because it is the step that gives the root to the new scene.
    manager()->resize(width(), height(), 0);
    ASSERT_NE(nullptr, VXRenderer::getScene());
    EXPECT_EQ(drawn(root)->getProjectionSlide(), VXRenderer::getScene()->getRoot());
    // Drawn with false, so the start comes from the set that was kept and not from a newly applied
    // message.
    manager()->drawFrame(false);
    EXPECT_TRUE(drawn(slide)->isAnimating()) << "started by the first frame after resume";
    EXPECT_EQ(nullptr, slide->getImplicitSet());
    // The frame above was the first update, so 100 ms later the fade is complete.
    drawAfter(100);
    EXPECT_EQ(1.0f, drawn(slide)->getOpacity());
    EXPECT_TRUE(pixelNear(16, 16, 255, 255, 255, 255)) << "the same tree drawn again";
    expectPixelNear(48, 48, 0, 0, 0, 255);
}

TEST_F(FrameTest, PauseWithNothingRunningLogsNoForcedEnds) {
    VorlexaTest::LogCapture log;
    manager()->pause();
    manager()->resume();
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "pause end"));
    EXPECT_FALSE(log.contains(ANDROID_LOG_ERROR, "ended by force"));
    EXPECT_TRUE(VXRenderer::isRestoreRequested());
}

namespace {

// A frame tall enough for the frame-rate overlay's rows.
class FrameRateOverlayTest : public VorlexaTest::FrameTest {
protected:
    // The rows checked below reach down to 84 and the scan goes out to x = 100, which the 64 by 64
    // frame would not hold.
    FrameRateOverlayTest() : FrameTest(160, 120) {}

    // Pixels of the band y0 .. y1 (from the top) at x below 100 that are lit in that channel mix.
    int litPixels(int y0, int y1, bool red) {
        const VorlexaTest::RgbaImage frame = context().readPixels();
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < 100; ++x) {
                const VorlexaTest::Rgba p = frame.at(x, y);
                // Each mix needs one channel bright and the other dark, so white, grey and yellow
                // pixels count for neither colour.
                if (red ? (p.r > 128 && p.g < 128) : (p.g > 128 && p.r < 128)) ++count;
            }
        }
        return count;
    }
};

}  // namespace

TEST_F(FrameRateOverlayTest, OneSampleDrawsTheMaximumAndMinimumRowsOnly) {
    // A black root over the whole frame keeps the background out of the pixel counts.
    VXSlide* root = makeSlide(nullptr, VXRect(0, 0, 160, 120), VXColor(0, 0, 0, 1));
    manager()->setRootSlide(root);
    manager()->resize(width(), height(), 0);
    manager()->showFPSEnable(true);
    commitAndDraw();
    // The first frame started the clock, so these five complete exactly one sample.
    for (int i = 0; i < 5; ++i) drawAfter(16);
    ASSERT_EQ(1, manager()->getFPSHistoryCount());
    EXPECT_EQ(0, litPixels(10, 30, false)) << "no history row with one value";
    EXPECT_EQ(0, litPixels(30, 45, false)) << "the mean 0 / 0 draws no digits";
    EXPECT_GT(litPixels(50, 64, true), 0) << "the maximum row";
    EXPECT_GT(litPixels(70, 84, true), 0) << "the minimum row";
    // The picture is written just when a check has failed, to show what was drawn.
    if (HasFailure()) writeFrame();
    destroyNow(root);
}

TEST_F(FrameTest, CaptureOnAndOffFollowTheModelFlag) {
    VXSlide* root = makeRoot(kScreen);
    VXSlide* child = makeSlide(root, VXRect(4, 4, 20, 20));
    commitAndDraw();
    // The capture changes on the model and reaches the drawn slide through a commit, so the render
    // target is not there at once.
    child->setCapture(true);
    commitAndDraw();
    drawAfter(16);  // the queued capture is drawn in the next update
    EXPECT_TRUE(drawn(child)->getProjectionSlide()->isRenderTarget());
    child->setCapture(false);
    // Switching off needs no second frame, since nothing has to be drawn into the target first.
    commitAndDraw();
    EXPECT_FALSE(drawn(child)->getProjectionSlide()->isRenderTarget());
    destroyNow(child);
    destroyNow(root);
}
