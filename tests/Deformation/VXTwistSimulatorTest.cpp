/*
 * Drives VXTwistSimulator through its pivots, its column angle function and its mesh builder, and
 * compares each with shapes worked out by hand in a unit square. A control vector carries the
 * turning front in x, half the length of a column in y and half the width of the turning window in
 * z. It is set first and applied by update, and only then are pivots read or a mesh built. Mesh
 * tests size their buffers from the simulator before handing the arrays to build.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Deformation/DeformationMeshBuffers.h"
#include "Deformation/VXTwistSimulator.h"
#include "Mathematics/MathExpect.h"

using namespace VorlexaAnimation;
using VorlexaTest::DeformationMeshBuffers;
using VorlexaTest::kPi;
using VorlexaTest::near;

namespace {

// The tests below write 19 for the last row and column, so they hold only while the grid is 20
// wide.
constexpr int N = VXTwistSimulator::GRID_SIZE;

// Dereferences the pivot without a null check, so row and column must lie inside the grid;
// getPivot gives null for row 20.
const VXVector3& at(const VXTwistSimulator& twist, int row, int column) {
    return twist.getPivot(row, column)->getPosition();
}

// The order matters: the target has to be in place before update computes positions from it.
void shape(VXTwistSimulator& twist, const VXVector3& control) {
    twist.setControlTarget(control);
    twist.update();
}

// Twenty columns leave nineteen gaps, so column 19 lands exactly on x = 1 and row 19 on y = 1.
VXVector3 rest(int row, int column) { return VXVector3(column / 19.0f, row / 19.0f, 0); }
VXVector3 upsideDown(int row, int column) { return VXVector3(column / 19.0f, 1 - row / 19.0f, 0); }

}  // namespace

TEST(TwistSimulator, ResetIsTheEvenGridWithOneLinePerColumn) {
    const VXTwistSimulator twist;
    for (int column = 0; column < N; ++column) {
        const VXSectorLine& line = twist.getLine(column);
        ASSERT_EQ(VXTwistSimulator::ROW_COUNT, line.getPivotCount());
        EXPECT_EQ(twist.getPivot(0, column), line.getFirst());
        EXPECT_EQ(twist.getPivot(19, column), line.getLast());
        for (int row = 0; row < VXTwistSimulator::ROW_COUNT; ++row) {
            EXPECT_EQ(twist.getPivot(row, column), line.getPivot(row));
            // Zero tolerance: the constructor alone must give these exact floats, with no update
            // call before.
            EXPECT_TRUE(near(rest(row, column), at(twist, row, column), 0.0f));
        }
    }
    EXPECT_EQ(nullptr, twist.getPivot(20, 0));
}

namespace {

// One call of columnAngle: b is the column's place along x, and angle is the expected turn in
// radians.
struct AngleCase {
    std::string name;
    float b, front, window;
    float angle;
};

class TwistAngle : public ::testing::TestWithParam<AngleCase> {};

}  // namespace

TEST_P(TwistAngle, ColumnTurnsByWhereItLiesAgainstTheFront) {
    const AngleCase& c = GetParam();
    EXPECT_NEAR(c.angle, VXTwistSimulator::columnAngle(c.b, c.front, c.window), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, TwistAngle,
    ::testing::Values(AngleCase{"BehindTheWindowTurnedOver", 0.0f, 0.5f, 0.25f, 1.5f * kPi},
                      AngleCase{"BeforeTheWindowFlat", 1.0f, 0.5f, 0.25f, 0.5f * kPi},
                      AngleCase{"WindowStart", 0.25f, 0.5f, 0.25f, 1.5f * kPi},
                      AngleCase{"FrontStandsEdgeOn", 0.5f, 0.5f, 0.25f, 2.0f * kPi},
                      AngleCase{"WindowEndFlatAgain", 0.75f, 0.5f, 0.25f, 2.5f * kPi},
                      AngleCase{"OnAFrontWithoutWindowStaysFlat", 0.4f, 0.4f, 0.0f, 0.5f * kPi},
                      AngleCase{"JustBehindAFrontWithoutWindow", 0.4f, 0.41f, 0.0f, 1.5f * kPi},
                      AngleCase{"NegativeWindowIsAStep", 0.5f, 0.5f, -0.1f, 1.5f * kPi}),
    VorlexaTest::CaseName());

namespace {

struct ShapeCase {
    std::string name;
    VXVector3 control;
    // A plain function pointer, so a row can use rest, upsideDown or a lambda, provided the lambda
    // captures nothing.
    VXVector3 (*expected)(int row, int column);
};

class TwistShape : public ::testing::TestWithParam<ShapeCase> {};

}  // namespace

TEST_P(TwistShape, EveryColumnTakesItsSide) {
    const ShapeCase& c = GetParam();
    VXTwistSimulator twist;
    shape(twist, c.control);
    for (int row = 0; row < VXTwistSimulator::ROW_COUNT; ++row) {
        for (int column = 0; column < N; ++column) {
            ASSERT_TRUE(near(c.expected(row, column), at(twist, row, column))) << row << ", " << column;
        }
    }
}

// With front 2 and window 1 the window starts at 1, so even column 19 at x = 1 is fully turned. A
// half length of 0.25 puts row 0 at y = 0.25 and row 19 at 0.75, still centred on 0.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TwistShape,
    ::testing::Values(ShapeCase{"FrontNotYetComeIsFlat", VXVector3(-2, 0.5f, 1), rest},
                      ShapeCase{"FrontPassedIsUpsideDown", VXVector3(2, 0.5f, 1), upsideDown},
                      // Column 0 sits exactly on the front, which has no window.
                      ShapeCase{"RestControlIsFlat", VXVector3(0, 0.5f, 0), rest},
                      ShapeCase{"HalfLengthShortensEveryColumn", VXVector3(-2, 0.25f, 1),
                                [](int row, int column) {
                                    return VXVector3(column / 19.0f, 0.25f + 0.5f * row / 19.0f, 0);
                                }}),
    VorlexaTest::CaseName());

// The window spans 0.25 to 0.75, so the outer columns have finished turning or not begun. Column 9
// lies at 0.474 and has an angle of about 1.947 pi, which lifts its end to a z of about 0.493.
TEST(TwistSimulator, MidwayTheFrontColumnsStandEdgeOn) {
    VXTwistSimulator twist;
    shape(twist, VXVector3(0.5f, 0.5f, 0.25f));
    for (int row = 0; row < VXTwistSimulator::ROW_COUNT; ++row) {
        EXPECT_TRUE(near(upsideDown(row, 0), at(twist, row, 0))) << row;
        EXPECT_TRUE(near(rest(row, 19), at(twist, row, 19))) << row;
    }
    // Columns 9 and 10 straddle the front at 0.5: nearly upright, leaning
    // opposite ways, and every column keeps its length and its middle.
    EXPECT_GT(std::fabs(at(twist, 19, 9).z), 0.49f);
    EXPECT_GT(at(twist, 19, 9).z * at(twist, 19, 10).y, 0.0f);
    for (int column = 0; column < N; ++column) {
        // Twice the half length of 0.5; a column turns rigidly and does not stretch.
        EXPECT_NEAR(1.0f, at(twist, 0, column).distance(at(twist, 19, column)), 1e-5f) << column;
        EXPECT_TRUE(near(VXVector3(column / 19.0f, 0.5f, 0), (at(twist, 0, column) + at(twist, 19, column)) * 0.5f))
            << column;
    }
    EXPECT_NEAR(0.5f, twist.getTwist().y, 0.0f);
}

// Row 0 lies at y = 1 in this pose. Zero offset and unit scale leave mesh positions in the same 0
// to 1 range as texture coordinates, so the two can be compared directly.
TEST(TwistSimulator, TurnedOverBackFaceShowsThePictureTheRightWayUp) {
    VXTwistSimulator twist;
    shape(twist, VXVector3(2, 0.5f, 1));
    DeformationMeshBuffers mesh(twist);
    twist.build(VXVector3(), VXVector3(1, 1, 1), mesh.v(), mesh.i(), mesh.n(), mesh.t(), false, false, true);
    ASSERT_TRUE(mesh.wellFormed());
    for (int k = 0; k < mesh.vertexCount; ++k) {
        ASSERT_NEAR(mesh.vertices[k].y, mesh.textureCoordinates[k].y, 1e-5f) << k;
        ASSERT_NEAR(mesh.vertices[k].x, mesh.textureCoordinates[k].x, 1e-5f) << k;
    }
}

TEST(TwistSimulator, EveryShapeIsFiniteAndTheMeshSizeNeverChanges) {
    VXTwistSimulator twist;
    for (int a = -25; a <= 25; a += 3) {
        for (const float window : {0.0f, 0.1f, 0.5f, 1.0f, -0.2f}) {
            // The three low bits of flags run through all eight combinations of build's switches.
            for (int flags = 0; flags < 8; ++flags) {
                shape(twist, VXVector3(a / 10.0f, 0.5f, window));
                // 19 x 19 = 361 cells, each with four vertices of its own and six indices: 361 x 4
                // = 1444 and 361 x 6 = 2166.
                ASSERT_EQ(1444, twist.getVerticesCount());
                ASSERT_EQ(2166, twist.getIndicesCount());
                // Fresh buffers for each build, so values from an earlier pass cannot hide an
                // element left unwritten.
                DeformationMeshBuffers mesh(twist);
                twist.build(VXVector3(-100, -50, 0), VXVector3(400, 300, 280), mesh.v(), mesh.i(), mesh.n(),
                            mesh.t(), flags & 1, flags & 2, flags & 4);
                ASSERT_TRUE(mesh.wellFormed()) << a << ", " << window << " flags " << flags;
            }
        }
    }
}

// One null array is enough to stop the build: the three valid arrays must stay untouched too.
TEST(TwistSimulator, BuildWithoutArraysWritesNothing) {
    VXTwistSimulator twist;
    DeformationMeshBuffers mesh(twist);
    twist.build(VXVector3(), VXVector3(1, 1, 1), mesh.v(), nullptr, mesh.n(), mesh.t(), false, false, false);
    EXPECT_TRUE(mesh.untouched());
}
