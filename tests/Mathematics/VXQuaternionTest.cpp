/*
 * Checks quaternion arithmetic, construction from Euler angles and from an axis with an angle, and
 * spherical interpolation. Rotations are judged by their effect: turn() loads a quaternion into a
 * matrix and rotates a vector with it, so those checks rest on the matrix conversion as well.
 * Results that floats hold exactly are compared with tolerance 0, while those that pass through
 * trigonometry or a square root get a small one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "Mathematics/MathExpect.h"
#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXQuaternion.h"

using namespace VorlexaAnimation;
using VorlexaTest::kPi;
using VorlexaTest::near;

// Together the two checks rule out a virtual table, a hand-written copy and padding, so memcpy may
// move a quaternion as four floats.
static_assert(std::is_trivially_copyable<VXQuaternion>::value, "VXQuaternion is copied as bytes");
static_assert(sizeof(VXQuaternion) == 4 * sizeof(float), "x, y, z, w and nothing else");

namespace {

VXVector3 turn(const VXQuaternion& q, const VXVector3& v) {
    VXMatrix m;
    m.setVXQuaternion(q);
    return m.rotate(v);
}

}  // namespace

TEST(Quaternion, DefaultsAndConstruction) {
    EXPECT_TRUE(near(VXQuaternion(0, 0, 0, 1), VXQuaternion(), 0.0f));
    // q starts with other values than the identity, so a component that setIdentity left alone
    // would show in the next line.
    VXQuaternion q(1, 2, 3, 4);
    EXPECT_TRUE(near(VXQuaternion(0, 0, 0, 1), q.setIdentity(), 0.0f));
    const float raw[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_TRUE(near(VXQuaternion(0.5f, 0.5f, 0.5f, 0.5f), VXQuaternion(raw), 0.0f));
    EXPECT_TRUE(near(VXQuaternion(1, 2, 3, 4), VXQuaternion(VXVector4(1, 2, 3, 4)), 0.0f));
    // Index 2 is z, because the conversion exposes the components in the order x, y, z, w. The
    // pointer into the temporary stays valid until the end of the full expression, so it must not
    // be stored.
    EXPECT_EQ(3.0f, static_cast<const float*>(VXQuaternion(1, 2, 3, 4))[2]);
}

TEST(Quaternion, EulerXQuarterTurn) {
    // A quaternion holds half the angle: for a turn of pi/2 about X, sin(pi/4) and cos(pi/4) are
    // both 0.7071068. The turn carries +Y to +Z.
    const VXQuaternion q(VXVector3(kPi / 2, 0, 0));
    EXPECT_TRUE(near(VXQuaternion(0.7071068f, 0, 0, 0.7071068f), q, 1e-7f));
    EXPECT_TRUE(near(VXVector3(0, 0, 1), turn(q, VXVector3(0, 1, 0)), 1e-6f));
}

// setEuler is Qz * Qy * Qx: a point turns about X first, then Y, then Z.
TEST(Quaternion, EulerIsTheProductZYX) {
    // Three different nonzero angles are needed: turns about different axes do not commute, so a
    // product in the wrong order gives another result.
    const VXVector3 e(0.3f, -0.7f, 1.1f);
    const VXQuaternion qx(VXVector3(1, 0, 0), e.x);
    const VXQuaternion qy(VXVector3(0, 1, 0), e.y);
    const VXQuaternion qz(VXVector3(0, 0, 1), e.z);
    EXPECT_TRUE(near(qz * qy * qx, VXQuaternion(e), 1e-6f));
    const VXVector3 p(0.2f, 0.5f, -0.9f);
    EXPECT_TRUE(near(turn(qz, turn(qy, turn(qx, p))), turn(VXQuaternion(e), p), 1e-5f));
}

TEST(Quaternion, AxisAngleNormalisesTheAxis) {
    // The axis has length 5. Used without normalising, it would give z = 5 * 0.7071068, about
    // 3.54, and no unit quaternion.
    const VXQuaternion q(VXVector3(0, 0, 5), kPi / 2);
    EXPECT_TRUE(near(VXQuaternion(0, 0, 0.7071068f, 0.7071068f), q, 1e-7f));
    EXPECT_TRUE(near(VXVector3(0, 1, 0), turn(q, VXVector3(1, 0, 0)), 1e-6f));
    VXQuaternion r;
    r.setRotation(VXVector3(3, 0, 0), kPi);
    EXPECT_TRUE(near(VXVector3(0, -1, 0), turn(r, VXVector3(0, 1, 0)), 1e-6f));
}

TEST(Quaternion, HamiltonProductComposesRotations) {
    const VXQuaternion i(1, 0, 0, 0);
    const VXQuaternion j(0, 1, 0, 0);
    // Swapping the factors flips the sign of the result, so this pair of checks pins down the
    // operand order of the product.
    EXPECT_TRUE(near(VXQuaternion(0, 0, 1, 0), i * j, 0.0f));
    EXPECT_TRUE(near(VXQuaternion(0, 0, -1, 0), j * i, 0.0f));
    VXQuaternion q = i;
    q *= i;
    EXPECT_TRUE(near(VXQuaternion(0, 0, 0, -1), q, 0.0f));
}

TEST(Quaternion, ComponentwiseArithmeticAndLength) {
    // The steps give (2, 3, 4, 5), then (2, 3, 4, 4), (4, 6, 8, 8) and (1, 1.5, 2, 2). Scaling by
    // powers of two is exact here, which allows the tolerance of 0.
    VXQuaternion q = VXQuaternion(1, 2, 3, 4) + VXQuaternion(1, 1, 1, 1);
    q -= VXQuaternion(0, 0, 0, 1);
    q *= 2.0f;
    q /= 4.0f;
    EXPECT_TRUE(near(VXQuaternion(1, 1.5f, 2, 2), q, 0.0f));
    EXPECT_TRUE(near(VXQuaternion(0.5f, 1, 1.5f, 2), (VXQuaternion(1, 2, 3, 4) - VXQuaternion(0, 0, 0, 0)) / 2.0f,
                     0.0f));
    EXPECT_FLOAT_EQ(30.0f, VXQuaternion(1, 2, 3, 4).lengthSqr());
    EXPECT_FLOAT_EQ(2.0f, VXQuaternion(1, 1, 1, 1).length());
    EXPECT_FLOAT_EQ(10.0f, VXQuaternion(1, 2, 3, 4).dot(VXQuaternion(1, 1, 1, 1)));
    EXPECT_TRUE(near(VXQuaternion(0, 0, 0.6f, 0.8f), VXQuaternion(0, 0, 3, 4).normal(), 1e-7f));
    VXQuaternion n(0, 0, 3, 4);
    n.normalize();
    EXPECT_TRUE(near(VXQuaternion(0, 0, 0.6f, 0.8f), n, 1e-7f));
    // lerp is not renormalised.
    EXPECT_TRUE(near(VXQuaternion(0.5f, 0, 0, 0.5f), VXQuaternion(0, 0, 0, 1).lerp(VXQuaternion(1, 0, 0, 0), 0.5f),
                     0.0f));
}

// The stream operator lets gtest print a failing case by its name. The cases are
// brace-initialised, so the order of the fields is the order of the values in the table below.
struct SlerpCase {
    const char* name;
    friend std::ostream& operator<<(std::ostream& os, const SlerpCase& c) { return os << c.name; }
    VXQuaternion p;
    VXQuaternion q;
    // Weight of q along the arc. With q a quarter turn about Z, t = 2 doubles the turn to a half
    // turn, (0, 0, 1, 0).
    float t;
    VXQuaternion expected;
};

class Slerp : public ::testing::TestWithParam<SlerpCase> {};

TEST_P(Slerp, EndPointsAndShorterArc) {
    const SlerpCase& c = GetParam();
    EXPECT_TRUE(near(c.expected, c.p.Slerp(c.q, c.t), 1e-6f));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Slerp,
    ::testing::Values(
        SlerpCase{"start_is_p", VXQuaternion(0, 0, 0, 1), VXQuaternion(0, 0, 1, 0), 0.0f, VXQuaternion(0, 0, 0, 1)},
        SlerpCase{"end_is_q", VXQuaternion(0, 0, 0, 1), VXQuaternion(0, 0, 1, 0), 1.0f, VXQuaternion(0, 0, 1, 0)},
        SlerpCase{"midpoint_of_a_half_turn", VXQuaternion(0, 0, 0, 1), VXQuaternion(0, 0, 1, 0), 0.5f,
                  VXQuaternion(0, 0, 0.7071068f, 0.7071068f)},
        // dot(p, q) < 0: the shorter arc ends at -q.
        SlerpCase{"negative_dot_ends_at_minus_q", VXQuaternion(0, 0, 0, 1), VXQuaternion(0, 0.6f, 0, -0.8f), 1.0f,
                  VXQuaternion(0, -0.6f, 0, 0.8f)},
        SlerpCase{"negative_dot_starts_at_p", VXQuaternion(0, 0, 0, 1), VXQuaternion(0, 0.6f, 0, -0.8f), 0.0f,
                  VXQuaternion(0, 0, 0, 1)},
        SlerpCase{"equal_rotations_take_the_linear_branch", VXQuaternion(0.6f, 0, 0, 0.8f),
                  VXQuaternion(0.6f, 0, 0, 0.8f), 0.3f, VXQuaternion(0.6f, 0, 0, 0.8f)},
        SlerpCase{"opposite_signs_of_one_rotation", VXQuaternion(0.6f, 0, 0, 0.8f), VXQuaternion(-0.6f, 0, 0, -0.8f),
                  0.7f, VXQuaternion(0.6f, 0, 0, 0.8f)},
        // t is not clamped: beyond 1 the arc goes on.
        SlerpCase{"t_beyond_one", VXQuaternion(0, 0, 0, 1), VXQuaternion(0, 0, 0.7071068f, 0.7071068f), 2.0f,
                  VXQuaternion(0, 0, 1, 0)}),
    VorlexaTest::CaseName());

TEST(Quaternion, SlerpOfNearlyEqualRotationsStaysFinite) {
    // A cosine that rounds to 1 (or past it) must not reach acos or 1/sin(0).
    const VXQuaternion p = VXQuaternion(0.1f, 0.2f, 0.3f, 0.9f).normal();
    // p.z is about 0.308, where neighbouring floats lie about 3e-8 apart, so adding 1e-7 does
    // change it, yet the dot of p and q is still 1 within rounding.
    const VXQuaternion q(p.x, p.y, p.z + 1e-7f, p.w);
    const VXQuaternion r = p.Slerp(q, 0.5f);
    EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.w));
    EXPECT_TRUE(near(p, r, 1e-6f));
}
