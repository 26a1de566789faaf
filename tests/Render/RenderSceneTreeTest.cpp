// Slide trees drawn by the render scene: z order, the bottom and top-most
// layers, hidden subtrees, nested stencil clips and the frame after a clip.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DrawTestSupport.h"
#include "Render/VXRenderPatch.h"
#include "Render/VXRenderScene.h"
#include "Render/VXZPositionInfo.h"

using namespace VorlexaAnimation;
using namespace DrawTest;

namespace {


class RenderSceneTreeTest : public DrawFixture {
protected:
    // The scene is asked from the renderer at each use, so no test keeps a pointer to it across
    // frames.
    static VXRenderScene* scene() { return VXRenderer::getScene(); }

    // A red clipping slide at x 100 ... 200, y 80 ... 160 with a blue child at x 110 ... 140, y 90 ... 120.
    VXBeamedSlide* redClipWithBlueChild() {
        // Child rectangles are relative to the parent: 100 + 10 and 80 + 10 give the child's
        // corner at (110, 90). The child lies wholly inside the clip, so it is drawn uncut.
        VXBeamedSlide* clip = slide(nullptr, VXRect(100, 80, 100, 80), kRed);
        clip->setClipSubSlide(true);
        slide(clip, VXRect(10, 10, 30, 30), kBlue);
        return clip;
    }
};

}  // namespace

// A sort needs a strict order, and a bare comparison of z breaks it for NaN, which compares false
// with any number and so would seem equal to all of them. The rule therefore puts NaN after the
// numbers, and the index settles ties, which keeps the drawing order stable.
TEST(RenderSceneOrder, SortRecordsDrawFarToNearAndKeepIndexOrderAtEqualZ) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* proves;
        VXZPositionInfo a;
        VXZPositionInfo b;
        bool aFirst;
    } rows[] = {
        {"greater z first", VXZPositionInfo(10, 1), VXZPositionInfo(0, 0), true},
        {"smaller z later", VXZPositionInfo(-5, 0), VXZPositionInfo(5, 1), false},
        {"equal z in index order", VXZPositionInfo(3, 0), VXZPositionInfo(3, 1), true},
        {"a NaN z is drawn after a number", VXZPositionInfo(nan, 0), VXZPositionInfo(-1000, 1), false},
        {"two NaN z keep index order", VXZPositionInfo(nan, 0), VXZPositionInfo(nan, 1), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        EXPECT_EQ(row.aFirst, VXZPositionInfo::drawsBefore(row.a, row.b));
        EXPECT_FALSE(VXZPositionInfo::drawsBefore(row.a, row.a)) << "irreflexive";
        // Both directions must not hold at once. Together with the check above, this guards
        // conditions std::sort relies on; breaking them is undefined behaviour, not merely a wrong
        // order.
        EXPECT_FALSE(VXZPositionInfo::drawsBefore(row.a, row.b) && VXZPositionInfo::drawsBefore(row.b, row.a));
    }
}

TEST_F(RenderSceneTreeTest, GreaterZIsDrawnUnderEqualZInIndexOrder) {
    struct Row {
        const char* proves;
        float firstZ;
        float secondZ;
        int overlap[3];
    } rows[] = {
        // The first child is red, the second green; they overlap in x 140 ... 180.
        {"equal z: the later index on top", 0, 0, {0, 255, 0}},
        {"the first child nearer: on top", -5, 0, {255, 0, 0}},
        {"the first child farther: under", 5, 0, {0, 255, 0}},
        {"the second child farther: under", 0, 5, {255, 0, 0}},
    };
    VXBeamedSlide* first = slide(nullptr, VXRect(100, 100, 80, 40), kRed);
    VXBeamedSlide* second = slide(nullptr, VXRect(140, 100, 80, 40), kGreen);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        // Both depths are set in each row, so no row depends on the one before it. The slides
        // themselves are made once, which keeps red at the lower index throughout.
        first->setZPosition(row.firstZ);
        second->setZPosition(row.secondZ);
        drawFrame();
        expectPixelNear(160, 120, row.overlap[0], row.overlap[1], row.overlap[2], 255);
        // These two points lie outside the overlap, at x 110 in red alone and x 210 in green
        // alone. They prove that both slides were drawn and that the overlap shows order, not a
        // missing slide.
        expectPixelNear(110, 120, 255, 0, 0, 255);
        expectPixelNear(210, 120, 0, 255, 0, 255);
        keepFrameOnFailure(row.proves);
    }
}

TEST_F(RenderSceneTreeTest, BottomNodeIsDrawnUnderEverything) {
    slide(nullptr, VXRect(100, 100, 80, 40), kRed);
    VXBeamedSlide* bottom = slide(nullptr, VXRect(140, 100, 80, 40), kGreen);
    bottom->setZOrderType(VX_ZORDER_BOTTOM);
    drawFrame();
    // Later in index order, yet under.
    expectPixelNear(160, 120, 255, 0, 0, 255);
    // Green still shows where red does not cover it, so the bottom slide was drawn first and not
    // left out.
    expectPixelNear(210, 120, 0, 255, 0, 255);
    ASSERT_EQ(1u, scene()->getBottomList().size());
    EXPECT_EQ(bottom->getProjectionSlide(), scene()->getBottomList()[0]);
}

TEST_F(RenderSceneTreeTest, TopMostGrandchildIsDrawnOverALaterSiblingOfItsParent) {
    VXBeamedSlide* parent = slide(nullptr, VXRect(40, 40, 100, 100), kRed);
    // In the parent's pixels: x 120 ... 180, y 90 ... 130 of the frame.
    VXBeamedSlide* topMost = slide(parent, VXRect(80, 50, 60, 40), kBlue);
    topMost->setZOrderType(VX_ZORDER_TOPMOST);
    // Its own child comes with it.
    slide(topMost, VXRect(0, 0, 10, 10), kGreen);
    // This later sibling covers x 100 ... 200, y 80 ... 160, the whole of the top-most slide.
    // Drawn in tree order, it would leave red at both points checked first.
    slide(nullptr, VXRect(100, 80, 100, 80), kRed);
    drawFrame();
    expectPixelNear(160, 120, 0, 0, 255, 255);
    // The point lies in the green child at x 120 ... 130, y 90 ... 100. The child is drawn along
    // with its parent and gets no list entry of its own, as the list size of 1 below confirms.
    expectPixelNear(125, 95, 0, 255, 0, 255);
    expectPixelNear(190, 150, 255, 0, 0, 255);
    ASSERT_EQ(1u, scene()->getTopMostList().size());
    EXPECT_EQ(topMost->getProjectionSlide(), scene()->getTopMostList()[0]);
}

TEST_F(RenderSceneTreeTest, LayeredNodesInsideALayeredSubtreeAreDrawnInPlace) {
    VXBeamedSlide* topMost = slide(nullptr, VXRect(100, 80, 100, 80), kRed);
    topMost->setZOrderType(VX_ZORDER_TOPMOST);
    VXBeamedSlide* inner = slide(topMost, VXRect(20, 20, 60, 40), kBlue);
    inner->setZOrderType(VX_ZORDER_BOTTOM);
    VXBeamedSlide* innerTop = slide(topMost, VXRect(70, 50, 10, 10), kGreen);
    innerTop->setZOrderType(VX_ZORDER_TOPMOST);
    drawFrame();
    // Listed is only the outer one; the inner ones are drawn with it, over it.
    EXPECT_EQ(1u, scene()->getTopMostList().size());
    // Blue at (130, 110) would be hidden under the red outer slide if the inner one were moved to
    // the bottom layer. Inside a listed subtree the layer type is ignored and the children follow
    // their usual order.
    EXPECT_TRUE(scene()->getBottomList().empty());
    expectPixelNear(130, 110, 0, 0, 255, 255);
    expectPixelNear(175, 135, 0, 255, 0, 255);
    expectPixelNear(105, 85, 255, 0, 0, 255);
}

// The root is where the walk starts, so its own layer must not move it into a list. Its children
// are still reached and drawn.
TEST_F(RenderSceneTreeTest, RootIsDescendedWhateverItsLayer) {
    root()->setZOrderType(VX_ZORDER_TOPMOST);
    slide(nullptr, VXRect(100, 80, 100, 80), kRed);
    drawFrame();
    EXPECT_TRUE(scene()->getTopMostList().empty());
    expectPixelNear(150, 120, 255, 0, 0, 255);
}

// The layer lists are filled while walking the tree, and the walk stops at a hidden node. Were the
// descendants listed anyway, they would be drawn although their parent is hidden.
TEST_F(RenderSceneTreeTest, HiddenNodeHidesItsLayeredDescendants) {
    VXBeamedSlide* hidden = slide(nullptr, VXRect(40, 40, 100, 100), kRed);
    hidden->setHidden(true);
    VXBeamedSlide* topMost = slide(hidden, VXRect(10, 10, 40, 40), kBlue);
    topMost->setZOrderType(VX_ZORDER_TOPMOST);
    VXBeamedSlide* bottom = slide(hidden, VXRect(60, 60, 30, 30), kGreen);
    bottom->setZOrderType(VX_ZORDER_BOTTOM);
    drawFrame();
    EXPECT_TRUE(scene()->getTopMostList().empty());
    EXPECT_TRUE(scene()->getBottomList().empty());
    expectPixelNear(70, 70, 0, 0, 0, 255);
    expectPixelNear(115, 115, 0, 0, 0, 255);
    expectPixelNear(45, 45, 0, 0, 0, 255);

    // Shown again, the subtree returns with its layers.
    hidden->setHidden(false);
    drawFrame();
    expectPixelNear(70, 70, 0, 0, 255, 255);
    // Green lies in the bottom layer at x 100 ... 130, so once the parent is visible its red
    // covers it; red is the right colour here.
    expectPixelNear(115, 115, 255, 0, 0, 255);
}

// The blue grandchild spans x -80 ... 620, y -100 ... 600 and so covers all four points of the
// first group. What is missing there was cut by the clips and not by the slide's own edges.
TEST_F(RenderSceneTreeTest, NestedClipsShowAGrandchildOnlyInTheIntersection) {
    // Outer clip A: x 40 ... 200, y 40 ... 160. Inner clip B (in A): x 120 ... 280, y 100 ... 220.
    VXBeamedSlide* outer = slide(nullptr, VXRect(40, 40, 160, 120), kNone);
    outer->setClipSubSlide(true);
    VXBeamedSlide* inner = slide(outer, VXRect(80, 60, 160, 120), kNone);
    inner->setClipSubSlide(true);
    slide(inner, VXRect(-200, -200, 700, 700), kBlue);
    // A later sibling of the inner clip, across A's right edge: x 40 ... 340, y 40 ... 60.
    slide(outer, VXRect(0, 0, 300, 20), kGreen);
    drawFrame();
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    expectPixelNear(160, 130, 0, 0, 255, 255);  // A and B
    expectPixelNear(60, 130, 0, 0, 0, 255);     // A only
    expectPixelNear(240, 190, 0, 0, 0, 255);    // B only
    expectPixelNear(10, 10, 0, 0, 0, 255);      // neither
    // After the inner clip has ended the outer one still holds.
    expectPixelNear(100, 50, 0, 255, 0, 255);
    expectPixelNear(260, 50, 0, 0, 0, 255);
    // Each clip that begins must also end. A level left above 0 would carry a clip into the next
    // frame.
    EXPECT_EQ(0, scene()->getStencilLevel());
}

TEST_F(RenderSceneTreeTest, RoundedClipClipsToItsCorners) {
    VXBeamedSlide* clip = slide(nullptr, VXRect(100, 80, 100, 80), kNone);
    clip->setClipSubSlide(true);
    clip->setCornerRadius(30);
    slide(clip, VXRect(-50, -50, 200, 200), kBlue);
    drawFrame();
    expectPixelNear(150, 120, 0, 0, 255, 255);
    // The corner arc has its centre at (130, 110). This point is 28 pixels away on each axis,
    // about 39.6 in all and beyond the radius of 30, so it is cut although it lies inside the
    // clip's rectangle.
    expectPixelNear(102, 82, 0, 0, 0, 255);
    expectPixelNear(197, 157, 0, 0, 0, 255);
}

TEST_F(RenderSceneTreeTest, FrameAfterALastDrawThatEndsAClipIsCleared) {
    // The clip is the root's last child, so its end is the frame's last draw.
    VXBeamedSlide* clip = redClipWithBlueChild();
    drawFrame();
    expectPixelNear(150, 120, 255, 0, 0, 255);
    expectPixelNear(125, 105, 0, 0, 255, 255);

    // With the clip hidden the second frame draws nothing, so its pixels show the clear alone.
    // glClear obeys the colour mask, and one left switched off by the end of the clip would let
    // the old red and blue remain.
    clip->setHidden(true);
    drawFrame();
    expectPixelNear(150, 120, 0, 0, 0, 255);
    expectPixelNear(125, 105, 0, 0, 0, 255);
}

TEST_F(RenderSceneTreeTest, RebuildReinitialisesDrawnPatchesOnceAndOnlyAfterARequest) {
    VXBeamedSlide* clip = redClipWithBlueChild();
    drawFrame();
    // The pointer is read again after the rebuild, so the test relies on a rebuild reinitialising
    // the patch and not replacing it.
    VXRenderPatch* patch = clip->getProjectionSlide()->getRenderPatch();
    ASSERT_NE(nullptr, patch);
    const unsigned int built = patch->getBuildGeneration();
    EXPECT_FALSE(scene()->isBuildRequested());

    drawFrame();
    EXPECT_EQ(built, patch->getBuildGeneration()) << "no request, no rebuild";

    VXRenderer::requestRender();
    EXPECT_TRUE(scene()->isBuildRequested());
    drawFrame();
    // Just a change of the generation is asked for, not a particular step, so the way it is
    // counted may change.
    EXPECT_NE(built, patch->getBuildGeneration());
    EXPECT_FALSE(scene()->isBuildRequested());
}

TEST_F(RenderSceneTreeTest, RemovedLayeredChildOfTheRootLeavesTheLists) {
    VXBeamedSlide* topMost = slide(nullptr, VXRect(100, 80, 100, 80), kRed);
    topMost->setZOrderType(VX_ZORDER_TOPMOST);
    drawFrame();
    ASSERT_EQ(1u, scene()->getTopMostList().size());
    // Deleting the slide has to raise a build request by itself. The assertion that follows stops
    // the test before a frame could reach the freed node through the old list.
    delete topMost;
    // Without the request the next frame would draw the deleted node from its list.
    ASSERT_TRUE(scene()->isBuildRequested());
    drawFrame();
    EXPECT_TRUE(scene()->getTopMostList().empty());
    expectPixelNear(150, 120, 0, 0, 0, 255);
}

// Neither setter is followed by an explicit requestRender, so the setters themselves must get the
// new value to the patch.
TEST_F(RenderSceneTreeTest, ChangedPropertyOfTheRootsChildReachesItsPatch) {
    VXBeamedSlide* red = slide(nullptr, VXRect(100, 80, 100, 80), kRed);
    drawFrame();
    expectPixelNear(150, 120, 255, 0, 0, 255);
    red->setBgColor(kGreen);
    drawFrame();
    expectPixelNear(150, 120, 0, 255, 0, 255);
    red->setRegion(VXRect(0, 0, 50, 50));
    drawFrame();
    expectPixelNear(150, 120, 0, 0, 0, 255);
    // The region moved to x 0 ... 50, y 0 ... 50. The old place must be empty and the new one
    // green, so a stale mesh fails at both points.
    expectPixelNear(25, 25, 0, 255, 0, 255);
}
