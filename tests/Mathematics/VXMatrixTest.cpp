/*
 * Pins down the conventions of VXMatrix: row-major storage, row vectors, translation in elements
 * 12 to 14, and a depth range of 0 to 1 for projections. The small builders below make simple
 * matrices whose products can be worked out by hand. Later tests combine them with inverses,
 * projections and three ways of describing a rotation, by axis and angle, by Euler angles and by
 * quaternion. The sense of turning differs between these paths, so signs in the expected values
 * carry meaning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "Mathematics/MathExpect.h"
#include "Mathematics/VXMatrix.h"

using namespace VorlexaAnimation;
using VorlexaTest::kPi;
using VorlexaTest::near;

static_assert(std::is_trivially_copyable<VXMatrix>::value, "VXMatrix is copied as bytes");
// Rules out a virtual table, padding or extra members, which would shift or lengthen the sixteen
// floats.
static_assert(sizeof(VXMatrix) == 16 * sizeof(float), "VXMatrix goes to OpenGL as sixteen floats");

namespace {

// Starts from the identity, so only elements 12 to 14 differ from it.
VXMatrix translation(float x, float y, float z) {
    VXMatrix t;
    t.setPosition(VXVector3(x, y, z));
    return t;
}

VXMatrix scaling(float s) {
    VXMatrix m;
    m.setScaling(VXVector3(s, s, s));
    return m;
}

// Uses rotate, not transform, so any translation in m is left out and only the turn is compared.
VXVector3 turned(const VXMatrix& m, const VXVector3& v) { return m.rotate(v); }

}  // namespace

// Element (row, column) sits at index 4 x row + column, so (1, 2) is 6 and (3, 1) is 13. After the
// transpose, the 99 written at (3, 1) is found at (1, 3), index 7.
TEST(Matrix, DefaultIsIdentityAndElementsAreRowMajor) {
    const VXMatrix identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    EXPECT_TRUE(VXMatrix() == identity);
    VXMatrix m(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    EXPECT_EQ(6.0f, m(1, 2));
    EXPECT_EQ(12.0f, m(3, 0));
    m(3, 1) = 99.0f;
    EXPECT_EQ(99.0f, static_cast<float*>(m)[13]);
    EXPECT_TRUE(near(VXVector3(4, 5, 6), m.getAxisY(), 0.0f));
    EXPECT_TRUE(VXMatrix(static_cast<const float*>(m)) == m);
    m.transpose();
    EXPECT_EQ(4.0f, m.m[1]);
    EXPECT_EQ(99.0f, m.m[7]);
    EXPECT_EQ(1.0f, m.m[4]);
    EXPECT_TRUE(m.setIdentity() == identity);
}

// With row vectors, v * (A * B) applies A first.
TEST(Matrix, ProductAppliesTheLeftFactorFirst) {
    // Moving first gives (1 + 5) x 2 = 12, scaling first gives 1 x 2 + 5 = 7, so the two orders
    // cannot be confused.
    const VXMatrix t = translation(5, 0, 0);
    const VXMatrix s = scaling(2);
    const VXVector4 v(1, 0, 0, 1);
    EXPECT_TRUE(near(VXVector4(12, 0, 0, 1), (t * s).transform(v), 0.0f));
    EXPECT_TRUE(near(VXVector4(7, 0, 0, 1), (s * t).transform(v), 0.0f));
    VXMatrix acc = t;
    acc *= s;
    EXPECT_TRUE(acc == t * s);
    EXPECT_TRUE(near(VXVector3(12, 0, 0), (t * s).transform(VXVector3(1, 0, 0)), 0.0f));
    // A two-component point counts as z = 0 and w = 1, so the translation still reaches it.
    EXPECT_TRUE(near(VXVector4(12, 4, 0, 1), (t * s).transform(VXVector2(1, 2)), 0.0f));
    // rotate ignores the translation.
    EXPECT_TRUE(near(VXVector3(2, 0, 0), (t * s).rotate(VXVector3(1, 0, 0)), 0.0f));
    EXPECT_TRUE(near(VXVector3(2, 4, 0), (t * s).rotate(VXVector2(1, 2)), 0.0f));
    // The w of 9 plays no part in rotate.
    EXPECT_TRUE(near(VXVector3(2, 4, 6), (t * s).rotate(VXVector4(1, 2, 3, 9)), 0.0f));
}

// With 4 in element 12 and 2 in element 15, x becomes (2 + 4) / 2 = 3 while y and z become 2 / 2 =
// 1.
TEST(Matrix, TransformOfVector3DividesByW) {
    VXMatrix m;
    m.m[15] = 2.0f;
    m.m[12] = 4.0f;
    EXPECT_TRUE(near(VXVector3(3, 1, 1), m.transform(VXVector3(2, 2, 2)), 0.0f));
}

TEST(Matrix, EqualityIsExactOverAllSixteen) {
    const VXMatrix a = translation(1, 2, 3);
    const VXMatrix b = translation(1, 2, 3);
    EXPECT_TRUE(a == b);
    VXMatrix c = a;
    // The nearest float above 1, so even the smallest possible difference must count.
    c.m[15] = 1.0000001f;
    EXPECT_TRUE(a != c);
    EXPECT_FALSE(a == c);
    VXMatrix d = a;
    // Negative zero has other bits than zero but equals it as a float, so comparing raw memory
    // would fail here.
    d.m[3] = -0.0f;
    EXPECT_TRUE(a == d);
}

TEST(Matrix, ScalarProductAndRotateOfMatrices) {
    VXMatrix m = translation(1, 2, 3) * 2.0f;
    EXPECT_EQ(2.0f, m.m[0]);
    EXPECT_EQ(6.0f, m.m[14]);
    // The scalar multiplies every element, w included, so a point transformed with division by w
    // comes out unscaled.
    EXPECT_EQ(2.0f, m.m[15]);
    // rotate(B) takes only B's 3 x 3 and keeps the translation and last column.
    VXMatrix a = translation(7, 8, 9);
    VXMatrix b(VXVector3(0, 0, 1), kPi / 2);
    // Large values that would be plain to see if b's translation leaked into the result.
    b.setPosition(VXVector3(100, 100, 100));
    a.rotate(b);
    EXPECT_TRUE(near(VXVector3(7, 8, 9), VXVector3(a.m[12], a.m[13], a.m[14]), 0.0f));
    EXPECT_TRUE(near(b.getAxisX(), a.getAxisX(), 0.0f));
    EXPECT_EQ(1.0f, a.m[15]);
}

// The determinant is 2 x 3 x 4 = 24, and a rotation leaves it unchanged. Scaling on the left
// multiplies whole rows of the rotation, so the row lengths are still 2, 3 and 4; with the factors
// swapped the columns would be scaled instead.
TEST(Matrix, ScalingAndDeterminant) {
    VXMatrix m;
    m.setScaling(VXVector3(2, 3, 4));
    EXPECT_FLOAT_EQ(24.0f, m.determinant());
    // Scaling first, then a rotation: the rows keep their lengths.
    const VXMatrix q = m * VXMatrix(VXVector3(1, 2, 3), 0.4f);
    EXPECT_TRUE(near(VXVector3(2, 3, 4), q.getScaling(), 1e-5f));
    EXPECT_NEAR(24.0f, q.determinant(), 1e-4f);
}

TEST(Matrix, AffineInverseUndoesRotationAndTranslation) {
    VXMatrix a;
    a.setVXQuaternion(VXQuaternion(VXVector3(1, 2, -1), 0.9f));
    const VXVector3 p(3, -4, 5);
    a.setPosition(p);
    // Starts at a value no rotation can have, so the check below also proves that det was written.
    float det = -1.0f;
    const VXMatrix inv = a.inverse(&det);
    EXPECT_NEAR(1.0f, det, 1e-5f);
    EXPECT_TRUE(near(VXMatrix(), a * inv, 1e-5f));
    EXPECT_TRUE(near(VXMatrix(), inv * a, 1e-5f));
    // The inverse of a rotation is its transpose, with translation -(p * R^T).
    VXMatrix rt = a;
    rt.setPosition(VXVector3());
    rt.transpose();
    const VXVector3 t = -rt.rotate(p);
    rt.setPosition(t);
    EXPECT_TRUE(near(rt, inv, 1e-5f));
    VXMatrix inverted = a;
    inverted.invert();
    // Exact equality: inverting in place must give the same floats as the version that returns a
    // copy.
    EXPECT_TRUE(inverted == inv);
}

// A zero scale in y flattens space, so no inverse exists. The fallback is the full identity,
// without the translation, and a caller can detect it only by the zero determinant. The last check
// leaves out the optional pointer.
TEST(Matrix, SingularInverseGivesIdentityAndZeroDeterminant) {
    VXMatrix flat = translation(1, 2, 3);
    flat.setScaling(VXVector3(1, 0, 1));
    float det = -1.0f;
    const VXMatrix inv = flat.inverse(&det);
    EXPECT_EQ(0.0f, det);
    EXPECT_TRUE(inv == VXMatrix());
    flat.invert();
    EXPECT_TRUE(flat == VXMatrix());
    EXPECT_TRUE(VXMatrix(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0).inverse() == VXMatrix());
}

// Pixel y grows downwards while clip y grows upwards, so y = 0 maps to 1 and y = 600 to -1. A z of
// 0 lies midway between -1000 and 1000 and gets depth 0.5.
TEST(Matrix, OrthoPutsTheOriginTopLeft) {
    const VXMatrix o = VXMatrix::ortho(0, 600, 800, 0, -1000, 1000);
    EXPECT_TRUE(near(VXVector4(-1, 1, 0.5f, 1), o.transform(VXVector4(0, 0, 0, 1)), 1e-6f));
    EXPECT_TRUE(near(VXVector4(1, -1, 0.5f, 1), o.transform(VXVector4(800, 600, 0, 1)), 1e-6f));
    EXPECT_TRUE(near(VXVector4(0, 0, 0, 1), o.transform(VXVector4(400, 300, -1000, 1)), 1e-6f));
    EXPECT_TRUE(near(VXVector4(0, 0, 1, 1), o.transform(VXVector4(400, 300, 1000, 1)), 1e-6f));
    // Zeros in the fourth column keep w at 1, so no perspective division takes place.
    EXPECT_EQ(0.0f, o.m[3]);
    EXPECT_EQ(0.0f, o.m[11]);
}

// A depth in view space and the depth expected after dividing by w.
struct DepthCase {
    const char* name;
    friend std::ostream& operator<<(std::ostream& os, const DepthCase& c) { return os << c.name; }
    float viewDepth;
    float depth;
};

class PerspectiveDepth : public ::testing::TestWithParam<DepthCase> {};

// Left-handed: view depth zn..zf maps to 0..1 after the division by w.
TEST_P(PerspectiveDepth, NearAndFarMapToZeroAndOne) {
    const DepthCase& c = GetParam();
    const VXMatrix p = VXMatrix::perspectiveLH(800, 600, 1, 500);
    const VXVector4 clip = p.transform(VXVector4(0, 0, c.viewDepth, 1));
    // The view depth is carried in w, and this is what makes the later division shrink distant
    // things.
    EXPECT_FLOAT_EQ(c.viewDepth, clip.w);
    EXPECT_NEAR(c.depth, clip.z / clip.w, 1e-6f);
    // The view-plane edge at depth zn is the clip edge.
    const VXVector4 edge = p.transform(VXVector4(400 * c.viewDepth, -300 * c.viewDepth, c.viewDepth, 1));
    EXPECT_NEAR(1.0f, edge.x / edge.w, 1e-5f);
    EXPECT_NEAR(-1.0f, edge.y / edge.w, 1e-5f);
}

// Depth is zf x (z - zn) / ((zf - zn) x z). At z = 1000 this is 500 x 999 / (499 x 1000), about
// 1.001: points past the far plane go above 1 and are not clamped.
INSTANTIATE_TEST_SUITE_P(LH, PerspectiveDepth,
                         ::testing::Values(DepthCase{"near_plane", 1.0f, 0.0f}, DepthCase{"far_plane", 500.0f, 1.0f},
                                           DepthCase{"beyond_far", 1000.0f, 500.0f * 999.0f / (499.0f * 1000.0f)}),
                         VorlexaTest::CaseName());

TEST(Matrix, OtherProjectionBuilders) {
    const VXMatrix o = VXMatrix::orthoLH(800, 600, 1, 101);
    EXPECT_TRUE(near(VXVector4(1, -1, 0, 1), o.transform(VXVector4(400, -300, 1, 1)), 1e-6f));
    EXPECT_TRUE(near(VXVector4(0, 0, 1, 1), o.transform(VXVector4(0, 0, 101, 1)), 1e-6f));
    const VXMatrix off = VXMatrix::perspectiveOffCenterLH(-400, 400, -300, 300, 1, 500);
    // Bounds placed evenly around zero must give the centred matrix exactly, with no rounding
    // difference.
    EXPECT_TRUE(near(VXMatrix::perspectiveLH(800, 600, 1, 500), off, 0.0f));
    // With bounds of 0..800 and 0..600 the corner (0, 0) maps to -1 and (800, 600) to 1, instead
    // of the origin lying in the middle.
    const VXMatrix shifted = VXMatrix::perspectiveOffCenterLH(0, 800, 0, 600, 1, 500);
    const VXVector4 corner = shifted.transform(VXVector4(800, 600, 1, 1));
    EXPECT_NEAR(1.0f, corner.x / corner.w, 1e-6f);
    EXPECT_NEAR(1.0f, corner.y / corner.w, 1e-6f);
    const VXVector4 origin = shifted.transform(VXVector4(0, 0, 1, 1));
    EXPECT_NEAR(-1.0f, origin.x / origin.w, 1e-6f);
}

// Direction and up have lengths 5 and 2, so unit rows show that both are normalised. Up x
// direction gives the X row, direction the Z row and the position the last row.
TEST(Matrix, FromPositionDirectionUpBuildsOrthonormalRows) {
    const VXMatrix m = VXMatrix::fromPositionDirectionUp(VXVector3(1, 2, 3), VXVector3(0, 0, 5), VXVector3(0, 2, 0));
    EXPECT_TRUE(near(VXVector3(1, 0, 0), m.getAxisX(), 0.0f));
    EXPECT_TRUE(near(VXVector3(0, 1, 0), m.getAxisY(), 0.0f));
    EXPECT_TRUE(near(VXVector3(0, 0, 1), m.getAxisZ(), 0.0f));
    EXPECT_TRUE(near(VXVector4(1, 2, 3, 1), VXVector4(m.m[12], m.m[13], m.m[14], m.m[15]), 0.0f));
    EXPECT_EQ(0.0f, m.m[3] + m.m[7] + m.m[11]);
}

// Both matrix builders turn the other way from the quaternion path; the
// slide and camera code were written against that sense.
TEST(Matrix, RotationSenseIsOppositeToTheQuaternionPath) {
    // The axis has length 2 and still gives a plain quarter turn, so it is normalised before use.
    // This path takes +X to -Y, while the quaternion takes it to +Y.
    const VXMatrix byAxis(VXVector3(0, 0, 2), kPi / 2);
    EXPECT_TRUE(near(VXVector3(0, -1, 0), turned(byAxis, VXVector3(1, 0, 0)), 1e-6f));
    VXMatrix byQuaternion;
    byQuaternion.setVXQuaternion(VXQuaternion(VXVector3(0, 0, 2), kPi / 2));
    EXPECT_TRUE(near(VXVector3(0, 1, 0), turned(byQuaternion, VXVector3(1, 0, 0)), 1e-6f));
    VXMatrix reversed;
    reversed.setVXQuaternion(VXQuaternion(VXVector3(1, 2, 3), -0.8f));
    EXPECT_TRUE(near(reversed, VXMatrix(VXVector3(1, 2, 3), 0.8f), 1e-6f));
}

// One set of angles and one point, with the place where each of the two paths must take that
// point.
struct EulerCase {
    const char* name;
    friend std::ostream& operator<<(std::ostream& os, const EulerCase& c) { return os << c.name; }
    VXVector3 euler;
    VXVector3 point;
    VXVector3 byMatrix;
    VXVector3 byQuaternion;
};

class EulerSense : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerSense, MatrixAndQuaternionTurnOppositeWays) {
    const EulerCase& c = GetParam();
    const VXMatrix fromMatrix(c.euler);
    VXMatrix fromQuaternion;
    fromQuaternion.setVXQuaternion(VXQuaternion(c.euler));
    EXPECT_TRUE(near(c.byMatrix, turned(fromMatrix, c.point), 1e-6f));
    EXPECT_TRUE(near(c.byQuaternion, turned(fromQuaternion, c.point), 1e-6f));
    // In general the matrix path is the quaternion path of the negated angles.
    VXMatrix negated;
    negated.setVXQuaternion(VXQuaternion(-c.euler));
    EXPECT_TRUE(near(negated, fromMatrix, 1e-6f));
}

// The two-angle rows fix the order. With quaternions, turning (0, 1, 0) about X gives +Z, which
// the turn about Z leaves alone. Turning about Z first would give -X, which the turn about X would
// then keep.
INSTANTIATE_TEST_SUITE_P(
    Axes, EulerSense,
    ::testing::Values(
        EulerCase{"about_x", VXVector3(kPi / 2, 0, 0), VXVector3(0, 1, 0), VXVector3(0, 0, -1), VXVector3(0, 0, 1)},
        EulerCase{"about_y", VXVector3(0, kPi / 2, 0), VXVector3(1, 0, 0), VXVector3(0, 0, 1), VXVector3(0, 0, -1)},
        EulerCase{"about_z", VXVector3(0, 0, kPi / 2), VXVector3(1, 0, 0), VXVector3(0, -1, 0), VXVector3(0, 1, 0)},
        // The quaternion turns about X first; the matrix (negated angles) too.
        EulerCase{"x_then_z", VXVector3(kPi / 2, 0, kPi / 2), VXVector3(0, 1, 0), VXVector3(0, 0, -1),
                  VXVector3(0, 0, 1)},
        EulerCase{"x_then_z_on_x", VXVector3(kPi / 2, 0, kPi / 2), VXVector3(1, 0, 0), VXVector3(0, -1, 0),
                  VXVector3(0, 1, 0)}),
    VorlexaTest::CaseName());

// The three axis matrices use the negated angles because that builder turns the opposite way. Roll
// stands leftmost as the left factor acts first.
TEST(Matrix, YawPitchRollRoundTrip) {
    VXMatrix m;
    m.setYawPitchRoll(0.4f, -0.3f, 1.2f);
    float yaw = 0, pitch = 0, roll = 0;
    m.getYawPitchRoll(yaw, pitch, roll);
    EXPECT_NEAR(0.4f, yaw, 1e-5f);
    EXPECT_NEAR(-0.3f, pitch, 1e-5f);
    EXPECT_NEAR(1.2f, roll, 1e-5f);
    EXPECT_TRUE(near(VXVector4(0, 0, 0, 1), VXVector4(m.m[12], m.m[13], m.m[14], m.m[15]), 0.0f));
    // Roll about Z, then pitch about X, then yaw about Y.
    VXMatrix composed = VXMatrix(VXVector3(0, 0, 1), -1.2f) * VXMatrix(VXVector3(1, 0, 0), 0.3f) *
                        VXMatrix(VXVector3(0, 1, 0), -0.4f);
    EXPECT_TRUE(near(composed, m, 1e-6f));
}

// At a pitch of a quarter turn, yaw and roll turn about the same line and cannot be told apart.
// Yaw is then reported as exactly 0, and roll need only be a number.
TEST(Matrix, GetYawPitchRollAtTheGimbalAndPastIt) {
    VXMatrix m;
    m.setYawPitchRoll(0.0f, kPi / 2, 0.5f);
    float yaw = 1, pitch = 0, roll = 0;
    m.getYawPitchRoll(yaw, pitch, roll);
    // Loose on purpose: near 1 the arcsine is very steep, and a rounding error of 6e-8 in its
    // input shifts the angle by about 3.5e-4.
    EXPECT_NEAR(kPi / 2, pitch, 1e-3f);
    EXPECT_EQ(0.0f, yaw);
    EXPECT_FALSE(std::isnan(roll));
    // Rounding can leave |m9| a little above 1; asin must not see it.
    m.m[9] = -1.0000001f;
    m.getYawPitchRoll(yaw, pitch, roll);
    EXPECT_FLOAT_EQ(kPi / 2, pitch);
    m.m[9] = 1.0000001f;
    m.getYawPitchRoll(yaw, pitch, roll);
    EXPECT_FLOAT_EQ(-kPi / 2, pitch);
}

// The two setters treat the last row differently, so a position has to be set after
// setVXQuaternion but may be set before setRotation.
TEST(Matrix, SetRotationKeepsTranslationSetQuaternionClearsIt) {
    VXMatrix m = translation(4, 5, 6);
    m.setRotation(VXVector3(0, 1, 0), 0.5f);
    EXPECT_TRUE(near(VXVector3(4, 5, 6), VXVector3(m.m[12], m.m[13], m.m[14]), 0.0f));
    m.setVXQuaternion(VXQuaternion());
    EXPECT_TRUE(m == VXMatrix());
    // A non-unit quaternion also scales.
    m.setVXQuaternion(VXQuaternion(0, 0, 0, 2));
    // The scale is the squared length of the quaternion, 2 x 2 = 4, so quaternions must be unit
    // length for a pure rotation.
    EXPECT_TRUE(near(VXVector3(4, 4, 4), m.getScaling(), 0.0f));
}
