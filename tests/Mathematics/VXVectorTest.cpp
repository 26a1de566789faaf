/*
 * Checks the vectors of two, three and four components, with their conversions to one another and
 * from quaternions, down to the edges of float arithmetic: subnormal, infinite and NaN components,
 * tiny divisors and cosines that round past 1. Where many inputs share one rule, a table of named
 * cases feeds a parameterised test. The sizes do not behave alike: the binary division of
 * VXVector3 turns a tiny divisor into a zero vector while the other vector divisions tried here
 * run to infinity, and the angle between two-component vectors carries a sign that the larger ones
 * lack.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "Mathematics/MathExpect.h"
#include "Mathematics/VXQuaternion.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"

using namespace VorlexaAnimation;
using VorlexaTest::kPi;
using VorlexaTest::near;

// Meshes hand arrays of vectors to OpenGL as float arrays and copy them with memcpy.
static_assert(std::is_trivially_copyable<VXVector2>::value, "VXVector2 is copied as bytes");
static_assert(std::is_trivially_copyable<VXVector3>::value, "VXVector3 is copied as bytes");
static_assert(std::is_trivially_copyable<VXVector4>::value, "VXVector4 is copied as bytes");
// Standard layout puts the first member at offset 0. With the size check below, this leaves no
// room for anything but the three floats.
static_assert(std::is_standard_layout<VXVector3>::value, "VXVector3 overlays floats");
static_assert(sizeof(VXVector2) == 2 * sizeof(float), "stride 2");
static_assert(sizeof(VXVector3) == 3 * sizeof(float), "stride 3");
static_assert(sizeof(VXVector4) == 4 * sizeof(float), "stride 4");

namespace {

// FLT_MIN is the smallest normal float. A quarter of it is still nonzero, but subnormal.
const float kSubnormal = FLT_MIN / 4.0f;
const float kNan = std::numeric_limits<float>::quiet_NaN();

}  // namespace

TEST(Vectors, ConversionsFillZAndW) {
    EXPECT_TRUE(near(VXVector4(1, 2, 3, 1), VXVector4(VXVector3(1, 2, 3)), 0.0f));
    // The targets start as nines so that a component the assignment fails to write is noticed. A
    // missing z becomes 0 and a missing w becomes 1.
    VXVector4 four(9, 9, 9, 9);
    four = VXVector2(1, 2);
    EXPECT_TRUE(near(VXVector4(1, 2, 0, 1), four, 0.0f));
    four = VXVector3(4, 5, 6);
    EXPECT_TRUE(near(VXVector4(4, 5, 6, 1), four, 0.0f));
    four = VXQuaternion(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_TRUE(near(VXVector4(0.1f, 0.2f, 0.3f, 0.4f), four, 0.0f));

    VXVector3 three(9, 9, 9);
    three = VXVector2(1, 2);
    EXPECT_TRUE(near(VXVector3(1, 2, 0), three, 0.0f));
    // Narrowing drops w and does not divide by it: (4, 5, 6, 7) becomes (4, 5, 6).
    three = VXVector4(4, 5, 6, 7);
    EXPECT_TRUE(near(VXVector3(4, 5, 6), three, 0.0f));
    const float raw[3] = {7, 8, 9};
    EXPECT_TRUE(near(VXVector3(7, 8, 9), VXVector3(raw), 0.0f));

    VXVector2 two;
    two = VXVector4(4, 5, 6, 7);
    EXPECT_TRUE(near(VXVector2(4, 5), two, 0.0f));
    EXPECT_TRUE(near(VXVector2(1, 2), VXVector2(VXVector3(1, 2, 3)), 0.0f));
    // A default VXVector4 has w = 0, unlike one converted from a shorter vector, whose w is 1.
    EXPECT_TRUE(near(VXVector4(), VXVector4(0, 0, 0, 0), 0.0f));
}

TEST(Vectors, FloatPointerAndIndexAliasTheComponents) {
    VXVector4 v(1, 2, 3, 4);
    // Writes through the pointer and through the index must both land in v itself and not in a
    // copy.
    float* p = v;
    p[3] = 40.0f;
    v[0] = 10.0f;
    EXPECT_EQ(40.0f, v.w);
    EXPECT_EQ(10.0f, static_cast<const float*>(v)[0]);
    const VXVector3 arr[2] = {VXVector3(1, 2, 3), VXVector3(4, 5, 6)};
    float flat[6];
    std::memcpy(flat, arr, sizeof flat);
    // Element 3 is the x of the second vector, which holds only if the vectors lie exactly three
    // floats apart.
    EXPECT_EQ(4.0f, flat[3]);
}

// One rule for every vector size: a - b must be zero or subnormal in every component.
struct EqualityCase {
    const char* name;
    friend std::ostream& operator<<(std::ostream& os, const EqualityCase& c) { return os << c.name; }
    // The table varies x and y alone, because narrowing to VXVector2 drops z and w and the verdict
    // must be the same there.
    VXVector4 a;
    VXVector4 b;
    bool equal;
};

class VectorEquality : public ::testing::TestWithParam<EqualityCase> {};

TEST_P(VectorEquality, SameVerdictForEverySize) {
    const EqualityCase& c = GetParam();
    EXPECT_EQ(c.equal, c.a == c.b);
    // != has to be the exact negation of ==, also for NaN, where == is false and != is true.
    EXPECT_EQ(!c.equal, c.a != c.b);
    EXPECT_EQ(c.equal, VXVector3(c.a) == VXVector3(c.b));
    EXPECT_EQ(c.equal, VXVector2(c.a) == VXVector2(c.b));
    EXPECT_EQ(c.equal, VXQuaternion(c.a) == VXQuaternion(c.b));
    EXPECT_EQ(!c.equal, VXQuaternion(c.a) != VXQuaternion(c.b));
}

// The rule is not a general tolerance: 1 and 1 + FLT_EPSILON differ by about 1.2e-7, which is far
// above FLT_MIN, so they are unequal. An infinity does not even equal itself, since INFINITY -
// INFINITY is NaN, neither zero nor subnormal.
INSTANTIATE_TEST_SUITE_P(
    Rule, VectorEquality,
    ::testing::Values(
        EqualityCase{"identical", VXVector4(1, 2, 0, 0), VXVector4(1, 2, 0, 0), true},
        EqualityCase{"one_ulp_of_one_is_normal", VXVector4(1, 0, 0, 0), VXVector4(1.0f + FLT_EPSILON, 0, 0, 0),
                     false},
        EqualityCase{"subnormal_difference", VXVector4(0, kSubnormal, 0, 0), VXVector4(0, 0, 0, 0), true},
        EqualityCase{"smallest_normal_difference", VXVector4(0, FLT_MIN, 0, 0), VXVector4(0, 0, 0, 0), false},
        EqualityCase{"signed_zeros", VXVector4(-0.0f, 0, 0, 0), VXVector4(0.0f, 0, 0, 0), true},
        EqualityCase{"nan_never_equal", VXVector4(kNan, 0, 0, 0), VXVector4(kNan, 0, 0, 0), false},
        EqualityCase{"same_infinity_gives_nan", VXVector4(INFINITY, 0, 0, 0), VXVector4(INFINITY, 0, 0, 0),
                     false}),
    VorlexaTest::CaseName());

// The shared table keeps z and w at 0, so these pairs differ in the last component alone. The
// quaternions compare as values: (0, 0, 0, 1) and (0, 0, 0, -1) stand for the same rotation and
// are still unequal.
TEST(Vectors, EqualityLooksAtZAndW) {
    EXPECT_FALSE(VXVector3(1, 2, 3) == VXVector3(1, 2, 4));
    EXPECT_FALSE(VXVector4(1, 2, 3, 4) == VXVector4(1, 2, 3, 5));
    EXPECT_FALSE(VXQuaternion(0, 0, 0, 1) == VXQuaternion(0, 0, 0, -1));
}

// Both < and > can be false for unequal vectors, as with (1, 2) and (2, 2), whose y is the same.
// Such an order does not suit std::sort or the key of a std::map, which need incomparable elements
// to behave as equivalent ones.
TEST(Vectors, OrderingNeedsEveryComponent) {
    EXPECT_FALSE(VXVector2(1, 2) < VXVector2(2, 2));
    EXPECT_FALSE(VXVector2(1, 2) > VXVector2(2, 2));
    EXPECT_TRUE(VXVector2(1, 1) < VXVector2(2, 2));
    EXPECT_TRUE(VXVector3(3, 3, 3) > VXVector3(2, 2, 2));
    EXPECT_FALSE(VXVector3(1, 1, 2) < VXVector3(2, 2, 2));
    EXPECT_FALSE(VXVector4(1, 1, 1, 3) < VXVector4(2, 2, 2, 2));
}

struct DivisionCase {
    const char* name;
    friend std::ostream& operator<<(std::ostream& os, const DivisionCase& c) { return os << c.name; }
    float divisor;
    // True where operator/ must return the zero vector in place of the quotient.
    bool guarded;
};

class Vector3Division : public ::testing::TestWithParam<DivisionCase> {};

// operator/ compares |s| in double with 1e-6: the float nearest 1e-6 lies
// below the double constant and is still refused.
TEST_P(Vector3Division, TinyDivisorsGiveZero) {
    const DivisionCase& c = GetParam();
    const VXVector3 v(1, 2, 3);
    const VXVector3 q = v / c.divisor;
    if (c.guarded) {
        EXPECT_TRUE(near(VXVector3(0, 0, 0), q, 0.0f));
    } else {
        // Tolerance 0 asks each component to match its own float division; multiplying by a
        // rounded reciprocal could differ in the last bit.
        EXPECT_TRUE(near(VXVector3(1 / c.divisor, 2 / c.divisor, 3 / c.divisor), q, 0.0f));
        // z has the largest numerator. Just above the threshold it is about 3e6, far inside the
        // float range.
        EXPECT_TRUE(std::isfinite(q.z));
    }
}

// std::nextafter yields the adjacent float, so the refused 1e-6f and the accepted value after it
// enclose the threshold with no float in between. The negative cases show that the magnitude
// decides.
INSTANTIATE_TEST_SUITE_P(
    Guard, Vector3Division,
    ::testing::Values(DivisionCase{"zero", 0.0f, true}, DivisionCase{"negative_zero", -0.0f, true},
                      DivisionCase{"ten_to_minus_seven", 1e-7f, true},
                      DivisionCase{"negative_ten_to_minus_seven", -1e-7f, true},
                      DivisionCase{"float_nearest_the_threshold", 1e-6f, true},
                      DivisionCase{"next_float_above", std::nextafter(1e-6f, 1.0f), false},
                      DivisionCase{"negative_next_float_above", -std::nextafter(1e-6f, 1.0f), false},
                      DivisionCase{"two", 2.0f, false}),
    VorlexaTest::CaseName());

// Dividing a nonzero float by zero gives infinity. VXVector3 itself differs between its two forms:
// v / 0 is the zero vector but v /= 0 is infinite, so one cannot replace the other where the
// divisor may be tiny.
TEST(Vectors, OtherDivisionsAreUnguarded) {
    const VXVector2 two = VXVector2(1, 2) / 0.0f;
    EXPECT_TRUE(std::isinf(two.x) && std::isinf(two.y));
    const VXVector4 four = VXVector4(1, 1, 1, 1) / 0.0f;
    EXPECT_TRUE(std::isinf(four.w));
    VXVector3 three(1, 2, 3);
    three /= 0.0f;
    EXPECT_TRUE(std::isinf(three.x));
}

TEST(Vectors, Vector3NormalKeepsShortVectors) {
    EXPECT_TRUE(near(VXVector3(0, 0, 0), VXVector3(0, 0, 0).normal(), 0.0f));
    EXPECT_TRUE(near(VXVector3(0.6f, 0.8f, 0), VXVector3(3, 4, 0).normal(), 1e-7f));
    // Just below the threshold the vector comes back as it is.
    const VXVector3 shortOne(5e-7f, 0, 0);
    // A caller cannot count on unit length from normal(): 5e-7 comes back as 5e-7, whereas 2e-6
    // below is scaled to 1.
    EXPECT_TRUE(near(shortOne, shortOne.normal(), 0.0f));
    const VXVector3 longEnough(2e-6f, 0, 0);
    EXPECT_TRUE(near(VXVector3(1, 0, 0), longEnough.normal(), 1e-6f));
}

TEST(Vectors, NormalizeReturnsTheOldLength) {
    VXVector3 three(3, 4, 0);
    // normalize() works in place and hands back the length from before, here 5, so a caller
    // needing both does not have to measure first.
    EXPECT_FLOAT_EQ(5.0f, three.normalize());
    EXPECT_TRUE(near(VXVector3(0.6f, 0.8f, 0), three, 1e-7f));
    VXVector2 two(0, -2);
    EXPECT_FLOAT_EQ(2.0f, two.normalize());
    EXPECT_TRUE(near(VXVector2(0, -1), two, 0.0f));
    VXVector4 four(0, 0, 0, 4);
    EXPECT_FLOAT_EQ(4.0f, four.normalize());
    EXPECT_TRUE(near(VXVector4(0, 0, 0, 1), four, 0.0f));
}

TEST(Vectors, LengthDistanceLerpAndSetLength) {
    EXPECT_FLOAT_EQ(5.0f, VXVector2(0, 0).distance(VXVector2(3, 4)));
    EXPECT_FLOAT_EQ(3.0f, VXVector3(1, 1, 1).distance(VXVector3(1, 4, 1)));
    EXPECT_FLOAT_EQ(2.0f, VXVector4(1, 1, 1, 1).getlength());
    // t is not clamped.
    EXPECT_TRUE(near(VXVector3(3, 0, 0), VXVector3(1, 0, 0).lerp(VXVector3(2, 0, 0), 2.0f), 0.0f));
    // The result is 0 + (2 - 0) * -0.5 = -1, a point on the far side of the start.
    EXPECT_TRUE(near(VXVector2(-1, 0), VXVector2(0, 0).lerp(VXVector2(2, 0), -0.5f), 0.0f));
    VXVector3 v(3, 4, 0);
    // The vector has length 5, so a new length of 10 doubles each component and keeps the
    // direction.
    v.setlength(10.0f);
    EXPECT_TRUE(near(VXVector3(6, 8, 0), v, 1e-5f));
    EXPECT_FLOAT_EQ(14.0f, SquareMagnitude(VXVector3(1, 2, 3)));
    EXPECT_FLOAT_EQ(5.0f, Magnitude(VXVector3(0, 3, 4)));
    EXPECT_FLOAT_EQ(32.0f, dotProduct(VXVector3(1, 2, 3), VXVector3(4, 5, 6)));
}

TEST(Vectors, OperatorsAndCross) {
    EXPECT_TRUE(near(VXVector3(0, 0, 1), VXVector3(1, 0, 0).Cross(VXVector3(0, 1, 0)), 0.0f));
    EXPECT_TRUE(near(VXVector3(0, 0, -1), VXVector3(0, 1, 0).Cross(VXVector3(1, 0, 0)), 0.0f));
    // The product of two vectors works component by component: (1*4, 2*5, 3*6). The sum of these,
    // 32, is what dotProduct gives.
    EXPECT_TRUE(near(VXVector3(4, 10, 18), VXVector3(1, 2, 3) * VXVector3(4, 5, 6), 0.0f));
    EXPECT_TRUE(near(VXVector2(2, 4), 2.0f * VXVector2(1, 2), 0.0f));
    EXPECT_TRUE(near(VXVector2(-1, 2), -VXVector2(1, -2), 0.0f));
    EXPECT_TRUE(near(VXVector3(-1, 2, -3), -VXVector3(1, -2, 3), 0.0f));
    EXPECT_TRUE(near(VXVector4(-1, 2, -3, 4), -VXVector4(1, -2, 3, -4), 0.0f));
    // The steps give (2, 3, 4, 5), then (4, 6, 8, 10), (4, 6, 8, 0) and (2, 3, 4, 0), all exact in
    // float.
    VXVector4 v(1, 2, 3, 4);
    v += VXVector4(1, 1, 1, 1);
    v *= 2.0f;
    v -= VXVector4(0, 0, 0, 10);
    v /= 2.0f;
    EXPECT_TRUE(near(VXVector4(2, 3, 4, 0), v, 0.0f));
}

struct Angle2Case {
    const char* name;
    friend std::ostream& operator<<(std::ostream& os, const Angle2Case& c) { return os << c.name; }
    VXVector2 a;
    VXVector2 b;
    // Expected signed angle from a to b, in radians.
    float angle;
};

class Vector2Angle : public ::testing::TestWithParam<Angle2Case> {};

// Positive when b lies clockwise of a (a.x*b.y - a.y*b.x < 0), negative otherwise.
TEST_P(Vector2Angle, SignFollowsTheTurn) {
    const Angle2Case& c = GetParam();
    const float angle = c.a.getAngle(c.b);
    EXPECT_FALSE(std::isnan(angle));
    EXPECT_NEAR(c.angle, angle, 1e-6f);
}

// For opposite vectors a.x*b.y - a.y*b.x is 0, and 0 takes the negative sign, so (1, 0) to (-1, 0)
// gives -pi and not pi. The last two cases need a clamp, because acos of a value beyond 1 or -1 is
// NaN.
INSTANTIATE_TEST_SUITE_P(
    Signs, Vector2Angle,
    ::testing::Values(Angle2Case{"x_to_y_is_negative", VXVector2(1, 0), VXVector2(0, 1), -kPi / 2},
                      Angle2Case{"y_to_x_is_positive", VXVector2(0, 1), VXVector2(1, 0), kPi / 2},
                      Angle2Case{"opposite_is_minus_pi", VXVector2(1, 0), VXVector2(-1, 0), -kPi},
                      Angle2Case{"same_is_zero", VXVector2(0, 1), VXVector2(0, 1), 0.0f},
                      // The dot of this unit vector with itself rounds to 1.00000012.
                      Angle2Case{"dot_rounded_past_one", VXVector2(0.0740815923f, 0.997252226f),
                                 VXVector2(0.0740815923f, 0.997252226f), 0.0f},
                      Angle2Case{"dot_rounded_past_minus_one", VXVector2(0.0740815923f, 0.997252226f),
                                 VXVector2(-0.0740815923f, -0.997252226f), -kPi}),
    VorlexaTest::CaseName());

TEST(Vectors, SpatialAnglesAreClampedAndUnsigned) {
    // These vectors round dot(a, a) / (|a| |a|) to just above 1.
    const VXVector3 three(0.039f, 0.178f, 0.7f);
    // This asserts the premise: if the quotient did not round above 1, the checks after it would
    // pass without reaching the clamp.
    ASSERT_GT(three.dot(three) / (three.getlength() * three.getlength()), 1.0f);
    EXPECT_EQ(0.0f, three.getAngle(three));
    // Negating one operand brings the cosine just below -1, the other end of the clamp. The result
    // is +pi, where the two-component angle gives -pi.
    EXPECT_FLOAT_EQ(kPi, three.getAngle(-three));
    const VXVector4 four(0.013f, 0.7f, 0.3f, 1.1f);
    ASSERT_GT(four.dot(four) / (four.getlength() * four.getlength()), 1.0f);
    EXPECT_EQ(0.0f, four.getAngle(four));

    EXPECT_FLOAT_EQ(kPi / 2, VXVector3(0, 0, 2).getAngle(VXVector3(3, 0, 0)));
    // Swapping the operands of the line above leaves the angle unchanged, which shows that it has
    // no sign. The lengths 2 and 3 show that they are divided out.
    EXPECT_FLOAT_EQ(kPi / 2, VXVector3(3, 0, 0).getAngle(VXVector3(0, 0, 2)));
    // The cosine is 1 / (1 * sqrt(2)), about 0.7071, hence pi/4.
    EXPECT_FLOAT_EQ(kPi / 4, VXVector4(1, 0, 0, 0).getAngle(VXVector4(1, 1, 0, 0)));
}
