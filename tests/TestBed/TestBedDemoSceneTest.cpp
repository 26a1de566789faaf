// The demo scene end to end: made by the frame manager's first resize with the
// demo switch on, drawn on a real GL context and logged every frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <android/log.h>

#include "Animation/VXBasicAnimation.h"
#include "BaseType/VXImage.h"
#include "Render/VXRenderScene.h"
#include "Render/VXRenderer.h"
#include "Render/VXTexture.h"
#include "Slide/VXFrameTestSupport.h"
#include "Slide/VXSlideForInitProperty.h"
#include "Slide/VXSlideTextureContainer.h"
#include "TestBed/TestBedDelegator.h"
#include "TestBed/TestBedForAnimation.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::FrameTest;
using VorlexaTest::LogCapture;

namespace {

// Eight characters long, the length treeLines compares; change both together.
const char* const kTreeLine = "level : ";

// Builds the text a slide is expected to log, so whole lines can be compared. Level 1, index 0 at
// (210, -40) sized 400 by 400 gives "level : 1, nodeidx : 0,
// frame:(210.000000,-40.000000,400.000000,400.000000)".
std::string treeLine(int level, int index, float x, float y, float width, float height) {
    char text[160];
    std::snprintf(text, sizeof text, "level : %d, nodeidx : %d, frame:(%f,%f,%f,%f)", level, index,
                  static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                  static_cast<double>(height));
    return text;
}

// The whole scene of a 720 x 1280 surface as one dump logs it, depth first.
std::vector<std::string> sceneDump() {
    // Sixteen lines. Frames are relative to the parent: the cyan slide at (40, 40) inside the red
    // one at (210, -40) lies at (250, 0) on the surface. The index counts among siblings, so grey
    // is 3 and its only child starts again at 0.
    return {
        treeLine(0, 0, 0, 0, 720, 1280),   // root
        treeLine(1, 0, 210, -40, 400, 400),  // red, over the top edge
        treeLine(2, 0, 40, 40, 100, 100),  // the clipping cyan slide
        treeLine(3, 0, 10, 10, 60, 60),    treeLine(4, 0, 10, 10, 40, 40),
        treeLine(5, 0, 10, 10, 20, 20),    treeLine(6, 0, 10, 10, 10, 10),
        treeLine(1, 1, 10, 250, 100, 100),  // green
        treeLine(1, 2, 10, 380, 100, 100),  // blue
        treeLine(1, 3, 10, 510, 100, 100),  // grey, joined to the drawn tree only, with its chain
        treeLine(2, 0, 10, 10, 80, 80),    treeLine(3, 0, 10, 10, 60, 60),
        treeLine(4, 0, 10, 10, 40, 40),    treeLine(5, 0, 10, 10, 20, 20),
        treeLine(6, 0, 10, 10, 10, 10),    treeLine(7, 0, 5, 5, 5, 5),
    };
}

// Picks the tree lines out of everything captured, in the order logged, so that other messages
// such as the resize line do not disturb a comparison with sceneDump().
std::vector<std::string> treeLines(const LogCapture& log) {
    std::vector<std::string> texts;
    for (const VorlexaTest::LogLine& line : log.lines()) {
        if (line.priority == ANDROID_LOG_INFO && line.text.compare(0, 8, kTreeLine) == 0) texts.push_back(line.text);
    }
    return texts;
}

// Joins whole dumps end to end: three frames of the scene make 48 lines. Comparing against this
// catches a missing or doubled frame as well as a wrong line.
std::vector<std::string> repeated(const std::vector<std::string>& block, int times) {
    std::vector<std::string> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), block.begin(), block.end());
    return all;
}

// The index is not checked. The demo root has red, green and blue at 0, 1 and 2; grey is not
// reachable this way.
VXSlide* modelChild(const VXSlide* slide, size_t index) {
    return static_cast<VXSlide*>((*slide->getSubSlides())[index]);
}

// Goes from the model slide through its beamed slide to the render node, the object the renderer's
// scene holds as its root.
VXProjectionSlide* nodeOf(const VXSlide* slide) { return slide->getBeamedSlide()->getProjectionSlide(); }

// A surface initialised with the demo flag: the fixture's first resize builds the scene.
class DemoScene : public FrameTest {
protected:
    // The frames in sceneDump() and the pixel positions in the tests are worked out for this size.
    DemoScene() : FrameTest(720, 1280) {}

    void SetUp() override {
        // As the surface init does: the demo scenes installed, the switch on.
        installTestBed();
        manager()->testBedEnable(true);
        // Comes last because the resize in it builds the scene, and the switch has to be on by
        // then.
        FrameTest::SetUp();
    }

    static TestBedDelegator* scene() { return manager()->getTestBed(); }
    static VXSlide* demoRoot() { return scene()->getRootSlide(); }

    // A Java-side root: frames draw only while one is set, and then draw the demo.
    void setJavaRoot() {
        javaRoot = makeSlide(nullptr, VXRect(0, 0, 64, 64), VXColor(0, 0, 0, 1));
        manager()->setRootSlide(javaRoot);
    }
    // A test that never called setJavaRoot() has nothing to destroy. The slide goes before the
    // base fixture is torn down.
    void TearDown() override {
        if (javaRoot != nullptr) destroyNow(javaRoot);
        FrameTest::TearDown();
    }

    // A member, not a local of each test, so that it already captures while SetUp() builds the
    // scene. Tests that look at later frames clear it first.
    LogCapture log;
    VXSlide* javaRoot = nullptr;
};

}  // namespace

// Checks the state straight after SetUp(), before any frame is drawn, so the one dump found here
// comes from building the scene.
TEST_F(DemoScene, FirstResizeBuildsTheSceneAndHandsItsRootToTheRendererAndLogsItOnce) {
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "native base resize w:720, h:1280"));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "TestBedDelegator::TestBedDelegator()"));
    EXPECT_EQ(sceneDump(), treeLines(log)) << "the dump at the end of building";
    ASSERT_NE(nullptr, scene());
    EXPECT_EQ(720, scene()->getWidth());
    EXPECT_EQ(1280, scene()->getHeight());
    EXPECT_EQ(demoRoot()->getBeamedSlide(), manager()->getBeamedRoot());
    ASSERT_NE(nullptr, VXRenderer::getScene());
    EXPECT_EQ(nodeOf(demoRoot()), VXRenderer::getScene()->getRoot());
    EXPECT_EQ(nullptr, manager()->getRootSlide()) << "the demo sets no root slide of its own";

    // The model tree holds the slides made with a parent; the grey chain joined the drawn tree only.
    ASSERT_EQ(3u, demoRoot()->getSubSlides()->size());
    // One more than the model tree's three: grey hangs under the root here and nowhere in the
    // model tree.
    EXPECT_EQ(4u, demoRoot()->getBeamedSlide()->getSubSlides()->size());
    VXSlide* grey = scene()->getWorkSlide();
    ASSERT_NE(nullptr, grey);
    EXPECT_EQ(VXRect(10, 510, 100, 100), grey->getRegion()) << "the last slide worked on";
    EXPECT_EQ(nullptr, grey->getParent());
    EXPECT_TRUE(grey->getSubSlides()->empty());
    // The render tree follows the drawn tree down to the chain's last link.
    EXPECT_EQ(1u, nodeOf(grey)->getDepthLevel());
    // Starts at grey on level 1 and goes down one only child at a time. Six steps, for depths 2 to
    // 7, end on the 5 by 5 slide.
    const VXBaseSlide* link = grey->getBeamedSlide();
    for (int depth = 2; depth <= 7; ++depth) {
        ASSERT_EQ(1u, link->getSubSlides()->size()) << depth;
        link = link->getSubSlides()->front();
    }
    // The child list is typed as base slides; the entries of a drawn tree are beamed slides, which
    // the cast relies on.
    EXPECT_EQ(7u, static_cast<const VXBeamedSlide*>(link)->getProjectionSlide()->getDepthLevel());
    EXPECT_FALSE(manager()->isAnimating()) << "the scene starts nothing";
}

TEST_F(DemoScene, FramesDrawAndLogNothingUntilARootSlideIsSetThenTheDemoEveryFrame) {
    // Drops the dump logged during building, which would otherwise count as one from a frame.
    log.clear();
    commitAndDraw();
    drawAfter(16);
    EXPECT_TRUE(treeLines(log).empty());
    EXPECT_EQ(0u, manager()->getFrameTime()) << "a frame without a root never reads the clock";

    setJavaRoot();
    EXPECT_EQ(nodeOf(demoRoot()), VXRenderer::getScene()->getRoot()) << "no resize needed: the demo is shown";
    // Read after the root is set, so that only requests made by the frames below could change it.
    const uint64_t requests = manager()->getRenderRequestCount();
    log.clear();
    const int frames = 3;
    commitAndDraw();
    // Starts at 1 because commitAndDraw() has already drawn the first of the three frames.
    for (int i = 1; i < frames; ++i) drawAfter(16);
    EXPECT_EQ(repeated(sceneDump(), frames), treeLines(log)) << "one whole dump per frame";
    EXPECT_EQ(requests, manager()->getRenderRequestCount()) << "nothing moves, so no frame is asked for";
    // The red slide covers x 210 to 610 and y -40 to 360, so this point is well inside it.
    expectPixelNear(400, 100, 255, 0, 0, 255);

    manager()->setRootSlide(nullptr);
    log.clear();
    drawAfter(16);
    EXPECT_TRUE(treeLines(log).empty()) << "and nothing again without a root";
    // Put back so that the fixture is torn down with the root set, as after the other tests that
    // use one.
    manager()->setRootSlide(javaRoot);
}

TEST_F(DemoScene, SlidesAppearWhereTheSceneBuildsThem) {
    setJavaRoot();
    commitAndDraw();
    struct Row {
        const char* proves;
        int x, y;
        int r, g, b;
    };
    // Each point is picked where only the slide named, or nothing, should be on top. Magenta
    // starts at (250 + 10, 0 + 10) = (260, 10) and green at (270, 20), so (265, 15) shows magenta.
    // In the grey chain the last link starts at (65, 565), which leaves (62, 562) to its parent,
    // whose corner is (60, 560).
    const Row rows[] = {
        {"the red slide reaches the top edge", 400, 0, 255, 0, 0},
        {"and ends 360 pixels down", 400, 359, 255, 0, 0},
        {"the cleared frame below it: the root draws no patch", 400, 361, 0, 0, 0},
        {"nor at the bottom right corner", 715, 1275, 0, 0, 0},
        {"the clipping slide sits 40 pixels into the red one", 255, 5, 0, 255, 255},
        {"its chain: magenta", 265, 15, 255, 0, 255},
        {"green", 275, 25, 0, 255, 0},
        {"yellow", 285, 35, 255, 255, 0},
        {"cyan", 295, 45, 0, 255, 255},
        {"green slide at y 250", 60, 300, 0, 255, 0},
        {"nothing between green and blue", 60, 365, 0, 0, 0},
        {"blue slide at y 380", 60, 430, 0, 0, 255},
        {"grey slide at y 510", 15, 515, 128, 128, 128},
        {"its drawn-only chain: pink", 25, 525, 255, 0, 128},
        {"lime", 35, 535, 128, 255, 0},
        {"a blue channel of 5 saturates", 45, 545, 128, 0, 255},
        {"rose", 55, 555, 255, 77, 179},
        {"a blue channel of 1.7 saturates", 62, 562, 26, 77, 255},
        {"the 5-pixel last link", 67, 567, 0, 255, 179},
        {"nothing right of the chains", 150, 560, 0, 0, 0},
    };
    for (const Row& row : rows) {
        // The tolerance of 2 leaves room for rounding where a colour channel falls between two
        // byte values.
        EXPECT_TRUE(pixelNear(row.x, row.y, row.r, row.g, row.b, 255, 2)) << row.proves;
    }
    // The first child of the first child is the cyan slide, 100 by 100, on level 2 of the dump.
    EXPECT_TRUE(modelChild(modelChild(demoRoot(), 0), 0)->getBeamedSlide()->getClipSubSlide())
        << "the clip message was applied by the first frame after the swap";
}

TEST_F(DemoScene, LaterResizesStoreTheSizeOnlyAndShowTheDemoRootAgain) {
    TestBedDelegator* first = scene();
    setJavaRoot();
    // Setting a Java root moves the manager's beamed root away from the demo, although the
    // renderer goes on showing the demo. The resize below has to bring it back.
    EXPECT_EQ(javaRoot->getBeamedSlide(), manager()->getBeamedRoot());
    log.clear();
    // Width and height swapped and a third argument that differs from the initial -1, so each
    // stored value can be told from the one before.
    manager()->resize(1280, 720, 3);
    EXPECT_EQ(first, scene()) << "made once";
    EXPECT_EQ(0u, log.count(ANDROID_LOG_ERROR, "TestBedDelegator::TestBedDelegator()"));
    EXPECT_TRUE(treeLines(log).empty()) << "a resize neither rebuilds nor logs the tree";
    EXPECT_EQ(1280, scene()->getWidth());
    EXPECT_EQ(720, scene()->getHeight());
    EXPECT_EQ(3, scene()->getResizeArgument());
    EXPECT_EQ(VXRect(0, 0, 720, 1280), demoRoot()->getBeamedSlide()->getRegion()) << "the root keeps its first size";
    EXPECT_EQ(demoRoot()->getBeamedSlide(), manager()->getBeamedRoot());
    EXPECT_EQ(nodeOf(demoRoot()), VXRenderer::getScene()->getRoot());
    // Returns to the size the fixture was made with.
    manager()->resize(720, 1280, 0);
}

// The render scene is gone after the pause while the demo's slides live on, so the same tree must
// be shown and logged once a resize follows the resume.
TEST_F(DemoScene, PauseTakesTheSceneAwayAndTheResizeAfterResumeShowsTheDemoAgain) {
    setJavaRoot();
    commitAndDraw();
    manager()->pause();
    EXPECT_EQ(nullptr, VXRenderer::getScene());
    manager()->resume();
    manager()->resize(720, 1280, 0);
    ASSERT_NE(nullptr, VXRenderer::getScene());
    EXPECT_EQ(nodeOf(demoRoot()), VXRenderer::getScene()->getRoot());
    // Cleared after the resize, so the single dump compared below belongs to the one frame drawn
    // next.
    log.clear();
    drawAfter(16);
    EXPECT_EQ(sceneDump(), treeLines(log));
    expectPixelNear(400, 0, 255, 0, 0, 255);
    expectPixelNear(60, 430, 0, 0, 255, 255);
}

// The scene passes the manager as an animation listener; its reports change nothing.
TEST_F(DemoScene, AnimationOnADemoSlideReportingToTheManagerRunsAndEndsOnTheClock) {
    setJavaRoot();
    commitAndDraw();
    VXSlide* red = modelChild(demoRoot(), 0);
    VXBasicAnimation* fade = VXBasicAnimation::create(VXPropertyAnimation::OPACITY);
    // Fades from 1 to 0 in 400 ms, which makes the expected opacity easy to follow: 200 ms in, it
    // is 1 - 200/400 = 0.5.
    fade->mFrom = 1.0f;
    fade->mTo = 0.0f;
    fade->mDuration = 400;
    fade->setListener(manager());
    red->startAnimation(fade);
    ASSERT_TRUE(red->isAnimating());

    log.clear();
    // This frame starts the animation's clock: its 16 ms do not count towards the 400, or the next
    // check would see less than 0.5.
    drawAfter(16);
    EXPECT_EQ(1.0f, red->getBeamedSlide()->getOpacity()) << "the first update writes FROM";
    drawAfter(200);
    EXPECT_NEAR(0.5f, red->getBeamedSlide()->getOpacity(), 1e-5f);
    // Half of 255 is 127.5, hence 128 within the tolerance.
    EXPECT_TRUE(pixelNear(400, 200, 128, 0, 0, 255, 2)) << "half-opaque red over the cleared frame";
    // 200 + 200 ms reaches the full duration. The value is final now, but the animation is still
    // listed until another frame has run.
    drawAfter(200);
    EXPECT_EQ(0.0f, red->getBeamedSlide()->getOpacity()) << "exactly TO at the end";
    EXPECT_TRUE(pixelNear(400, 200, 0, 0, 0, 255, 2));
    // The point lies on the cyan slide, whose own opacity was never touched.
    EXPECT_TRUE(pixelNear(255, 5, 0, 0, 0, 255, 2)) << "its sub-slides fade with it";
    EXPECT_TRUE(manager()->isAnimating()) << "retired by the next frame";
    // Taken before the retiring frame, so neither that frame nor the one after it may ask for
    // another.
    const uint64_t requests = manager()->getRenderRequestCount();
    drawAfter(16);
    EXPECT_FALSE(red->isAnimating());
    EXPECT_FALSE(manager()->isAnimating());
    drawAfter(16);
    EXPECT_EQ(requests, manager()->getRenderRequestCount()) << "no more frames asked for";
    // Five frames since the log was cleared: 16, 200, 200, 16 and 16 ms. The dump holds frames and
    // not opacity, so all five are alike.
    EXPECT_EQ(repeated(sceneDump(), 5), treeLines(log)) << "the tree is logged through the animation";
}

// Test images registered before the first resize: the scene asks for numbers 1 and 2.
class DemoSceneWithTestImages : public DemoScene {
protected:
    // Three images are registered so that numbers 1 and 2 exist, counting from 0.
    void SetUp() override {
        for (VXImage*& image : images) {
            image = new VXImage();
            image->setWidth(2);
            image->setHeight(2);
            // Two pixels of four bytes each; two such rows fill the 16 bytes of the pixel array.
            image->setStride(8);
            image->setFormat(VX_IMAGE_FORMAT_RGBA8888);
            image->setPixels(pixels);
            manager()->addTestImage(image);
        }
        // The images must be registered by now, since this call leads to the resize that builds
        // the scene and looks them up.
        DemoScene::SetUp();
    }

    // Null stands for a slide without a texture, which is what the root and the red slide are
    // expected to give.
    static VXImage* imageOf(const VXSlide* slide) {
        const VXTexture* texture = nodeOf(slide)->getTextureContainer()->getTexture();
        return texture != nullptr ? texture->getImage() : nullptr;
    }

    // Owned by the manager from addTestImage on; the pixels outlive them.
    VXImage* images[3] = {};
    unsigned char pixels[16] = {};
};

TEST_F(DemoSceneWithTestImages, GreenAndBlueSlidesShowTestImagesOneAndTwo) {
    // Child 1 is green and child 2 is blue, so here the child index and the image number agree.
    EXPECT_EQ(images[1], imageOf(modelChild(demoRoot(), 1)));
    EXPECT_EQ(images[2], imageOf(modelChild(demoRoot(), 2)));
    EXPECT_EQ(nullptr, imageOf(modelChild(demoRoot(), 0)));
    EXPECT_EQ(nullptr, imageOf(demoRoot()));
}

// Scenes made directly, on a surface without the demo switch.
class DemoSceneFactory : public FrameTest {};

// An unknown type must give null and not some default scene. The size differs from the demo's
// usual one to show that the root takes what it is given.
TEST_F(DemoSceneFactory, OnlyTypeZeroMakesTheAnimationScene) {
    struct Row {
        const char* proves;
        int type;
        bool made;
    };
    const Row rows[] = {
        {"type 0 is the animation scene", 0, true},
        {"type 1 is none", 1, false},
        {"type 2 is none", 2, false},
        {"a negative type is none", -1, false},
    };
    for (const Row& row : rows) {
        TestBedDelegator* bed = createTestBed(row.type, 300, 200);
        EXPECT_EQ(row.made, bed != nullptr) << row.proves;
        // Nothing was made, so there is nothing to look at or delete.
        if (bed == nullptr) continue;
        EXPECT_NE(nullptr, dynamic_cast<TestBedForAnimation*>(bed)) << row.proves;
        ASSERT_NE(nullptr, bed->getRootSlide());
        EXPECT_EQ(VXRect(0, 0, 300, 200), bed->getRootSlide()->getRegion()) << "the size given";
        // Holds -1 until a resize stores its third argument; creating a scene is not a resize.
        EXPECT_EQ(-1, bed->getResizeArgument());
        // The clip message names a scene slide: it is applied before the scene goes.
        commitAndDraw();
        delete bed;
    }
    EXPECT_EQ(nullptr, manager()->getTestBed()) << "the manager made none";
}

// Every slide of the scene goes with it, the ones joined to the drawn tree only
// too, and none stays listed by the frame manager (the sanitizer build reports leaks).
TEST_F(DemoSceneFactory, DeletingASceneDeletesEverySlideItMadeAndLeavesNoListPointingAtThem) {
    TestBedForAnimation* bed = new TestBedForAnimation(720, 1280);
    commit();
    // Without a root the frame applies the clip message but keeps its changed slide listed.
    manager()->drawFrame(true);
    // Without a slide listed at this point, the empty lists checked after the deletion would prove
    // nothing.
    ASSERT_FALSE(manager()->getUpdatedSlides().empty());
    delete bed;
    EXPECT_TRUE(manager()->getUpdatedSlides().empty());
    EXPECT_TRUE(manager()->getMessageHandledSlides().empty());
    // An ordinary tree is then drawn through the same manager, to show that frames still work once
    // the scene is gone.
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    commitAndDraw();
    destroyNow(root);
}

TEST(TestBedDelegator, TraversalLogsEachNonNullChildWithItsIndexAmongThoseOneLevelDeeper) {
    // Has to exist before the bed, whose constructor logs the line counted below.
    LogCapture log;
    TestBedDelegator bed;
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "TestBedDelegator::TestBedDelegator()"));
    EXPECT_EQ(-1, bed.getResizeArgument());
    bed.traversalBeamedTree();
    bed.traversalSubSlide(nullptr, 0, 0);
    EXPECT_TRUE(treeLines(log).empty()) << "no root, no slide: nothing";

    // Plain slides on the stack, with no scene or frame manager involved: the traversal is tested
    // on its own.
    VXSlideForInitProperty parent, first, second, grandchild;
    parent.setRegion(VXRect(1, 2, 30, 40));
    first.setRegion(VXRect(5, 6, 7, 8));
    second.setRegion(VXRect(-1.5f, 0, 2, 3));
    grandchild.setRegion(VXRect(0, 0, 1, 1));
    // Written directly: the tree operations never list null.
    *parent.getSubSlides() = {nullptr, &first, nullptr, &second};
    *second.getSubSlides() = {&grandchild};
    // The starting level and index are logged as given, 2 and 9. The children are numbered without
    // the nulls, so first and second get 0 and 1 although they sit at positions 1 and 3, and the
    // grandchild comes out at level 4.
    bed.traversalSubSlide(&parent, 2, 9);
    const std::vector<std::string> expected = {
        treeLine(2, 9, 1, 2, 30, 40),
        treeLine(3, 0, 5, 6, 7, 8),
        treeLine(3, 1, -1.5f, 0, 2, 3),
        treeLine(4, 0, 0, 0, 1, 1),
    };
    EXPECT_EQ(expected, treeLines(log));
    // The slides are destroyed in reverse order, grandchild first. Emptying the lists by hand
    // leaves no pointer to one that is already gone.
    parent.getSubSlides()->clear();
    second.getSubSlides()->clear();

    // Works on a bed without a root as well: the three values are simply stored.
    bed.resize(10, 20, 30);
    EXPECT_EQ(10, bed.getWidth());
    EXPECT_EQ(20, bed.getHeight());
    EXPECT_EQ(30, bed.getResizeArgument());
}
