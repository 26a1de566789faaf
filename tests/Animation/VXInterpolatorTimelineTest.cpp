// The timeline of an interpolator, driven by chosen frame times (milliseconds
// of the UTC day) on the linear curve, so the fraction is the timeline's t.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "Animation/VXAnimation.h"
#include "Animation/VXInterpolator.h"

using namespace VorlexaAnimation;

namespace {

// Clock values run from 0 to kDay - 1 and then start again at 0. Rows near midnight are written as
// kDay - n.
constexpr unsigned int kDay = 86400000;

// One clock reading and what the timeline must answer to it. Frames of a row build on each other,
// because the cycle count and a forced end carry over to the next one.
struct Frame {
    unsigned int now;
    float fraction;
    // The count after the fraction was read. On a frame that crosses a boundary it is already the
    // new cycle, while the fraction is still the old cycle's end, as in {1200, 1.0f, 1, false}.
    unsigned int cycle;
    bool ended;
    bool forceBefore = false;  // forceEnd() right before this frame
};

struct TimelineCase {
    const char* name;
    unsigned int duration;
    unsigned int repeatCount;
    bool autoReverse;
    unsigned int startOffset;
    // Passed to setStartTime as the start of the timeline. It is read as a frame only if the row
    // also lists it in frames.
    unsigned int firstFrame;
    std::vector<Frame> frames;
};

// With auto reverse a 1000 ms cycle goes out in 500 and back in 500, so 250 and 750 both give 0.5.
// In the gap row, 320 closes three 100 ms cycles at once, and 600 counts 6 although only 5 were
// asked for. Over midnight, a start at kDay - 500 makes time 0 half of the cycle. With an offset
// of 1000 the cycle starts at 500 of the new day, so 600 gives 0.1.
const std::vector<TimelineCase> kCases = {
    {"StartOffsetHoldsTheStartUntilItPasses", 1000, 1, false, 500, 10000,
     {{10000, 0.0f, 0, false}, {10499, 0.0f, 0, false}, {10500, 0.0f, 0, false},
      {10750, 0.25f, 0, false}, {11500, 1.0f, 1, true}}},
    {"BoundaryFrameBelongsToTheOldCycle", 1000, 2, false, 0, 0,
     {{500, 0.5f, 0, false}, {1200, 1.0f, 1, false}, {1300, 0.3f, 1, false}, {2000, 1.0f, 2, true}}},
    {"AutoReverseGoesOutAndBack", 1000, 2, true, 0, 0,
     {{250, 0.5f, 0, false}, {500, 1.0f, 0, false}, {750, 0.5f, 0, false},
      {1200, 0.0f, 1, false}, {1250, 0.5f, 1, false}, {2000, 0.0f, 2, true}}},
    {"ForcedEndCompletesOnTheThirdTest", 1000, 1, true, 0, 0,
     {{100, 0.2f, 0, false}, {200, 1.0f, 0, false, true}, {300, 1.0f, 0, false}, {400, 1.0f, 0, true}}},
    {"ForcedEndStillStopsAtTheNaturalEnd", 1000, 1, false, 0, 0,
     {{900, 0.9f, 0, false}, {1000, 1.0f, 1, true, true}}},
    {"RepeatCountZeroEndsAtTheFirstTest", 1000, 0, false, 0, 0, {{0, 0.0f, 0, true}}},
    {"FrameGapSkipsCyclesAtOnce", 100, 5, false, 0, 0,
     {{50, 0.5f, 0, false}, {320, 1.0f, 3, false}, {350, 0.5f, 3, false}, {600, 1.0f, 6, true}}},
    {"DurationZeroEndsAtOnce", 0, 1, false, 0, 5000, {{5000, 1.0f, 1, true}}},
    {"DurationZeroWithOffsetStaysAtTheEndUntilTheOffsetPasses", 0, 1, false, 300, 5000,
     {{5000, 1.0f, 1, false}, {5200, 1.0f, 1, false}, {5300, 1.0f, 1, true}}},
    {"SpanOverMidnightEndsOnTime", 1000, 1, false, 0, kDay - 500,
     {{kDay - 100, 0.4f, 0, false}, {0, 0.5f, 0, false}, {400, 0.9f, 0, false}, {500, 1.0f, 1, true}}},
    {"StartOffsetOverMidnight", 1000, 1, false, 1000, kDay - 500,
     {{kDay - 1, 0.0f, 0, false}, {400, 0.0f, 0, false}, {600, 0.1f, 0, false}, {1500, 1.0f, 1, true}}},
};

// Rows print as their names in test output.
void PrintTo(const TimelineCase& c, std::ostream* os) { *os << c.name; }

class InterpolatorTimeline : public testing::TestWithParam<TimelineCase> {};

}  // namespace

// The order of the three reads matters: getTimeInterpolation moves the cycle count that is checked
// after it. It is called once per frame, since a second read at a boundary would give the new
// cycle's fraction: at 1200 first 1.0, then 0.2.
TEST_P(InterpolatorTimeline, FractionCycleAndEnd) {
    const TimelineCase& c = GetParam();
    std::unique_ptr<VXInterpolator> timeline(VXAnimation::createInterpolator(VXAnimation::INTERPOLATOR_LINEAR));
    timeline->setRepeatCount(c.repeatCount);
    timeline->setAutoReverse(c.autoReverse);
    timeline->setStartTime(c.firstFrame, c.duration, c.startOffset);
    for (const Frame& frame : c.frames) {
        if (frame.forceBefore) {
            timeline->forceEnd();
        }
        unsigned int now = frame.now;
        EXPECT_NEAR(frame.fraction, timeline->getTimeInterpolation(now), 1e-6) << "at " << now;
        EXPECT_EQ(frame.cycle, timeline->getCurrentCount()) << "at " << now;
        EXPECT_EQ(frame.ended, timeline->isEnd(now)) << "at " << now;
    }
}

// The row name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, InterpolatorTimeline, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TimelineCase>& info) { return info.param.name; });

TEST(InterpolatorTimelineCopy, CloneKeepsTheTimelineButNotTheForcedEnd) {
    std::unique_ptr<VXInterpolator> source(VXAnimation::createInterpolator(VXAnimation::INTERPOLATOR_QUAD_EASE_IN));
    source->setRepeatCount(3);
    source->setStartTime(1000, 200, 100);  // cycles from 1100, ends at 1700
    unsigned int now = 1350;
    // The result is dropped because a boundary frame still reports the old cycle's end. The next
    // read is 250 ms after 1100, so 50 ms into cycle 1: t = 0.25, squared 0.0625.
    source->getTimeInterpolation(now);  // crosses into cycle 1
    EXPECT_FLOAT_EQ(0.0625f, source->getTimeInterpolation(now));
    source->forceEnd();
    std::unique_ptr<VXInterpolator> copied(source->clone());
    ASSERT_NE(nullptr, copied);
    EXPECT_EQ(1u, copied->getCurrentCount());
    EXPECT_FLOAT_EQ(0.0625f, copied->getTimeInterpolation(now));
    EXPECT_FALSE(copied->isEnd(now));
    EXPECT_FLOAT_EQ(1.0f, source->getTimeInterpolation(now));
    unsigned int end = 1700;
    // The read comes before isEnd so that the count can reach 3 at 1100 + 3 * 200.
    copied->getTimeInterpolation(end);
    EXPECT_TRUE(copied->isEnd(end));
}
