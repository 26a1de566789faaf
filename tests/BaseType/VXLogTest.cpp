/*
 * Sends one line each through VXLog's info, error and print while a LogCapture is alive, then
 * compares the captured lines with the expected priority, tag and text in call order.
 */
#include <android/log.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseType/VXLog.h"
#include "VXLogCapture.h"

using VorlexaAnimation::VXLog;
using VorlexaTest::LogCapture;

TEST(Log, EachEntryWritesOneFormattedLineAtItsPriorityAndTag) {
    LogCapture log;
    VXLog::info("surfaceCreated");
    // The arguments are expanded printf style, so %.2f turns 0.5 into 0.50.
    VXLog::error("VXRenderPartManager::checkAnimation : %d animations, %s, %.2f ms !!!", 7, "two ended", 0.5);
    VXLog::print(ANDROID_LOG_INFO, "POLYYY", "PHYS_PAGE_DOUBLE");
    const std::vector<VorlexaTest::LogLine> lines = log.lines();
    // Has to stop the test on a mismatch, because the loop below indexes three captured lines.
    ASSERT_EQ(3u, lines.size());
    struct Row {
        int priority;
        const char* tag;
        std::string text;
    } rows[] = {
        {ANDROID_LOG_INFO, "VorlexaAnimation", "surfaceCreated"},
        {ANDROID_LOG_ERROR, "VorlexaAnimation", "VXRenderPartManager::checkAnimation : 7 animations, two ended, 0.50 ms !!!"},
        {ANDROID_LOG_INFO, "POLYYY", "PHYS_PAGE_DOUBLE"},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].text);
        EXPECT_EQ(rows[i].priority, lines[i].priority);
        EXPECT_EQ(rows[i].tag, lines[i].tag);
        EXPECT_EQ(rows[i].text, lines[i].text);
    }
    EXPECT_STREQ("VorlexaAnimation", VXLog::TAG);
}
