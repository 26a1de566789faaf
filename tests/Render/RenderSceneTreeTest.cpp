// Slide trees drawn by the render scene: z order, the bottom and top-most
// layers, hidden subtrees, nested stencil clips and the frame after a clip.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "DrawTestSupport.h"
#include "Render/VXRenderPatch.h"
#include "Render/VXRenderScene.h"
#include "Render/VXZPositionInfo.h"
#include "Slide/VXRenderPartManager.h"

using namespace VorlexaAnimation;
using namespace DrawTest;

namespace {


// Tests share a pattern: build slides, draw a frame, read pixels at points picked to fall in one
// overlap or outside it. The order helpers below recompute the order from world z and compare it
// with the one the scene kept, so they are of use only after a frame has been drawn.
class RenderSceneTreeTest : public DrawFixture {
protected:
    // Asked of the renderer at each call, so no test holds a scene pointer that a new scene would
    // leave dangling.
    static VXRenderScene* scene() { return VXRenderer::getScene(); }

    // A red clipping slide at x 100 ... 200, y 80 ... 160 with a blue child at x 110 ... 140, y 90 ... 120.
    VXBeamedSlide* redClipWithBlueChild() {
        VXBeamedSlide* clip = slide(nullptr, VXRect(100, 80, 100, 80), kRed);
        clip->setClipSubSlide(true);
        // A child's region is relative to its parent: 100 + 10 gives x 110 and 80 + 10 gives y 90
        // in the frame.
        slide(clip, VXRect(10, 10, 30, 30), kBlue);
        return clip;
    }

    // The order the children would be drawn in if they were sorted now.
    static std::vector<VXProjectionSlide*> sortedNow(const VXProjectionSlide* node) {
        std::vector<VXZPositionInfo> records;
        for (unsigned int i = 0; i < node->getSubCount(); ++i) {
            // Element 14 of the world matrix is the z translation. World z is read, not the
            // slide's own z, so a turned or moved parent counts too.
            records.push_back(VXZPositionInfo(node->getSub(i)->getOutfit()->mWorldMatrix.m[14], i));
        }
        // std::sort is not stable; equal z keeps index order only because the record carries the
        // index and drawsBefore falls back on it.
        std::sort(records.begin(), records.end(), VXZPositionInfo::drawsBefore);
        std::vector<VXProjectionSlide*> order;
        for (const VXZPositionInfo& record : records) order.push_back(node->getSub(record.index));
        return order;
    }

    // Every node drawn in the frame just ended holds the order a sort would give now.
    static void expectDrawOrdersAsSorted(const VXProjectionSlide* node) {
        // A hidden node is skipped with its whole subtree: the frame does not draw it, so its kept
        // order may rightly still be stale.
        if (node->isHidden() || node->getSubCount() == 0) return;
        // The assertion leaves only this call. The caller's loop goes on with the next sibling, so
        // one stale node does not hide the others.
        ASSERT_FALSE(node->isDrawOrderStale()) << "a drawn node still has to sort its children";
        EXPECT_EQ(sortedNow(node), node->getDrawOrder());
        for (unsigned int i = 0; i < node->getSubCount(); ++i) expectDrawOrdersAsSorted(node->getSub(i));
    }

    // Three slides of red, green and blue over one another at (150, 120), in that index order.
    std::vector<VXBeamedSlide*> threeOverOneAnother() {
        // All three cover x 140 ... 180, y 110 ... 140, which holds (150, 120). A braced list is
        // evaluated from left to right, so the slides are created, and indexed, as red, green,
        // blue.
        return {slide(nullptr, VXRect(100, 80, 80, 60), kRed), slide(nullptr, VXRect(120, 100, 80, 60), kGreen),
                slide(nullptr, VXRect(140, 110, 80, 60), kBlue)};
    }
};

const uint8_t kRedPixel[3] = {255, 0, 0};
const uint8_t kGreenPixel[3] = {0, 255, 0};
const uint8_t kBluePixel[3] = {0, 0, 255};
const uint8_t kWhitePixel[3] = {255, 255, 255};

}  // namespace

TEST(RenderSceneOrder, SortRecordsDrawFarToNearAndKeepIndexOrderAtEqualZ) {
    // With a plain greater-than, NaN would count as equal to every number while the numbers differ
    // among themselves. That is no strict weak order, and std::sort has undefined behaviour
    // without one, so NaN needs a fixed place.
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
        // Checked for the NaN records as well, where comparing z alone cannot tell a record from
        // itself.
        EXPECT_FALSE(VXZPositionInfo::drawsBefore(row.a, row.a)) << "irreflexive";
        // Both directions may not hold at once, whichever of the two the row expects to be first.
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
    // Red covers x 100 ... 180 and green x 140 ... 220, so x 160 lies in both, x 110 only in red
    // and x 210 only in green.
    VXBeamedSlide* first = slide(nullptr, VXRect(100, 100, 80, 40), kRed);
    VXBeamedSlide* second = slide(nullptr, VXRect(140, 100, 80, 40), kGreen);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        // Both z are set in every row, so nothing carries over from the row before. With -5 and 0,
        // green has the greater z, is drawn first, and red ends on top.
        first->setZPosition(row.firstZ);
        second->setZPosition(row.secondZ);
        drawFrame();
        expectPixelNear(160, 120, row.overlap[0], row.overlap[1], row.overlap[2], 255);
        expectPixelNear(110, 120, 255, 0, 0, 255);
        expectPixelNear(210, 120, 0, 255, 0, 255);
        keepFrameOnFailure(row.proves);
    }
}

TEST_F(RenderSceneTreeTest, BottomNodeIsDrawnUnderEverything) {
    slide(nullptr, VXRect(100, 100, 80, 40), kRed);
    VXBeamedSlide* bottom = slide(nullptr, VXRect(140, 100, 80, 40), kGreen);
    // At equal z the later green slide would cover the red one at x 160; the layer alone turns
    // that round.
    bottom->setZOrderType(VX_ZORDER_BOTTOM);
    drawFrame();
    // Later in index order, yet under.
    expectPixelNear(160, 120, 255, 0, 0, 255);
    expectPixelNear(210, 120, 0, 255, 0, 255);
    // Asserted, not merely expected, because the next line reads element 0.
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
    // This later sibling covers x 100 ... 200, y 80 ... 160, the whole top-most slide included.
    // Drawn in tree order, it would leave (160, 120) red.
    slide(nullptr, VXRect(100, 80, 100, 80), kRed);
    drawFrame();
    expectPixelNear(160, 120, 0, 0, 255, 255);
    // The green grandchild covers x 120 ... 130, y 90 ... 100, also under the later sibling, so
    // green here shows that the subtree was lifted as a whole.
    expectPixelNear(125, 95, 0, 255, 0, 255);
    expectPixelNear(190, 150, 255, 0, 0, 255);
    ASSERT_EQ(1u, scene()->getTopMostList().size());
    EXPECT_EQ(topMost->getProjectionSlide(), scene()->getTopMostList()[0]);
}

TEST_F(RenderSceneTreeTest, LayeredNodesInsideALayeredSubtreeAreDrawnInPlace) {
    VXBeamedSlide* topMost = slide(nullptr, VXRect(100, 80, 100, 80), kRed);
    topMost->setZOrderType(VX_ZORDER_TOPMOST);
    // In the frame this is x 120 ... 180, y 100 ... 140. A bottom layer taken from here to the
    // scene's list would put it under its red parent.
    VXBeamedSlide* inner = slide(topMost, VXRect(20, 20, 60, 40), kBlue);
    inner->setZOrderType(VX_ZORDER_BOTTOM);
    VXBeamedSlide* innerTop = slide(topMost, VXRect(70, 50, 10, 10), kGreen);
    innerTop->setZOrderType(VX_ZORDER_TOPMOST);
    drawFrame();
    // Listed is only the outer one; the inner ones are drawn with it, over it.
    EXPECT_EQ(1u, scene()->getTopMostList().size());
    EXPECT_TRUE(scene()->getBottomList().empty());
    expectPixelNear(130, 110, 0, 0, 255, 255);
    // (175, 135) lies in the blue slide and in the green one at x 170 ... 180, y 130 ... 140;
    // green wins as the later sibling.
    expectPixelNear(175, 135, 0, 255, 0, 255);
    expectPixelNear(105, 85, 255, 0, 0, 255);
}

TEST_F(RenderSceneTreeTest, RootIsDescendedWhateverItsLayer) {
    // The layer is set on the node where the walk starts. Treating it like any other layered node
    // would put the whole tree in the top-most list, which has to stay empty here.
    root()->setZOrderType(VX_ZORDER_TOPMOST);
    slide(nullptr, VXRect(100, 80, 100, 80), kRed);
    drawFrame();
    EXPECT_TRUE(scene()->getTopMostList().empty());
    expectPixelNear(150, 120, 255, 0, 0, 255);
}

TEST_F(RenderSceneTreeTest, HiddenNodeHidesItsLayeredDescendants) {
    VXBeamedSlide* hidden = slide(nullptr, VXRect(40, 40, 100, 100), kRed);
    hidden->setHidden(true);
    // The layered children cover x 50 ... 90 and x 100 ... 130 on both axes. They are not hidden
    // themselves; only their parent is.
    VXBeamedSlide* topMost = slide(hidden, VXRect(10, 10, 40, 40), kBlue);
    topMost->setZOrderType(VX_ZORDER_TOPMOST);
    VXBeamedSlide* bottom = slide(hidden, VXRect(60, 60, 30, 30), kGreen);
    bottom->setZOrderType(VX_ZORDER_BOTTOM);
    drawFrame();
    EXPECT_TRUE(scene()->getTopMostList().empty());
    EXPECT_TRUE(scene()->getBottomList().empty());
    expectPixelNear(70, 70, 0, 0, 0, 255);
    expectPixelNear(115, 115, 0, 0, 0, 255);
    // A point of the hidden slide alone, outside both children.
    expectPixelNear(45, 45, 0, 0, 0, 255);

    // Shown again, the subtree returns with its layers.
    hidden->setHidden(false);
    drawFrame();
    expectPixelNear(70, 70, 0, 0, 255, 255);
    // Red, not green: the bottom slide is drawn again, but under everything, and its own parent
    // covers it.
    expectPixelNear(115, 115, 255, 0, 0, 255);
}

TEST_F(RenderSceneTreeTest, NestedClipsShowAGrandchildOnlyInTheIntersection) {
    // Outer clip A: x 40 ... 200, y 40 ... 160. Inner clip B (in A): x 120 ... 280, y 100 ... 220.
    VXBeamedSlide* outer = slide(nullptr, VXRect(40, 40, 160, 120), kNone);
    outer->setClipSubSlide(true);
    VXBeamedSlide* inner = slide(outer, VXRect(80, 60, 160, 120), kNone);
    inner->setClipSubSlide(true);
    // From (-80, -100) to (620, 600) this slide covers the whole frame, so the clips are all that
    // can keep blue off a pixel. They leave x 120 ... 200, y 100 ... 160.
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
    // The level counts open clips; back at zero, each clip begun in the frame was also ended.
    EXPECT_EQ(0, scene()->getStencilLevel());
}

TEST_F(RenderSceneTreeTest, RoundedClipClipsToItsCorners) {
    VXBeamedSlide* clip = slide(nullptr, VXRect(100, 80, 100, 80), kNone);
    clip->setClipSubSlide(true);
    clip->setCornerRadius(30);
    // The child covers x 50 ... 250, y 30 ... 230, beyond every corner of the clip.
    slide(clip, VXRect(-50, -50, 200, 200), kBlue);
    drawFrame();
    expectPixelNear(150, 120, 0, 0, 255, 255);
    // The corner's circle has its centre at (130, 110). The point is 28 away on both axes, about
    // 39.6 in all, more than the radius of 30, so it is cut off.
    expectPixelNear(102, 82, 0, 0, 0, 255);
    expectPixelNear(197, 157, 0, 0, 0, 255);
}

TEST_F(RenderSceneTreeTest, FrameAfterALastDrawThatEndsAClipIsCleared) {
    // The clip is the root's last child, so its end is the frame's last draw.
    VXBeamedSlide* clip = redClipWithBlueChild();
    drawFrame();
    expectPixelNear(150, 120, 255, 0, 0, 255);
    expectPixelNear(125, 105, 0, 0, 255, 255);

    // With the clip hidden nothing is drawn, so black can only come from the clear. glClear obeys
    // the colour mask: one left closed by the previous frame's last draw would keep the old red
    // and blue.
    clip->setHidden(true);
    drawFrame();
    expectPixelNear(150, 120, 0, 0, 0, 255);
    expectPixelNear(125, 105, 0, 0, 0, 255);
}

TEST_F(RenderSceneTreeTest, RebuildReinitialisesDrawnPatchesOnceAndOnlyAfterARequest) {
    VXBeamedSlide* clip = redClipWithBlueChild();
    drawFrame();
    // The pointer is kept over all the frames below, so a rebuild has to work on the same patch
    // object, not on a new one.
    VXRenderPatch* patch = clip->getProjectionSlide()->getRenderPatch();
    ASSERT_NE(nullptr, patch);
    const unsigned int built = patch->getBuildGeneration();
    // Building the tree asked for a build; the first frame has used that request up.
    EXPECT_FALSE(scene()->isBuildRequested());

    drawFrame();
    EXPECT_EQ(built, patch->getBuildGeneration()) << "no request, no rebuild";

    VXRenderer::requestRender();
    // The request only sets a flag. The patch is rebuilt in the next frame, which clears the flag.
    EXPECT_TRUE(scene()->isBuildRequested());
    drawFrame();
    EXPECT_NE(built, patch->getBuildGeneration());
    EXPECT_FALSE(scene()->isBuildRequested());
}

TEST_F(RenderSceneTreeTest, RemovedLayeredChildOfTheRootLeavesTheLists) {
    VXBeamedSlide* topMost = slide(nullptr, VXRect(100, 80, 100, 80), kRed);
    topMost->setZOrderType(VX_ZORDER_TOPMOST);
    drawFrame();
    ASSERT_EQ(1u, scene()->getTopMostList().size());
    // The list holds plain pointers to projection slides, and deleting the slide does not wait for
    // a frame to take it out.
    delete topMost;
    // Without the request the next frame would draw the deleted node from its list.
    ASSERT_TRUE(scene()->isBuildRequested());
    drawFrame();
    EXPECT_TRUE(scene()->getTopMostList().empty());
    expectPixelNear(150, 120, 0, 0, 0, 255);
}

TEST_F(RenderSceneTreeTest, ChangedPropertyOfTheRootsChildReachesItsPatch) {
    VXBeamedSlide* red = slide(nullptr, VXRect(100, 80, 100, 80), kRed);
    drawFrame();
    expectPixelNear(150, 120, 255, 0, 0, 255);
    red->setBgColor(kGreen);
    drawFrame();
    expectPixelNear(150, 120, 0, 255, 0, 255);
    // The slide leaves (150, 120) and now covers (25, 25). It is still green there, so the new
    // region did not bring back the first colour.
    red->setRegion(VXRect(0, 0, 50, 50));
    drawFrame();
    expectPixelNear(150, 120, 0, 0, 0, 255);
    expectPixelNear(25, 25, 0, 255, 0, 255);
}

TEST_F(RenderSceneTreeTest, ChildListChangesAreDrawnInTheNewOrderAndKeptInLaterFrames) {
    std::vector<VXBeamedSlide*> rgb = threeOverOneAnother();
    VXBeamedSlide* red = rgb[0];
    VXBeamedSlide* green = rgb[1];
    VXBeamedSlide* blue = rgb[2];
    VXBeamedSlide* white = slide(nullptr, VXRect(145, 115, 10, 10), kWhite);
    // White starts outside the tree, held only by this pointer, until a row inserts it.
    root()->removeSubSlide(white);
    VXBeamedSlide* top = root();
    // The rows build on one another: each change starts from the tree the previous row left, so
    // their order matters.
    struct Row {
        const char* proves;
        std::function<void()> change;
        const uint8_t* top;
    } rows[] = {
        {"equal z: the last child on top", [] {}, kBluePixel},
        {"a removed child is drawn no more", [&] { top->removeSubSlide(blue); }, kGreenPixel},
        {"added again, it comes last and on top", [&] { top->addSubSlide(blue); }, kBluePixel},
        {"a child inserted first is drawn under the others", [&] { top->insertSubSlide(0, white); }, kBluePixel},
        {"the first child reinserted last is drawn on top",
         [&] {
             // The size is read after the removal. With white, green and blue left it is 3, and
             // inserting at 3 appends.
             top->removeSubSlide(red);
             top->insertSubSlide(static_cast<int>(top->getSubSlides()->size()), red);
         },
         kRedPixel},
        // In green's pixels over the same spot: drawn after green, before red.
        {"a child moved under another slide is drawn with it",
         [&] {
             // The region is now relative to green at (120, 100): 120 + 25 and 100 + 15 give (145,
             // 115), the same spot as before.
             white->setRegion(VXRect(25, 15, 10, 10));
             // White is still the root's child here and is not removed first; moving it is left to
             // addSubSlide.
             green->addSubSlide(white);
         },
         kRedPixel},
        {"and shows when the slides over it are gone",
         [&] {
             // Only green stays under the root, with white as its child.
             top->removeSubSlide(red);
             top->removeSubSlide(blue);
         },
         kWhitePixel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        row.change();
        // The frame that sorts, then frames that draw from the kept order.
        for (int frame = 0; frame < 3; ++frame) {
            drawFrame();
            expectPixelNear(150, 120, row.top[0], row.top[1], row.top[2], 255);
            expectDrawOrdersAsSorted(root()->getProjectionSlide());
        }
        keepFrameOnFailure(row.proves);
    }
    // Red and blue were taken out of the tree by the last row, so nothing under the root frees
    // them. White needs no call: it sits under green.
    VorlexaTest::deleteTree(red);
    VorlexaTest::deleteTree(blue);
}

TEST_F(RenderSceneTreeTest, ZChangesAreDrawnInTheNewOrderAndKeptInLaterFrames) {
    // A transparent parent whose two children cover the same spot around its pivot (160, 120).
    VXBeamedSlide* parent = slide(nullptr, VXRect(100, 60, 120, 120), kNone);
    // Both children cover x 130 ... 190, y 90 ... 150, centred on the pivot, so a turn of the
    // parent about y leaves them over the tested point.
    VXBeamedSlide* red = slide(parent, VXRect(30, 30, 60, 60), kRed);
    VXBeamedSlide* green = slide(parent, VXRect(30, 30, 60, 60), kGreen);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const VXProjectionSlide* node = parent->getProjectionSlide();
    struct Row {
        const char* proves;
        float redZ;
        float greenZ;
        bool turnParent;
        const uint8_t* top;
    } rows[] = {
        {"equal z: the later child on top", 0, 0, false, kGreenPixel},
        {"the first child nearer: on top", -5, 0, false, kRedPixel},
        {"the first child farther: under", 5, 0, false, kGreenPixel},
        // Neither child changes: their world z does, through the parent.
        {"the parent turned about y: the farther child comes near", 5, 0, true, kRedPixel},
        {"and turned back", 5, 0, false, kGreenPixel},
        // A NaN z leaves the slide undrawn: only its place in the order is pinned.
        {"a NaN z sorted nearest", nan, -100, false, kGreenPixel},
        {"a NaN z back to a number", 0, 5, false, kRedPixel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        red->setZPosition(row.redZ);
        green->setZPosition(row.greenZ);
        // The first quaternion is a half turn about y, which negates z about the pivot: red goes
        // from 5 to -5 while green stays at 0, so red is now the nearer one.
        parent->setRotation(row.turnParent ? VXVector4(0, 1, 0, 0) : VXVector4(0, 0, 0, 1));
        for (int frame = 0; frame < 3; ++frame) {
            drawFrame();
            expectPixelNear(160, 120, row.top[0], row.top[1], row.top[2], 255);
            expectDrawOrdersAsSorted(root()->getProjectionSlide());
        }
        if (std::isnan(row.redZ)) {
            // The last entry is drawn last, as the nearest. Red is behind no number, not even
            // green's -100.
            EXPECT_EQ(red->getProjectionSlide(), node->getDrawOrder().back());
        }
        keepFrameOnFailure(row.proves);
    }
}

// Many siblings with repeated, NaN and infinite z, changed at random: every
// frame draws each list as a sort by world z would, equal keys in index order.
TEST_F(RenderSceneTreeTest, KeptOrderIsTheSortedOrderAfterRandomChanges) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Repeated values make ties frequent, and -0.0f has to tie with 0 as well, so index order
    // decides many places.
    const float zs[] = {0, 0, 1, -1, 3, nan, -nan, inf, -inf, -0.0f, 2, 2};
    std::vector<VXBeamedSlide*> groups;
    std::vector<VXBeamedSlide*> leaves;
    for (int g = 0; g < 3; ++g) {
        groups.push_back(slide(nullptr, VXRect(20.0f + g * 90, 40, 80, 80), kNone));
        // Each leaf in a group has its own y, 0, 3, 6 and so on, which gives distinct world z once
        // the group is turned.
        for (int i = 0; i < 16; ++i) leaves.push_back(slide(groups.back(), VXRect(i * 4.0f, i * 3.0f, 20, 20), kGreen));
    }
    // A fixed seed gives the same changes in every run, so the step named in a failure can be
    // reached again.
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t bound) {
        // Unsigned arithmetic wraps at 32 bits by definition. The low bits of such a generator
        // repeat after short periods, hence the shift by 8 before the remainder. The bound must
        // not be zero.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (int step = 0; step < 60; ++step) {
        for (int change = 0; change < 4; ++change) {
            // Leaf and group are drawn from the sequence even where the chosen change uses only
            // one of them; moving these calls would alter every later step.
            VXBeamedSlide* leaf = leaves[next(static_cast<uint32_t>(leaves.size()))];
            VXBeamedSlide* group = groups[next(static_cast<uint32_t>(groups.size()))];
            switch (next(5)) {
                case 0:
                case 1:
                    leaf->setZPosition(zs[next(sizeof(zs) / sizeof(zs[0]))]);
                    break;
                case 2:
                    // The leaf may come from another group or be in this one already.
                    group->addSubSlide(leaf);
                    break;
                case 3: {
                    const int count = static_cast<int>(group->getSubSlides()->size());
                    // The index runs from 0 to count, both included, so appending is covered. The
                    // + 1 also keeps the bound above zero when the group has become empty.
                    group->insertSubSlide(static_cast<int>(next(static_cast<uint32_t>(count + 1))), leaf);
                    break;
                }
                default:
                    // A quarter turn about x and back: every leaf's world z moves with its y.
                    group->setRotation(next(2) == 0 ? VXVector4(0.7071068f, 0, 0, 0.7071068f) : VXVector4(0, 0, 0, 1));
                    break;
            }
        }
        drawFrame();
        SCOPED_TRACE(step);
        expectDrawOrdersAsSorted(root()->getProjectionSlide());
        // Later steps start from the same tree and would mostly repeat the first failure.
        if (HasFailure()) break;
    }
}

TEST_F(RenderSceneTreeTest, UnchangedFramesResolveSortAndRebuildNothing) {
    std::vector<VXBeamedSlide*> rgb = threeOverOneAnother();
    // Gives red a list of its own, which the row with two sorts below needs.
    slide(rgb[0], VXRect(5, 5, 10, 10), kWhite);
    drawFrame();
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    // The baselines are taken after the first frame, which has already resolved and sorted the new
    // tree.
    const uint64_t passes = manager->getResolvePass();
    const uint64_t sorts = scene()->getSortCount();
    for (int frame = 0; frame < 3; ++frame) {
        drawFrame();
        EXPECT_TRUE(manager->getUpdatedSlides().empty());
        EXPECT_FALSE(scene()->isBuildRequested());
    }
    EXPECT_EQ(passes, manager->getResolvePass()) << "an unchanged frame resolves nothing";
    EXPECT_EQ(sorts, scene()->getSortCount()) << "an unchanged frame sorts nothing";

    struct Row {
        const char* proves;
        // A plain function pointer: the lambdas capture nothing and get the slides as an argument.
        void (*change)(std::vector<VXBeamedSlide*>&);
        // Number of child lists sorted in the next frame, not of slides moved. Green's new z gives
        // 1, as green has no children. Moving green under blue gives 2: the root's list lost a
        // child and blue's gained one.
        uint64_t sorts;
    } rows[] = {
        {"a move within its plane sorts nothing", [](std::vector<VXBeamedSlide*>& s) { s[1]->setPosition(VXPoint(170, 140)); }, 0},
        {"a new colour sorts nothing", [](std::vector<VXBeamedSlide*>& s) { s[1]->setBgColor(kWhite); }, 0},
        {"a new z sorts its parent's children once", [](std::vector<VXBeamedSlide*>& s) { s[1]->setZPosition(3); }, 1},
        // Its own child's world z moves with it: the parent's list and its own.
        {"a parent's new z sorts both lists", [](std::vector<VXBeamedSlide*>& s) { s[0]->setZPosition(3); }, 2},
        {"a new child sorts its parent's children", [](std::vector<VXBeamedSlide*>& s) { s[2]->addSubSlide(s[1]); }, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        const uint64_t before = scene()->getSortCount();
        row.change(rgb);
        drawFrame();
        // An exact count, so a needless sort fails the row just as a missing one does. A list with
        // a single child counts too: red's z adds the root's sort to that of red's only child.
        EXPECT_EQ(before + row.sorts, scene()->getSortCount());
        drawFrame();
        EXPECT_EQ(before + row.sorts, scene()->getSortCount()) << "the next frame sorts nothing";
    }
}
