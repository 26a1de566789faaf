/*
 * Checks how VXFTrace derives its two file paths from a debugfs root, and what enable, disable and
 * mark write to those files. The path tests point the root below /nonexistent, where nothing can
 * be opened; the writing tests create a TraceRoot first and read its files back. The root and the
 * single instance are shared by the whole process, so a test must set its own root before it
 * relies on a path.
 */
#include <android/log.h>
#include <gtest/gtest.h>

#include <string>

#include "BaseType/VXFTrace.h"
#include "BaseType/VXTraceRoot.h"
#include "VXLogCapture.h"

using VorlexaAnimation::VXFTrace;
using VorlexaTest::LogCapture;
using VorlexaTest::TraceRoot;

TEST(FTrace, PathsFollowTheRootWheneverItIsSet) {
    ASSERT_TRUE(VXFTrace::setDebugFSRoot("/nonexistent/early"));
    // Fetched under the first root and kept across the change: the same object must report the new
    // paths, so callers may hold on to the pointer.
    VXFTrace* trace = VXFTrace::getInstance();
    EXPECT_STREQ("/nonexistent/early/tracing/tracing_enabled", trace->getEnabledPath());
    EXPECT_STREQ("/nonexistent/early/tracing/trace_marker", trace->getMarkerPath());

    ASSERT_TRUE(VXFTrace::setDebugFSRoot("/nonexistent/late"));
    EXPECT_STREQ("/nonexistent/late/tracing/tracing_enabled", trace->getEnabledPath());
    EXPECT_STREQ("/nonexistent/late/tracing/trace_marker", trace->getMarkerPath());
    EXPECT_EQ(trace, VXFTrace::getInstance());
}

TEST(FTrace, NullRootRestoresTheKernelDebugFS) {
    ASSERT_TRUE(VXFTrace::setDebugFSRoot("/nonexistent"));
    // From here until the root is moved away, the paths lead to the real kernel files, so nothing
    // in between may call enable, disable or mark.
    ASSERT_TRUE(VXFTrace::setDebugFSRoot(nullptr));
    EXPECT_STREQ("/sys/kernel/debug/tracing/tracing_enabled", VXFTrace::getInstance()->getEnabledPath());
    EXPECT_STREQ("/sys/kernel/debug/tracing/trace_marker", VXFTrace::getInstance()->getMarkerPath());
    // Moved away again before anything could write there.
    ASSERT_TRUE(VXFTrace::setDebugFSRoot("/nonexistent"));
}

TEST(FTrace, RootTooLongForThePathsIsRefused) {
    ASSERT_TRUE(VXFTrace::setDebugFSRoot("/nonexistent/kept"));
    // 241 characters of root plus the 24 of /tracing/tracing_enabled make 265. The refusal must
    // also leave the earlier root in force, not a cut or half-written path.
    const std::string tooLong = "/" + std::string(240, 'r');
    EXPECT_FALSE(VXFTrace::setDebugFSRoot(tooLong.c_str()));
    EXPECT_STREQ("/nonexistent/kept/tracing/tracing_enabled", VXFTrace::getInstance()->getEnabledPath());
}

TEST(FTrace, EnableAndDisableWriteOneByte) {
    TraceRoot root;
    VXFTrace* trace = VXFTrace::getInstance();
    EXPECT_TRUE(trace->enable());
    // Exactly one character is in the file after each call. The 0 lands on top of the 1, so
    // nothing of the earlier state is left behind.
    EXPECT_EQ("1", TraceRoot::read(root.enabledPath()));
    EXPECT_TRUE(trace->disable());
    EXPECT_EQ("0", TraceRoot::read(root.enabledPath()));
}

TEST(FTrace, MarkWritesTheTextWithoutTerminatorOrNewline) {
    TraceRoot root;
    VXFTrace::getInstance()->mark("hello world");
    EXPECT_EQ(std::string("hello world"), TraceRoot::read(root.markerPath()));
    EXPECT_EQ(11u, TraceRoot::read(root.markerPath()).size());
}

// Each mark opens the file afresh, write-only, neither truncating nor appending: on
// the kernel's trace_marker every write is one marker; on a plain file a shorter
// mark overwrites the start of the longer one before it.
TEST(FTrace, ShortMarkAfterLongOneWritesOnlyItsOwnBytesFromTheStart) {
    TraceRoot root;
    VXFTrace* trace = VXFTrace::getInstance();
    trace->mark("abcdef");
    trace->mark("xyz");
    const std::string text = TraceRoot::read(root.markerPath());
    EXPECT_EQ("xyz", text.substr(0, 3));
    EXPECT_EQ("xyzdef", text);
}

// A null text is skipped silently, without a log line, unlike a marker file that cannot be opened.
TEST(FTrace, NullMarkWritesNothing) {
    TraceRoot root;
    LogCapture log;
    VXFTrace::getInstance()->mark(nullptr);
    EXPECT_EQ("", TraceRoot::read(root.markerPath()));
    EXPECT_TRUE(log.lines().empty());
}

TEST(FTrace, MissingRootLogsThePathAndFails) {
    const std::string missing = ::testing::TempDir() + "vxftrace-missing-root";
    ASSERT_TRUE(VXFTrace::setDebugFSRoot(missing.c_str()));
    VXFTrace* trace = VXFTrace::getInstance();
    LogCapture log;

    EXPECT_FALSE(trace->enable());
    EXPECT_FALSE(trace->disable());
    // enable and disable fail on the same file, hence two identical lines.
    EXPECT_EQ(2u, log.count(ANDROID_LOG_ERROR, "Failed opening tracing_enabled :" + missing +
                                                   "/tracing/tracing_enabled"));
    // The failure of mark is checked through its log line alone; the call must simply come back.
    trace->mark("lost");
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "Failed opening trace_marker :" + missing + "/tracing/trace_marker"));
}

TEST(FTrace, GetInstanceReturnsOneObject) {
    ASSERT_TRUE(VXFTrace::setDebugFSRoot("/nonexistent"));
    EXPECT_EQ(VXFTrace::getInstance(), VXFTrace::getInstance());
}
