/*
 * Tests the GLTest fixture itself: the context it sets up, its pixel matcher and the frame files
 * it writes. SmallGLTest passes its own size to the constructor, and its tests draw known colours
 * with scissored or full clears before calling the fixture's helpers. The frame tests steer the
 * output directory through VX_TEST_OUTPUT_DIR, read the PNG back and delete it.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "VXGLTest.h"
#include "VXPng.h"

using namespace VorlexaTest;

namespace {

void clearTo(float r, float g, float b, float a) {
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

TEST_F(GLTest, SetUpMakesTheDefaultSizeCurrent) {
    EXPECT_TRUE(context().isCurrent());
    EXPECT_EQ(320, context().width());
    EXPECT_EQ(240, context().height());
    GLint viewport[4] = {0, 0, 0, 0};
    // GL sets the viewport to the surface size when a context is first made current, so this shows
    // the real surface size and not just the stored one.
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(320, viewport[2]);
    EXPECT_EQ(240, viewport[3]);
}

class SmallGLTest : public GLTest {
protected:
    SmallGLTest() : GLTest(64, 32) {}
};

TEST_F(SmallGLTest, ConstructorChoosesTheSize) {
    EXPECT_EQ(64, context().width());
    EXPECT_EQ(32, context().height());
    EXPECT_EQ(64, width());
    EXPECT_EQ(32, height());
}

TEST_F(SmallGLTest, PixelNearHoldsOnlyWithinTolerance) {
    // A value of n / 255 is stored as exactly n in an 8-bit channel, which lets the first case use
    // a tolerance of 0.
    clearTo(100.0f / 255, 150.0f / 255, 200.0f / 255, 1);
    struct Case {
        const char* proves;
        int x, y, r, g, b, a, tolerance;
        bool holds;
    };
    // The tolerance is inclusive and applies to each channel: with 2, red 102 matches 100 but 103
    // does not. The two cases outside the frame use 255, which accepts any colour, so only the
    // coordinates can make them fail.
    const Case cases[] = {
        {"exact colour", 3, 4, 100, 150, 200, 255, 0, true},
        {"each channel within tolerance", 3, 4, 102, 148, 202, 253, 2, true},
        {"red off by one more than tolerance", 3, 4, 103, 150, 200, 255, 2, false},
        {"alpha is compared too", 3, 4, 100, 150, 200, 0, 2, false},
        {"x outside the frame", 64, 0, 100, 150, 200, 255, 255, false},
        {"y outside the frame", 0, -1, 100, 150, 200, 255, 255, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.holds, static_cast<bool>(pixelNear(c.x, c.y, c.r, c.g, c.b, c.a, c.tolerance))) << c.proves;
    }
    // Catches the expected failure so that this test still passes, and requires the message to
    // give the position and the actual colour.
    EXPECT_NONFATAL_FAILURE(expectPixelNear(3, 4, 0, 0, 0, 255), "pixel (3, 4) from the top is (100, 150, 200, 255)");
}

TEST_F(SmallGLTest, PixelNearFailsWhenTheContextIsNotCurrent) {
    ASSERT_TRUE(context().releaseCurrent());
    // A tolerance of 255 would accept any pixel, so the failure can come only from the missing
    // current context.
    EXPECT_FALSE(pixelNear(0, 0, 0, 0, 0, 0, 255));
}

TEST_F(SmallGLTest, WriteFrameNamesTheFileAfterTheTest) {
    const std::string directory = std::string(::testing::TempDir()) + "/vx-glhost-frames/nested";
    // The test creates neither level of this directory, so the frame must be written even when
    // both are absent.
    ASSERT_EQ(0, setenv("VX_TEST_OUTPUT_DIR", directory.c_str(), 1));
    EXPECT_EQ(directory, outputDirectory());
    clearTo(1, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 64, 16);  // the bottom half, in GL's bottom-up rows
    clearTo(0, 1, 0, 1);
    glDisable(GL_SCISSOR_TEST);

    // A failed test's frame is written the same way, from TearDown, after
    // another thread or the test itself may have released the context.
    ASSERT_TRUE(context().releaseCurrent());
    // Has to work although the context was released just above, so writeFrame() cannot count on
    // the caller to make it current.
    const std::string path = writeFrame();
    EXPECT_EQ(directory + "/SmallGLTest.WriteFrameNamesTheFileAfterTheTest.png", path);
    const RgbaImage file = readPng(path);
    ASSERT_FALSE(file.empty());
    // Red was left in the upper 16 rows and green in the lower 16, so these two probes show that
    // the file stores the top row first.
    EXPECT_EQ((Rgba{255, 0, 0, 255}), file.at(0, 0));
    EXPECT_EQ((Rgba{0, 255, 0, 255}), file.at(0, 31));
    std::remove(path.c_str());

    // The environment belongs to the whole process, so the setting would otherwise carry over into
    // later tests. It also lets the next line check the fallback.
    ASSERT_EQ(0, unsetenv("VX_TEST_OUTPUT_DIR"));
    EXPECT_EQ("/tmp", outputDirectory());
}

TEST_F(SmallGLTest, WriteFrameSuffixAndUnsafeCharacters) {
    ASSERT_EQ(0, setenv("VX_TEST_OUTPUT_DIR", ::testing::TempDir().c_str(), 1));
    // The slash and the space each become an underscore, and the suffix follows the test name with
    // no separator of its own. An unchanged slash would point into another directory.
    const std::string path = writeFrame("/step 2");
    EXPECT_EQ(outputDirectory() + "/SmallGLTest.WriteFrameSuffixAndUnsafeCharacters_step_2.png", path);
    EXPECT_FALSE(readPng(path).empty());
    std::remove(path.c_str());
}
