/*
 * Checks millisecond time-of-day arithmetic and the scoped timer that logs elapsed time. The plain
 * table tests pass values straight to millisOfDay and elapsedMillis, while the fixture tests swap
 * in fakeClock, which copies gFakeNow, so a test moves time by calling set. A VXCheckTime reads
 * the clock when it is built and again when its block closes, which is when its line is logged, so
 * the inner braces in those tests matter. gFakeNow is shared and keeps its value between tests.
 */
#include <android/log.h>
#include <gtest/gtest.h>
#include <sys/time.h>

#include <cstdint>
#include <string>

#include "BaseType/VXCheckTime.h"
#include "BaseType/VXTime.h"
#include "VXLogCapture.h"

using VorlexaTest::LogCapture;

namespace {

struct timeval gFakeNow = {0, 0};

void fakeClock(struct timeval* now) { *now = gFakeNow; }

// Runs the clock from a settable time for the length of a test.
class FakeClock : public ::testing::Test {
protected:
    void SetUp() override { VXTime::setClockSource(&fakeClock); }
    // Passing null drops fakeClock, so tests that run later do not read a frozen time.
    void TearDown() override { VXTime::setClockSource(nullptr); }

    static void set(time_t seconds, suseconds_t micros) {
        gFakeNow.tv_sec = seconds;
        gFakeNow.tv_usec = micros;
    }
};

const time_t kSomeDay = 20000 * 86400;  // a midnight in 2024

}  // namespace

// The result is the seconds modulo 86400, times 1000, plus the whole milliseconds: 3661 s and
// 500000 us give 3661000 + 500 = 3661500. A plain C++ remainder of -1 would stay negative, so the
// last row holds only if a day is added, giving second 86399.
TEST(Time, MillisOfDayTable) {
    struct Case {
        const char* what;
        time_t seconds;
        suseconds_t micros;
        int expected;
    } cases[] = {
        {"epoch is midnight", 0, 0, 0},
        {"last millisecond of the day", 86399, 999000, 86399999},
        {"next millisecond wraps to 0", 86400, 0, 0},
        {"microseconds round down", 1, 999999, 1999},
        {"seconds taken mod 86400", kSomeDay + 3661, 500000, 3661500},
        {"noon of a later day", kSomeDay + 43200, 0, 43200000},
        {"before the epoch stays in the day", -1, 0, 86399000},
    };
    for (const Case& c : cases) {
        struct timeval tv = {c.seconds, c.micros};
        EXPECT_EQ(c.expected, VXTime::millisOfDay(tv)) << c.what;
    }
}

// Differences are brought into the range above -43200000 up to and including 43200000. From
// 86399000 to 500 the raw difference is -86398500, and adding 86400000 gives 1500.
TEST(Time, ElapsedIsTakenModuloTheDay) {
    struct Case {
        const char* what;
        int64_t start;
        int64_t now;
        int expected;
    } cases[] = {
        {"same time", 5000, 5000, 0},
        {"plain forward", 1000, 1500, 500},
        {"forward over midnight", 86399000, 500, 1500},
        {"start ahead is negative", 1500, 1000, -500},
        {"start ahead over midnight", 500, 86399000, -1500},
        {"half a day is forward", 0, 43200000, 43200000},
        {"just over half a day is backward", 0, 43200001, -43199999},
        {"unsigned stored start", static_cast<int64_t>(UINT32_C(86399999)), 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, VXTime::elapsedMillis(c.start, c.now)) << c.what;
    }
}

TEST_F(FakeClock, CurrentTimeMillisWrapsAtMidnight) {
    set(kSomeDay + 86399, 999000);
    EXPECT_EQ(86399999, VXTime::currentTimeMillis());
    set(kSomeDay + 86400, 0);
    EXPECT_EQ(0, VXTime::currentTimeMillis());
    set(kSomeDay + 86400, 1000);
    EXPECT_EQ(1, VXTime::currentTimeMillis());
}

TEST(Time, WallClockIsWithinTheDay) {
    VXTime::setClockSource(nullptr);
    const int now = VXTime::currentTimeMillis();
    EXPECT_GE(now, 0);
    EXPECT_LT(now, VXTime::MILLIS_PER_DAY);
}

TEST_F(FakeClock, CheckTimeLogsNameAndElapsedWhenEnabled) {
    LogCapture log;
    set(kSomeDay + 10, 0);
    {
        VXCheckTime probe("upload", true);
        EXPECT_STREQ("upload", probe.getName());
        set(kSomeDay + 10, 250000);
    }
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "upload : 250"));
}

// From 86399900 to 100 the raw difference is -86399800; adding a day leaves 200.
TEST_F(FakeClock, CheckTimeOverMidnightLogsTheShortSpan) {
    LogCapture log;
    set(kSomeDay + 86399, 900000);
    {
        VXCheckTime probe("frame", true);
        set(kSomeDay + 86400, 100000);
    }
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "frame : 200"));
}

TEST_F(FakeClock, DisabledCheckTimeLogsNothingAndKeepsNoName) {
    LogCapture log;
    {
        VXCheckTime probe("ignored", false);
        EXPECT_STREQ("", probe.getName());
        set(kSomeDay + 20, 0);
    }
    EXPECT_TRUE(log.lines().empty());
}

// The clock is not set here: both readings return the same leftover time, so the span is 0
// whatever ran before.
TEST_F(FakeClock, CheckTimeWithoutNameStartsEmpty) {
    LogCapture log;
    {
        VXCheckTime probe(nullptr, true);
        EXPECT_STREQ("", probe.getName());
    }
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, " : 0"));
}

TEST_F(FakeClock, CheckTimeNamesAreFormattedAndCut) {
    VXCheckTime probe("first", true);
    probe.setName("slide %d of %s", 3, "root");
    EXPECT_STREQ("slide 3 of root", probe.getName());
    probe.setNameWithPrefix("draw", "%d patches", 12);
    EXPECT_STREQ("draw 12 patches", probe.getName());
    probe.setName("%s", "only a format argument");
    EXPECT_STREQ("only a format argument", probe.getName());

    const std::string longText(200, 'x');
    probe.setName("%s", longText.c_str());
    // A name holds at most 127 characters. The prefix and its space count towards that, so "pre "
    // leaves 123 for the text.
    EXPECT_EQ(std::string(127, 'x'), probe.getName());
    probe.setNameWithPrefix("pre", "%s", longText.c_str());
    EXPECT_EQ("pre " + std::string(123, 'x'), probe.getName());
}
