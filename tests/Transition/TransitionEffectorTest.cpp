// What each effect's cell sets write at chosen times: a slide of 400 x 300 at
// the origin, a transition of one second, every cell set played from its first
// update. Times are picked where the curves are exact: the start, the end, and
// the middle of a symmetric curve (eased fraction 0.5).
#include <gtest/gtest.h>

#include "Animation/VXKeyFrameProperty.h"
#include "Transition/VXTornadoEffector.h"
#include "Transition/VXWizzleEffector.h"
#include "TransitionTestSupport.h"

using namespace VorlexaAnimation;
using namespace TransitionTest;

namespace {

// Adds nothing to AttachedTransition; the separate name only gives these tests a suite of their
// own. The bodies below use attach, release, mParent, mTarget and mTransition through it, so a
// change to those members in the shared fixture reaches the grid tests as well.
class TransitionEffectorTest : public AttachedTransition {};

using P = VXPropertyAnimation;

// Flattens a quaternion in the order x, y, z, w. radiansTurn and kUpright use the same order,
// which lets an expected rotation stand in the same vector type as a position or an opacity.
// Changing the order in just one of them would make rotation probes compare unlike components.
std::vector<float> v4(const VXVector4& q) { return {q.x, q.y, q.z, q.w}; }

// The rotation the break and the tornado use: Euler angles taken as radians.
std::vector<float> radiansTurn(float x, float y, float z) {
    VXQuaternion q;
    // The angles go in unconverted. That matters for values as large as the effects use: 80
    // radians is twelve full turns plus about 4.60 radians, roughly 264 degrees, so treating the
    // 80 as degrees would describe quite another attitude.
    q.setEuler(VXVector3(x, y, z));
    return {q.x, q.y, q.z, q.w};
}

// The identity quaternion, meaning no turn at all. It is expected both of looks that have finished
// turning in and of a cell whose set is still waiting for its start.
const std::vector<float> kUpright = {0, 0, 0, 1};

// A probe of one cell: the value of one property after its set ran to `at` ms.
// A value written as kRandom stands for the effector's random number.
constexpr float kRandom = -12345.0f;

// The rows fill this aggregate by position, so a new field belongs after the existing ones or all
// tables must change. The last two fields have defaults and most rows omit them; a row that needs
// another duration must spell out the region first, as the wizzle rows do.
struct Probe {
    const char* name;
    // Passed to attach as a plain number. The rows use 0 to 21, and renumbering the transition
    // types would silently point them at other effects.
    int type;
    // 0 is left, 1 right, 2 up and 3 down, as the slide rows show: direction 2 takes the old look
    // from y 150 to -150. Values outside that range are used on purpose in the stray-direction
    // test.
    int direction;
    // True reads the cell of the old look, false the cell of the new look at the same grid place.
    bool fromCell;
    int row;
    int column;
    // Milliseconds since the set's first update, with any wait before its start included. Column 0
    // of the left curtain starts 14 steps of 30 ms late, so its half-way point is written as 420 +
    // 275, not 275.
    unsigned int at;
    P::PropertyAnimationType property;
    // The length follows the property: one number for an opacity, a depth or a light power, two
    // for a position, three for a scale or a deformation vector, four for a rotation or a region.
    // An entry equal to kRandom is replaced on a copy just before the comparison, because each
    // effector has its own number.
    std::vector<float> expected;
    VXRect region = VXRect(0, 0, 400, 300);
    unsigned int duration = 1000;
};

}  // namespace

// The fixture's attach is protected: the probe runner lives in a test body.
#define RUN_PROBES(probes)                                                                                    \
    for (const Probe& probe : probes) {                                                                       \
        SCOPED_TRACE(probe.name);                                                                             \
        VXTransitionEffector* effector = attach(probe.type, probe.direction, probe.region, probe.duration, 0); \
        ASSERT_NE(nullptr, effector);                                                                         \
        VXBeamedSlide* cell = probe.fromCell ? effector->getFromCell(probe.row, probe.column)                 \
                                             : effector->getToCell(probe.row, probe.column);                  \
        ASSERT_NE(nullptr, cell);                                                                             \
        playTo(cell, probe.at);                                                                               \
        std::vector<float> expected = probe.expected;                                                         \
        for (float& value : expected) {                                                                       \
            if (value == kRandom) value = effector->getRandom();                                              \
        }                                                                                                     \
        const std::vector<float> actual = readProperty(cell, probe.property);                                 \
        EXPECT_TRUE(near(actual, sameHemisphere(expected, actual), 2e-4f));                                   \
    }

// These types cut a single cell, so each probe reads row 0, column 0. A position names where the
// cell's pivot stands, which is why the rotate rows expect slide corners and the cube rows slide
// edges, while the others start from the centre (200, 150).
TEST_F(TransitionEffectorTest, WholeSlideEffectsMoveTurnAndFadeTheTwoLooks) {
    // Distances come from the slide's sides. Slide moves a whole side: up is 150 - 300 = -150.
    // Scale moves 0.6 of one: 0.6 x 400 = 240 takes x from 200 to -40, and 0.6 x 300 = 180 takes y
    // from 150 to 330. Half turns of 180 and -180 degrees end in the same attitude, so for flip it
    // is the quarter turns read at 500 ms that tell the directions apart.
    const std::vector<Probe> probes = {
        // Slide: one whole slide away in the direction, the new look from the other side.
        {"slide up: old look starts at the slide's centre", 4, 2, true, 0, 0, 0, P::POSITION, {200, 150}},
        {"slide up: old look halfway", 4, 2, true, 0, 0, 500, P::POSITION, {200, 0}},
        {"slide up: old look one height up", 4, 2, true, 0, 0, 1000, P::POSITION, {200, -150}},
        {"slide up: new look from below", 4, 2, false, 0, 0, 0, P::POSITION, {200, 450}},
        {"slide up: new look in place", 4, 2, false, 0, 0, 1000, P::POSITION, {200, 150}},
        {"slide left: old look one width left", 4, 0, true, 0, 0, 1000, P::POSITION, {-200, 150}},
        {"slide right: new look from the left", 4, 1, false, 0, 0, 0, P::POSITION, {-200, 150}},
        {"slide: old look's depth swap", 4, 0, true, 0, 0, 1000, P::ZPOSITION, {0.01f}},
        {"slide: new look's depth swap", 4, 0, false, 0, 0, 1000, P::ZPOSITION, {-0.01f}},
        // Scale: 0.6 of the slide away, shrunk to 0.2 and faded.
        {"scale left: old look ends 120 left", 3, 0, true, 0, 0, 1000, P::POSITION, {-40, 150}},
        {"scale left: old look ends small", 3, 0, true, 0, 0, 1000, P::SCALE, {0.2f, 0.2f, 1}},
        {"scale left: old look ends transparent", 3, 0, true, 0, 0, 1000, P::OPACITY, {0}},
        {"scale left: old look halfway", 3, 0, true, 0, 0, 500, P::SCALE, {0.6f, 0.6f, 1}},
        {"scale left: new look starts 240 right", 3, 0, false, 0, 0, 0, P::POSITION, {440, 150}},
        {"scale left: new look starts small", 3, 0, false, 0, 0, 0, P::SCALE, {0.2f, 0.2f, 1}},
        {"scale left: new look starts transparent", 3, 0, false, 0, 0, 0, P::OPACITY, {0}},
        {"scale down: old look ends lower", 3, 3, true, 0, 0, 1000, P::POSITION, {200, 330}},
        // Flip: a half turn about y (left, right) or x (up, down).
        {"flip left: old look a quarter turn in", 0, 0, true, 0, 0, 500, P::ROTATION, v4(degrees(0, 90, 0))},
        {"flip left: old look turned over", 0, 0, true, 0, 0, 1000, P::ROTATION, v4(degrees(0, 180, 0))},
        {"flip left: new look starts turned the other way", 0, 0, false, 0, 0, 0, P::ROTATION,
         v4(degrees(0, -180, 0))},
        {"flip left: new look a quarter turn from the end", 0, 0, false, 0, 0, 500, P::ROTATION,
         v4(degrees(0, -90, 0))},
        {"flip right turns the other way", 0, 1, true, 0, 0, 500, P::ROTATION, v4(degrees(0, -90, 0))},
        {"flip up turns about x", 0, 2, true, 0, 0, 500, P::ROTATION, v4(degrees(-90, 0, 0))},
        {"flip down turns about x the other way", 0, 3, false, 0, 0, 1000, P::ROTATION, kUpright},
        {"flip: old look's depth swap halfway", 0, 0, true, 0, 0, 500, P::ZPOSITION, {0}},
        // Rotate: a quarter turn in the plane about the direction's corner.
        {"rotate down pivots on the top left corner", 1, 3, true, 0, 0, 500, P::POSITION, {0, 0}},
        {"rotate left pivots on the top right corner", 1, 0, false, 0, 0, 0, P::POSITION, {400, 0}},
        {"rotate right pivots on the bottom left corner", 1, 1, true, 0, 0, 0, P::POSITION, {0, 300}},
        {"rotate up pivots on the bottom right corner", 1, 2, false, 0, 0, 0, P::POSITION, {400, 300}},
        {"rotate: old look ends a quarter turn on", 1, 3, true, 0, 0, 1000, P::ROTATION, v4(degrees(0, 0, 90))},
        {"rotate: new look starts a quarter turn back", 1, 0, false, 0, 0, 0, P::ROTATION, v4(degrees(0, 0, -90))},
        {"rotate: old look fades", 1, 2, true, 0, 0, 500, P::OPACITY, {0.5f}},
        {"rotate: new look appears", 1, 2, false, 0, 0, 1000, P::OPACITY, {1}},
        // Rotate cube: the shared hinge crosses the slide.
        {"cube right: old look's left edge starts at the left", 2, 1, true, 0, 0, 0, P::POSITION, {0, 150}},
        {"cube right: old look's left edge ends at the right", 2, 1, true, 0, 0, 1000, P::POSITION, {400, 150}},
        {"cube right: old look turns to -90 about y", 2, 1, true, 0, 0, 1000, P::ROTATION, v4(degrees(0, -90, 0))},
        {"cube right: new look's right edge rides the same hinge", 2, 1, false, 0, 0, 500, P::POSITION, {200, 150}},
        {"cube right: new look starts at 90 about y", 2, 1, false, 0, 0, 0, P::ROTATION, v4(degrees(0, 90, 0))},
        {"cube left: hinge from the right edge", 2, 0, true, 0, 0, 0, P::POSITION, {400, 150}},
        {"cube up: hinge from the bottom edge to the top", 2, 2, true, 0, 0, 1000, P::POSITION, {200, 0}},
        {"cube up: old look turns about x", 2, 2, true, 0, 0, 1000, P::ROTATION, v4(degrees(-90, 0, 0))},
        {"cube down: new look turns in about x", 2, 3, false, 0, 0, 0, P::ROTATION, v4(degrees(-90, 0, 0))},
        // Smooth: a cross-fade, whatever the direction.
        {"smooth: half faded", 5, 3, true, 0, 0, 500, P::OPACITY, {0.5f}},
        {"smooth: gone", 5, 1, true, 0, 0, 1000, P::OPACITY, {0}},
        // Tumble: a spinning slide.
        {"tumble left: old look leaves left", 6, 0, true, 0, 0, 1000, P::POSITION, {-200, 150}},
        {"tumble left: spun back a half turn", 6, 0, true, 0, 0, 1000, P::ROTATION, v4(degrees(0, 0, -180))},
        {"tumble left: faded", 6, 0, true, 0, 0, 1000, P::OPACITY, {0}},
        {"tumble left: new look from the right", 6, 0, false, 0, 0, 0, P::POSITION, {600, 150}},
        {"tumble left: new look spun a half turn", 6, 0, false, 0, 0, 0, P::ROTATION, v4(degrees(0, 0, 180))},
        {"tumble right spins forward", 6, 1, true, 0, 0, 1000, P::ROTATION, v4(degrees(0, 0, 180))},
        {"tumble up spins forward", 6, 2, true, 0, 0, 1000, P::ROTATION, v4(degrees(0, 0, 180))},
        {"tumble down spins back", 6, 3, true, 0, 0, 1000, P::ROTATION, v4(degrees(0, 0, -180))},
    };
    // The macro attaches anew for each probe, so rows do not build on one another and may be
    // reordered. Its ASSERT checks return from the test body: a null effector or cell leaves the
    // remaining rows unread, whereas a wrong value is reported and the loop goes on.
    RUN_PROBES(probes);
}

// Both ends of the range 0 to 3 are covered: numbers above it act as 3 and numbers below it as 0.
// Two effects are tried, one that moves and one that turns.
TEST_F(TransitionEffectorTest, AStrayDirectionReadsAsTheNearestOne) {
    // Each expected value differs from that of the opposite direction. Down gives 150 + 300 = 450
    // where up would give -150, left gives 200 - 400 = -200 where right would give 600, and the
    // flip's 90 degrees about x would be -90 for up.
    const std::vector<Probe> probes = {
        {"slide direction 7 moves as down", 4, 7, true, 0, 0, 1000, P::POSITION, {200, 450}},
        {"slide direction -1 moves as left", 4, -1, true, 0, 0, 1000, P::POSITION, {-200, 150}},
        {"flip direction 12 turns as down", 0, 12, true, 0, 0, 500, P::ROTATION, v4(degrees(90, 0, 0))},
    };
    RUN_PROBES(probes);
}

// Builds the slides by hand instead of calling attach, since the pivot has to be changed between
// creating the target and preparing the transition, and attach returns only when both are done.
TEST_F(TransitionEffectorTest, APivotedTargetPullsScaleSlideAndTumbleToItsPivot) {
    // The effects move the cells from the target's position, whatever the cells' own pivots.
    for (int type : {VXTransitionAnimation::TRANSITION_SCALE, VXTransitionAnimation::TRANSITION_SLIDE,
                     VXTransitionAnimation::TRANSITION_TUMBLE}) {
        SCOPED_TRACE(type);
        // The members are overwritten just below, so what the previous pass left in them is given
        // up first. On the first pass nothing has been attached yet.
        release();
        mParent = VorlexaTest::makeBeamed(nullptr, VXRect(0, 0, 1000, 1000));
        mTarget = VorlexaTest::makeBeamed(mParent, VXRect(0, 0, 400, 300));
        // Moves the target's reference point from its centre to its top left corner. For a slide
        // of 400 x 300 at the origin its position then reads (0, 0) instead of (200, 150), which
        // is the difference the last check looks for.
        mTarget->setPivotPoint(VXPoint(0, 0));
        mTransition = VXTransitionAnimation::createAnimation(type);
        mTransition->mDuration = 1000;
        // Preparation comes before addAnimation: it takes the copy of the old look, and adding the
        // animation then starts the transition and hides both looks. The effector is fetched only
        // after that.
        mTransition->prepareTransitionAnimation(mTarget);
        ASSERT_TRUE(mTarget->addAnimation(mTransition));
        VXBeamedSlide* from = mTransition->getEffector()->getFromCell(0, 0);
        EXPECT_EQ(0.5f, from->getPivotPoint().x) << "the cell keeps its centre pivot";
        // Playing to 0 ms is enough, because the first update already writes the starting
        // position. Before it the cell would still show the place the grid gave it.
        playTo(from, 0);
        // With the cell's own pivot still in its middle, a position of (0, 0) puts the cell's
        // centre on the slide's corner. The expected numbers therefore record a visible jump of
        // 200 to the left and 150 up.
        EXPECT_TRUE(near(readProperty(from, P::POSITION), {0, 0}, 1e-4f)) << "a jump to the top left corner";
    }
}

// Covers the types that cut a table of cells, along with side window and its two halves. A probe
// time is the cell's start plus a part of the cell's own duration, so 550 is the end of a curtain
// cell that starts at once and 260 the middle of a domino cell lasting 520 ms.
TEST_F(TransitionEffectorTest, GridEffectsTurnShrinkAndSinkEachCellOnItsOwnTimeline) {
    // 15 x 9 cells of 26.667 x 33.333; cell (0, 14) is centred at (386.667, 16.667).
    const float w = 400.0f / 15.0f;
    // Kept as an unrounded 33.333, like the width above, so that hinges and centres can be written
    // as expressions: 400 - w is 373.333, the left edge of the last column.
    const float h = 300.0f / 9.0f;
    // Side window's new halves wait 100 ms and run 900, so 550 is their middle; the accelerating
    // curve gives 0.5 x 0.5 = 0.25 there. Through sinks by 0.3 of the width, cut to a whole
    // number: 401.7 gives 120.51 and ends at -120, while 410 gives 123 and stands at -61.5 half
    // way. Blind is linear: sliding right by one cell from w / 2, the strip is at w after 500 ms.
    const std::vector<Probe> probes = {
        // Curtain left: column 14 turns first, hinged on its right edge, 120 degrees.
        {"curtain left: first column hinged at its right edge", 7, 0, true, 0, 14, 0, P::POSITION, {400, h / 2}},
        {"curtain left: hinge crosses the cell", 7, 0, true, 0, 14, 550, P::POSITION, {400 - w, h / 2}},
        {"curtain left: a third of a turn at the end", 7, 0, true, 0, 14, 550, P::ROTATION, v4(degrees(0, 120, 0))},
        {"curtain left: half way", 7, 0, true, 0, 14, 275, P::ROTATION, v4(degrees(0, 60, 0))},
        {"curtain left: the new cell turns in", 7, 0, false, 0, 14, 0, P::ROTATION, v4(degrees(0, -120, 0))},
        {"curtain left: column 0 still waits at 400 ms", 7, 0, true, 0, 0, 400, P::ROTATION, kUpright},
        {"curtain left: column 0 half way 14 steps late", 7, 0, true, 0, 0, 420 + 275, P::ROTATION,
         v4(degrees(0, 60, 0))},
        {"curtain down: hinged on the top edge", 7, 3, true, 0, 0, 0, P::POSITION, {w / 2, 0}},
        {"curtain down: turns about x", 7, 3, true, 0, 0, 550, P::ROTATION, v4(degrees(120, 0, 0))},
        // Domino flip: a flip per cell.
        {"domino right: the corner cell flips first", 8, 1, true, 0, 0, 260, P::ROTATION, v4(degrees(0, -90, 0))},
        {"domino right: new cell starts turned over", 8, 1, false, 0, 0, 0, P::ROTATION, v4(degrees(0, 180, 0))},
        {"domino: cells keep their centre pivots", 8, 1, true, 3, 3, 0, P::POSITION, {3.5f * w, 3.5f * h}},
        // Side window: wings open about the outer edges, new halves grow from the centre line.
        {"side window: left wing hinged on the left edge", 9, 0, true, 0, 0, 0, P::POSITION, {0, 150}},
        {"side window: left wing swung open", 9, 0, true, 0, 0, 900, P::ROTATION, v4(degrees(0, -150, 0))},
        {"side window: right wing swings the other way", 9, 2, true, 0, 1, 900, P::ROTATION, v4(degrees(0, 150, 0))},
        {"side window: new left half grows from the centre", 9, 0, false, 0, 0, 0, P::POSITION, {200, 150}},
        {"side window: accelerating, a quarter grown half way", 9, 0, false, 0, 0, 100 + 450, P::SCALE,
         {0.25f, 0.25f, 0.25f}},
        {"side window: and a quarter opaque", 9, 0, false, 0, 0, 100 + 450, P::OPACITY, {0.25f}},
        // Snail and through from the table's centre cell.
        {"snail: old centre cell half shrunk", 10, 0, true, 4, 7, 275, P::SCALE, {0.5f, 0.5f, 0.5f}},
        {"snail: and half faded", 10, 0, true, 4, 7, 275, P::OPACITY, {0.5f}},
        {"snail: new centre cell grown", 10, 0, false, 4, 7, 550, P::SCALE, {1, 1, 1}},
        {"through: old cell sinks by 0.3 of the width", 11, 0, true, 4, 7, 550, P::ZPOSITION, {-120}},
        {"through: new cell comes from the front", 11, 0, false, 4, 7, 0, P::ZPOSITION, {120}},
        {"through: depth of a 401.7 wide slide", 11, 0, true, 4, 7, 550, P::ZPOSITION, {-120},
         VXRect(0, 0, 401.7f, 300)},
        {"through: depth of a 410 wide slide", 11, 0, true, 4, 7, 275, P::ZPOSITION, {-61.5f}, VXRect(0, 0, 410, 300)},
        // Blind: linear strips over the whole duration.
        {"blind left: strip closes toward its left edge", 16, 0, true, 0, 0, 500, P::REGION, {0, 0, w / 2, h}},
        {"blind left: the image stays fitted to the cell", 16, 0, true, 0, 0, 500, P::TEXTURE_SCALEFIT_REGION,
         {0, 0, w, h}},
        {"blind right: the image slides back", 16, 1, true, 0, 0, 500, P::TEXTURE_SCALEFIT_REGION,
         {-w / 2, 0, w, h}},
        {"blind right: while the strip slides right", 16, 1, true, 0, 0, 500, P::POSITION, {w, h / 2}},
        {"blind up: strip closes toward its top edge", 16, 2, true, 2, 1, 1000, P::REGION, {w, 2 * h, w, 0}},
        {"blind down: image held in place", 16, 3, true, 0, 0, 1000, P::TEXTURE_SCALEFIT_REGION, {0, -h, w, h}},
        {"blind down: strip one cell lower", 16, 3, true, 0, 0, 1000, P::POSITION, {w / 2, h * 1.5f}},
    };
    // Still within the macro's tolerance of 2e-4, which is tight enough to tell a depth of -120
    // from -120.51.
    RUN_PROBES(probes);
}

// The fall is counted in whole cell heights down to the bottom of the table, so upper rows fall
// further. Row 0 ends 307 lower, which puts its top edge at 307, below the slide's 300. Row 8 has
// one row to go: 33 + 10 = 43.
TEST_F(TransitionEffectorTest, BreakDropsEachOldCellBelowTheSlideSpinningAndFading) {
    const float w = 400.0f / 15.0f;
    // The exact height places the cells, while the fall uses the whole number 33. Nine times
    // 33.333 would be 300 instead of 297, so the two must not be exchanged in the expected values.
    const float h = 300.0f / 9.0f;
    // cellHi = (int)(300 / 9) = 33: row 0 falls 9 x 33 = 297 by key 0.9, 10 more by the end.
    const std::vector<Probe> probes = {
        {"half way: 0.5 / 0.9 of the fall", 20, 3, true, 0, 0, 275, P::POSITION, {w / 2, h / 2 + 297.0f * 5 / 9}},
        {"end: below the bottom edge", 20, 3, true, 0, 0, 550, P::POSITION, {w / 2, h / 2 + 307}},
        {"half way still opaque", 20, 3, true, 0, 0, 275, P::OPACITY, {1}},
        {"end: faded out", 20, 3, true, 0, 0, 550, P::OPACITY, {0}},
        {"half way: 0.6 of the way to -0.1", 20, 3, true, 0, 0, 275, P::ZPOSITION, {-0.06f}},
        {"end: sunk", 20, 3, true, 0, 0, 550, P::ZPOSITION, {-0.2f}},
        {"row 1, column 1 (delay 0) spins by radians (80, 50, 0)", 20, 3, true, 1, 1, 550, P::ROTATION,
         radiansTurn(80, 50, 0)},
        {"row 8 falls one row", 20, 3, true, 8, 0, 1000, P::POSITION, {w / 2, 8.5f * h + 43}},
        {"the new cells stay still", 20, 3, false, 0, 0, 0, P::POSITION, {w / 2, h / 2}},
    };
    // Written out instead of using RUN_PROBES, because one row reads a cell that has no animation
    // to play. The tolerance is also ten times wider here.
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.name);
        VXTransitionEffector* effector = attach(probe.type, probe.direction, probe.region, probe.duration, 0);
        ASSERT_NE(nullptr, effector);
        VXBeamedSlide* cell = probe.fromCell ? effector->getFromCell(probe.row, probe.column)
                                             : effector->getToCell(probe.row, probe.column);
        if (!probe.fromCell) {
            // A still cell is read without being played. Its position is then the one the grid
            // gave it, the centre of the first cell at (w / 2, h / 2).
            EXPECT_FALSE(cell->isAnimating());
        } else {
            // Row 8's delay under "down" is 9: it starts at 450 ms and ends with the transition.
            playTo(cell, probe.at);
        }
        // At 275 ms the eased fraction is 0.5. Between the fall's keys at 0 and 0.9 that is 5 / 9
        // of 297, or 165. Between the depth keys at 0.2 and 0.7 it is (0.5 - 0.2) / 0.5 = 0.6,
        // hence -0.06 on the way to -0.1.
        const std::vector<float> actual = readProperty(cell, probe.property);
        EXPECT_TRUE(near(actual, sameHemisphere(probe.expected, actual), 2e-3f));
    }
}

// Checks the ring of positions by itself first, then the cells that travel along it. If both parts
// fail, the ring is the place to look, since the probes expect points from the same ring.
TEST_F(TransitionEffectorTest, TornadoWhirlsThroughFourClockPositionsAroundTheCentre) {
    VXTransitionEffector* effector = attach(VXTransitionAnimation::TRANSITION_TORNADO);
    ASSERT_NE(nullptr, effector);
    // The cast is unchecked and holds only because the type attached above is the tornado; the
    // effector's base type gives no access to getDestination here.
    const VXTornadoEffector* tornado = static_cast<const VXTornadoEffector*>(effector);
    // W 400, H 300: radii 80 and 60 around (200, 150), from the parent's origin.
    struct Clock {
        // May lie outside 0 to 11. The rows 12, 23 and -1 demand that the number wraps both ways:
        // 12 is the top again, and both 23 and -1 are position 11. A bare C++ remainder would
        // leave -1 negative.
        int n;
        float x;
        float y;
    };
    // Position 0 is at the top and the numbers run clockwise, with y growing downwards. The points
    // between the quarters combine one full radius with half of the other: position 1 is (200 +
    // 40, 150 - 60) = (240, 90), and position 2 is (200 + 80, 150 - 30) = (280, 120).
    const Clock clock[] = {{0, 200, 90},   {1, 240, 90},   {2, 280, 120},  {3, 280, 150},
                           {4, 280, 180},  {5, 240, 210},  {6, 200, 210},  {7, 160, 210},
                           {8, 120, 180},  {9, 120, 150},  {10, 120, 120}, {11, 160, 90},
                           {12, 200, 90},  {23, 160, 90},  {-1, 160, 90}};
    for (const Clock& c : clock) {
        SCOPED_TRACE(c.n);
        const VXPoint p = tornado->getDestination(c.n);
        EXPECT_FLOAT_EQ(c.x, p.x);
        EXPECT_FLOAT_EQ(c.y, p.y);
    }

    // The position keys stand at quarters of the cell's time, and the start point is reached at
    // 0.25. From point 11 the cell is therefore at 0 half way and at 2 in the end, while cell (0,
    // 0) from point 1 is at 2 half way. The new look starts 50 ms late and runs a full second, so
    // 550 is its middle: opacity (0.5 + 1) / 2 = 0.75.
    const std::vector<Probe> probes = {
        // Cell (1, 1): delay 3 (starts at 150 ms), start point 11: it visits 11, 0, 1 and 2.
        {"half way at the second position (0)", 21, 0, true, 1, 1, 150 + 275, P::POSITION, {200, 90}},
        {"end at the fourth position (2)", 21, 0, true, 1, 1, 150 + 550, P::POSITION, {280, 120}},
        {"spun by radians (80, 50, 0) and held", 21, 0, true, 1, 1, 150 + 275, P::ROTATION, radiansTurn(80, 50, 0)},
        {"flown away in depth", 21, 0, true, 1, 1, 150 + 550, P::ZPOSITION, {-400}},
        {"faded", 21, 0, true, 1, 1, 150 + 550, P::OPACITY, {0}},
        {"cell (0, 0) starts at point 1 (delay 1)", 21, 3, true, 0, 0, 50 + 275, P::POSITION, {280, 120}},
        {"new look fades in from half opacity", 21, 0, false, 1, 1, 0, P::OPACITY, {0.5f}},
        {"new look three quarters opaque half way", 21, 0, false, 1, 1, 50 + 500, P::OPACITY, {0.75f}},
        {"new look comes forward", 21, 0, false, 1, 1, 50 + 500, P::ZPOSITION, {5.5f}},
    };
    RUN_PROBES(probes);
}

// Many of these effects are chains of keys rather than one curve, so the value half way depends on
// the two keys around 0.5 and not on the start and the end of the whole movement.
TEST_F(TransitionEffectorTest, DeformingAndEffectTransitionsAnimateTheirVectors) {
    // Zoom in at 0.5 is (0.5 - 0.2) / 0.8 = 0.375 past its key at 0.2: the scale is 1.8 + 0.375 x
    // 0.2 = 1.875 and x is 200 + 0.375 x 15 = 205.625. A page of the one-page turn is a quarter of
    // the way from key 0.4 to key 0.8, so 80 % has grown to 85 % and 30 degrees have fallen to
    // 22.5. Twist runs evenly from -2 to 2 and passes 0 in the middle.
    const std::vector<Probe> probes = {
        // Explode: progress to 2 while fading, the new look grows from 70 %.
        {"explode: half way", 12, 0, true, 0, 0, 500, P::DEFORM_RATIO, {1, 0, 0}},
        {"explode: burst", 12, 0, true, 0, 0, 1000, P::DEFORM_RATIO, {2, 0, 0}},
        {"explode: old look half faded", 12, 0, true, 0, 0, 500, P::OPACITY, {0.5f}},
        {"explode: new look at 70 %", 12, 0, false, 0, 0, 0, P::SCALE, {0.7f, 0.7f, 1}},
        {"explode: new look at 85 % half way", 12, 0, false, 0, 0, 500, P::SCALE, {0.85f, 0.85f, 1}},
        // Wave: the magnifier's peak at mid-transition on both looks.
        {"wave: old look's peak", 13, 0, true, 0, 0, 500, P::RTE_RATIO, {0.5f, 0.7f, 100}},
        {"wave: new look's peak", 13, 0, false, 0, 0, 500, P::RTE_RATIO, {0.5f, 0.7f, 100}},
        {"wave: died away", 13, 0, false, 0, 0, 1000, P::RTE_RATIO, {0, 0.01f, 1}},
        {"wave: old look half faded", 13, 0, true, 0, 0, 500, P::OPACITY, {0.5f}},
        {"wave: old look comes forward", 13, 0, true, 0, 0, 1000, P::ZPOSITION, {0.1f}},
        {"wave: new look goes back", 13, 0, false, 0, 0, 1000, P::ZPOSITION, {-0.1f}},
        // Wizzle over two seconds: the effect clock runs to one second.
        {"wizzle: strongest half way", 14, 0, true, 0, 0, 1000, P::RTE_RATIO, {40, 0.01f, 0.5f}, VXRect(0, 0, 400, 300),
         2000},
        {"wizzle: clock at the end", 14, 0, false, 0, 0, 2000, P::RTE_RATIO, {40, 0, 1}, VXRect(0, 0, 400, 300), 2000},
        {"wizzle: only the old look fades", 14, 0, false, 0, 0, 2000, P::OPACITY, {1}, VXRect(0, 0, 400, 300),
         2000},
        {"wizzle: old look gone", 14, 0, true, 0, 0, 2000, P::OPACITY, {0}, VXRect(0, 0, 400, 300), 2000},
        // Zoom in: 1.8 times by key 0.2, twice by the end, drifting 15 right and down.
        {"zoom in: half way between key 0.2 and the end", 15, 0, true, 0, 0, 500, P::SCALE, {1.875f, 1.875f, 2}},
        {"zoom in: drifting", 15, 0, true, 0, 0, 500, P::POSITION, {205.625f, 155.625f}},
        {"zoom in: still opaque half way", 15, 0, true, 0, 0, 500, P::OPACITY, {1}},
        {"zoom in: twice the size", 15, 0, true, 0, 0, 1000, P::SCALE, {2, 2, 2}},
        {"zoom in: centred 15 right and down", 15, 0, true, 0, 0, 1000, P::POSITION, {215, 165}},
        {"zoom in: transparent", 15, 0, true, 0, 0, 1000, P::OPACITY, {0}},
        // One-page turn: the curl runs across; both pages shrink and swing.
        {"one-page turn: curl half way", 17, 0, true, 0, 0, 500, P::DEFORM_RATIO, {0.5f, kRandom, 0}},
        {"one-page turn: curl done", 17, 0, true, 0, 0, 1000, P::DEFORM_RATIO, {1, kRandom, 0}},
        {"one-page turn: lit in the middle", 17, 0, true, 0, 0, 500, P::LIGHT_POWER, {1}},
        {"one-page turn: dimmed at the end", 17, 0, true, 0, 0, 1000, P::LIGHT_POWER, {0.1f}},
        {"one-page turn: old page at 85 %", 17, 0, true, 0, 0, 500, P::SCALE, {0.85f, 0.85f, 0.85f}},
        {"one-page turn: new page swung back to 22.5 degrees", 17, 0, false, 0, 0, 500, P::ROTATION,
         v4(degrees(0, 22.5f, 0))},
        {"one-page turn: new page settled", 17, 2, false, 0, 0, 1000, P::ROTATION, kUpright},
        {"one-page turn: pages hinge on their right edge", 17, 0, false, 0, 0, 0, P::POSITION, {400, 150}},
        // Two-page turn: the right-hand leaf turns.
        {"two-page turn forward: old right leaf curls", 18, 0, true, 0, 1, 500, P::DEFORM_RATIO, {0.5f, kRandom, 0}},
        {"two-page turn forward: light back to 0", 18, 2, true, 0, 1, 1000, P::LIGHT_POWER, {0}},
        {"two-page turn back: new right leaf uncurls", 18, 1, false, 0, 1, 1000, P::DEFORM_RATIO, {1, kRandom, 0}},
        {"two-page turn back: and comes up", 18, 1, false, 0, 1, 1000, P::ZPOSITION, {0.01f}},
        {"two-page turn back: old left page half gone at 2.5 %", 18, 1, true, 0, 0, 25, P::OPACITY, {0.5f}},
        {"two-page turn back: old left page gone at 5 %", 18, 1, true, 0, 0, 50, P::OPACITY, {0}},
        {"two-page turn back: and stays gone", 18, 1, true, 0, 0, 500, P::OPACITY, {0}},
        {"two-page turn: halves hinge on the centre line", 18, 0, true, 0, 1, 0, P::POSITION, {200, 150}},
        // Twist: linear, from one full twist to the other.
        {"twist: untwisted half way", 19, 0, true, 0, 0, 500, P::DEFORM_RATIO, {0, 0.5f, 1}},
        {"twist: twisted the other way", 19, 0, true, 0, 0, 1000, P::DEFORM_RATIO, {2, 0.5f, 1}},
        {"twist: new look invisible at the start", 19, 0, false, 0, 0, 0, P::OPACITY, {0}},
        {"twist: new look invisible half way", 19, 0, false, 0, 0, 500, P::OPACITY, {0}},
        {"twist: new look invisible at the end", 19, 0, false, 0, 0, 1000, P::OPACITY, {0}},
    };
    // The page-turn rows carry kRandom in the second component, and the macro asks the effector
    // just attached for the number. The marker lies far outside the 0 to 1 range of the random
    // numbers and is not a value that another row expects.
    RUN_PROBES(probes);
}

// Pins which of the four half pages have an animation. Only the right-hand leaf turns; the page
// lying under or beside it must stay still, with one exception when turning back.
TEST_F(TransitionEffectorTest, TwoPageTurnMovesOnlyTheLeafGoingForward) {
    // Direction 1 alone turns back, so 0, 2 and 3 all have to give the same forward turn.
    for (int direction : {0, 2, 3}) {
        SCOPED_TRACE(direction);
        VXTransitionEffector* effector = attach(VXTransitionAnimation::TRANSITION_TWO_PAGE_TURN, direction);
        ASSERT_NE(nullptr, effector);
        EXPECT_TRUE(effector->getFromCell(0, 1)->isAnimating());
        EXPECT_FALSE(effector->getFromCell(0, 0)->isAnimating());
        EXPECT_FALSE(effector->getToCell(0, 0)->isAnimating());
        EXPECT_FALSE(effector->getToCell(0, 1)->isAnimating());
    }
    // Turning back, the moving leaf belongs to the new look instead: the new right page uncurls on
    // top of the old one.
    VXTransitionEffector* back = attach(VXTransitionAnimation::TRANSITION_TWO_PAGE_TURN, 1);
    ASSERT_NE(nullptr, back);
    EXPECT_TRUE(back->getToCell(0, 1)->isAnimating());
    // This cell holds a bare key-frame animation and not a set, so code that expects a set on an
    // animated cell cannot be used on it. It lets the old left page vanish in the first 5 % of the
    // transition.
    EXPECT_EQ(ANI_CLASS_KEYFRAME, back->getFromCell(0, 0)->getAnimation()->getClassType())
        << "the vanishing page has its own key-frame animation";
    // The old right page needs no movement, because the new leaf comes down over it, lifted
    // slightly in depth.
    EXPECT_FALSE(back->getFromCell(0, 1)->isAnimating());
}

// Looks into the stored animations without playing them, so easing has no influence on the result.
// The times are fractions of the cell's duration, and the values are what the effect wrote for
// each key.
TEST_F(TransitionEffectorTest, KeyFrameSetsHoldTheirKeysInOrder) {
    // Keys that no symmetric-curve time reaches exactly, read where the effect stores them.
    struct KeyRow {
        const char* name;
        int type;
        int row;
        int column;
        // Index of the child within the cell's set. This ties the test to the order in which an
        // effect adds its children: for zoom in, 0 is the opacity, 1 the scale and 2 the position.
        // Reordering them fails here even if the picture stays the same.
        size_t animation;
        std::vector<float> times;
        // Index into the times above. The whole list of times is compared, but the value of this
        // one key only.
        size_t probeKey;
        // Its length decides how many floats are read from the key, so it must not hold more
        // numbers than the property has.
        std::vector<float> value;
    };
    const float w = 400.0f / 15.0f;
    const float h = 300.0f / 9.0f;
    // Attached with the default second, the wizzle clock reaches 0.125 at its first quarter. The
    // break row adds 9 x 33 = 297 to the cell centre at 16.667, so the key holds 313.667.
    const KeyRow rows[] = {
        {"zoom in: opacity held to 0.9", 15, 0, 0, 0, {0, 0.9f, 1}, 1, {1}},
        {"zoom in: 1.8 times by 0.2", 15, 0, 0, 1, {0, 0.2f, 1}, 1, {1.8f, 1.8f, 2}},
        {"zoom in: still in place at 0.2", 15, 0, 0, 2, {0, 0.2f, 1}, 1, {200, 150}},
        {"break: fallen nine rows by 0.9", 20, 0, 0, 1, {0, 0.9f, 1}, 1, {w / 2, h / 2 + 297}},
        {"break: depth keys", 20, 0, 3, 3, {0, 0.2f, 0.7f, 1}, 1, {-0.03f}},
        {"wizzle: a quarter of the clock at 0.25", 14, 0, 0, 0, {0, 0.25f, 0.5f, 0.75f, 1}, 1, {40, 0.005f, 0.125f}},
        {"wave: half the peak at 0.25", 13, 0, 0, 0, {0, 0.25f, 0.5f, 0.75f, 1}, 1, {0.3f, 0.6f, 50}},
        {"one-page turn: lit by 0.3", 17, 0, 0, 1, {0, 0.3f, 0.7f, 1}, 1, {1}},
        {"one-page turn: 80 % at 0.4", 17, 0, 0, 2, {0, 0.4f, 0.8f, 1}, 1, {0.8f, 0.8f, 0.8f}},
        {"one-page turn: 30 degrees at 0.4", 17, 0, 0, 3, {0, 0.4f, 0.8f, 1}, 1, v4(degrees(0, 30, 0))},
        {"tornado: first clock position at 0.25", 21, 0, 0, 0, {0, 0.25f, 0.5f, 0.75f, 1}, 1, {240, 90}},
    };
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.name);
        VXTransitionEffector* effector = attach(row.type);
        ASSERT_NE(nullptr, effector);
        const VXAnimationSet* set = setOf(effector->getFromCell(row.row, row.column));
        ASSERT_NE(nullptr, set);
        // Guards the index on the next line. A missing child then ends the test with a message
        // instead of reading past the list.
        ASSERT_LT(row.animation, set->getAnimationCount());
        const VXAnimation* animation = set->getAnimations()[row.animation];
        // The cast below is unchecked, so the class type has to be confirmed first.
        ASSERT_EQ(ANI_CLASS_KEYFRAME, animation->getClassType());
        const std::vector<VXKeyFrameProperty>& keys = static_cast<const VXKeyFrameAnimation*>(animation)->getKeys();
        // Must stop the test on a mismatch, since the loop uses one index for both lists.
        ASSERT_EQ(row.times.size(), keys.size());
        for (size_t i = 0; i < keys.size(); ++i) EXPECT_FLOAT_EQ(row.times[i], keys[i].mKeyTime);
        const float* data = keys[row.probeKey].mValue.getData();
        // No sign adjustment is made here, unlike in the probes: a rotation key has to match the
        // expected quaternion in sign too.
        EXPECT_TRUE(near(std::vector<float>(data, data + row.value.size()), row.value, 1e-4f));
    }
}

// Ties the effect's time unit to the keys. Two seconds give 2 / 8 = 0.25, and four quarter steps
// of that make the clock value of 1 which the two-second wizzle probe expects at the end.
TEST_F(TransitionEffectorTest, WizzleClockIsAnEighthOfTheDurationInSeconds) {
    VXTransitionEffector* effector = attach(VXTransitionAnimation::TRANSITION_WIZZLE, 0, VXRect(0, 0, 400, 300), 2000);
    ASSERT_NE(nullptr, effector);
    // Casting is valid only for the wizzle type attached above.
    EXPECT_FLOAT_EQ(0.25f, static_cast<VXWizzleEffector*>(effector)->getEffectTime());
}
