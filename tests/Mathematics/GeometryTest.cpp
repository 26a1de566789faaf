/*
 * Checks planes, bounding boxes, intersection queries and vector helpers against small cases that
 * can be worked out by hand. Parameterised suites feed one row at a time to a test body, and the
 * row's name becomes both the test name and the printed value. Many checks use a tolerance of
 * zero, because their inputs are exactly representable and the result should be too. Output
 * arguments are often filled with a marker value first, so that a call which must not write can be
 * told from one that does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "Mathematics/Intersection.h"
#include "Mathematics/MathExpect.h"
#include "Mathematics/Util.h"
#include "Mathematics/VXBoundingBox.h"
#include "Mathematics/VXPlane.h"

using namespace VorlexaAnimation;
using VorlexaTest::kPi;
using VorlexaTest::near;

// Giving either type a virtual method, or a copy operation or destructor of its own, stops the
// build here.
static_assert(std::is_trivially_copyable<VXPlane>::value, "VXPlane is a plain value");
static_assert(std::is_trivially_copyable<VXBoundingBox>::value, "VXBoundingBox is a plain value");

namespace {

// Applies a quaternion by way of a matrix, so the rotation tests also depend on setVXQuaternion
// and its turning sense.
VXVector3 turn(const VXQuaternion& q, const VXVector3& v) {
    VXMatrix m;
    m.setVXQuaternion(q);
    return m.rotate(v);
}

// Shared by the box tests below; their expected results assume bounds of exactly 0 and 1.
const VXBoundingBox kUnitBox(VXVector3(0, 0, 0), VXVector3(1, 1, 1));

}  // namespace

// Distance is normal . point + d, positive on the side the normal points to. For the plane y = 2,
// d is -2, so a point at y = 5 gives 3 and the origin gives -2. The order of the three points sets
// the side: swapping two of them reverses the normal.
TEST(Plane, ThroughThreePointsAndSignedDistance) {
    EXPECT_TRUE(near(VXVector3(), VXPlane().normal, 0.0f));
    EXPECT_EQ(0.0f, VXPlane().d);
    const VXPlane p(VXVector3(0, 2, 0), VXVector3(1, 2, 0), VXVector3(0, 2, 1));
    // (p0 - p1) x (p2 - p1) = (-1, 0, 0) x (-1, 0, 1), made unit.
    EXPECT_TRUE(near(VXVector3(0, 1, 0), p.normal, 0.0f));
    EXPECT_FLOAT_EQ(-2.0f, p.d);
    EXPECT_FLOAT_EQ(3.0f, p.distance(VXVector3(7, 5, -3)));
    EXPECT_FLOAT_EQ(-2.0f, p.distance(VXVector3(0, 0, 0)));
    // A normal given directly is kept as it is.
    const VXPlane scaled(VXVector3(0, 2, 0), 0.0f);
    // The normal has length 2, so the result is 2 x 2 = 4, twice the true distance. Callers who
    // need real distances must pass a unit normal.
    EXPECT_FLOAT_EQ(4.0f, scaled.distance(VXVector3(0, 2, 0)));
    const VXPlane coefficients(1, 0, 0, -1);
    EXPECT_FLOAT_EQ(1.0f, coefficients.distance(VXVector3(2, 0, 0)));
}

// A new box holds no points, and the first extend must set both min and max to that point rather
// than merge it with some starting value such as the origin. The three points are chosen so that
// the box is first a single point, then flat in y, then open in every axis.
TEST(BoundingBox, ValidOnlyWhenStrictlyOpenInEveryAxis) {
    VXBoundingBox box;
    EXPECT_FALSE(box.isValid());
    box.extend(VXVector3(1, 2, 3));
    EXPECT_TRUE(near(VXVector3(1, 2, 3), box.min, 0.0f));
    EXPECT_TRUE(near(VXVector3(1, 2, 3), box.max, 0.0f));
    EXPECT_FALSE(box.isValid());
    box.extend(VXVector3(4, 2, 5));
    EXPECT_FALSE(box.isValid());  // flat in y
    box.extend(VXVector3(0, -1, 4));
    EXPECT_TRUE(box.isValid());
    EXPECT_TRUE(near(VXVector3(0, -1, 3), box.min, 0.0f));
    EXPECT_TRUE(near(VXVector3(4, 2, 5), box.max, 0.0f));
    EXPECT_TRUE(near(VXVector3(4, 3, 2), box.getSize(), 0.0f));
    EXPECT_TRUE(near(VXVector3(2, 0.5f, 4), box.getCenter(), 0.0f));
}

// Bit 0 of the index stands for x, bit 1 for y and bit 2 for z; a set bit takes min and a clear
// bit takes max. Index 5 has bits 0 and 2 set, which gives (-1, 2, -3).
TEST(BoundingBox, CornerBitsSelectTheMinimum) {
    const VXBoundingBox box(VXVector3(-1, -2, -3), VXVector3(1, 2, 3));
    const VXVector3 corners[8] = {VXVector3(1, 2, 3),   VXVector3(-1, 2, 3),   VXVector3(1, -2, 3),
                                  VXVector3(-1, -2, 3), VXVector3(1, 2, -3),   VXVector3(-1, 2, -3),
                                  VXVector3(1, -2, -3), VXVector3(-1, -2, -3)};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(near(corners[i], box.point(i), 0.0f)) << "corner " << i;
    }
}

struct PlaneSegmentCase {
    const char* name;
    // Lets the test framework print a failing row by its name instead of dumping its raw bytes.
    friend std::ostream& operator<<(std::ostream& os, const PlaneSegmentCase& c) { return os << c.name; }
    VXVector3 start;
    // Not a unit direction: the segment ends at start + dir, so its length counts.
    VXVector3 dir;
    bool crosses;
    VXVector3 hit;
};

class PlaneSegment : public ::testing::TestWithParam<PlaneSegmentCase> {};

// Against the plane y = 0; both ends must lie more than 1e-5 away, on opposite sides.
TEST_P(PlaneSegment, CrossesOnlyWhenTheEndsLieOnOppositeSides) {
    const PlaneSegmentCase& c = GetParam();
    // A unit normal and zero d make the signed distance equal to y, so the tolerance applies
    // directly to the y values in the table.
    const VXPlane ground(VXVector3(0, 1, 0), 0.0f);
    // A marker no row expects, used to show that a miss leaves the output alone.
    VXVector3 hit(-7, -7, -7);
    EXPECT_EQ(c.crosses, Intersection::intersectPlaneLine(ground, c.start, c.dir, nullptr, &hit, false));
    EXPECT_TRUE(near(c.crosses ? c.hit : VXVector3(-7, -7, -7), hit, 1e-6f));
    // The short form without outputs must give the same answer as the full call.
    EXPECT_EQ(c.crosses, Intersection::intersectPlaneLine(ground, c.start, c.dir));
}

// The hit is found by the share of dir needed to reach y = 0. The slanted row climbs from -1 by 4,
// so the share is 1/4 and the hit is (1, -1, 2) + (2, 4, 0) / 4 = (1.5, 0, 2). An end at 1 -
// 1.000005 is only 5e-6 below the plane, inside the tolerance, and so does not cross.
INSTANTIATE_TEST_SUITE_P(
    Ground, PlaneSegment,
    ::testing::Values(
        PlaneSegmentCase{"down_through", VXVector3(0, 1, 0), VXVector3(0, -2, 0), true, VXVector3(0, 0, 0)},
        PlaneSegmentCase{"up_through_at_a_slant", VXVector3(1, -1, 2), VXVector3(2, 4, 0), true, VXVector3(1.5f, 0, 2)},
        PlaneSegmentCase{"ends_on_the_plane", VXVector3(0, 1, 0), VXVector3(0, -1, 0), false, VXVector3()},
        PlaneSegmentCase{"ends_within_tolerance", VXVector3(0, 1, 0), VXVector3(0, -1.000005f, 0), false,
                         VXVector3()},
        PlaneSegmentCase{"starts_on_the_plane", VXVector3(0, 0, 0), VXVector3(0, 1, 0), false, VXVector3()},
        PlaneSegmentCase{"starts_on_the_plane_going_down", VXVector3(0, 0, 0), VXVector3(0, -1, 0), false,
                         VXVector3()},
        PlaneSegmentCase{"starts_within_tolerance", VXVector3(0, 5e-6f, 0), VXVector3(0, -1, 0), false,
                         VXVector3()},
        PlaneSegmentCase{"stops_short", VXVector3(0, 3, 0), VXVector3(0, -2, 0), false, VXVector3()},
        PlaneSegmentCase{"parallel_above", VXVector3(0, 1, 0), VXVector3(5, 0, 5), false, VXVector3()},
        PlaneSegmentCase{"lying_in_the_plane", VXVector3(0, 0, 0), VXVector3(5, 0, 5), false, VXVector3()}),
    VorlexaTest::CaseName());

// One segment from start to start + dir, tested against the unit box; touches is also true when
// the segment lies wholly inside.
struct BoxSegmentCase {
    const char* name;
    friend std::ostream& operator<<(std::ostream& os, const BoxSegmentCase& c) { return os << c.name; }
    VXVector3 start;
    VXVector3 dir;
    bool touches;
};

class BoxSegment : public ::testing::TestWithParam<BoxSegmentCase> {};

// Each row runs twice, from either end, so a result that depended on the sign of dir would show
// up.
TEST_P(BoxSegment, SeparatingAxes) {
    const BoxSegmentCase& c = GetParam();
    EXPECT_EQ(c.touches, Intersection::intersectBoxLine(kUnitBox, c.start, c.dir));
    // The test is symmetric in the direction of travel.
    EXPECT_EQ(c.touches, Intersection::intersectBoxLine(kUnitBox, c.start + c.dir, -c.dir));
}

// The xy corner rows differ only in height. From (-0.5, 0.8) along the diagonal the segment is at
// y = 1.3 when x = 0 and clears the corner at (0, 1). From (-0.5, 0.3) it is at y = 0.8 there and
// enters the box.
INSTANTIATE_TEST_SUITE_P(
    UnitBox, BoxSegment,
    ::testing::Values(BoxSegmentCase{"through_the_middle", VXVector3(-1, 0.5f, 0.5f), VXVector3(3, 0, 0), true},
                      BoxSegmentCase{"inside", VXVector3(0.4f, 0.4f, 0.4f), VXVector3(0.1f, 0.1f, 0.1f), true},
                      BoxSegmentCase{"ends_inside", VXVector3(-1, -1, -1), VXVector3(1.5f, 1.5f, 1.5f), true},
                      BoxSegmentCase{"stops_short", VXVector3(-3, 0.5f, 0.5f), VXVector3(2, 0, 0), false},
                      BoxSegmentCase{"passes_beside", VXVector3(-1, 2, 0.5f), VXVector3(3, 0, 0), false},
                      // The segment's own box overlaps the unit box in every axis; only a
                      // cross-product axis separates these three, one per plane.
                      BoxSegmentCase{"past_a_corner_in_xy", VXVector3(-0.5f, 0.8f, 0.5f), VXVector3(1.3f, 1.3f, 0),
                                     false},
                      BoxSegmentCase{"past_a_corner_in_xz", VXVector3(-0.5f, 0.5f, 0.8f), VXVector3(1.3f, 0, 1.3f),
                                     false},
                      BoxSegmentCase{"past_a_corner_in_yz", VXVector3(0.5f, -0.5f, 0.8f), VXVector3(0, 1.3f, 1.3f),
                                     false},
                      BoxSegmentCase{"across_a_corner_in_xy", VXVector3(-0.5f, 0.3f, 0.5f),
                                     VXVector3(1.3f, 1.3f, 0), true}),
    VorlexaTest::CaseName());

// Bounds are closed: boxes that share just the face x = 1 intersect, and a gap of 0.001 separates
// them.
TEST(Intersection, BoxesAndPointsIncludeTheirBounds) {
    const VXBoundingBox neighbour(VXVector3(1, 0, 0), VXVector3(2, 1, 1));
    EXPECT_TRUE(Intersection::intersectBoxBox(kUnitBox, neighbour));
    EXPECT_TRUE(Intersection::intersectBoxBox(neighbour, kUnitBox));
    const VXBoundingBox apart(VXVector3(1.001f, 0, 0), VXVector3(2, 1, 1));
    EXPECT_FALSE(Intersection::intersectBoxBox(kUnitBox, apart));
    // Overlaps fully in x and y, so only the z comparison can tell the boxes apart.
    const VXBoundingBox aboveOnly(VXVector3(0, 0, 1.5f), VXVector3(1, 1, 2));
    EXPECT_FALSE(Intersection::intersectBoxBox(kUnitBox, aboveOnly));
    EXPECT_TRUE(Intersection::insideBoxPoint(kUnitBox, VXVector3(1, 0, 1)));
    EXPECT_TRUE(Intersection::insideBoxPoint(kUnitBox, VXVector3(0.5f, 0.5f, 0.5f)));
    EXPECT_FALSE(Intersection::insideBoxPoint(kUnitBox, VXVector3(0.5f, 1.0001f, 0.5f)));
    // Comparisons with NaN are false, so the check has to require that a point is within bounds;
    // one that looked for a point beyond them would accept this point.
    EXPECT_FALSE(Intersection::insideBoxPoint(kUnitBox, VXVector3(NAN, 0.5f, 0.5f)));
}

// Every element starts equal to its index, so each expected vector also shows where its row
// begins. Writes through the returned reference must reach the matrix itself and stop after three
// floats, leaving the fourth element of the row as it was.
TEST(Util, BasisAccessorsAliasTheMatrixRows) {
    VXMatrix m(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    EXPECT_TRUE(near(VXVector3(0, 1, 2), Util::getXBasis(m), 0.0f));
    EXPECT_TRUE(near(VXVector3(4, 5, 6), Util::getYBasis(m), 0.0f));
    EXPECT_TRUE(near(VXVector3(8, 9, 10), Util::getZBasis(m), 0.0f));
    EXPECT_TRUE(near(VXVector3(12, 13, 14), Util::getWBasis(m), 0.0f));
    Util::getWBasis(m) += VXVector3(1, 1, 1);
    EXPECT_TRUE(near(VXVector3(13, 14, 15), VXVector3(m.m[12], m.m[13], m.m[14]), 0.0f));
    EXPECT_EQ(15.0f, m.m[15]);
    Util::getXBasis(m) = VXVector3(-1, -2, -3);
    EXPECT_EQ(-3.0f, m.m[2]);
    EXPECT_EQ(3.0f, m.m[3]);
    Util::getZBasis(m).z = 100.0f;
    EXPECT_EQ(100.0f, m.m[10]);
    const VXMatrix& view = m;
    // Comparing addresses proves that the const overload also refers into the matrix and does not
    // return a copy.
    EXPECT_EQ(&m.m[4], &Util::getYBasis(view).x);
}

TEST(Util, ScreenSpaceCoordinatesStartTopLeft) {
    const VXMatrix view;
    // A 2 x 2 view volume maps x and y from -1..1 onto themselves, so the points below are already
    // clip coordinates.
    const VXMatrix projection = VXMatrix::orthoLH(2, 2, 0, 1);
    EXPECT_TRUE(near(VXVector2(0, 0), Util::getScreenSpaceCoord(view, projection, VXVector3(-1, 1, 0.5f), 800, 600),
                     1e-4f));
    EXPECT_TRUE(near(VXVector2(800, 600),
                     Util::getScreenSpaceCoord(view, projection, VXVector3(1, -1, 0.5f), 800, 600), 1e-4f));
    // Half the window in whole pixels: an odd width loses its half pixel.
    EXPECT_TRUE(
        near(VXVector2(800, 300), Util::getScreenSpaceCoord(view, projection, VXVector3(1, 0, 0), 801, 601), 1e-4f));
    // The view applies before the projection, and the division is by w.
    VXMatrix shifted;
    // The world origin moves to x = 1 in view space. Halving then makes w 2, so x becomes 0.5 and
    // lands at 400 + 0.5 x 400 = 600. Without the division by w it would land at 800.
    shifted.setPosition(VXVector3(1, 0, 0));
    VXMatrix halving;
    halving.m[15] = 2.0f;
    EXPECT_TRUE(near(VXVector2(600, 300),
                     Util::getScreenSpaceCoord(shifted, projection * halving, VXVector3(0, 0, 0), 800, 600), 1e-4f));
}

// Both vectors must have unit length: a pure rotation cannot turn a onto a b of another length.
struct RotationCase {
    const char* name;
    friend std::ostream& operator<<(std::ostream& os, const RotationCase& c) { return os << c.name; }
    VXVector3 a;
    VXVector3 b;
};

class RotationBetween : public ::testing::TestWithParam<RotationCase> {};

// Parallel and opposite inputs have a zero cross product, so an axis taken from it and normalised
// would turn into NaN. The length check matters as well, since setVXQuaternion scales by a
// quaternion that is not unit.
TEST_P(RotationBetween, TurnsAOntoB) {
    const RotationCase& c = GetParam();
    const VXQuaternion q = Util::rotationBetweenVectors(c.a, c.b);
    EXPECT_FALSE(std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w));
    EXPECT_NEAR(1.0f, q.length(), 1e-6f);
    EXPECT_TRUE(near(c.b, turn(q, c.a), 1e-5f));
}

INSTANTIATE_TEST_SUITE_P(
    Unit, RotationBetween,
    ::testing::Values(RotationCase{"x_onto_y", VXVector3(1, 0, 0), VXVector3(0, 1, 0)},
                      RotationCase{"slanted", VXVector3(0.6f, 0.8f, 0), VXVector3(0, 0.6f, -0.8f)},
                      RotationCase{"parallel", VXVector3(0, 0.6f, 0.8f), VXVector3(0, 0.6f, 0.8f)},
                      RotationCase{"opposite", VXVector3(0, 0, 1), VXVector3(0, 0, -1)},
                      RotationCase{"opposite_on_the_diagonal", VXVector3(0.57735027f, 0.57735027f, 0.57735027f),
                                   VXVector3(-0.57735027f, -0.57735027f, -0.57735027f)}),
    VorlexaTest::CaseName());

// Exact equality is asked for in the parallel case, so the result may not carry even a rounding
// error.
TEST(Util, RotationBetweenParallelVectorsIsTheIdentity) {
    EXPECT_TRUE(near(VXQuaternion(), Util::rotationBetweenVectors(VXVector3(0, 1, 0), VXVector3(0, 1, 0)), 0.0f));
    // A half turn: w is (nearly) zero and the axis is perpendicular to a.
    const VXQuaternion half = Util::rotationBetweenVectors(VXVector3(1, 0, 0), VXVector3(-1, 0, 0));
    EXPECT_NEAR(0.0f, half.w, 1e-6f);
    EXPECT_NEAR(0.0f, half.x, 1e-6f);
}

// For (1, 2, 3) the formula gives (1, 7, -5), and 1 + 14 - 15 = 0. When x = y = z it crosses the
// vector with itself and gives zero, so (1, 1, 1) and (-2, -2, -2) need another route.
TEST(Util, OrthogonalVectorIsPerpendicularAndNonZero) {
    const VXVector3 cases[] = {VXVector3(1, 0, 0), VXVector3(0, 0, 1), VXVector3(1, 2, 3), VXVector3(1, 1, 1),
                               VXVector3(-2, -2, -2), VXVector3(1, 1, 0)};
    for (const VXVector3& v : cases) {
        const VXVector3 o = Util::orthogonalVector(v);
        // A zero vector would pass the dot product check below, so the length is tested
        // separately.
        EXPECT_GT(o.getlength(), 0.1f) << v.x << " " << v.y << " " << v.z;
        EXPECT_NEAR(0.0f, o.dot(v), 1e-6f) << v.x << " " << v.y << " " << v.z;
    }
    // Away from x = y = z the formula is v x (v.z, v.x, v.y).
    EXPECT_TRUE(near(VXVector3(1, 2, 3).Cross(VXVector3(3, 1, 2)), Util::orthogonalVector(VXVector3(1, 2, 3)), 0.0f));
}

// The edges are 2 and 3 long but the expected vectors have length 1, so the outputs are
// normalised. The tangent follows growing u and the bitangent growing v.
TEST(Util, TangentSpaceFollowsTheTextureAxes) {
    const float p0[3] = {0, 0, 0};
    const float p1[3] = {2, 0, 0};
    const float p2[3] = {0, 0, 3};
    const float uv0[2] = {0, 0};
    const float uv1[2] = {1, 0};
    const float uv2[2] = {0, 1};
    float tangent[3] = {9, 9, 9};
    float bitangent[3] = {9, 9, 9};
    Util::computeTangentSpace(p0, p1, p2, uv0, uv1, uv2, tangent, bitangent);
    EXPECT_TRUE(near(VXVector3(1, 0, 0), VXVector3(tangent), 1e-6f));
    EXPECT_TRUE(near(VXVector3(0, 0, 1), VXVector3(bitangent), 1e-6f));

    // A tiny but non-degenerate texture area is still divided (no 1e-6 guard).
    const float uvTiny1[2] = {1e-4f, 0};
    // The texture determinant is now 1e-4 x 1e-3 = 1e-7, and the directions must come out as
    // before.
    const float uvTiny2[2] = {0, 1e-3f};
    Util::computeTangentSpace(p0, p1, p2, uv0, uvTiny1, uvTiny2, tangent, bitangent);
    EXPECT_TRUE(near(VXVector3(1, 0, 0), VXVector3(tangent), 1e-5f));
    EXPECT_TRUE(near(VXVector3(0, 0, 1), VXVector3(bitangent), 1e-5f));

    // Degenerate texture coordinates write nothing.
    float untouched[3] = {9, 9, 9};
    float alsoUntouched[3] = {9, 9, 9};
    // The second and third corners share a texture coordinate, which makes the determinant zero,
    // so there is no direction to compute.
    Util::computeTangentSpace(p0, p1, p2, uv0, uv1, uv1, untouched, alsoUntouched);
    EXPECT_TRUE(near(VXVector3(9, 9, 9), VXVector3(untouched), 0.0f));
    EXPECT_TRUE(near(VXVector3(9, 9, 9), VXVector3(alsoUntouched), 0.0f));
}
