// The effector base: the grid each transition type cuts, where its cells
// stand in both trees, what they show of the captures, the per-type
// preparation, and the cell sets' timing.
#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "Slide/VXProjectionSlide.h"
#include "Transition/VXTransitionDelayTable.h"
#include "TransitionTestSupport.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using namespace TransitionTest;

namespace {

// The stagger an effector takes from its duration: the step and each cell's run.
struct StaggerRow {
    // Shown by SCOPED_TRACE when a check fails. The rows share the same assertion lines, so
    // without the name a failure would not tell which transition type it belongs to.
    const char* name;
    int type;
    int step;
    int cellDuration;
    // Rows that give four values run for 1000 milliseconds. The test of other durations passes a
    // fifth value to replace this default.
    unsigned int duration = 1000;
};

// Adds one table-driven check to the attaching fixture. It sits in the fixture and not in a free
// function because it calls attach(), and two tests feed it their own rows.
class TransitionGridTest : public AttachedTransition {
protected:
    // Attaches a new transition for every row, with direction 0 on a 400 x 300 slide, and reads
    // the stagger back from the effector. It has to return void, since ASSERT_NE leaves the
    // function by a plain return. A null effector therefore ends the remaining rows of this call.
    void expectStaggers(const std::vector<StaggerRow>& rows) {
        for (const StaggerRow& row : rows) {
            SCOPED_TRACE(row.name);
            VXTransitionEffector* effector = attach(row.type, 0, VXRect(0, 0, 400, 300), row.duration);
            ASSERT_NE(nullptr, effector);
            EXPECT_EQ(row.step, effector->getStepOffset());
            EXPECT_EQ(row.cellDuration, effector->getCellDuration());
        }
    }
};

// Finds a slide by pointer, not by content. An absent slide gives list.size(), one past the last
// valid index, so the result must not be used as a subscript unchecked.
size_t indexIn(const std::vector<VXBaseSlide*>& list, const VXBaseSlide* slide) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == slide) return i;
    }
    return list.size();
}

// Finds a render node by pointer among the parent's direct children; deeper nodes are not
// searched. An absent node gives -1, which callers must rule out before doing arithmetic on it,
// because -1 + 1 is the valid index 0.
int nodeIndexIn(const VXProjectionSlide* parent, const VXProjectionSlide* node) {
    for (unsigned int i = 0; i < parent->getSubCount(); ++i) {
        if (parent->getSub(i) == node) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

TEST_F(TransitionGridTest, EveryTypeCutsItsGridAndPortraitExchangesItExceptSideWindowAndTwoPageTurn) {
    struct Row {
        const char* name;
        int type;
        VXRect region;
        int columns;
        int rows;
    };
    // The region's proportions choose the layout. 400 x 300 and the square 300 x 300 give 15
    // columns by 9 rows, while 300 x 400 gives 9 by 15. 100 x 101 shows that one unit of extra
    // height is enough to count as portrait. Types with a 1 x 1 grid look the same either way, and
    // the side window and two-page turn stay at 2 x 1.
    const Row rows[] = {
        {"flip, one cell", VXTransitionAnimation::TRANSITION_FLIP, VXRect(0, 0, 400, 300), 1, 1},
        {"tumble, one cell", VXTransitionAnimation::TRANSITION_TUMBLE, VXRect(0, 0, 300, 400), 1, 1},
        {"curtain landscape", VXTransitionAnimation::TRANSITION_CURTAIN, VXRect(0, 0, 400, 300), 15, 9},
        {"curtain portrait exchanges", VXTransitionAnimation::TRANSITION_CURTAIN, VXRect(0, 0, 300, 400), 9, 15},
        {"square counts as landscape", VXTransitionAnimation::TRANSITION_SNAIL, VXRect(0, 0, 300, 300), 15, 9},
        {"side window landscape", VXTransitionAnimation::TRANSITION_SIDE_WINDOW, VXRect(0, 0, 400, 300), 2, 1},
        {"side window portrait keeps", VXTransitionAnimation::TRANSITION_SIDE_WINDOW, VXRect(0, 0, 300, 400), 2, 1},
        {"two-page turn portrait keeps", VXTransitionAnimation::TRANSITION_TWO_PAGE_TURN, VXRect(0, 0, 300, 400), 2,
         1},
        {"blind portrait exchanges", VXTransitionAnimation::TRANSITION_BLIND, VXRect(0, 0, 300, 400), 9, 15},
        {"tornado portrait exchanges", VXTransitionAnimation::TRANSITION_TORNADO, VXRect(0, 0, 100, 101), 9, 15},
        {"twist, one cell", VXTransitionAnimation::TRANSITION_TWIST, VXRect(0, 0, 300, 400), 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VXTransitionEffector* effector = attach(row.type, 0, row.region);
        ASSERT_NE(nullptr, effector);
        EXPECT_TRUE(mTransition->isStarted());
        // Columns and rows are compared separately because the child count below can't tell a
        // swapped grid: 15 x 9 and 9 x 15 both make 135 cells, so 2 + 2 * 135 = 272 children. A
        // one-cell grid gives 4.
        EXPECT_EQ(row.columns, effector->getColumnCount());
        EXPECT_EQ(row.rows, effector->getRowCount());
        // Every cell pair stands under the parent, next to the slide and its old-look copy.
        EXPECT_EQ(2u + 2u * static_cast<size_t>(row.columns * row.rows), mParent->getSubSlides()->size());
        // Indices start at 0, so the row count itself is the first row outside the grid. With 9
        // rows, row 8 is the last and row 9 must give null; the next check does the same for
        // columns.
        EXPECT_EQ(nullptr, effector->getFromCell(row.rows, 0));
        EXPECT_EQ(nullptr, effector->getToCell(0, row.columns));
    }
}

TEST_F(TransitionGridTest, CellsCoverTheSlideWithTheirShareOfTheCapture) {
    // The slide is placed away from the origin so that a cell position that forgot the slide's
    // offset would show. With 15 x 9 cells over 300 x 200, a cell measures 300 / 15 = 20 by 200 /
    // 9 = 22.2222.
    VXTransitionEffector* effector =
        attach(VXTransitionAnimation::TRANSITION_SNAIL, 0, VXRect(40, 60, 300, 200));
    ASSERT_NE(nullptr, effector);
    struct Row {
        const char* name;
        int row;
        int column;
        VXRect region;
        // The part of the capture the cell shows, as fractions of the whole capture and not in
        // slide units. It does not depend on where the slide stands.
        VXRect share;
    };
    // Row 2, column 3 stands at 40 + 3 * 20 = 100 and 60 + 2 * 22.2222 = 104.444, and its share
    // begins at 3 / 15 = 0.2 and 2 / 9 = 0.2222. The last cell ends at 320 + 20 = 340 and 237.778
    // + 22.2222 = 260, which are the slide's own right and bottom edges.
    const Row rows[] = {
        {"first cell at the slide's origin", 0, 0, VXRect(40, 60, 20, 22.2222f), VXRect(0, 0, 0.0667f, 0.1111f)},
        {"row 2, column 3", 2, 3, VXRect(100, 104.444f, 20, 22.2222f), VXRect(0.2f, 0.2222f, 0.0667f, 0.1111f)},
        {"last cell ends at the far corner", 8, 14, VXRect(320, 237.778f, 20, 22.2222f),
         VXRect(0.9333f, 0.8889f, 0.0667f, 0.1111f)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both cells of a pair must have the same place and the same share, otherwise the old and
        // new looks would not line up when one gives way to the other.
        for (VXBeamedSlide* cell : {effector->getFromCell(row.row, row.column), effector->getToCell(row.row, row.column)}) {
            ASSERT_NE(nullptr, cell);
            const VXRect r = cell->getRegion();
            // The expected values are rounded decimals, so the comparison needs a tolerance. The
            // share below is held to 1e-4, which still covers its four-digit rounding: 0.0667 is
            // about 0.00003 away from 1 / 15.
            EXPECT_TRUE(near({r.origin.x, r.origin.y, r.size.width, r.size.height},
                             {row.region.origin.x, row.region.origin.y, row.region.size.width, row.region.size.height},
                             1e-3f));
            const VXRect t = cell->getTextureRegion();
            EXPECT_TRUE(near({t.origin.x, t.origin.y, t.size.width, t.size.height},
                             {row.share.origin.x, row.share.origin.y, row.share.size.width, row.share.size.height},
                             1e-4f));
            EXPECT_FALSE(cell->getOrthogonal());
            EXPECT_EQ(VXBeamedSlide::VX_SLIDE_COLORED, cell->getSlideType());
            EXPECT_EQ(mParent, cell->getParent());
        }
    }
    EXPECT_FALSE(mParent->getOrthogonal()) << "the cells turn in the parent's perspective";
}

TEST_F(TransitionGridTest, OldLookCellDrawsAfterItsNewLookCellInTheRenderTree) {
    VXTransitionEffector* effector = attach(VXTransitionAnimation::TRANSITION_SIDE_WINDOW);
    ASSERT_NE(nullptr, effector);
    const VXProjectionSlide* parentNode = mParent->getProjectionSlide();
    const std::vector<VXBaseSlide*>& children = *mParent->getSubSlides();
    // Starts below every valid index, so the first pair passes the order check whatever its
    // position among the parent's nodes.
    int previousFrom = -1;
    for (int column = 0; column < 2; ++column) {
        VXBeamedSlide* from = effector->getFromCell(0, column);
        VXBeamedSlide* to = effector->getToCell(0, column);
        // The two trees list a pair in opposite orders: from then to in the beamed tree, to then
        // from in the render tree. Code that walks one tree can't assume the order of the other.
        EXPECT_EQ(indexIn(children, from) + 1, indexIn(children, to)) << "the beamed tree lists the from cell first";
        const int toNode = nodeIndexIn(parentNode, to->getProjectionSlide());
        const int fromNode = nodeIndexIn(parentNode, from->getProjectionSlide());
        // Must come before the next check. If both nodes were missing, or only the to node while
        // the from node stood first, the bare index arithmetic would be comparing meaningless
        // values.
        ASSERT_GE(toNode, 0);
        EXPECT_EQ(toNode + 1, fromNode) << "equal depth: the old look is drawn over the new";
        EXPECT_GT(toNode, previousFrom) << "pairs follow the grid order";
        // Keeps the later node of the pair, so the next column's to node has to come after this
        // whole pair and not just after its first half.
        previousFrom = fromNode;
        EXPECT_EQ(parentNode, from->getProjectionSlide()->getParent());
        EXPECT_EQ(1u, from->getProjectionSlide()->getDepthLevel());
    }
}

// Builds the slides and the transition by hand in place of attach(), because it has to look at the
// state between preparation and addAnimation(). The order is: prepare, change the slide, prepare
// again, then add.
TEST_F(TransitionGridTest, AttachingHidesBothLooksAndPreparationKeepsTheOldOne) {
    mParent = VorlexaTest::makeBeamed(nullptr, VXRect(0, 0, 1000, 1000));
    mTarget = VorlexaTest::makeBeamed(mParent, VXRect(10, 20, 200, 100));
    // Gives the target a subtree, so that the copy can be shown to hold a child of its own and not
    // the same object.
    VXBeamedSlide* child = VorlexaTest::makeBeamed(mTarget, VXRect(5, 5, 10, 10));
    mTarget->setBgColor(VXColor(1, 0, 0, 1));
    mTransition = VXTransitionAnimation::createAnimation(VXTransitionAnimation::TRANSITION_FLIP);
    // Set before preparation. The effector is expected to report this 500 once the transition has
    // been added.
    mTransition->mDuration = 500;
    mTransition->prepareTransitionAnimation(mTarget);
    VXBeamedSlide* copy = mTransition->getFromSlide();
    ASSERT_NE(nullptr, copy);
    // Turns the target from red to green after the first preparation. The copy must still have a
    // red component of 1 after the second call, which proves that it was neither rebuilt nor tied
    // to the live slide.
    mTarget->setBgColor(VXColor(0, 1, 0, 1));
    mTransition->prepareTransitionAnimation(mTarget);
    EXPECT_EQ(copy, mTransition->getFromSlide()) << "prepared once: the first old look stays";
    EXPECT_EQ(mParent, copy->getParent());
    EXPECT_EQ(copy, mParent->getSubSlides()->back()) << "the copy is the parent's last child";
    EXPECT_EQ(1.0f, copy->getBgColor().r) << "the old look";
    ASSERT_EQ(1u, copy->getSubSlides()->size()) << "with its subtree";
    EXPECT_NE(child, copy->getSubSlides()->front());
    // Preparation alone settles the old look. The new look has no slide and the transition has not
    // started until addAnimation() below.
    EXPECT_EQ(nullptr, mTransition->getToSlide());
    EXPECT_FALSE(mTransition->isStarted());

    // This is the step that starts the transition: it makes the target the new look, hides target
    // and copy, and provides the effector read below.
    ASSERT_TRUE(mTarget->addAnimation(mTransition));
    EXPECT_TRUE(mTransition->isStarted());
    EXPECT_EQ(mTarget, mTransition->getToSlide());
    EXPECT_EQ(mTarget, mTransition->getBeamedSlide());
    EXPECT_TRUE(mTarget->getHidden());
    EXPECT_TRUE(copy->getHidden());
    EXPECT_TRUE(mTarget->getProjectionSlide()->isHidden()) << "resolved at once";
    EXPECT_TRUE(copy->getProjectionSlide()->isHidden());
    VXTransitionEffector* effector = mTransition->getEffector();
    ASSERT_NE(nullptr, effector);
    EXPECT_EQ(500, effector->getDuration());
    // With both whole slides hidden, the cells are what stands in for them, so hiding must not
    // spread to the cells.
    EXPECT_FALSE(effector->getFromCell(0, 0)->getHidden());
}

TEST_F(TransitionGridTest, PreparationSwitchesTheCellsOfDeformingAndEffectTypes) {
    struct Row {
        const char* name;
        int type;
        int direction;
        // True checks the cell of the old look, false the cell of the new look. Row 0 is used
        // throughout, so only the column is given.
        bool fromCell;
        int column;
        SlideDeformType deform;
        SlideDeformDirection deformDirection;
        bool customRTE;
        SlideRTEffectType effect;
        // In these rows it is 0 for the cells with a page or twist deformation and 1 for all
        // others, including the exploding one.
        float lightPower;
        float z;
        VXPoint pivot;
    };
    // Pivots are fractions of the cell, not of the slide. In the two-page turn, column 0 pivots on
    // its right edge and column 1 on its left edge, so both halves turn about the same line in the
    // middle of the slide.
    const VXPoint centre(0.5f, 0.5f);
    const VXPoint rightEdge(1.0f, 0.5f);
    const VXPoint leftEdge(0.0f, 0.5f);
    // For the two-page turn, the direction decides which look supplies the curling leaf.
    // Directions 0 and 3 stand for forward here, where the old right page curls and the new one
    // lies flat. Direction 1 goes back and exchanges the roles, with the mirrored leaf raised by
    // 0.01.
    const Row rows[] = {
        {"explode bursts the old look", 12, 0, true, 0, VX_DEFORM_EXPLODE, VX_DEFORM_DIR_DEFAULT, false, VX_RTE_NONE,
         1, 0, centre},
        {"explode leaves the new look flat", 12, 0, false, 0, VX_DEFORM_NONE, VX_DEFORM_DIR_DEFAULT, false,
         VX_RTE_NONE, 1, 0, centre},
        {"wave magnifies the old look", 13, 0, true, 0, VX_DEFORM_NONE, VX_DEFORM_DIR_DEFAULT, true, VX_RTE_MAGNIFY,
         1, 0, centre},
        {"wave magnifies the new look", 13, 0, false, 0, VX_DEFORM_NONE, VX_DEFORM_DIR_DEFAULT, true,
         VX_RTE_MAGNIFY, 1, 0, centre},
        {"wizzle wobbles both", 14, 0, false, 0, VX_DEFORM_NONE, VX_DEFORM_DIR_DEFAULT, true, VX_RTE_WIZZLE, 1, 0,
         centre},
        {"one-page turn curls the old page", 17, 0, true, 0, VX_DEFORM_PAGE, VX_DEFORM_DIR_DEFAULT, false,
         VX_RTE_NONE, 0, 0, rightEdge},
        {"one-page turn pivots the new page too", 17, 0, false, 0, VX_DEFORM_NONE, VX_DEFORM_DIR_DEFAULT, false,
         VX_RTE_NONE, 1, 0, rightEdge},
        {"two-page turn forward curls the old right leaf", 18, 0, true, 1, VX_DEFORM_PAGE, VX_DEFORM_DIR_DEFAULT,
         false, VX_RTE_NONE, 0, 0, leftEdge},
        {"two-page turn forward leaves the new right page", 18, 3, false, 1, VX_DEFORM_NONE, VX_DEFORM_DIR_DEFAULT,
         false, VX_RTE_NONE, 1, 0, leftEdge},
        {"two-page turn back curls the new right leaf, mirrored and lifted", 18, 1, false, 1, VX_DEFORM_PAGE,
         VX_DEFORM_DIR_MIRROR, false, VX_RTE_NONE, 0, 0.01f, leftEdge},
        {"two-page turn back leaves the old right page", 18, 1, true, 1, VX_DEFORM_NONE, VX_DEFORM_DIR_DEFAULT, false,
         VX_RTE_NONE, 1, 0, leftEdge},
        {"two-page turn hinges the left halves on the centre line", 18, 2, true, 0, VX_DEFORM_NONE,
         VX_DEFORM_DIR_DEFAULT, false, VX_RTE_NONE, 1, 0, rightEdge},
        {"twist twists the old look", 19, 0, true, 0, VX_DEFORM_TWIST, VX_DEFORM_DIR_DEFAULT, false, VX_RTE_NONE, 0,
         0, centre},
        {"flip prepares nothing", 0, 0, true, 0, VX_DEFORM_NONE, VX_DEFORM_DIR_DEFAULT, false, VX_RTE_NONE, 1, 0,
         centre},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VXTransitionEffector* effector = attach(row.type, row.direction);
        ASSERT_NE(nullptr, effector);
        const VXBeamedSlide* cell = row.fromCell ? effector->getFromCell(0, row.column)
                                                 : effector->getToCell(0, row.column);
        EXPECT_EQ(row.deform, cell->getDeformType());
        EXPECT_EQ(row.deformDirection, cell->getDeformDirection());
        EXPECT_EQ(row.customRTE, cell->getCustomRTE());
        EXPECT_EQ(row.effect, cell->getRTEffectType());
        EXPECT_EQ(row.lightPower, cell->getLightPower());
        // 0.01 has no exact binary form, so it is compared with a few units of float rounding
        // allowed. The pivots and light powers are values such as 0, 0.5 and 1, which floats hold
        // exactly.
        EXPECT_FLOAT_EQ(row.z, cell->getZPosition());
        EXPECT_EQ(row.pivot.x, cell->getPivotPoint().x);
        EXPECT_EQ(row.pivot.y, cell->getPivotPoint().y);
    }
}

TEST_F(TransitionGridTest, StartingDeformationAndEffectVectors) {
    struct Row {
        const char* name;
        int type;
        int direction;
        bool fromCell;
        int column;
        bool effectVector;  // else the deformation vector
        float x;
        // When set, the cell's y must equal the number the effector drew, and the y given in the
        // row is ignored. The 0 in those rows is a filler, not an expectation.
        bool yIsRandom;
        float y;
        float z;
    };
    const Row rows[] = {
        {"explode at rest", 12, 0, true, 0, false, 0, false, 0, 0},
        {"wave's resting magnifier", 13, 0, false, 0, true, 0, false, 0.01f, 1},
        {"wizzle at rest", 14, 0, true, 0, true, 0, false, 0, 0},
        {"one-page turn flat, its curl drawn at random", 17, 0, true, 0, false, 0, true, 0, 0},
        {"two-page turn leaf flat, its curl drawn at random", 18, 1, false, 1, false, 0, true, 0, 0},
        {"twist fully turned one way", 19, 0, true, 0, false, -2, false, 0.5f, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VXTransitionEffector* effector = attach(row.type, row.direction);
        ASSERT_NE(nullptr, effector);
        const float random = effector->getRandom();
        // The range is half open: 0 may be drawn, 1 may not.
        EXPECT_GE(random, 0.0f);
        EXPECT_LT(random, 1.0f);
        const VXBeamedSlide* cell = row.fromCell ? effector->getFromCell(0, row.column)
                                                 : effector->getToCell(0, row.column);
        // The effect and the deformation keep separate vectors on the cell. Each row checks the
        // one its type drives: wave and wizzle use the effect's, the explode, page and twist types
        // the deformation's.
        const VXVector3 v = row.effectVector ? cell->getRTERatio() : cell->getDeformRatio();
        EXPECT_EQ(row.x, v.x);
        EXPECT_EQ(row.yIsRandom ? random : row.y, v.y);
        EXPECT_EQ(row.z, v.z);
    }
}

TEST_F(TransitionGridTest, TransitionsPreparedInOneSecondDrawTheSameRandomNumber) {
    // Preparations within one second of the clock seed the generator alike;
    // retried in the rare case the second turned between the two.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Read before the first attach and again after the second. If both readings agree, the two
        // preparations fell within the same second and the comparison is meaningful.
        const time_t before = time(nullptr);
        const float first = attach(VXTransitionAnimation::TRANSITION_ONE_PAGE_TURN)->getRandom();
        const float second = attach(VXTransitionAnimation::TRANSITION_TWO_PAGE_TURN)->getRandom();
        // A changed second proves nothing about the generator, so the attempt is dropped and not
        // counted as a failure. The test fails here only when three attempts in a row are dropped.
        if (time(nullptr) != before) continue;
        EXPECT_EQ(first, second);
        return;
    }
    FAIL() << "the clock's second kept turning";
}

TEST_F(TransitionGridTest, StaggeredCellsStepAndLastOfOneSecondTransition) {
    // A cell's run is what remains of the duration after the steps set aside for the stagger:
    // curtain 1000 - 15 * 30 = 550, domino flip 1000 - 24 * 20 = 520, side window 1000 - 100 =
    // 900, snail 1000 - 9 * 50 = 550. Types without a stagger report 0 for both values, which does
    // not mean that their cells have no running time.
    expectStaggers({
        {"curtain", VXTransitionAnimation::TRANSITION_CURTAIN, 30, 550},
        {"domino flip", VXTransitionAnimation::TRANSITION_DOMINO_FLIP, 20, 520},
        {"side window", VXTransitionAnimation::TRANSITION_SIDE_WINDOW, 100, 900},
        {"snail", VXTransitionAnimation::TRANSITION_SNAIL, 50, 550},
        {"through", VXTransitionAnimation::TRANSITION_THROUGH, 50, 550},
        {"break", VXTransitionAnimation::TRANSITION_BREAK, 50, 550},
        {"tornado", VXTransitionAnimation::TRANSITION_TORNADO, 50, 550},
        {"blind is not staggered", VXTransitionAnimation::TRANSITION_BLIND, 0, 0},
        {"flip is not staggered", VXTransitionAnimation::TRANSITION_FLIP, 0, 0},
    });
}

// The step is a count of milliseconds, rounded to the nearest one and never
// truncated: truncation loses a whole millisecond wherever the float product
// falls just short of the decimal one (1000 x 0.03f held wider than a float).
TEST_F(TransitionGridTest, StepsOfOtherDurationsAreTheNearestWholeMillisecond) {
    // The run is taken from the rounded step, so a rounding change moves both numbers. For the
    // curtain, 999 * 0.03 = 29.97 becomes 30 and leaves 999 - 450 = 549. For the snail, 1010 *
    // 0.05 = 50.5 becomes 51 and leaves 1010 - 459 = 551; rounding halves to the even number would
    // give 50 instead.
    expectStaggers({
        {"curtain, 29.97 up", VXTransitionAnimation::TRANSITION_CURTAIN, 30, 999 - 15 * 30, 999},
        {"curtain, 30.3 down", VXTransitionAnimation::TRANSITION_CURTAIN, 30, 1010 - 15 * 30, 1010},
        {"domino flip, 19.98 up", VXTransitionAnimation::TRANSITION_DOMINO_FLIP, 20, 999 - 24 * 20, 999},
        {"side window, 99.9 up", VXTransitionAnimation::TRANSITION_SIDE_WINDOW, 100, 999 - 100, 999},
        {"snail, 50.5 away from zero", VXTransitionAnimation::TRANSITION_SNAIL, 51, 1010 - 9 * 51, 1010},
    });
}

TEST_F(TransitionGridTest, CellSetsStartAndEndWhereTheirIndexOrDelayPutsThem) {
    struct Row {
        const char* name;
        int type;
        int direction;
        VXRect region;
        // The transition's own start offset, passed as the last argument of attach(). The expected
        // start below already includes it where the type honours it.
        unsigned int offset;
        int row;
        int column;
        bool fromCell;
        unsigned int start;
        unsigned int duration;
    };
    const VXRect landscape(0, 0, 400, 300);
    const VXRect portrait(0, 0, 300, 400);
    // A staggered cell starts at offset + delay * step. Curtain down with offset 200 puts row 2 at
    // 200 + 2 * 30 = 260. Domino right puts row 8, column 14 at (8 + 14) * 20 = 440. A table delay
    // of 9 gives 9 * 50 = 450, and 450 + 550 ends exactly at 1000. Break directions outside 0..3
    // go to the nearer end: 9 acts as 3, -4 as 0.
    const Row rows[] = {
        {"snail centre starts at once", 10, 0, landscape, 0, 4, 7, true, 0, 550},
        {"snail row 0 column 1 (delay 9) ends with the transition", 10, 0, landscape, 0, 0, 1, false, 450, 550},
        {"snail ignores the direction", 10, 3, landscape, 0, 0, 1, true, 450, 550},
        {"through reads the snail table", 11, 0, landscape, 0, 3, 5, true, 50, 550},
        {"snail portrait reads the portrait table", 10, 0, portrait, 0, 7, 4, true, 0, 550},
        {"curtain left, portrait: column 8 first", 7, 0, portrait, 0, 3, 8, true, 0, 550},
        {"curtain left, portrait: column 0 eight steps late", 7, 0, portrait, 0, 3, 0, false, 240, 550},
        {"curtain right: column k after k steps", 7, 1, landscape, 0, 0, 4, true, 120, 550},
        {"curtain up: the bottom row first", 7, 2, landscape, 0, 8, 0, true, 0, 550},
        {"curtain down: row j after j steps", 7, 3, landscape, 0, 8, 0, true, 240, 550},
        {"curtain adds the transition's offset", 7, 3, landscape, 200, 2, 0, true, 260, 550},
        {"domino right: corner cell 22 steps late", 8, 1, landscape, 0, 8, 14, true, 440, 520},
        {"domino left: the far corner first", 8, 0, landscape, 0, 8, 14, false, 0, 520},
        {"domino up counts from the far corner", 8, 2, landscape, 0, 0, 0, true, 440, 520},
        {"side window opens the old look at once", 9, 0, landscape, 0, 0, 1, true, 0, 900},
        {"side window grows the new look one step late", 9, 0, landscape, 0, 0, 0, false, 100, 900},
        {"break left: row 1 column 0 (delay 9)", 20, 0, landscape, 0, 1, 0, true, 450, 550},
        {"break right: row 4 column 14 (delay 9)", 20, 1, landscape, 0, 4, 14, true, 450, 550},
        {"break up, portrait: row 0 column 3 (delay 7)", 20, 2, portrait, 0, 0, 3, true, 350, 550},
        {"break down: the top row falls first", 20, 3, landscape, 0, 0, 3, true, 0, 550},
        {"break out-of-range direction reads as down", 20, 9, landscape, 0, 8, 0, true, 450, 550},
        {"break below the range reads as left", 20, -4, landscape, 0, 1, 0, true, 450, 550},
        {"tornado delay of row 3 column 7 (9)", 21, 0, landscape, 0, 3, 7, true, 450, 550},
        {"tornado new look one step late for the whole duration", 21, 0, landscape, 0, 3, 7, false, 50, 1000},
        {"blind strips start at once whatever the offset", 16, 0, landscape, 500, 2, 2, true, 0, 1000},
        {"flip runs the transition's own timing", 0, 0, landscape, 250, 0, 0, false, 250, 1000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VXTransitionEffector* effector = attach(row.type, row.direction, row.region, 1000, row.offset);
        ASSERT_NE(nullptr, effector);
        VXBeamedSlide* cell = row.fromCell ? effector->getFromCell(row.row, row.column)
                                           : effector->getToCell(row.row, row.column);
        const VXAnimationSet* set = setOf(cell);
        // Every cell picked in the table is one its type animates, so a missing set is a failure
        // here. Cells that are meant to stay still are covered by the next test.
        ASSERT_NE(nullptr, set);
        EXPECT_EQ(row.start, set->mStartOffset);
        EXPECT_EQ(row.duration, set->mDuration);
        EXPECT_EQ(1u, set->mRepeatCount) << "cells always run once";
        EXPECT_FALSE(set->mAutoReverse);
        // Timing changed on the set alone would leave the animations inside it running on the old
        // schedule, so each one is compared with its set.
        for (const VXAnimation* child : set->getAnimations()) {
            EXPECT_EQ(set->mStartOffset, child->mStartOffset) << "children carry the set's timing";
            EXPECT_EQ(set->mDuration, child->mDuration);
        }
    }
}

// Looks only at the cell pair in row 0, column 0, right after attaching. A cell can count as
// animating without visible movement: the twist's new look has an animation that just keeps it
// invisible.
TEST_F(TransitionGridTest, CellsWithoutASetAreTheOnesTheEffectLeavesStill) {
    struct Row {
        const char* name;
        int type;
        bool fromAnimated;
        bool toAnimated;
    };
    const Row rows[] = {
        {"smooth fades only the old look", 5, true, false},
        {"zoom in moves only the old look", 15, true, false},
        {"blind moves only the old strips", 16, true, false},
        {"break drops only the old cells", 20, true, false},
        {"flip turns both", 0, true, true},
        {"twist holds the new look invisible", 19, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VXTransitionEffector* effector = attach(row.type);
        ASSERT_NE(nullptr, effector);
        EXPECT_EQ(row.fromAnimated, effector->getFromCell(0, 0)->isAnimating());
        EXPECT_EQ(row.toAnimated, effector->getToCell(0, 0)->isAnimating());
    }
}

TEST_F(TransitionGridTest, DelayAndStartTablesHoldTheirDocumentedRange) {
    // Every delay is a step count 0..9 and every start a clock position 0..11,
    // and the snail's single 0 sits at the centre in both layouts.
    struct Layout {
        bool portrait;
        int rows;
        int columns;
        int centreRow;
        int centreColumn;
    };
    // The centre follows from the size: 9 x 15 has its middle at row 4, column 7, and 15 x 9 at
    // row 7, column 4. Both layouts are checked because each is looked up through its own portrait
    // flag.
    for (const Layout& layout : {Layout{false, 9, 15, 4, 7}, Layout{true, 15, 9, 7, 4}}) {
        int zeros = 0;
        for (int row = 0; row < layout.rows; ++row) {
            for (int column = 0; column < layout.columns; ++column) {
                const int snail = VXTransitionDelayTable::value(VXTransitionDelayTable::SNAIL_DELAY, layout.portrait,
                                                                0, row, column);
                EXPECT_GE(snail, 0);
                // The upper limit is tied to the stagger. The snail's run leaves room for 9 steps,
                // so in a 1000 millisecond transition a delay of 10 would start at 500 and end at
                // 1050, after the transition itself.
                EXPECT_LE(snail, 9);
                // The comparison adds 1 for a zero delay and 0 otherwise.
                zeros += snail == 0;
                // Break has a separate set of delays for each of its four directions, while the
                // snail and tornado tables are read with direction 0 here.
                for (int direction = 0; direction < 4; ++direction) {
                    const int v = VXTransitionDelayTable::value(VXTransitionDelayTable::BREAK_DELAY, layout.portrait,
                                                                direction, row, column);
                    EXPECT_GE(v, 0);
                    EXPECT_LE(v, 9);
                }
                const int start = VXTransitionDelayTable::value(VXTransitionDelayTable::TORNADO_START,
                                                                layout.portrait, 0, row, column);
                EXPECT_GE(start, 0);
                EXPECT_LE(start, 11);
            }
        }
        // Works together with the next check: one finds exactly one zero, the other finds a zero
        // at the centre, so no other cell can start first.
        EXPECT_EQ(1, zeros);
        EXPECT_EQ(0, VXTransitionDelayTable::value(VXTransitionDelayTable::SNAIL_DELAY, layout.portrait, 0,
                                                   layout.centreRow, layout.centreColumn));
    }
    // Outside the table the nearest cell is read.
    EXPECT_EQ(VXTransitionDelayTable::value(VXTransitionDelayTable::SNAIL_DELAY, false, 0, 8, 14),
              VXTransitionDelayTable::value(VXTransitionDelayTable::SNAIL_DELAY, false, 0, 40, 99));
    // Row and column are limited separately at both ends. Above, row 40 and column 99 read as 8
    // and 14; here the negative -3 and -1 both read as 0.
    EXPECT_EQ(VXTransitionDelayTable::value(VXTransitionDelayTable::TORNADO_DELAY, true, 0, 0, 0),
              VXTransitionDelayTable::value(VXTransitionDelayTable::TORNADO_DELAY, true, 0, -3, -1));
}
