/*
 * Exercises the paper sheet simulation from single springs, rods and points up to whole sheets
 * moved by gravity, a finger or a flung page. Most tests start from the fixture's 5 x 5 sheet,
 * disturb it through at() or the touch setters, run StepSimulation and compare positions,
 * velocities and tensions with hand-worked numbers. Forces gather as tension on the points and the
 * next step turns them into velocity, so a force has to be applied before the step that should use
 * it. Height is negative z: the ground is z = 0 and a lifted point has z below zero. VXPaper::SIDE
 * is static and rewritten when a sheet is built, so it carries over from one test to the next.
 */
#include <android/log.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Deformation/Rod.h"
#include "Deformation/Spring.h"
#include "Deformation/VXPaper.h"
#include "Deformation/VXPaperPoint.h"
#include "Deformation/VXTouchItem.h"
#include "Mathematics/MathExpect.h"
#include "VXLogCapture.h"

using VorlexaAnimation::VXVector2;
using VorlexaAnimation::VXVector3;
using VorlexaTest::near;

namespace {

// The physical page's sheet: 5 x 5 points, 400 wide, point 0 at the origin.
class PaperSheet : public ::testing::Test {
protected:
    // A fatal assertion in SetUp makes GoogleTest skip the test body, so at() is not reached with
    // a sheet that failed to build.
    void SetUp() override { ASSERT_TRUE(paper.AddSoftPatch(0, 0, 0, 400, 400, 5, 5)); }

    // Row-major addressing on top of the sheet's reverse order.
    VXPaperPoint& at(int row, int column) {
        // GetPointByIndex counts from the end, so the row-major number is subtracted from the last
        // index. For at(2, 4) that is 25 - 1 - 14 = 10, which yields GetPoints()[14]. The result
        // is dereferenced unchecked, so row and column must lie inside the sheet.
        return *paper.GetPointByIndex(paper.GetNumPoints() - 1 - (row * paper.GetPointsPerSide() + column));
    }
    // Forward number, as MovePage and GetForcePointIndex use it, not the reversed one
    // GetPointByIndex takes. The literal 5 ties it to the sheet from SetUp, while at() follows the
    // current points per side.
    int index(int row, int column) const { return row * 5 + column; }

    // Velocity is checked along with position because the ground can hold a position at a finite z
    // while the velocity behind it goes on changing.
    bool allFinite() const {
        for (const VXPaperPoint& p : paper.GetPoints()) {
            if (!std::isfinite(p.position.x) || !std::isfinite(p.position.y) || !std::isfinite(p.position.z) ||
                !std::isfinite(p.velocity.x) || !std::isfinite(p.velocity.y) || !std::isfinite(p.velocity.z)) {
                return false;
            }
        }
        return true;
    }

    // Rebuilt for each test, since GoogleTest creates a new fixture object every time; only static
    // members such as SIDE outlive it.
    VXPaper paper;
};

}  // namespace

TEST(PaperPoint, StartsStillAndFree) {
    const VXPaperPoint placed(1, 2, 3);
    EXPECT_TRUE(near(VXVector3(1, 2, 3), placed.position, 0));
    EXPECT_TRUE(near(VXVector3(), placed.velocity, 0));
    EXPECT_TRUE(near(VXVector3(), placed.tension, 0));
    EXPECT_FALSE(placed.fixed);
    const VXPaperPoint none;
    EXPECT_TRUE(near(VXVector3(), none.position, 0));
}

TEST(PaperSpringAndRod, PullTowardsRestAndStraighten) {
    VXPaperPoint a(0, 0, 0);
    VXPaperPoint b(150, 0, 0);
    Spring spring(&a, &b, 100.0f);
    EXPECT_EQ(14.0f, Spring::Ks);
    spring.ApplyForces();
    // Stretched by 150 - 100 = 50 and multiplied by Ks = 14, this gives 700, which then acts on
    // the two ends with opposite signs.
    EXPECT_FLOAT_EQ(50.0f * 14.0f, spring.tension);
    // Stretched: the ends are drawn together.
    EXPECT_TRUE(near(VXVector3(700, 0, 0), a.tension));
    EXPECT_TRUE(near(VXVector3(-700, 0, 0), b.tension));

    VXPaperPoint c(0, 0, 0);
    VXPaperPoint d(0, 0, 0);
    Spring coinciding(&c, &d, 100.0f);
    coinciding.ApplyForces();  // no direction, so no force, and no NaN
    EXPECT_TRUE(near(VXVector3(), c.tension, 0));

    VXPaperPoint left(0, 0, 0);
    VXPaperPoint middle(100, 0, -10);
    VXPaperPoint right(200, 0, 0);
    Rod rod(&left, &middle, &right, Rod::ROD_STRAIGHT);
    rod.ApplyForces();
    // The midpoint of the two ends is (100, 0, 0) and the middle point lies 10 away from it, hence
    // a bend of 10 and a push of 1.2 * 10 = 12 on each end. The middle point itself receives no
    // force.
    EXPECT_FLOAT_EQ(10.0f, rod.bend);
    // A bent rod pushes its ends apart, 1.2 per unit of bend.
    EXPECT_TRUE(near(VXVector3(-12, 0, 0), left.tension, 1e-4f));
    EXPECT_TRUE(near(VXVector3(12, 0, 0), right.tension, 1e-4f));
    EXPECT_TRUE(near(VXVector3(), middle.tension, 0));

    // With type 0 the bend is still measured but no force follows from it. The left tension is
    // cleared first, because the -12 from the straight rod would otherwise still be there.
    Rod untyped(&left, &middle, &right, 0);
    left.tension = VXVector3();
    untyped.ApplyForces();
    EXPECT_FLOAT_EQ(10.0f, untyped.bend);
    EXPECT_TRUE(near(VXVector3(), left.tension, 0));
}

TEST(TouchItem, InitReleasesTheFinger) {
    VXTouchItem item;
    EXPECT_FALSE(item.isActive);
    for (int i : item.pointIndices) EXPECT_EQ(-1, i);
    // Every field is dirtied before Init so that the checks below can't pass merely on the values
    // set at construction. An index of -1 marks a slot that holds no point.
    item.isActive = true;
    item.pointIndices[2] = 7;
    item.currentPos = VXVector2(3, 4);
    item.newPos = VXVector2(5, 6);
    item.force = VXVector3(1, 1, 1);
    item.Init();
    EXPECT_FALSE(item.isActive);
    for (int i : item.pointIndices) EXPECT_EQ(-1, i);
    EXPECT_TRUE(near(VXVector2(), item.currentPos, 0));
    EXPECT_TRUE(near(VXVector2(), item.newPos, 0));
    EXPECT_TRUE(near(VXVector3(), item.force, 0));
}

// Expected counts for an n x n sheet. A rod spans three points in a line, so rows and columns have
// n * (n - 2) each and either diagonal direction has (n - 2) squared. Each cell brings four
// springs, and the last column and last row add n - 1 each: for n = 5 that is 4 * 16 + 4 + 4 = 72.
struct SheetSizeCase {
    const char* name;
    unsigned n;
    size_t alongRods;
    size_t acrossRods;
    size_t springs;
};

class PaperSheetSizes : public ::testing::TestWithParam<SheetSizeCase> {};

TEST_P(PaperSheetSizes, HaveTheirElementCounts) {
    const SheetSizeCase& c = GetParam();
    VXPaper paper;
    ASSERT_TRUE(paper.AddSoftPatch(0, 0, 0, 400, 400, c.n, c.n));
    EXPECT_EQ(c.n * c.n, paper.GetNumPoints());
    EXPECT_EQ(c.alongRods, paper.GetRowRods().size());
    EXPECT_EQ(c.alongRods, paper.GetColumnRods().size());
    EXPECT_EQ(c.acrossRods, paper.GetDiagonalRods().size());
    EXPECT_EQ(c.acrossRods, paper.GetAntiDiagonalRods().size());
    EXPECT_EQ(c.springs, paper.GetSprings().size());
    // A spring joining a point to itself would still be counted in the size check above, so the
    // ends are compared separately.
    for (const Spring& s : paper.GetSprings()) {
        ASSERT_NE(nullptr, s.pointA);
        ASSERT_NE(nullptr, s.pointB);
        EXPECT_NE(s.pointA, s.pointB);
    }
    // Stepping also covers the sizes without rods or springs, where the element lists are empty.
    for (int step = 0; step < 20; ++step) paper.StepSimulation();
    for (const VXPaperPoint& p : paper.GetPoints()) {
        EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.z));
    }
}

INSTANTIATE_TEST_SUITE_P(, PaperSheetSizes,
                         ::testing::Values(SheetSizeCase{"SinglePoint", 1, 0, 0, 0},
                                           SheetSizeCase{"OneCell", 2, 0, 0, 6},
                                           SheetSizeCase{"ThreeBySmallestWithRods", 3, 3, 1, 20},
                                           SheetSizeCase{"PhysicalPage", 5, 15, 9, 72},
                                           SheetSizeCase{"Fine", 9, 63, 49, 272}),
                         VorlexaTest::CaseName());

TEST_F(PaperSheet, IsBuiltAtRestWithItsLeftEdgeHeld) {
    EXPECT_EQ(400.0f, VXPaper::SIDE);
    EXPECT_TRUE(near(VXVector3(0, 0, -10), VXPaper::kGravity, 0));
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            EXPECT_TRUE(near(VXVector3(c * 100.0f, -r * 100.0f, 0), at(r, c).position, 0)) << r << "," << c;
            // Only column 0 is held; these points keep their place while the rest of the sheet
            // moves.
            EXPECT_EQ(c == 0, at(r, c).fixed);
        }
    }
    // Position floats run backwards: the last point comes first.
    const float* floats = paper.GetPointersToPositionFloat();
    EXPECT_TRUE(near(VXVector3(400, -400, 0), VXVector3(floats), 0));
    EXPECT_TRUE(near(VXVector3(0, 0, 0), VXVector3(floats + 3 * 24), 0));
    // Index 0 is the last element of GetPoints(), in line with the position floats. Indices just
    // outside 0..24 give null rather than wrapping round.
    EXPECT_EQ(&paper.GetPoints()[24], paper.GetPointByIndex(0));
    EXPECT_EQ(nullptr, paper.GetPointByIndex(-1));
    EXPECT_EQ(nullptr, paper.GetPointByIndex(25));

    // Springs of the first cell: two sides at 100 and two diagonals at
    // sqrt(2) * 100 in single precision.
    const std::vector<Spring>& springs = paper.GetSprings();
    EXPECT_EQ(100.0f, springs[0].restLength);
    EXPECT_EQ(&at(0, 1), springs[0].pointB);
    EXPECT_EQ(100.0f, springs[1].restLength);
    EXPECT_EQ(&at(1, 0), springs[1].pointB);
    EXPECT_EQ(141.42136f, springs[2].restLength);
    EXPECT_EQ(141.42136f, springs[3].restLength);
    EXPECT_EQ(&at(0, 1), springs[3].pointA);
    // A new spring carries a tension of 1 until ApplyForces replaces it with a computed value.
    EXPECT_EQ(1.0f, springs[0].tension);
    // Then the last column downwards and the last row rightwards.
    EXPECT_EQ(&at(0, 4), springs[64].pointA);
    EXPECT_EQ(&at(1, 4), springs[64].pointB);
    EXPECT_EQ(&at(4, 0), springs[68].pointA);
    EXPECT_EQ(&at(4, 1), springs[68].pointB);

    // Diagonal rods climb from lower left to upper right, anti-diagonal rods fall from upper left
    // to lower right. Their middle points are the inner 3 x 3 points, so the first is centred on
    // (1, 1) and the last on (3, 3).
    const Rod& diagonal = paper.GetDiagonalRods().front();
    EXPECT_EQ(&at(2, 0), diagonal.pointA);
    EXPECT_EQ(&at(1, 1), diagonal.pointB);
    EXPECT_EQ(&at(0, 2), diagonal.pointC);
    EXPECT_EQ(Rod::ROD_DIAGONAL, diagonal.type);
    // Element 1 sits in the next column, not one row further down: the list runs across the
    // columns before it moves down.
    const Rod& column = paper.GetColumnRods()[1];
    EXPECT_EQ(&at(0, 1), column.pointA);
    EXPECT_EQ(&at(2, 1), column.pointC);
    EXPECT_EQ(Rod::ROD_STRAIGHT, column.type);
    const Rod& anti = paper.GetAntiDiagonalRods().back();
    EXPECT_EQ(&at(2, 2), anti.pointA);
    EXPECT_EQ(&at(4, 4), anti.pointC);
}

TEST_F(PaperSheet, FlatSheetAtRestStaysOnTheGroundWhileGravityBuildsItsVelocity) {
    paper.StepSimulation();
    // Gravity pushes towards +z, the ground holds every point at z = 0 and
    // the velocity is kept; the free edge (x = 400) gets three times more.
    EXPECT_FLOAT_EQ(0.0f, at(2, 2).position.z);
    // Gravity of 10 times a factor of 0.1 gives 1 after one step. On the free edge the extra 30
    // makes (10 + 30) * 0.1 = 4.
    EXPECT_FLOAT_EQ(1.0f, at(2, 2).velocity.z);
    EXPECT_FLOAT_EQ(4.0f, at(2, 4).velocity.z);
    EXPECT_FLOAT_EQ(0.0f, at(2, 0).velocity.z);  // held
    for (int step = 0; step < 200; ++step) paper.StepSimulation();
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            EXPECT_TRUE(near(VXVector3(c * 100.0f, -r * 100.0f, 0), at(r, c).position, 1e-3f)) << r << "," << c;
        }
    }
    // The offset is the mean z, so with no point above z = 0 an exact zero means that every point
    // lies on the ground.
    EXPECT_EQ(0.0f, paper.PaperOffsetFromGround());
}

TEST_F(PaperSheet, LiftedSheetFallsBackToTheGround) {
    // Column 0 is left out because it is held, so the sheet starts as a ramp rising to -120 at the
    // free edge.
    for (int r = 0; r < 5; ++r) {
        for (int c = 1; c < 5; ++c) at(r, c).position.z = -30.0f * c;
    }
    const float start = paper.PaperOffsetFromGround();
    // Five rows of -30 * (1 + 2 + 3 + 4) averaged over 25 points give -60.
    EXPECT_FLOAT_EQ(-30.0f * 10 * 5 / 25, start);
    float previous = start;
    for (int step = 0; step < 400; ++step) {
        paper.StepSimulation();
        for (const VXPaperPoint& p : paper.GetPoints()) ASSERT_LE(p.position.z, 0.0f);
        // The mean height is compared only every 50 steps, so a brief rise in between doesn't fail
        // the test; the ground limit above is checked after every step.
        if (step % 50 == 49) {
            EXPECT_GE(paper.PaperOffsetFromGround(), previous);
            previous = paper.PaperOffsetFromGround();
        }
    }
    EXPECT_TRUE(allFinite());
    EXPECT_GT(paper.PaperOffsetFromGround(), -0.5f);
    // The position floats follow every step.
    EXPECT_TRUE(near(at(1, 3).position, VXVector3(paper.GetPointersToPositionFloat() + 3 * (24 - index(1, 3))), 0));
}

TEST_F(PaperSheet, FingerLiftingTheFreeEdgeBendsTheSheetUp) {
    paper.SetRelativePointOfForce(VXVector3(400, -200, 0));
    ASSERT_EQ(index(2, 4), paper.GetForcePointIndex());
    // The force is given again before each step, as tension from one step is not carried into the
    // next.
    for (int step = 0; step < 30; ++step) {
        // With no x part the left neighbour gets nothing directly, so column 3 can rise only
        // through the springs and rods that connect it to the edge.
        paper.MovePage(index(2, 4), VXVector3(0, 0, -60));
        paper.StepSimulation();
    }
    EXPECT_TRUE(allFinite());
    EXPECT_LT(at(2, 4).position.z, -5.0f);
    // The bend runs from the held edge (on the ground) up to the finger.
    EXPECT_EQ(0.0f, at(2, 0).position.z);
    EXPECT_LT(at(2, 4).position.z, at(2, 3).position.z);
    EXPECT_LE(at(2, 3).position.z, at(2, 1).position.z);
}

// One force on one point, with applied telling whether that column takes finger forces at all.
// When it is false the whole sheet is expected to stay without tension, neighbours included.
struct UserForceCase {
    const char* name;
    int row;
    int column;
    VXVector3 force;
    bool applied;
};

// PaperSheet is already a Test, so the parameter comes from WithParamInterface; deriving from
// TestWithParam as well would bring in Test a second time.
class PaperUserForce : public PaperSheet, public ::testing::WithParamInterface<UserForceCase> {};

TEST_P(PaperUserForce, ReachesThePointItsColumnNeighboursAndTheLeftNeighbour) {
    const UserForceCase& c = GetParam();
    paper.MovePage(index(c.row, c.column), c.force);
    VXVector3 expected[5][5];
    if (c.applied) {
        // The touched point gets the force twice, the points above and below get it once. A
        // leftward pull also gives the left neighbour a purely vertical share: x = -5 becomes z =
        // 4 * -5 = -20, which is upwards.
        expected[c.row][c.column] = c.force * 2.0f;
        if (c.row > 0) expected[c.row - 1][c.column] = c.force;
        if (c.row < 4) expected[c.row + 1][c.column] = c.force;
        if (c.force.x < 0) expected[c.row][c.column - 1] = VXVector3(0, 0, 4 * c.force.x);
    }
    for (int r = 0; r < 5; ++r) {
        for (int col = 0; col < 5; ++col) {
            EXPECT_TRUE(near(expected[r][col], at(r, col).tension, 0)) << r << "," << col;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , PaperUserForce,
    ::testing::Values(UserForceCase{"HeldColumnGetsNone", 2, 0, VXVector3(-5, 1, 2), false},
                      UserForceCase{"SecondColumnGetsNone", 2, 1, VXVector3(-5, 1, 2), false},
                      UserForceCase{"ThirdColumnGetsNone", 2, 2, VXVector3(-5, 1, 2), false},
                      UserForceCase{"InteriorRowReachesBothRows", 2, 3, VXVector3(5, 1, 2), true},
                      UserForceCase{"LeftwardPullLiftsTheLeftNeighbour", 2, 4, VXVector3(-5, 1, 2), true},
                      UserForceCase{"TopRowHasNoRowAbove", 0, 4, VXVector3(-5, 0, -3), true},
                      UserForceCase{"BottomRowHasNoRowBelow", 4, 3, VXVector3(1, 0, -3), true}),
    VorlexaTest::CaseName());

TEST_F(PaperSheet, UserForceOutsideTheSheetIsIgnored) {
    // The first index on either side of the valid range 0..24; the force is dropped, not moved to
    // the nearest point.
    paper.MovePage(-1, VXVector3(-5, 0, 0));
    paper.MovePage(25, VXVector3(-5, 0, 0));
    for (const VXPaperPoint& p : paper.GetPoints()) EXPECT_TRUE(near(VXVector3(), p.tension, 0));
}

// Sheet positions and the point they should select. Rows are counted here from y = -400 upwards,
// so y = -400 gives row 0 and y = 0 gives row 4, whereas at() has row 0 lying at y = 0.
struct ForcePointCase {
    const char* name;
    VXVector3 p;
    int row;
    int column;
};

class PaperForcePoint : public PaperSheet, public ::testing::WithParamInterface<ForcePointCase> {};

TEST_P(PaperForcePoint, IsChosenFromTheSheetPosition) {
    const ForcePointCase& c = GetParam();
    // Must exist before the call whose message it counts.
    VorlexaTest::LogCapture log;
    paper.SetRelativePointOfForce(c.p);
    EXPECT_EQ(c.row * 5 + c.column, paper.GetForcePointIndex());
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "SetRelativePointOfForce "));
    const VXVector3 point = at(c.row, c.column).position;
    // Choosing a point also stores its distance to the top and bottom points of the held edge.
    // MovePage later uses these as the farthest the point may be pulled.
    EXPECT_FLOAT_EQ(point.distance(at(0, 0).position), paper.GetLimitToFirst());
    EXPECT_FLOAT_EQ(point.distance(at(4, 0).position), paper.GetLimitToLast());
    VXVector2 current;
    ASSERT_TRUE(paper.GetCurrentPointWithForce(current));
    EXPECT_TRUE(near(VXVector2(point.x, point.y), current, 0));
}

// The results fit bands of 400 / 5 = 80 units, cut down to whole numbers and held to 0..4. For
// (250, -250) the column is 250 / 80 = 3.1, so 3, and the row is (400 - 250) / 80 = 1.9, so 1.
// Only x is taken by its size: a large positive y ends in row 4.
INSTANTIATE_TEST_SUITE_P(
    , PaperForcePoint,
    ::testing::Values(ForcePointCase{"BottomLeftCorner", VXVector3(0, -400, 0), 0, 0},
                      ForcePointCase{"TopOfTheSheetSelectsTheLastRow", VXVector3(1, 0, 0), 4, 0},
                      ForcePointCase{"FullWidthSelectsTheLastColumn", VXVector3(400, -200, 0), 2, 4},
                      ForcePointCase{"InsideACell", VXVector3(250, -250, 0), 1, 3},
                      ForcePointCase{"NegativeXCountsByItsSize", VXVector3(-170, -390, 0), 0, 2},
                      ForcePointCase{"FarOutsideIsHeldToTheSheet", VXVector3(1e9f, 1e9f, 0), 4, 4},
                      ForcePointCase{"NaNGivesTheFirstPoint", VXVector3(NAN, NAN, 0), 0, 0}),
    VorlexaTest::CaseName());

TEST_F(PaperSheet, NoForcePointUntilOneIsSet) {
    VXVector2 out(7, 7);
    EXPECT_FALSE(paper.GetCurrentPointWithForce(out));
    EXPECT_EQ(-1, paper.GetForcePointIndex());
    // The force is remembered, scaled, but reaches no point.
    paper.MovePage(VXVector3(10, 20, 30));
    // The scale differs by axis, 0.23 for x and y and 0.26 for z: 10, 20, 30 become 2.3, 4.6, 7.8.
    EXPECT_TRUE(near(VXVector3(2.3f, 4.6f, 7.8f), paper.GetLastForce()));
    for (const VXPaperPoint& p : paper.GetPoints()) EXPECT_TRUE(near(VXVector3(), p.tension, 0));
}

TEST_F(PaperSheet, FingerCannotPullTheForcePointFartherFromTheHeldCorners) {
    paper.SetRelativePointOfForce(VXVector3(400, -200, 0));
    // Both limits are sqrt(400 * 400 + 200 * 200), about 447.2, since row 2 lies halfway between
    // the held corners.
    const float limitFirst = paper.GetLimitToFirst();
    const float limitLast = paper.GetLimitToLast();
    // Written straight into the position because MovePage adds only tension. The distance to
    // either corner is now about 492.4, some 45.2 over the limit.
    at(2, 4).position.x = 450.0f;  // dragged outwards
    // Corrects the position at once, without a step, and brings the position floats up to date as
    // well. The x force of 40 is scaled to 9.2 and reaches the point doubled, as 18.4.
    paper.MovePage(VXVector3(40, 0, 0));
    const VXVector3 p = at(2, 4).position;
    EXPECT_LE(p.distance(at(0, 0).position), limitFirst);
    EXPECT_LE(p.distance(at(4, 0).position), limitLast);
    EXPECT_FLOAT_EQ(-200.0f, p.y);  // the two corrections mirror each other
    EXPECT_LT(p.x, 400.0f);         // 1.1 times the excess: a little inside
    EXPECT_TRUE(near(p, VXVector3(paper.GetPointersToPositionFloat() + 3 * (24 - index(2, 4))), 0));
    // The finger force itself went to the point as tension.
    EXPECT_TRUE(near(VXVector3(2 * 9.2f, 0, 0), at(2, 4).tension, 1e-5f));

    // Within both limits nothing is corrected.
    at(2, 4).position = VXVector3(400, -200, 0);
    paper.SetRelativePointOfForce(VXVector3(400, -200, 0));
    // At x = 380 the distance is about 429.4, below the limit of 447.2, so the point must stay
    // where it was put.
    at(2, 4).position.x = 380.0f;
    paper.MovePage(VXVector3());
    EXPECT_FLOAT_EQ(380.0f, at(2, 4).position.x);
}

// Inputs of the automatic page turn and their effect after a single step. The drag delta decides
// between the two outcomes: -3 lets the page turn, while -2 or a rightward drag blocks it.
struct AutoMoveCase {
    const char* name;
    uint32_t frameDelta;
    bool doublePage;
    float dragDelta;
    bool blocked;
    float velocityZ;  // of the force point after one step
};

class PaperAutoMove : public PaperSheet, public ::testing::WithParamInterface<AutoMoveCase> {};

TEST_P(PaperAutoMove, TurnsTheFlungPageOrSinksItsEdge) {
    const AutoMoveCase& c = GetParam();
    // The force point and all the settings have to be in place before the step, which reads them.
    // No finger force was given, so the last force has length 0 and is raised to the lower bound
    // of 100.
    paper.SetRelativePointOfForce(VXVector3(400, -200, 0));
    paper.SetApplyLastForce(true);
    paper.SetFrameDelta(c.frameDelta);
    paper.SetDoublePage(c.doublePage);
    paper.SetDragDeltaX(c.dragDelta);
    paper.StepSimulation();
    EXPECT_EQ(c.blocked, paper.IsAutoMoveBlocked());
    // The flat sheet's lift is straight up (-z); its length is the last force
    // held to 100..190, times 5 f / 40, a fifth of it on a single page; the
    // point gets twice that against gravity and the free edge's pull.
    EXPECT_FLOAT_EQ(c.velocityZ, at(2, 4).velocity.z);
}

// At 16 the lift is 100 * 5 * 16 / 40 = 200, or 40 on a single page, so the velocity is (-80 + 40)
// * 0.1 = -4. A delta of 500 is cut to 30, giving 375 and a fifth of that, 75. A blocked page gets
// (10 + 20) * 0.1 = 3, less than the 4 of a plain free edge.
INSTANTIATE_TEST_SUITE_P(
    , PaperAutoMove,
    ::testing::Values(AutoMoveCase{"SinglePage", 16, false, -3.0f, false, (-2 * 40.0f + 40.0f) * 0.1f},
                      AutoMoveCase{"DoublePageFiveTimesStronger", 16, true, -3.0f, false, (-2 * 200.0f + 40.0f) * 0.1f},
                      AutoMoveCase{"LongFrameCountsAsThirty", 500, false, -3.0f, false, (-2 * 75.0f + 40.0f) * 0.1f},
                      AutoMoveCase{"SlowDragBlocksAndSinksTheEdge", 16, false, -2.0f, true, (10.0f + 20.0f) * 0.1f},
                      AutoMoveCase{"DragRightwardsBlocks", 16, false, 5.0f, true, (10.0f + 20.0f) * 0.1f}),
    VorlexaTest::CaseName());

TEST_F(PaperSheet, WithoutAutoMoveNothingIsBlocked) {
    // The flag is set by hand beforehand to show that a step clears it, both when auto-move is off
    // and when it is on without a force point.
    paper.SetAutoMoveBlocked(true);
    paper.SetDragDeltaX(-2.0f);
    paper.StepSimulation();  // auto-move off
    EXPECT_FALSE(paper.IsAutoMoveBlocked());
    paper.SetApplyLastForce(true);  // on, but no force point
    paper.SetAutoMoveBlocked(true);
    paper.StepSimulation();
    EXPECT_FALSE(paper.IsAutoMoveBlocked());
    // Velocity keeps 0.96 of its value per step before the new share is added: 4 * 0.96 + 4 =
    // 7.84.
    EXPECT_FLOAT_EQ(4.0f * 0.96f + 4.0f, at(2, 4).velocity.z);  // two plain steps of the free edge
}

struct FreeEdgeCase {
    const char* name;
    float originX;
    float width;
    VXVector3 velocity;  // of a free-edge point after one step from rest
};

// Builds its own sheets, as the cases need different origins and widths, and so doesn't use the
// PaperSheet fixture.
class PaperFreeEdge : public ::testing::TestWithParam<FreeEdgeCase> {};

TEST_P(PaperFreeEdge, PullDependsOnItsXAgainstFourHundredNotOnTheSide) {
    const FreeEdgeCase& c = GetParam();
    VXPaper paper;
    ASSERT_TRUE(paper.AddSoftPatch(c.originX, 0, 0, c.width, c.width, 5, 5));
    paper.StepSimulation();
    // Element 14 is row 2, column 4, on the free edge; element 13 is its left neighbour and shows
    // plain gravity only.
    EXPECT_TRUE(near(c.velocity, paper.GetPoints()[14].velocity, 1e-5f));
    EXPECT_TRUE(near(VXVector3(0, 0, 1), paper.GetPoints()[13].velocity, 1e-6f));  // not on the edge
}

// The pull turns with x. At 200 the angle is 1.57, cosine nearly 0, giving about 0.15 to the right
// and 2.5 downwards. At 400 the cosine is about -1, so the sideways part 0.15 * (cos + 1) vanishes
// and z reaches 0.1 * (10 + 15 * 2) = 4. Farther right it stays at 4.
INSTANTIATE_TEST_SUITE_P(
    , PaperFreeEdge,
    ::testing::Values(FreeEdgeCase{"AtFourHundred", 0, 400, VXVector3(0, 0, 4)},
                      FreeEdgeCase{"BeyondFourHundredWhateverTheSide", 0, 800, VXVector3(0, 0, 4)},
                      FreeEdgeCase{"HalfWayIsDrawnRight", 0, 200,
                                   VXVector3(0.15f * (std::cos(1.57f) + 1), 0,
                                             0.1f * (10 + 15 * (1 - std::cos(1.57f))))},
                      FreeEdgeCase{"LeftOfZeroGetsNothingMore", -1000, 400, VXVector3(0, 0, 1)}),
    VorlexaTest::CaseName());

TEST_F(PaperSheet, RebuildingInPlaceRestartsTheSheetButKeepsTheTouchState) {
    paper.SetRelativePointOfForce(VXVector3(400, -200, 0));
    paper.SetApplyLastForce(true);
    paper.SetDragDeltaX(-4.0f);
    paper.SetFrameDelta(16);
    paper.MovePage(VXVector3(-100, 0, 0));
    for (int step = 0; step < 10; ++step) paper.StepSimulation();
    // Taken before the rebuild so the addresses can be compared: callers may keep these pointers
    // across a rebuild of the same size.
    const float* floats = paper.GetPointersToPositionFloat();
    const VXPaperPoint* points = paper.GetPoints().data();

    ASSERT_TRUE(paper.AddSoftPatch(0, 0, 0, 400, 400, 5, 5));
    EXPECT_EQ(floats, paper.GetPointersToPositionFloat());  // nothing reallocated
    EXPECT_EQ(points, paper.GetPoints().data());
    EXPECT_TRUE(paper.IsApplyLastForce());
    EXPECT_EQ(index(2, 4), paper.GetForcePointIndex());
    EXPECT_EQ(-4.0f, paper.GetDragDeltaX());
    // The last force is the exception among the touch values: it is cleared, while the force
    // point, the drag delta and the apply flag stay.
    EXPECT_TRUE(near(VXVector3(), paper.GetLastForce(), 0));
    for (const VXPaperPoint& p : paper.GetPoints()) {
        EXPECT_TRUE(near(VXVector3(), p.velocity, 0));
        EXPECT_TRUE(near(VXVector3(), p.tension, 0));
    }
    EXPECT_TRUE(near(VXVector3(400, -200, 0), at(2, 4).position, 0));

    // A smaller sheet has no room for the old force point.
    ASSERT_TRUE(paper.AddSoftPatch(0, 0, 0, 300, 300, 3, 3));
    EXPECT_EQ(300.0f, VXPaper::SIDE);
    // The old force point was number 14 and a 3 x 3 sheet ends at 8. The step that follows runs
    // with auto-move still on but no point to act on.
    EXPECT_EQ(-1, paper.GetForcePointIndex());
    paper.StepSimulation();
}

struct RefusedSheetCase {
    const char* name;
    float width;
    unsigned n;
};

class PaperRefusedSheet : public PaperSheet, public ::testing::WithParamInterface<RefusedSheetCase> {};

// Refusal has to come before anything is changed, so the point count and the static SIDE still
// describe the sheet from SetUp.
TEST_P(PaperRefusedSheet, IsLoggedAndLeavesTheSheetAsItWas) {
    VorlexaTest::LogCapture log;
    EXPECT_FALSE(paper.AddSoftPatch(0, 0, 0, GetParam().width, 400, GetParam().n, GetParam().n));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "VXPaper::AddSoftPatch"));
    EXPECT_EQ(25u, paper.GetNumPoints());
    EXPECT_EQ(400.0f, VXPaper::SIDE);
}

// The huge count matters because its square wraps to 1 in 32-bit arithmetic, so a limit applied
// only to the product would let it through.
INSTANTIATE_TEST_SUITE_P(, PaperRefusedSheet,
                         ::testing::Values(RefusedSheetCase{"NoPoints", 400, 0},
                                           RefusedSheetCase{"TooManyPoints", 400, VXPaper::kMaxPointsPerSide + 1},
                                           RefusedSheetCase{"HugeCount", 400, 0xFFFFFFFFu},
                                           RefusedSheetCase{"NaNWidth", NAN, 5},
                                           RefusedSheetCase{"InfiniteWidth", INFINITY, 5}),
                         VorlexaTest::CaseName());

TEST(PaperEmptySheet, AnswersWithoutPoints) {
    VXPaper paper;
    EXPECT_EQ(0u, paper.GetNumPoints());
    EXPECT_EQ(nullptr, paper.GetPointersToPositionFloat());
    EXPECT_EQ(nullptr, paper.GetPointByIndex(0));
    EXPECT_EQ(0.0f, paper.PaperOffsetFromGround());
    EXPECT_EQ(0.0f, paper.Distance2N(0, 3));
    paper.SetRelativePointOfForce(VXVector3(10, 10, 0));
    EXPECT_EQ(-1, paper.GetForcePointIndex());
    // Turns auto-move on so that the step also takes that path with no points and no force point.
    paper.SetApplyLastForce(true);
    paper.MovePage(VXVector3(1, 1, 1));
    paper.StepSimulation();
    paper.MatchPoints();
}

TEST_F(PaperSheet, MatchPointsLaysTheSheetBackAndKeepsItsMotion) {
    at(3, 3).position = VXVector3(1, 2, -50);
    at(3, 3).velocity = VXVector3(0, 0, -7);
    // Positions return to the flat layout and the position floats follow without a step, but
    // velocity is left alone, so the sheet moves on from there.
    paper.MatchPoints();
    EXPECT_TRUE(near(VXVector3(300, -300, 0), at(3, 3).position, 0));
    EXPECT_TRUE(near(VXVector3(0, 0, -7), at(3, 3).velocity, 0));
    const float* floats = paper.GetPointersToPositionFloat() + 3 * (24 - index(3, 3));
    EXPECT_TRUE(near(VXVector3(300, -300, 0), VXVector3(floats), 0));
}

TEST_F(PaperSheet, DistanceBetweenPositionsOfTheReverseOrder) {
    // Position 0 is point 24 (400, -400), position 24 is point 0 (0, 0).
    EXPECT_FLOAT_EQ(400.0f * std::sqrt(2.0f), paper.Distance2N(0, 24));
    EXPECT_FLOAT_EQ(100.0f, paper.Distance2N(0, 1));
    EXPECT_FLOAT_EQ(400.0f * std::sqrt(2.0f), paper.Distance2N(0, 1000));  // past the end: the last
    EXPECT_FLOAT_EQ(400.0f * std::sqrt(2.0f), paper.Distance2N(-5, 24));
}

TEST_F(PaperSheet, LeftEdgeFixedHoldsTheFirstPointOfEveryRow) {
    // Both edges are first set the wrong way round, since the call must not only hold column 0 but
    // also release a held point on the free edge.
    at(1, 0).fixed = false;
    at(1, 4).fixed = true;
    paper.setLeftEdgeFixed();
    for (int r = 0; r < 5; ++r) {
        EXPECT_TRUE(at(r, 0).fixed);
        EXPECT_FALSE(at(r, 4).fixed);
    }
}

TEST(PaperDegenerateSheet, ZeroWidthStaysFinite) {
    VXPaper paper;
    ASSERT_TRUE(paper.AddSoftPatch(0, 0, 0, 0, 0, 5, 5));
    paper.SetRelativePointOfForce(VXVector3(5, 0, 0));  // 5 / 0 and 0 / 0 held to the sheet
    // 5 / 0 is infinite and is held to column 4; 0 / 0 is NaN and gives row 0, so the number is 0
    // * 5 + 4 = 4.
    EXPECT_EQ(4, paper.GetForcePointIndex());
    paper.SetApplyLastForce(true);
    paper.SetDragDeltaX(-10.0f);
    for (int step = 0; step < 20; ++step) {
        // All points coincide, so the springs have no direction to pull in; the loop checks that
        // finger force, auto-move and steps together still bring no NaN into the positions.
        paper.MovePage(VXVector3(-50, 0, -50));
        paper.StepSimulation();
    }
    for (const VXPaperPoint& p : paper.GetPoints()) {
        EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.position.z));
    }
    // Building the zero-width sheet changed the static SIDE, so the usual value is put back for
    // tests that run later in the same process.
    VXPaper::SIDE = 400.0f;
}
