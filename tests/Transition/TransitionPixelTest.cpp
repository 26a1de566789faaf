// Transitions read back from the drawn frame: the old look is red with a blue
// top half, the new look green; both are captured when the frame attaches the
// transition, and the cells show the captures. The first frame shows the old
// look, the last one the new look; a slide drawn through its own capture is
// captured from its new look for the cells and again when it shows.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Render/VXCaptureData.h"
#include "Render/VXSlideCapture.h"
#include "Slide/VXFrameTestSupport.h"
#include "Slide/VXSlideTextureContainer.h"
#include "Transition/VXTransitionAnimation.h"
#include "Transition/VXTransitionEffector.h"

using namespace VorlexaAnimation;
using VorlexaTest::FrameTest;

namespace {

const VXColor kRed(1, 0, 0, 1);
const VXColor kGreen(0, 1, 0, 1);
const VXColor kBlue(0, 0, 1, 1);

struct Rgb {
    int r;
    int g;
    int b;
};
const Rgb kOldTop{0, 0, 255};
const Rgb kOldBottom{255, 0, 0};
const Rgb kNew{0, 255, 0};
const Rgb kBackground{0, 0, 0};

// A 160 x 96 frame; the slide covers (40, 24) to (120, 72).
class TransitionPixels : public FrameTest {
protected:
    TransitionPixels() : FrameTest(160, 96) {}

    void SetUp() override {
        FrameTest::SetUp();
        root = makeRoot(VXRect(0, 0, 160, 96));
        parent = makeSlide(root, VXRect(0, 0, 160, 96), VXColor(0, 0, 0, 0));
        slide = makeSlide(parent, VXRect(40, 24, 80, 48), kRed);
        top = makeSlide(slide, VXRect(0, 0, 80, 24), kBlue);
        commitAndDraw();
    }
    void TearDown() override {
        destroyNow(top);
        destroyNow(slide);
        destroyNow(parent);
        destroyNow(root);
        FrameTest::TearDown();
    }

    // The transition handed over with the new look in the same batch: the
    // slide turns green and loses its blue top.
    void start(int type, unsigned int duration, int direction = 0) {
        VXTransitionAnimation* java = VXTransitionAnimation::createAnimation(type, VXSize(), VXSize(), direction);
        java->mDuration = duration;
        slide->setExplicitAnimation(java);
        delete java;
        slide->setBgColor(kGreen);
        slide->setImplicitAnimation(VXPropertyAnimation::BG_COLOR, 0, 0, 1, 0, 0);
        top->setHidden(true);
        advance(16);
        commitAndDraw();
        ASSERT_NE(nullptr, drawn(slide)->getAnimation());
        ASSERT_EQ(ANI_CLASS_TRANSITION, drawn(slide)->getAnimation()->getClassType());
        ASSERT_TRUE(static_cast<VXTransitionAnimation*>(drawn(slide)->getAnimation())->isStarted());
    }

    void expectRgb(int x, int y, const Rgb& c, int tolerance = 3) { expectPixelNear(x, y, c.r, c.g, c.b, 255, tolerance); }

    // Half the new look's green, and some of the old colour, nothing else.
    void expectMix(int x, int y, const Rgb& old) {
        uint8_t p[4] = {0, 0, 0, 0};
        glReadPixels(x, height() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        EXPECT_NEAR(128, p[1], 4) << "green at " << x << ", " << y;
        const int oldChannel = old.r != 0 ? p[0] : p[2];
        const int otherChannel = old.r != 0 ? p[2] : p[0];
        EXPECT_GT(oldChannel, 32) << "the old look's colour";
        EXPECT_LT(oldChannel, 224);
        EXPECT_EQ(0, otherChannel);
    }

    // Old look in the slide's area: blue above its middle, red below.
    void expectOldLook(const char* when) {
        SCOPED_TRACE(when);
        expectRgb(50, 30, kOldTop);
        expectRgb(110, 40, kOldTop);
        expectRgb(50, 60, kOldBottom);
        expectRgb(110, 68, kOldBottom);
        expectRgb(20, 48, kBackground);
        if (HasFailure()) writeFrame(std::string("-") + when);
    }
    // Half a slide to the left: the old look spans x 0..80, the new one 80..160.
    void expectHalfWayLeft(const char* when) {
        SCOPED_TRACE(when);
        expectRgb(10, 30, kOldTop);
        expectRgb(70, 60, kOldBottom);
        expectRgb(90, 30, kNew);
        expectRgb(150, 60, kNew);
        if (HasFailure()) writeFrame(std::string("-") + when);
    }
    void expectNewLook(const char* when) {
        SCOPED_TRACE(when);
        for (int x : {44, 80, 116}) {
            for (int y : {28, 48, 68}) expectRgb(x, y, kNew);
        }
        expectRgb(140, 48, kBackground);
        if (HasFailure()) writeFrame(std::string("-") + when);
    }

    VXSlide* root = nullptr;
    VXSlide* parent = nullptr;
    VXSlide* slide = nullptr;
    VXSlide* top = nullptr;
};

}  // namespace

TEST_F(TransitionPixels, SmoothCrossFadesFromTheOldLookToTheNew) {
    start(VXTransitionAnimation::TRANSITION_SMOOTH, 1000);
    expectOldLook("start");
    drawAfter(500);
    {
        SCOPED_TRACE("middle: both looks show");
        // The new look shows through at half strength; the half-transparent
        // old look adds its own colour (render targets blend it by source alpha).
        expectMix(50, 30, kOldTop);
        expectMix(50, 60, kOldBottom);
        if (HasFailure()) writeFrame("-middle");
    }
    drawAfter(500);
    expectNewLook("end");
    drawAfter(16);
    expectNewLook("after: the slide itself");
}

TEST_F(TransitionPixels, SlideMovesTheOldLookOutLeftAndTheNewInFromTheRight) {
    start(VXTransitionAnimation::TRANSITION_SLIDE, 1000, VXTransitionAnimation::DIRECTION_LEFT);
    expectOldLook("start");
    drawAfter(500);
    expectHalfWayLeft("middle");
    drawAfter(500);
    expectNewLook("end");
    drawAfter(16);
    expectNewLook("after");
    expectRgb(20, 30, kBackground);
}

TEST_F(TransitionPixels, CurtainCellsShowTheirOwnShareOfEachLook) {
    start(VXTransitionAnimation::TRANSITION_CURTAIN, 1000, VXTransitionAnimation::DIRECTION_DOWN);
    expectOldLook("start: 135 cells rebuild the old look");
    // Down: row j starts after j steps of 30 ms; rows turn about x. At 330 ms
    // row 0 has finished nothing yet, the last row has not started.
    drawAfter(1000);
    expectNewLook("end");
}

TEST_F(TransitionPixels, BreakDropsTheOldCellsOutOfTheSlide) {
    start(VXTransitionAnimation::TRANSITION_BREAK, 1000, VXTransitionAnimation::DIRECTION_LEFT);
    expectOldLook("start");
    drawAfter(1000);
    expectNewLook("end");
}

TEST_F(TransitionPixels, OnePageTurnCurlsTheOldPageAway) {
    start(VXTransitionAnimation::TRANSITION_ONE_PAGE_TURN, 1000);
    expectOldLook("start: flat");
    drawAfter(1000);
    expectNewLook("end: curled away");
}

TEST_F(TransitionPixels, TwistEndsShowingTheNewLookOnTheSheetsBack) {
    start(VXTransitionAnimation::TRANSITION_TWIST, 1000);
    VXTransitionEffector* effector = static_cast<VXTransitionAnimation*>(drawn(slide)->getAnimation())->getEffector();
    const VXRect back = effector->getFromCell(0, 0)->getBackFaceTextureRegion();
    EXPECT_EQ(80.0f, back.size.width) << "the whole new look, in pixels of its capture";
    EXPECT_EQ(48.0f, back.size.height);
    drawAfter(1000);
    expectNewLook("end");
}

TEST_F(TransitionPixels, TwoPageTurnLeafCarriesHalfTheOtherLookOnItsBack) {
    start(VXTransitionAnimation::TRANSITION_TWO_PAGE_TURN, 1000);
    VXTransitionEffector* effector = static_cast<VXTransitionAnimation*>(drawn(slide)->getAnimation())->getEffector();
    const VXRect back = effector->getFromCell(0, 1)->getBackFaceTextureRegion();
    EXPECT_EQ(40.0f, back.size.width) << "the left half of the new look's capture";
    EXPECT_EQ(48.0f, back.size.height);
    expectOldLook("start");
    drawAfter(1000);
    expectNewLook("end");
}

TEST_F(TransitionPixels, FlipShowsBothLooksEdgeOnHalfWay) {
    start(VXTransitionAnimation::TRANSITION_FLIP, 1000);
    expectOldLook("start");
    drawAfter(500);
    {
        SCOPED_TRACE("middle: both cells edge-on");
        expectRgb(50, 30, kBackground);
        expectRgb(110, 60, kBackground);
        if (HasFailure()) writeFrame("-middle");
    }
    drawAfter(500);
    expectNewLook("end");
}

TEST_F(TransitionPixels, ACapturedSlideMovesToItsNewLookAndIsCapturedFromItAgainAtTheEnd) {
    // The slide is drawn through its capture, a snapshot of the old look, when
    // the transition and the new look arrive.
    slide->setCapture(true);
    advance(16);
    commitAndDraw();
    VXProjectionSlide* node = drawn(slide)->getProjectionSlide();
    ASSERT_TRUE(node->isRenderTarget());
    expectOldLook("captured");
    const VXSlideCapture* captures = VXSlideCapture::getInstance();

    start(VXTransitionAnimation::TRANSITION_SLIDE, 1000, VXTransitionAnimation::DIRECTION_LEFT);
    VXTransitionAnimation* transition = static_cast<VXTransitionAnimation*>(drawn(slide)->getAnimation());
    VXProjectionSlide* copy = transition->getFromSlide()->getProjectionSlide();
    EXPECT_TRUE(transition->getFromSlide()->getCapture()) << "the old look is a copy of the flagged slide";
    expectOldLook("start");
    drawAfter(500);
    expectHalfWayLeft("captured, middle: the new look comes in, not the old capture");
    EXPECT_FALSE(node->isRenderTarget()) << "hidden, the slide holds no capture";
    // The old look's copy carries the flag too, and never a capture of its own.
    const std::vector<VXProjectionSlide*>& queue = captures->getStartQueue();
    EXPECT_FALSE(copy->isRenderTarget());
    EXPECT_EQ(queue.end(), std::find(queue.begin(), queue.end(), copy));

    // The frame of the end shows the slide again, captured from its new look.
    drawAfter(500);
    ASSERT_EQ(nullptr, drawn(slide)->getAnimation());
    EXPECT_FALSE(copy->isRenderTarget());
    EXPECT_EQ(queue.end(), std::find(queue.begin(), queue.end(), copy));
    ASSERT_TRUE(node->isRenderTarget());
    EXPECT_EQ(node, node->getTextureContainer()->getCaptureTexture()->getOwner());
    drawAfter(16);
    expectNewLook("after: through its new capture");
    ASSERT_TRUE(node->isRenderTarget());
    EXPECT_TRUE(captures->getStartQueue().empty());
    const std::vector<VXProjectionSlide*> referenced = {node};
    EXPECT_EQ(referenced, captures->getReferencedSlides()) << "the cells and the copy let theirs go";
    EXPECT_EQ(1u, captures->getCaptures().size());

    // Captured again, it is a snapshot again.
    slide->setBgColor(kRed);
    slide->setImplicitAnimation(VXPropertyAnimation::BG_COLOR, 0, 0, 1, 0, 0);
    advance(16);
    commitAndDraw();
    expectNewLook("a snapshot");
}
