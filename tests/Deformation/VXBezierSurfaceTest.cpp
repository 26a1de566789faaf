/*
 * Checks how a grid of control points is turned into sampled points and normals. InitParams sets
 * the counts and tells whether they are accepted, InitPoints hands over the borrowed arrays and
 * samples at once, and Interpolate samples again into the same arrays after the control points
 * have changed. The Surface fixture owns those arrays and holds the cached sampler; the plain
 * class serves where weights alone are needed. Grids are stored row by row with one point more
 * than cells each way, so 4 x 4 cells make 25 points and row k, column l is at k * 5 + l.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Deformation/VXBezierSurface.h"
#include "Deformation/VXBezierSurfaceCached.h"
#include "Mathematics/MathExpect.h"

using VorlexaAnimation::VXVector3;
using VorlexaTest::near;

namespace {

// A surface of W x H control cells sampled on D_w x D_h cells, with the
// arrays it borrows.
struct Surface {
    // The counts size the vectors before InitParams sees them, so they must not be negative. Tests
    // of refused counts therefore start from a good surface and call InitParams again.
    Surface(int W, int H, int Dw, int Dh)
        : control((W + 1) * (H + 1)), points((Dw + 1) * (Dh + 1)), normals((Dw + 1) * (Dh + 1)) {
        // Kept in a flag because a gtest ASSERT cannot be used in a constructor; tests check ok
        // themselves.
        ok = bezier.InitParams(400, 400, W, H, Dw, Dh);
    }
    // Control points on a plane: column l at x = l * dx, row k at y = k * dy.
    void planar(int W, int H, float dx, float dy) {
        for (int k = 0; k <= H; ++k) {
            for (int l = 0; l <= W; ++l) control[k * (W + 1) + l] = VXVector3(l * dx, k * dy, 0);
        }
    }
    void sample() { bezier.InitPoints(control.data(), points.data(), normals.data()); }

    // Holds on to the data pointers of the vectors below. Their elements may be changed freely,
    // but resizing a vector after sample() would leave the sampler with a stale pointer.
    VXBezierSurfaceCached bezier;
    std::vector<VXVector3> control;
    std::vector<VXVector3> points;
    std::vector<VXVector3> normals;
    bool ok = false;
};

// A curved control grid of the physical page's size.
void bent(std::vector<VXVector3>& control) {
    // Fixed to 4 x 4 cells: control must already hold 25 points. Depth falls with the square of
    // the column and slightly with the row, so the last point is (400, -400, -32 - 12 = -44).
    for (int k = 0; k <= 4; ++k) {
        for (int l = 0; l <= 4; ++l) {
            control[k * 5 + l] = VXVector3(l * 100.0f, -k * 100.0f, -0.02f * l * l * 100.0f - 3.0f * k);
        }
    }
}

}  // namespace

struct BernsteinCase {
    // Becomes the end of the test's name through CaseName, so within one table it has to be unique
    // and made of letters, digits or underscores.
    const char* name;
    int n;
    int i;
    float x;
    float expected;
};

class BezierBernstein : public ::testing::TestWithParam<BernsteinCase> {};

TEST_P(BezierBernstein, WeighsFromTheFactorialTable) {
    VXBezierSurface surface;
    // Must come first, as it prepares the factorials. With 4 and 6 sections the table has to reach
    // 6, which makes degree 7 the first one past it.
    ASSERT_TRUE(surface.InitParams(0, 0, 4, 6, 4, 4));
    EXPECT_FLOAT_EQ(GetParam().expected, surface.B(GetParam().n, GetParam().i, GetParam().x));
}

// The rows at x = 0 and x = 1 cover a zero raised to the power zero, which must count as 1.
// QuarterOfSix is 6 * 0.25 * 0.75^5, about 0.356. Parameters outside 0 to 1, NaN and indices or
// degrees out of range must all give 0, not garbage.
INSTANTIATE_TEST_SUITE_P(, BezierBernstein,
                         ::testing::Values(BernsteinCase{"FirstIsOneAtZero", 4, 0, 0.0f, 1.0f},
                                           BernsteinCase{"LastIsOneAtOne", 6, 6, 1.0f, 1.0f},
                                           BernsteinCase{"LastIsZeroAtZero", 4, 4, 0.0f, 0.0f},
                                           BernsteinCase{"MiddleOfFour", 4, 2, 0.5f, 6.0f / 16.0f},
                                           BernsteinCase{"QuarterOfSix", 6, 1, 0.25f, 6.0f * 0.25f * 0.2373046875f},
                                           BernsteinCase{"BelowZeroIsZero", 4, 0, -0.001f, 0.0f},
                                           BernsteinCase{"AboveOneIsZero", 4, 4, 1.001f, 0.0f},
                                           BernsteinCase{"NaNIsZero", 4, 2, NAN, 0.0f},
                                           BernsteinCase{"IndexPastDegreeIsZero", 4, 5, 0.5f, 0.0f},
                                           BernsteinCase{"DegreePastTheTableIsZero", 7, 1, 0.5f, 0.0f}),
                         VorlexaTest::CaseName());

TEST(BezierWeights, OfOneDegreeSumToOne) {
    VXBezierSurface surface;
    // The largest section count that is accepted, so the sums below also use the largest
    // factorials a float has to hold here.
    ASSERT_TRUE(surface.InitParams(0, 0, VXBezier::kMaxSections, 3, 4, 4));
    for (int n : {1, 4, 12, VXBezier::kMaxSections}) {
        for (float x : {0.0f, 0.1f, 0.5f, 0.77f, 1.0f}) {
            float sum = 0.0f;
            for (int i = 0; i <= n; ++i) {
                const float b = surface.B(n, i, x);
                // Stops before an infinite or NaN weight enters the sum and hides which index
                // produced it.
                ASSERT_TRUE(std::isfinite(b));
                sum += b;
            }
            EXPECT_NEAR(1.0f, sum, 1e-4f) << n << " at " << x;
        }
    }
}

TEST(BezierSurface, CornerSamplesAreTheCornerControlPointsExactly) {
    Surface s(4, 4, 4, 4);
    ASSERT_TRUE(s.ok);
    bent(s.control);
    s.sample();
    // Tolerance 0 holds because at a corner one weight is exactly 1 and the others exactly 0, so
    // no rounding takes place.
    EXPECT_TRUE(near(s.control[0], s.points[0], 0));
    EXPECT_TRUE(near(s.control[4], s.points[4], 0));
    EXPECT_TRUE(near(s.control[20], s.points[20], 0));
    EXPECT_TRUE(near(s.control[24], s.points[24], 0));
    // Inside, the surface only approximates its control points.
    EXPECT_FALSE(near(s.control[12], s.points[12], 1e-3f));
}

TEST(BezierSurface, EdgeSamplesDependOnlyOnTheirEdgesControlPoints) {
    Surface s(4, 4, 4, 4);
    bent(s.control);
    s.sample();
    const std::vector<VXVector3> before = s.points;
    // Index 6 is row 1, column 1, and 18 below is row 3, column 3. Along an edge one parameter is
    // 0 or 1, where the weights of the inner rows or columns vanish, so moving these points may
    // change only inner samples.
    s.control[6] += VXVector3(30, -20, -50);  // an inner control point
    s.control[18] += VXVector3(-10, 5, 40);
    // No new InitPoints: the sampler reads the changed control points through the pointer it
    // already has.
    s.bezier.Interpolate();
    for (int i = 0; i <= 4; ++i) {
        EXPECT_TRUE(near(before[i], s.points[i], 1e-4f)) << "top " << i;
        EXPECT_TRUE(near(before[20 + i], s.points[20 + i], 1e-4f)) << "bottom " << i;
        EXPECT_TRUE(near(before[5 * i], s.points[5 * i], 1e-4f)) << "left " << i;
        EXPECT_TRUE(near(before[5 * i + 4], s.points[5 * i + 4], 1e-4f)) << "right " << i;
    }
    EXPECT_FALSE(near(before[12], s.points[12], 1e-3f));
    s.control[2] += VXVector3(0, 0, -40);  // an edge control point moves its edge
    s.bezier.Interpolate();
    EXPECT_FALSE(near(before[2], s.points[2], 1e-3f));
}

struct PlanarCase {
    const char* name;
    // Control cells across and down, then sample cells across and down. Zero is valid and means a
    // single column or row.
    int W, H, Dw, Dh;
};

class BezierPlanar : public ::testing::TestWithParam<PlanarCase> {};

// An evenly spaced control grid is an affine map, which a Bezier surface
// reproduces: sample (i, j) lies at its parameters times the grid's size.
TEST_P(BezierPlanar, EvenGridIsSampledEvenly) {
    const PlanarCase& c = GetParam();
    Surface s(c.W, c.H, c.Dw, c.Dh);
    ASSERT_TRUE(s.ok);
    // The grid spans 100 by -80 whatever the counts. A count of 0 would divide by zero, so 1
    // stands in; the lone column or row lies at 0 anyway.
    s.planar(c.W, c.H, 100.0f / (c.W ? c.W : 1), -80.0f / (c.H ? c.H : 1));
    s.sample();
    for (int i = 0; i <= c.Dh; ++i) {
        for (int j = 0; j <= c.Dw; ++j) {
            // With 8 sample cells, j = 2 gives u = 0.25 and thus x = 25. A single sample has no
            // step to divide by and sits at parameter 0.
            const float u = c.Dw ? static_cast<float>(j) / c.Dw : 0.0f;
            const float v = c.Dh ? static_cast<float>(i) / c.Dh : 0.0f;
            const VXVector3 expected(c.W ? 100.0f * u : 0.0f, c.H ? -80.0f * v : 0.0f, 0.0f);
            EXPECT_TRUE(near(expected, s.points[i * (c.Dw + 1) + j], 1e-3f)) << i << "," << j;
        }
    }
    // Only finiteness is asked for, since a single control row spans no area and has no direction
    // to point in.
    for (int i = 0; i < (c.Dw + 1) * (c.Dh + 1); ++i) {
        ASSERT_TRUE(std::isfinite(s.normals[i].x) && std::isfinite(s.normals[i].z));
    }
}

INSTANTIATE_TEST_SUITE_P(, BezierPlanar,
                         ::testing::Values(PlanarCase{"PhysicalPage", 4, 4, 4, 4},
                                           PlanarCase{"FinerSamplesThanControls", 4, 3, 8, 6},
                                           PlanarCase{"CoarserSamplesThanControls", 6, 5, 2, 3},
                                           PlanarCase{"SingleSampleSitsAtTheFirstControl", 4, 4, 0, 0},
                                           PlanarCase{"SingleSampleRow", 4, 4, 5, 0},
                                           PlanarCase{"SingleControlRow", 3, 0, 3, 2}),
                         VorlexaTest::CaseName());

// The normal follows the cross product of the column and row directions: +x with +y gives +z, and
// rows running along -y turn it to -z. Reordering the rows therefore flips the lighting side.
TEST(BezierSurface, FlatGridHasUnitNormalsAcrossThePlaneSignedByWinding) {
    Surface up(4, 4, 4, 4);
    up.planar(4, 4, 100.0f, 100.0f);  // rows grow along +y
    up.sample();
    Surface down(4, 4, 4, 4);
    down.planar(4, 4, 100.0f, -100.0f);  // rows fall, as on the paper sheet
    down.sample();
    for (int i = 0; i < 25; ++i) {
        EXPECT_TRUE(near(VXVector3(0, 0, 1), up.normals[i], 1e-6f)) << i;
        EXPECT_TRUE(near(VXVector3(0, 0, -1), down.normals[i], 1e-6f)) << i;
    }
}

TEST(BezierSurface, CurvedGridHasUnitNormals) {
    Surface s(4, 4, 4, 4);
    bent(s.control);
    s.sample();
    for (const VXVector3& n : s.normals) EXPECT_NEAR(1.0f, n.getlength(), 1e-5f);
    // The free side rises (-z) and the rows fall (-y), so the normals point to
    // -z and tilt towards -x there.
    EXPECT_LT(s.normals[4].z, -0.5f);
    // At the top right corner the surface leaves along its control net: (100, 0, -14) across and
    // (0, -100, -3) down. Their cross product (-1400, 300, -10000) has length near 10102, so x
    // comes to about -0.14.
    EXPECT_LT(s.normals[4].x, -0.1f);
}

TEST(BezierSurface, CollapsedGridGivesZeroNormalsNotNaN) {
    Surface s(4, 4, 4, 4);
    // With all control points in one place both tangents have length zero, and normalising their
    // cross product would divide zero by zero.
    for (VXVector3& c : s.control) c = VXVector3(5, 5, 5);
    s.sample();
    for (int i = 0; i < 25; ++i) {
        // The weights add up to 1 only within rounding, so the points get a small tolerance while
        // the zero normals are exact.
        EXPECT_TRUE(near(VXVector3(5, 5, 5), s.points[i], 1e-4f));
        EXPECT_TRUE(near(VXVector3(), s.normals[i], 0));
    }
}

TEST(BezierSurface, CachedWeightsOfEverySampleSumToOne) {
    VXBezierSurfaceCached surface;
    ASSERT_TRUE(surface.InitParams(0, 0, 4, 3, 5, 6));
    for (int i = 0; i <= 6; ++i) {
        for (int j = 0; j <= 5; ++j) {
            float sum = 0.0f;
            for (int k = 0; k <= 3; ++k) {
                // Argument order is control row, control column, sample row, sample column.
                for (int l = 0; l <= 4; ++l) sum += surface.Coefficient(k, l, i, j);
            }
            EXPECT_NEAR(1.0f, sum, 1e-5f);
        }
    }
    // The cached value is the product of one weight per direction: 0.4444 for the row at 2/6 and
    // 0.3456 for the column at 3/5, together about 0.1536.
    EXPECT_FLOAT_EQ(surface.B(3, 1, 2.0f / 6) * surface.B(4, 2, 3.0f / 5), surface.Coefficient(1, 2, 2, 3));
    // With 3 sections down, control rows end at 3, so 4 is the first one outside; the next line
    // tries a negative sample column.
    EXPECT_EQ(0.0f, surface.Coefficient(4, 0, 0, 0));  // outside the cache
    EXPECT_EQ(0.0f, surface.Coefficient(0, 0, 0, -1));
}

struct RefusedCountsCase {
    const char* name;
    int W, H, Dw, Dh;
};

class BezierRefusedCounts : public ::testing::TestWithParam<RefusedCountsCase> {};

// A refused call must also drop the good state from before it, rather than go on sampling with the
// old counts.
TEST_P(BezierRefusedCounts, LeaveTheSurfaceSamplingNothing) {
    const RefusedCountsCase& c = GetParam();
    Surface s(4, 4, 4, 4);
    ASSERT_TRUE(s.ok);
    EXPECT_FALSE(s.bezier.InitParams(0, 0, c.W, c.H, c.Dw, c.Dh));
    EXPECT_FALSE(s.bezier.IsReady());
    // A marker value no sample of the bent grid takes, so any write by the surface would show.
    for (VXVector3& p : s.points) p = VXVector3(9, 9, 9);
    bent(s.control);
    s.sample();
    for (const VXVector3& p : s.points) EXPECT_TRUE(near(VXVector3(9, 9, 9), p, 0));
    // A later good call makes it sample again.
    ASSERT_TRUE(s.bezier.InitParams(0, 0, 4, 4, 4, 4));
    // Interpolate alone is enough: the arrays handed over while the surface was not ready were
    // remembered.
    s.bezier.Interpolate();
    EXPECT_TRUE(near(s.control[24], s.points[24], 0));
}

// The last row has moderate counts one by one, but a weight for each pair of control point and
// sample would be 33 * 33 * 257 * 257, about 72 million values.
INSTANTIATE_TEST_SUITE_P(, BezierRefusedCounts,
                         ::testing::Values(RefusedCountsCase{"NegativeSections", -1, 4, 4, 4},
                                           RefusedCountsCase{"NegativeDetail", 4, 4, 4, -3},
                                           RefusedCountsCase{"FactorialsBeyondFloat", 4,
                                                             VXBezier::kMaxSections + 1, 4, 4},
                                           RefusedCountsCase{"DetailTooFine", 4, 4, VXBezier::kMaxDetail + 1, 4},
                                           RefusedCountsCase{"CacheTooLarge", 32, 32, 256, 256}),
                         VorlexaTest::CaseName());

TEST(BezierSurface, ReinitialisingChangesTheCountsAndTheCache) {
    Surface s(4, 4, 4, 4);
    bent(s.control);
    s.sample();
    // Now one control cell each way over the first four control points'
    // places, sampled at thirds.
    std::vector<VXVector3> control = {VXVector3(0, 0, 0), VXVector3(90, 0, 0), VXVector3(0, 60, 0),
                                      VXVector3(90, 60, 30)};
    std::vector<VXVector3> points(16), normals(16);
    ASSERT_TRUE(s.bezier.InitParams(0, 0, 1, 1, 3, 3));
    // New arrays have to follow the new counts, because the old ones are laid out for rows of five
    // points.
    s.bezier.InitPoints(control.data(), points.data(), normals.data());
    EXPECT_EQ(1, s.bezier.GetSectionsWidth());
    EXPECT_EQ(3, s.bezier.GetDetailHeight());
    // Sample row 1, column 1 lies at one third both ways: x = 90 / 3, y = 60 / 3, and only the
    // corner with z = 30 lifts it, by 1/3 * 1/3 of its height.
    EXPECT_TRUE(near(VXVector3(30, 20, 30.0f / 9), points[1 * 4 + 1], 1e-4f));  // bilinear
    EXPECT_TRUE(near(VXVector3(90, 60, 30), points[15], 0));
}

TEST(BezierSurface, NothingIsSampledIntoMissingArrays) {
    Surface s(4, 4, 4, 4);
    // Here and in the next call one required array is null; the surface has to skip sampling
    // instead of writing through it.
    s.bezier.InitPoints(s.control.data(), nullptr, s.normals.data());
    s.bezier.InitPoints(nullptr, s.points.data(), s.normals.data());
    VXBezierSurface plain;  // the weights alone: its samples are left as they are
    ASSERT_TRUE(plain.InitParams(0, 0, 4, 4, 4, 4));
    s.planar(4, 4, 10, 10);
    for (VXVector3& p : s.points) p = VXVector3(1, 2, 3);
    plain.InitPoints(s.control.data(), s.points.data(), s.normals.data());
    EXPECT_TRUE(near(VXVector3(1, 2, 3), s.points[7], 0));
    // The normals were passed in all three calls and still hold the zeros they were created with.
    EXPECT_TRUE(near(VXVector3(), s.normals[7], 0));
}

TEST(BezierSurface, ZeroStateClearsAVector) {
    // No component starts at zero, so one left uncleared would be noticed.
    VXVector3 v(1, -2, 3);
    setVXVector3InZeroState(v);
    EXPECT_TRUE(near(VXVector3(), v, 0));
}
