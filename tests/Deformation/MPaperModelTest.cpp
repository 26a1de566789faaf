/*
 * Drives the page-bend model through its public calls and compares the grid it leaves with
 * geometry worked out by hand or with an earlier copy of the same grid. Tests on the PaperModel
 * fixture start from a model that SetUp initialises and tunes, feed it inputs made by drag(), and
 * read positions and normals back as 17 x 17 arrays stored column by column, so point (k, j) sits
 * at k * 17 + j. A successful recalc replaces the shape the model held, so a test that compares
 * two shapes copies the first before asking for the second. The parabola table, the arch, the
 * vector operators and the coordinate packing are checked separately, without a model.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "Deformation/MPaperModel.h"
#include "Deformation/PackedCoord.h"
#include "Deformation/WoodFunc.h"
#include "Deformation/vec2T.h"
#include "Deformation/vec3T.h"
#include "Mathematics/MathExpect.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using vec2f = vec2T<float>;
using vec3f = vec3T<float>;

namespace {

// A one-finger drag as the analytic page mesh builds it.
PageInfo drag(vec2f f1, vec2f f2, int animation = MPaperModel::A_USERMODE, float progress = 0.0f) {
    PageInfo info;
    info.finger1 = f1;
    info.finger2 = f2;
    info.deformationMode = MPaperModel::D_DRAG1FINGER;
    info.animationMode = animation;
    info.progress = progress;
    info.flag = true;
    return info;
}

// The model as the analytic page mesh sets it up: 17 x 17 on a square page.
class PaperModel : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test reads the grid of
        // a model that was not set up. The helpers below index with the same 17 and have to change
        // together with the size given here.
        ASSERT_TRUE(model.initialize(17, 17, 1.0f, MPaperModel::PROFILE_DEFAULT, 30));
        // The 1.25 set last stretches finger 2's horizontal distance from finger 1. The status
        // cases and FingersFromTheInput work out their expected numbers with it.
        model.setParams(150, 10, 3, 0.05f, 0.01f, 1.5f, 0.8f, 0.55f, 0.7f, 10, 5, 0.0025f, 0.05f, 0.05f)
            ->setFingerAdjustment(1.25f);
    }

    // Copies the points, so the result survives the next recalc. The pointer must lead to a full
    // grid of 289 points, since the length is not checked.
    std::vector<vec3f> snapshot(const vec3f* grid) const { return std::vector<vec3f>(grid, grid + 17 * 17); }
    // Compares bytes, not values within a tolerance: a point that moved by the last bit counts as
    // changed, and so does 0 turned into -0. The length comes from a alone, so b must be at least
    // as long.
    static bool same(const std::vector<vec3f>& a, const std::vector<vec3f>& b) {
        return std::memcmp(a.data(), b.data(), a.size() * sizeof(vec3f)) == 0;
    }

    ::testing::AssertionResult finite() const {
        for (int i = 0; i < 17 * 17; ++i) {
            const vec3f& p = model.getPositions()[i];
            const vec3f& n = model.getNormals()[i];
            // One sum stands for six checks: a NaN or an infinity in any term leaves the sum NaN
            // or infinite, even when two infinities of opposite sign meet.
            if (!std::isfinite(p.x + p.y + p.z + n.x + n.y + n.z)) {
                return ::testing::AssertionFailure() << "point " << i << " is not finite";
            }
        }
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult flat(float tolerance) const {
        for (int k = 0; k < 17; ++k) {
            for (int j = 0; j < 17; ++j) {
                const vec3f& p = model.getPosition(k, j);
                // Point (k, j) of a flat page lies at (k / 16, j / 16, 0), so (8, 4) is expected
                // at (0.5, 0.25, 0). The comparison is written as a negated "within tolerance"
                // because a NaN fails each <= and is then reported as not flat.
                if (!(std::fabs(p.x - k / 16.0f) <= tolerance && std::fabs(p.y - j / 16.0f) <= tolerance &&
                      std::fabs(p.z) <= tolerance)) {
                    return ::testing::AssertionFailure()
                           << "point [" << k << "][" << j << "] is (" << p.x << ", " << p.y << ", " << p.z << ")";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Starts from 0, so a page lying wholly at or below the ground reports 0. std::fmax skips a
    // NaN operand, so a broken point does not show here and finite() has to be asked as well.
    float maxLift() const {
        float lift = 0.0f;
        for (int i = 0; i < 17 * 17; ++i) lift = std::fmax(lift, model.getPositions()[i].z);
        return lift;
    }

    MPaperModel model;
};

// Arc length of the parabola A (t - 1/2)^2 over [0, 1], by the midpoint rule.
double numericArc(double a) {
    const int steps = 20000;
    double length = 0.0;
    for (int i = 0; i < steps; ++i) {
        // Samples the middle of each strip, the first at t = 0.000025. With a = 0 the slope is 0
        // everywhere, each strip adds 1 / 20000 and the length comes out as 1, the bare span.
        const double t = (i + 0.5) / steps;
        const double slope = 2.0 * a * (t - 0.5);
        length += std::sqrt(1.0 + slope * slope) / steps;
    }
    return length;
}

}  // namespace

// One lookup in the parabola table: x is the wanted arc length over a span of 1, and expected is
// the coefficient A whose parabola has that length.
struct ArcCase {
    const char* name;
    float x;
    float expected;
};

class PaperModelArc : public ::testing::TestWithParam<ArcCase> {};

TEST_P(PaperModelArc, CoefficientComesFromTheTable) {
    EXPECT_NEAR(GetParam().expected, getA(GetParam().x), 1e-4f);
}

// Entry i belongs to length 1 + i / 100, so 1.996 gives 99.6, rounds to entry 100 and reads the
// coefficient for length 2. 19.999 would round to entry 1900 in the same way, yet must answer like
// entry 1899. From 20 on the parabola is so steep that its length is nearly its climb up and down,
// A / 4 + A / 4, which is why twice the length serves as A.
INSTANTIATE_TEST_SUITE_P(, PaperModelArc,
                         ::testing::Values(ArcCase{"ShorterThanTheSpanIsFlat", 0.5f, 0.0f},
                                           ArcCase{"ExactlyTheSpanIsFlat", 1.0f, 0.0f},
                                           ArcCase{"HalfAsLongAgainIsEntryFifty", 1.5f, 2.0554f},
                                           ArcCase{"RoundsToTheNearestEntry", 1.996f, 3.2692f},
                                           ArcCase{"LastEntryBelowTwenty", 19.99f, 39.8576f},
                                           ArcCase{"JustBelowTwentyStaysInTheTable", 19.999f, 39.8576f},
                                           ArcCase{"FromTwentyOnTwiceTheLength", 25.0f, 50.0f},
                                           ArcCase{"NaNIsFlat", NAN, 0.0f},
                                           ArcCase{"NegativeIsFlat", -4.0f, 0.0f}),
                         VorlexaTest::CaseName());

TEST(PaperModelArcTable, EntriesGiveTheirArcLength) {
    const float* table = arcCoefTable();
    EXPECT_EQ(0.0f, table[0]);
    // Samples both ends and the middle of the table by measuring the parabola itself. Entry 1899
    // must come out 19.99 long; the tolerance grows with the length, to about 0.0002 there.
    for (int i : {1, 10, 50, 100, 500, 1000, 1899}) {
        EXPECT_NEAR(1.0 + i / 100.0, numericArc(table[i]), 1e-5 * (1.0 + i / 100.0)) << i;
    }
    // A longer arc needs a steeper parabola, so the entries must rise strictly. Two equal or
    // swapped neighbours would pass the sampled lengths above if they lay between the samples.
    for (int i = 1; i < kArcCoefCount; ++i) ASSERT_GT(table[i], table[i - 1]) << i;
}

TEST(PaperModelArch, SpansItsWidthWithItsLength) {
    // Length 3 over width 2 is a ratio of 1.5, which falls exactly on a table entry, so rounding
    // to the nearest entry adds no error to the measured length.
    const WoodFunc arch(3.0f, 2.0f);
    EXPECT_NEAR(0.0f, arch(0.0f), 1e-6f);
    EXPECT_NEAR(0.0f, arch(2.0f), 1e-6f);
    EXPECT_GT(arch(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(arch.peak, arch(1.0f));
    // Walk the arch: it is as long as asked (to the table's resolution).
    double length = 0.0;
    float previous = arch(0.0f);
    for (int i = 1; i <= 20000; ++i) {
        const float x = 2.0f * i / 20000;
        const double dy = arch(x) - previous;
        // The 1e-8 is the squared step in x: 2 / 20000 is 0.0001. Changing the number of steps
        // means changing this constant too.
        length += std::sqrt(1e-8 + dy * dy);
        previous = arch(x);
    }
    EXPECT_NEAR(3.0, length, 0.01);

    // No arch can stand on these widths, and dividing the length by them would give an infinite,
    // negative or NaN ratio. The height has to be exactly 0, which a NaN result would also fail.
    for (float width : {0.0f, -1.0f, 1e-9f, NAN}) {
        const WoodFunc none(1.0f, width);
        EXPECT_EQ(0.0f, none(0.5f)) << width;
    }
}

TEST(PaperModelVectors, CrossIsTakenTheOtherWayRoundAndEqualityIsNearness) {
    const vec3f x(1, 0, 0), y(0, 1, 0);
    // The operator gives right times left, so x * y points down z where the usual cross product
    // points up. Code that builds normals depends on this order; swapping the operands turns a
    // normal to the other side.
    const vec3f product = x * y;  // y x x
    EXPECT_EQ(0.0f, product.x);
    EXPECT_EQ(0.0f, product.y);
    EXPECT_EQ(-1.0f, product.z);
    EXPECT_FLOAT_EQ(5.0f, vec3f(3, 4, 0).norm());
    // dist2 is the squared distance, 9 + 16 = 25, with no root taken. Callers have to compare it
    // with squared limits.
    EXPECT_FLOAT_EQ(25.0f, vec2f(0, 0).dist2(vec2f(3, 4)));
    // The tolerance of == lies between these two cases: a difference of 0.00002 is still equal,
    // one of 0.0001 is not. A NaN is unequal even to itself, so a comparison cannot be used to
    // recognise the same bad point twice.
    EXPECT_TRUE(vec2f(1, 1) == vec2f(1.00002f, 1));
    EXPECT_FALSE(vec2f(1, 1) == vec2f(1.0001f, 1));
    EXPECT_FALSE(vec2f(NAN, 0) == vec2f(NAN, 0));
}

// A point to pack, and the value it must read back as once it has been cut to whole units and held
// inside its field.
struct PackCase {
    const char* name;
    vec3f point;
    vec3f unpacked;
};

class PaperModelPacking : public ::testing::TestWithParam<PackCase> {};

TEST_P(PaperModelPacking, KeepsEachFieldWithinItsRange) {
    // x and z are counted in thousandths of the width, here 0.0015, and y in steps of 1 / 512. A
    // width other than 1 shows that packing and unpacking both scale by it; they must be given the
    // same width or the point comes back scaled.
    const float width = 1.5f;
    const PackedCoord packed = PackedCoord::pack(GetParam().point, width, 1.0f);
    const vec3f back = packed.unpack(width, 1.0f);
    EXPECT_NEAR(GetParam().unpacked.x, back.x, 1e-6f);
    EXPECT_NEAR(GetParam().unpacked.y, back.y, 1e-6f);
    EXPECT_NEAR(GetParam().unpacked.z, back.z, 1e-6f);
}

// In the first case 500.5, 256.5 and 200.5 units drop to 500, 256 and 200, which read back as
// 0.75, 0.5 and 0.3. Negative values also move towards zero, -300.5 to -300. x is held between
// -1024 and 1023 units and z between 0 and 1023: x = 1.545 would be 1030 units and comes back as
// 1023 units, or 1.5345.
INSTANTIATE_TEST_SUITE_P(
    , PaperModelPacking,
    ::testing::Values(
        // Half a unit past a whole number of units, so truncation is plain.
        PackCase{"OnTheGrid", vec3f(500.5f * 0.0015f, 256.5f / 512, 200.5f * 0.0015f), vec3f(0.75f, 0.5f, 0.3f)},
        PackCase{"TruncatedTowardsZero", vec3f(-300.5f * 0.0015f, -100.5f / 512, 0), vec3f(-0.45f, -100.0f / 512, 0)},
        PackCase{"XBeyondTheFieldIsHeldAtItsEnd", vec3f(1.03f * 1.5f, 0, 0), vec3f(1.023f * 1.5f, 0, 0)},
        PackCase{"XBeyondTheOtherEnd", vec3f(-2 * 1.5f, 0, 0), vec3f(-1.024f * 1.5f, 0, 0)},
        PackCase{"NegativeZIsGround", vec3f(0, 0, -0.2f), vec3f(0, 0, 0)},
        PackCase{"ZAboveTheFieldIsHeld", vec3f(0, 0, 5), vec3f(0, 0, 1.023f * 1.5f)},
        PackCase{"NaNPacksAsZero", vec3f(NAN, NAN, NAN), vec3f(0, 0, 0)}),
    VorlexaTest::CaseName());

// Arguments for initialize() of which one is out of range, while the others would be accepted.
struct RefusedModelCase {
    const char* name;
    int xn, yn;
    float ratio;
    int frames;
};

class PaperModelRefused : public ::testing::TestWithParam<RefusedModelCase> {};

TEST_P(PaperModelRefused, InitializeLeavesTheModelAsItWas) {
    const RefusedModelCase& c = GetParam();
    // The refusal is tried twice: on a fresh model, which must stay uninitialised and answer
    // recalc with CS_UNDEFINED, and on a working one, which must keep its size, frame count and
    // points. The fresh model already reports 30 frames before any initialize.
    MPaperModel model;
    EXPECT_EQ(30, model.getFrameCount());
    EXPECT_FALSE(model.initialize(c.xn, c.yn, c.ratio, MPaperModel::PROFILE_DEFAULT, c.frames));
    EXPECT_FALSE(model.isInitialized());
    EXPECT_EQ(MPaperModel::CS_UNDEFINED, model.recalc(PageInfo()));
    // A size and frame count that none of the refused cases use, so a value taken over from a
    // refused call would show in the getters.
    ASSERT_TRUE(model.initialize(5, 4, 1.0f, MPaperModel::PROFILE_DEFAULT, 6));
    // 5 x 4 is 20 points. They are copied, since comparing the model's array with itself would
    // prove nothing.
    const std::vector<vec3f> before(model.getPositions(), model.getPositions() + 20);
    EXPECT_FALSE(model.initialize(c.xn, c.yn, c.ratio, MPaperModel::PROFILE_DEFAULT, c.frames));
    EXPECT_EQ(5, model.getXN());
    EXPECT_EQ(6, model.getFrameCount());
    EXPECT_EQ(0, std::memcmp(before.data(), model.getPositions(), sizeof(vec3f) * 20));
}

// The two upper limits are taken from the class plus one, so the cases stay just outside the range
// if the limits are changed.
INSTANTIATE_TEST_SUITE_P(, PaperModelRefused,
                         ::testing::Values(RefusedModelCase{"OneColumn", 1, 17, 1.0f, 30},
                                           RefusedModelCase{"NoRows", 17, 0, 1.0f, 30},
                                           RefusedModelCase{"TooFine", MPaperModel::kMaxGridSide + 1, 17, 1.0f, 30},
                                           RefusedModelCase{"NoFrames", 17, 17, 1.0f, 0},
                                           RefusedModelCase{"TooManyFrames", 17, 17, 1.0f, MPaperModel::kMaxFrames + 1},
                                           RefusedModelCase{"ZeroWidth", 17, 17, 0.0f, 30},
                                           RefusedModelCase{"NaNWidth", 17, 17, NAN, 30},
                                           RefusedModelCase{"InfiniteWidth", 17, 17, INFINITY, 30}),
                         VorlexaTest::CaseName());

TEST_F(PaperModel, StartsFlatWithItsGridAndLogsNothing) {
    EXPECT_EQ(17, model.getXN());
    EXPECT_EQ(17, model.getYN());
    EXPECT_EQ(16, model.getWidthDividers());
    EXPECT_EQ(16, model.getHeightDividers());
    EXPECT_EQ(30, model.getFrameCount());
    // Frame 0 of the middle playback set, to the packing's resolution.
    EXPECT_TRUE(flat(2.0f / 512));
    EXPECT_TRUE(finite());
    // Unnormalised normals: the row and column differences across two cells.
    const vec3f& n = model.getNormal(8, 8);
    EXPECT_NEAR(0.0f, n.x, 1e-4f);
    EXPECT_NEAR(0.0f, n.y, 1e-4f);
    // The differences span two cells, 0.125 each way, so the normal's length is 0.125 x 0.125 =
    // 0.015625, and its positive z means the page faces up. The looser tolerance allows for
    // positions that come from a packed frame.
    EXPECT_NEAR((2.0f / 16) * (2.0f / 16), n.z, 1e-3f);

    // SetUp initialised the fixture's model before the capture began, so a second model is
    // initialised here to have that step listened to as well.
    VorlexaTest::LogCapture log;
    model.recalc(drag(vec2f(1.5f, 0.5f), vec2f(0.6f, 0.55f)));
    MPaperModel other;
    other.initialize(17, 17, 0.75f, MPaperModel::PROFILE_DEFAULT, 30);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PaperModel, FingersAtTheSamePointGiveTheFlatPage) {
    ASSERT_EQ(MPaperModel::CS_GOOD, model.recalc(drag(vec2f(1.5f, 0.5f), vec2f(0.6f, 0.6f))));
    // Proves the page was really curled first; otherwise the flat result below could just be the
    // shape the model started with.
    ASSERT_GT(maxLift(), 0.05f);
    // Finger adjustment scales the distance between the fingers, and a distance of 0 stays 0, so
    // the two points are still the same once it is applied.
    EXPECT_EQ(MPaperModel::CS_GOOD, model.recalc(drag(vec2f(0.6f, 0.4f), vec2f(0.6f, 0.4f))));
    EXPECT_TRUE(flat(1e-6f));
    EXPECT_TRUE(finite());
}

// A drag that the model accepts in user mode and that must raise the page by more than 0.05.
struct CurlCase {
    const char* name;
    vec2f f1;
    vec2f f2;
};

class PaperModelCurl : public PaperModel, public ::testing::WithParamInterface<CurlCase> {};

TEST_P(PaperModelCurl, LiftsThePageAndKeepsTheSpineDown) {
    ASSERT_EQ(MPaperModel::CS_GOOD, model.recalc(drag(GetParam().f1, GetParam().f2)));
    EXPECT_TRUE(finite());
    EXPECT_GT(maxLift(), 0.05f);
    for (int j = 0; j < 17; ++j) {
        // The spine column is compared exactly: neither the curl nor the relaxation may move it at
        // all. The multiples of 1 / 16 are exact in float, so no tolerance is needed for y.
        EXPECT_EQ(0.0f, model.getPosition(0, j).x);
        EXPECT_EQ(j / 16.0f, model.getPosition(0, j).y);
        EXPECT_EQ(0.0f, model.getPosition(0, j).z);
    }
    // No point may sink through the ground, not even by a rounding error.
    for (int i = 0; i < 17 * 17; ++i) ASSERT_GE(model.getPositions()[i].z, 0.0f) << i;
    // The relaxation keeps neighbours along a row near their rest spacing.
    for (int j = 0; j < 17; ++j) {
        for (int k = 1; k < 17; ++k) {
            const vec3f d = model.getPosition(k, j) - model.getPosition(k - 1, j);
            // The rest spacing is 0.0625, so a neighbour may lie between 0.0425 and 0.0825 away.
            // The distance is taken in space, so a row that bends upwards still has to keep its
            // length.
            EXPECT_NEAR(1.0f / 16, d.norm(), 0.02f) << k << "," << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , PaperModelCurl,
    ::testing::Values(CurlCase{"FromTheMiddleOfTheEdge", vec2f(1.5f, 0.5f), vec2f(0.6f, 0.5f)},
                      CurlCase{"DraggedDownwards", vec2f(1.5f, 0.3f), vec2f(0.9f, 0.45f)},
                      CurlCase{"DraggedUpwards", vec2f(1.5f, 0.7f), vec2f(0.9f, 0.55f)},
                      CurlCase{"NearTheBottomCorner", vec2f(1.5f, 0.05f), vec2f(1.0f, 0.2f)},
                      CurlCase{"FarOverTowardsTheSpine", vec2f(1.5f, 0.5f), vec2f(0.45f, 0.5f)},
                      CurlCase{"RowsCloserThanTheBlendGap", vec2f(1.5f, 0.5f), vec2f(0.7f, 0.505f)},
                      CurlCase{"SameRowWouldDivideByZero", vec2f(1.5f, 0.4f), vec2f(0.7f, 0.4f)}),
    VorlexaTest::CaseName());

// Both fingers are reflected about y = 0.5: 0.3 becomes 0.7 and 0.45 becomes 0.55. Point (k, j) of
// the first page then answers to (k, 16 - j) of the second, with the same x and z and with y
// turned into 1 - y.
TEST_F(PaperModel, MirroredInputGivesTheMirroredPage) {
    ASSERT_EQ(MPaperModel::CS_GOOD, model.recalc(drag(vec2f(1.5f, 0.3f), vec2f(0.9f, 0.45f))));
    const std::vector<vec3f> lower = snapshot(model.getPositions());
    ASSERT_EQ(MPaperModel::CS_GOOD, model.recalc(drag(vec2f(1.5f, 0.7f), vec2f(0.9f, 0.55f))));
    for (int k = 0; k < 17; ++k) {
        for (int j = 0; j < 17; ++j) {
            const vec3f& a = lower[k * 17 + j];
            const vec3f& b = model.getPosition(k, 16 - j);
            EXPECT_NEAR(a.x, b.x, 1e-5f);
            EXPECT_NEAR(a.y, 1.0f - b.y, 1e-5f);
            EXPECT_NEAR(a.z, b.z, 1e-5f);
        }
    }
}

// A user-mode drag and the verdict that checkPage and recalc must both give on it.
struct StatusCase {
    const char* name;
    vec2f f1;
    vec2f f2;
    MPaperModel::CalcStatus status;
};

class PaperModelStatus : public PaperModel, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(PaperModelStatus, JudgesTheInputAndARefusalChangesNothing) {
    // Gives the model a curled shape to keep, so that a refused input which flattened or partly
    // rewrote the grid would be noticed.
    ASSERT_EQ(MPaperModel::CS_GOOD, model.recalc(drag(vec2f(1.5f, 0.5f), vec2f(0.8f, 0.5f))));
    const std::vector<vec3f> positions = snapshot(model.getPositions());
    const std::vector<vec3f> normals = snapshot(model.getNormals());
    const PageInfo input = drag(GetParam().f1, GetParam().f2);
    EXPECT_EQ(GetParam().status, model.checkPage(input));
    // The verdict has to come before any writing. For the spine limit, finger 2 at 0.34 counts as
    // 1.5 + 1.25 x (0.34 - 1.5) = 0.05 and is accepted, while 0.3 counts as 0 and is refused.
    EXPECT_EQ(GetParam().status, model.recalc(input));
    if (GetParam().status != MPaperModel::CS_GOOD) {
        EXPECT_TRUE(same(positions, snapshot(model.getPositions())));
        // Normals are compared too, because positions left alone with normals recomputed from
        // another shape would still light the page wrongly.
        EXPECT_TRUE(same(normals, snapshot(model.getNormals())));
    } else {
        EXPECT_TRUE(finite());
    }
}

// With finger adjustment 1.25: finger 2 x counts as f1.x + 1.25 (f2.x - f1.x).
INSTANTIATE_TEST_SUITE_P(
    , PaperModelStatus,
    ::testing::Values(StatusCase{"PushTowardsTheSpine", vec2f(1.5f, 0.5f), vec2f(0.7f, 0.5f), MPaperModel::CS_GOOD},
                      StatusCase{"FartherFromTheBottomCorner", vec2f(0.5f, 0.2f), vec2f(0.6f, 0.5f),
                                 MPaperModel::CS_STRETCH},
                      StatusCase{"FartherFromTheTopCorner", vec2f(0.5f, 0.8f), vec2f(0.6f, 0.5f),
                                 MPaperModel::CS_STRETCH},
                      StatusCase{"PulledAwayFromTheSpine", vec2f(0.5f, 0.5f), vec2f(0.9f, 0.5f),
                                 MPaperModel::CS_STRETCH},
                      StatusCase{"FingerOnTheSpine", vec2f(1.5f, 0.5f), vec2f(0.0f, 0.5f),
                                 MPaperModel::CS_OVERCONTRACT},
                      StatusCase{"FingerBehindTheSpine", vec2f(1.5f, 0.5f), vec2f(-0.2f, 0.5f),
                                 MPaperModel::CS_OVERCONTRACT},
                      StatusCase{"CloserThanTheMinimumToTheSpine", vec2f(1.5f, 0.5f), vec2f(0.3f, 0.5f),
                                 MPaperModel::CS_OVERCONTRACT},
                      StatusCase{"JustOutsideTheMinimum", vec2f(1.5f, 0.5f), vec2f(0.34f, 0.5f),
                                 MPaperModel::CS_GOOD}),
    VorlexaTest::CaseName());

TEST_F(PaperModel, ChecksOnlyTheFollowedOneFingerDrag) {
    // These fingers are the stretching pair from the status cases, refused in user mode. CS_GOOD
    // here therefore shows that the animation mode, and below the deformation mode, switches the
    // check off.
    PageInfo dropping = drag(vec2f(0.5f, 0.2f), vec2f(0.6f, 0.5f), MPaperModel::A_PAGEDROP);
    EXPECT_EQ(MPaperModel::CS_GOOD, model.checkPage(dropping));
    PageInfo none = drag(vec2f(0.5f, 0.2f), vec2f(0.6f, 0.5f));
    none.deformationMode = MPaperModel::D_NONE;
    EXPECT_EQ(MPaperModel::CS_GOOD, model.checkPage(none));
    EXPECT_EQ(MPaperModel::CS_GOOD, model.recalc(none));
    EXPECT_TRUE(flat(1e-6f));
    // Two-finger modes have no curl of their own; the grid is only relaxed.
    PageInfo two = none;
    // Starts from the flat grid that the previous recalc left, and relaxing a flat grid must leave
    // it flat. The order of the two calls matters: after a curl this expectation would not hold.
    two.deformationMode = MPaperModel::D_DRAG2FINGERS;
    EXPECT_EQ(MPaperModel::CS_GOOD, model.recalc(two));
    EXPECT_TRUE(flat(1e-5f));
}

TEST_F(PaperModel, FingersFromTheInput) {
    // f3 starts at a value no result gives, so a write to it, or the lack of one, can be told
    // apart.
    vec2f f1, f2, f3(9, 9);
    model.getFingersFromPageInfo(drag(vec2f(1.5f, 0.25f), vec2f(0.7f, 0.4f)), f1, f2, f3);
    EXPECT_FLOAT_EQ(1.5f, f1.x);
    EXPECT_FLOAT_EQ(0.25f, f1.y);
    // 1.5 + 1.25 x (0.7 - 1.5) = 0.5. The adjustment acts along x alone; y passes through as
    // given.
    EXPECT_FLOAT_EQ(1.5f + (0.7f - 1.5f) * 1.25f, f2.x);
    EXPECT_FLOAT_EQ(0.4f, f2.y);
    EXPECT_FLOAT_EQ(0.0f, f3.x);
    EXPECT_FLOAT_EQ(0.5f, f3.y);
    PageInfo other = drag(vec2f(1, 1), vec2f(1, 1));
    other.deformationMode = MPaperModel::D_DRAG2FINGERS;
    // The first call overwrote f3, so the marker is put back before checking that this mode leaves
    // it alone.
    f3 = vec2f(9, 9);
    model.getFingersFromPageInfo(other, f1, f2, f3);
    EXPECT_FLOAT_EQ(9.0f, f3.x);  // left as it was
}

// An animation mode with a progress, which may lie outside 0 to 1.
struct AnimationCase {
    const char* name;
    int mode;
    float progress;
};

class PaperModelAnimation : public PaperModel, public ::testing::WithParamInterface<AnimationCase> {};

// The same drag is used for each case, so just the mode and the progress vary. With 30 frames, a
// progress of 7 would be frame 210 and -3 would be frame -90; both must still give a good page and
// not read outside the stored frames.
TEST_P(PaperModelAnimation, PlaysWithoutNaNAndKeepsTheSpine) {
    const AnimationCase& c = GetParam();
    EXPECT_EQ(MPaperModel::CS_GOOD, model.recalc(drag(vec2f(1.5f, 0.3f), vec2f(0.7f, 0.35f), c.mode, c.progress)));
    EXPECT_TRUE(finite());
    for (int j = 0; j < 17; ++j) EXPECT_NEAR(0.0f, model.getPosition(0, j).x, 1e-6f);
}

// The drop is sampled on both sides of the point where its motion changes. The turn stops at 0.97,
// just short of the 0.98 at which the next test expects the page to be fully over.
INSTANTIATE_TEST_SUITE_P(, PaperModelAnimation,
                         ::testing::Values(AnimationCase{"DropStart", MPaperModel::A_PAGEDROP, 0.0f},
                                           AnimationCase{"DropBeforeItsSplit", MPaperModel::A_PAGEDROP, 0.5f},
                                           AnimationCase{"DropAfterItsSplit", MPaperModel::A_PAGEDROP, 0.9f},
                                           AnimationCase{"DropPastTheEnd", MPaperModel::A_PAGEDROP, 1.5f},
                                           AnimationCase{"PlaybackStart", MPaperModel::A_PLAYBACK, 0.0f},
                                           AnimationCase{"PlaybackMiddle", MPaperModel::A_PLAYBACK, 0.5f},
                                           AnimationCase{"PlaybackPastTheEnd", MPaperModel::A_PLAYBACK, 7.0f},
                                           AnimationCase{"PlaybackBeforeTheStart", MPaperModel::A_PLAYBACK, -3.0f},
                                           AnimationCase{"TurnStart", MPaperModel::A_PAGETURN_SLOW, 0.0f},
                                           AnimationCase{"TurnMiddle", MPaperModel::A_PAGETURN_SLOW, 0.5f},
                                           AnimationCase{"TurnNearTheEnd", MPaperModel::A_PAGETURN_SLOW, 0.97f}),
                         VorlexaTest::CaseName());

TEST_F(PaperModel, DropEndsFlatAndTheSlowTurnEndsTurnedOver) {
    ASSERT_EQ(MPaperModel::CS_GOOD,
              model.recalc(drag(vec2f(1.5f, 0.5f), vec2f(0.7f, 0.5f), MPaperModel::A_PAGEDROP, 1.0f)));
    EXPECT_TRUE(flat(1e-6f));

    // By 0.98 the turn has already arrived: column k lies at -k / 16, so the free edge is at -1,
    // mirrored across the spine and exactly on the ground.
    ASSERT_EQ(MPaperModel::CS_GOOD,
              model.recalc(drag(vec2f(1.5f, 0.5f), vec2f(0.7f, 0.5f), MPaperModel::A_PAGETURN_SLOW, 0.98f)));
    for (int k = 0; k < 17; ++k) {
        for (int j = 0; j < 17; ++j) {
            const vec3f& p = model.getPosition(k, j);
            EXPECT_NEAR(-k / 16.0f, p.x, 1e-5f);
            EXPECT_NEAR(j / 16.0f, p.y, 1e-6f);
            EXPECT_EQ(0.0f, p.z);
        }
    }
}

TEST_F(PaperModel, PlaybackUsesTheCornerSetNearTheCornersFlippedInTheUpperHalf) {
    const int words = 17 * 17;
    std::vector<vec3f> expected(words);
    // The last user-mode frame of the corner set is a curl from the corner at y 0.
    const int frame = 10;
    const PackedCoord* corner = model.getPackedFrame(true, frame);
    ASSERT_NE(nullptr, corner);
    for (int i = 0; i < words; ++i) expected[i] = corner[i].unpack(1.0f, 1.0f);

    // Both fingers share a point, so their y alone selects the set: 0.1 is near the lower corner,
    // 0.9 near the upper one. The progress 10 / 30 over 30 frames selects frame 10, the one
    // unpacked above.
    model.recalc(drag(vec2f(1.5f, 0.1f), vec2f(1.5f, 0.1f), MPaperModel::A_PLAYBACK, frame / 30.0f));
    for (int i = 0; i < words; ++i) ASSERT_NEAR(expected[i].y, model.getPositions()[i].y, 1e-6f) << i;
    model.recalc(drag(vec2f(1.5f, 0.9f), vec2f(1.5f, 0.9f), MPaperModel::A_PLAYBACK, frame / 30.0f));
    for (int k = 0; k < 17; ++k) {
        for (int j = 0; j < 17; ++j) {
            // The upper half has no set of its own to compare with: the same frame is expected
            // with its rows reversed and y turned into 1 - y, while z stays.
            ASSERT_NEAR(1.0f - expected[k * 17 + j].y, model.getPosition(k, 16 - j).y, 1e-6f);
            ASSERT_NEAR(expected[k * 17 + j].z, model.getPosition(k, 16 - j).z, 1e-6f);
        }
    }
    // The corner set's curl lifts the page; the middle set is another shape.
    float lift = 0.0f;
    for (int i = 0; i < words; ++i) lift = std::fmax(lift, expected[i].z);
    EXPECT_GT(lift, 0.05f);
    const PackedCoord* middle = model.getPackedFrame(false, frame);
    EXPECT_NE(0, std::memcmp(middle, corner, sizeof(PackedCoord) * words));
    // An index outside the stored frames answers null, so a caller has to test the pointer before
    // unpacking.
    EXPECT_EQ(nullptr, model.getPackedFrame(false, 31));
    EXPECT_EQ(nullptr, model.getPackedFrame(true, -1));
}

TEST_F(PaperModel, UnknownAnimationModeChangesNothing) {
    model.recalc(drag(vec2f(1.5f, 0.5f), vec2f(0.7f, 0.5f)));
    const std::vector<vec3f> before = snapshot(model.getPositions());
    // Finger 2 differs from the first drag, 0.9 against 0.7, so a recalc that went ahead in spite
    // of the unknown mode would leave a different page.
    EXPECT_EQ(MPaperModel::CS_UNDEFINED, model.recalc(drag(vec2f(1.5f, 0.5f), vec2f(0.9f, 0.5f), 7)));
    EXPECT_EQ(MPaperModel::CS_UNDEFINED, model.recalc(drag(vec2f(1.5f, 0.5f), vec2f(0.9f, 0.5f), -1)));
    EXPECT_TRUE(same(before, snapshot(model.getPositions())));
}

// Fingers at places where the curl's divisions or its relaxation could break down, with the
// animation that carries them there.
struct DegenerateCase {
    const char* name;
    vec2f f1;
    vec2f f2;
    int mode;
};

class PaperModelDegenerate : public PaperModel, public ::testing::WithParamInterface<DegenerateCase> {};

// Inputs the check would refuse still reach the curl through the animations,
// which do not check: they must give a finite page.
TEST_P(PaperModelDegenerate, GiveAFinitePage) {
    const DegenerateCase& c = GetParam();
    model.recalc(drag(c.f1, c.f2, c.mode, 0.3f));
    EXPECT_TRUE(finite());
    // The second pass stays at the default progress and writes to a grid of the caller's own. Its
    // status is not looked at: a finite grid is all that is asked for these inputs.
    PageInfo unchecked = drag(c.f1, c.f2, c.mode);
    std::vector<vec3f> grid(17 * 17);
    model.recalcStatic(unchecked, grid.data(), false, true, true);
    for (const vec3f& p : grid) ASSERT_TRUE(std::isfinite(p.x + p.y + p.z));
}

INSTANTIATE_TEST_SUITE_P(
    , PaperModelDegenerate,
    ::testing::Values(DegenerateCase{"FirstFingerOnTheSpine", vec2f(0, 0.5f), vec2f(0.3f, 0.6f),
                                     MPaperModel::A_PAGEDROP},
                      DegenerateCase{"BothFingersOnTheSpine", vec2f(0, 0.2f), vec2f(0, 0.6f), MPaperModel::A_PAGEDROP},
                      DegenerateCase{"SecondFingerOnTheSpine", vec2f(1, 0.2f), vec2f(0.2f, 0.6f),
                                     MPaperModel::A_PAGETURN_SLOW},
                      DegenerateCase{"FirstFingerBehindTheSpine", vec2f(-0.3f, 0.5f), vec2f(0.3f, 0.7f),
                                     MPaperModel::A_PAGEDROP},
                      DegenerateCase{"SameRowBehindTheSpine", vec2f(-0.2f, 0.5f), vec2f(0.9f, 0.5f),
                                     MPaperModel::A_PAGETURN_SLOW},
                      DegenerateCase{"StretchedFarOut", vec2f(0.2f, 0.9f), vec2f(2.8f, -0.8f),
                                     MPaperModel::A_PAGEDROP},
                      // Stretched drags the check refuses, which a later drop
                      // or turn replays: their relaxation must not run away.
                      DegenerateCase{"StretchedDragDropped", vec2f(0.189472f, 0.690205f),
                                     vec2f(1.32496f, 0.623672f), MPaperModel::A_PAGEDROP},
                      DegenerateCase{"StretchedSameRowDropped", vec2f(0.143447f, 0.105734f),
                                     vec2f(1.31555f, 0.105734f), MPaperModel::A_PAGEDROP},
                      DegenerateCase{"FromTheSpineTurned", vec2f(0, 0.204483f), vec2f(0.865134f, 0.311444f),
                                     MPaperModel::A_PAGETURN_SLOW}),
    VorlexaTest::CaseName());

// Holds a whole PageInfo and not just two fingers, because the progress can be the unusable part
// as well.
struct UnusableCase {
    const char* name;
    PageInfo info;
};

class PaperModelUnusable : public PaperModel, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(PaperModelUnusable, InputIsNoResultAndChangesNothing) {
    ASSERT_EQ(MPaperModel::CS_GOOD, model.recalc(drag(vec2f(1.5f, 0.5f), vec2f(0.8f, 0.5f))));
    const std::vector<vec3f> before = snapshot(model.getPositions());
    EXPECT_EQ(MPaperModel::CS_UNDEFINED, model.recalc(GetParam().info));
    EXPECT_TRUE(same(before, snapshot(model.getPositions())));
    // The grid is filled with a marker, and a sample from its middle must still hold it
    // afterwards: recalcStatic has to refuse before it writes to the caller's memory.
    std::vector<vec3f> grid(17 * 17, vec3f(1, 2, 3));
    EXPECT_EQ(MPaperModel::CS_UNDEFINED, model.recalcStatic(GetParam().info, grid.data(), false, true, true));
    EXPECT_EQ(2.0f, grid[100].y);
}

// 1e30 is finite, but its square does not fit a float, so a test for finite values is not enough
// and the size of the coordinates is limited as well. These inputs are refused in animation modes
// too, unlike the degenerate ones above.
INSTANTIATE_TEST_SUITE_P(
    , PaperModelUnusable,
    ::testing::Values(
        UnusableCase{"NaNFinger", drag(vec2f(NAN, 0.5f), vec2f(0.3f, 0.6f), MPaperModel::A_PAGEDROP)},
        UnusableCase{"InfiniteFinger", drag(vec2f(1.5f, 0.5f), vec2f(0.3f, INFINITY))},
        UnusableCase{"FingerFarBeyondThePage",
                     drag(vec2f(1.5f, 0.5f), vec2f(1e30f, 0.6f), MPaperModel::A_PAGEDROP)},
        UnusableCase{"NaNProgress",
                     drag(vec2f(1.5f, 0.5f), vec2f(0.7f, 0.6f), MPaperModel::A_PLAYBACK, NAN)}),
    VorlexaTest::CaseName());

TEST_F(PaperModel, FirstFingerOnTheCurlAxisLaysThePageFlat) {
    std::vector<vec3f> grid(17 * 17);
    // recalcStatic is called directly, since recalc would judge this drag first. Row 3 stands for
    // the page: its points must sit at k / 16 on the ground.
    EXPECT_EQ(MPaperModel::CS_GOOD,
              model.recalcStatic(drag(vec2f(0, 0.5f), vec2f(0.3f, 0.6f)), grid.data(), false, true, true));
    for (int k = 0; k < 17; ++k) {
        EXPECT_FLOAT_EQ(k / 16.0f, grid[k * 17 + 3].x);
        EXPECT_EQ(0.0f, grid[k * 17 + 3].z);
    }
}

TEST_F(PaperModel, GridStepsKeepAFlatPageAndMendAStretchedOne) {
    std::vector<vec3f> grid(17 * 17);
    model.calcPlane(0.0f, grid.data());
    const std::vector<vec3f> rest = grid;
    // A flat page at its rest spacing is a fixed point of both steps; if either moved it, repeated
    // relaxation would make a resting page drift.
    model.smooth(grid.data());
    for (int i = 0; i < 17 * 17; ++i) {
        ASSERT_NEAR(rest[i].x, grid[i].x, 1e-6f);
        ASSERT_NEAR(rest[i].y, grid[i].y, 1e-6f);
    }
    model.contraction(grid.data());
    for (int i = 0; i < 17 * 17; ++i) ASSERT_NEAR(rest[i].x, grid[i].x, 1e-6f) << i;

    // A page stretched by a tenth along its rows is pulled back to its spacing.
    for (vec3f& p : grid) p.x *= 1.1f;
    // The spacing has grown from 0.0625 to 0.06875, and one call must bring it back to within
    // 0.0001. Row 5 is measured as a sample.
    model.contraction(grid.data());
    for (int k = 1; k < 17; ++k) {
        const vec3f d = grid[k * 17 + 5] - grid[(k - 1) * 17 + 5];
        EXPECT_NEAR(1.0f / 16, d.norm(), 1e-4f) << k;
    }

    // A hinged page stands at its angle; flipping twice is no change.
    model.calcPlane(0.5f, grid.data());
    // Index 16 * 17 is the first point of the free edge, at distance 1 from the spine, so its x
    // and z are the cosine and sine of the angle in radians.
    EXPECT_NEAR(std::cos(0.5f), grid[16 * 17].x, 1e-6f);
    EXPECT_NEAR(std::sin(0.5f), grid[16 * 17].z, 1e-6f);
    const std::vector<vec3f> hinged = grid;
    model.flipHorModel(grid.data());
    // Flipping sends (3, 4) to (3, 12) with y turned into 1 - y. Both the row order and the value
    // have to change, or the rows would run backwards.
    EXPECT_NEAR(1.0f - hinged[3 * 17 + 4].y, grid[3 * 17 + 12].y, 1e-6f);
    model.flipHorModel(grid.data());
    for (int i = 0; i < 17 * 17; ++i) ASSERT_NEAR(hinged[i].y, grid[i].y, 1e-6f);
    for (vec3f& p : grid) p.z = -p.z;
    // Turning z over puts the hinged page below the ground, and checkPlane must lift it back to
    // exactly 0.
    model.checkPlane(grid.data());
    for (const vec3f& p : grid) ASSERT_EQ(0.0f, p.z);
}

TEST_F(PaperModel, PackedFramesRoundTripToTheirResolution) {
    ASSERT_EQ(MPaperModel::CS_GOOD, model.recalc(drag(vec2f(1.5f, 0.4f), vec2f(0.7f, 0.45f))));
    const std::vector<vec3f> shape = snapshot(model.getPositions());
    std::vector<PackedCoord> packed(17 * 17);
    model.pack(packed.data());
    model.unPack(packed.data(), false);
    for (int i = 0; i < 17 * 17; ++i) {
        // Packing cuts off less than one unit per field, which at width 1 is 0.001 for x and z and
        // 1 / 512 for y. Those units are the tolerances here.
        ASSERT_NEAR(shape[i].x, model.getPositions()[i].x, 1e-3f);
        ASSERT_NEAR(shape[i].y, model.getPositions()[i].y, 1.0f / 512);
        ASSERT_NEAR(shape[i].z, model.getPositions()[i].z, 1e-3f);
    }
    EXPECT_TRUE(finite());
}
