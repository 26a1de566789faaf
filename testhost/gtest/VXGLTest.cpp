/*
 * Gives each test its own GL context and reads pixels back to compare them. SetUp creates the
 * context, the test body draws and calls the pixel checks, and TearDown saves the frame if the
 * test failed and then destroys the context. The size given to the constructor both creates the
 * context and bounds the pixel checks.
 */
#include "VXGLTest.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace VorlexaTest {

namespace {

// Parameterised test names hold '/', which must not become a directory.
std::string fileNameOf(const std::string& name) {
    std::string result = name;
    for (char& c : result) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '-' || c == '_';
        // Each byte outside the plain set becomes '_', so "Sizes/Draw.Fill/0" turns into
        // "Sizes_Draw.Fill_0".
        if (!plain) c = '_';
    }
    return result;
}

}  // namespace

GLTest::GLTest(int width, int height) : mWidth(width), mHeight(height) {}

void GLTest::SetUp() {
    ASSERT_TRUE(mContext.create(mWidth, mHeight)) << mContext.lastError();
}

void GLTest::TearDown() {
    // TearDown also runs when SetUp failed to create a context, hence the isCreated check. The
    // frame must be written before destroy.
    if (HasFailure() && mContext.isCreated()) {
        const std::string path = writeFrame();
        if (!path.empty()) std::fprintf(stderr, "GLTest: frame of the failed test written to %s\n", path.c_str());
    }
    mContext.destroy();
}

::testing::AssertionResult GLTest::pixelNear(int x, int y, int r, int g, int b, int a, int tolerance) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is outside the " << mWidth << " x "
                                             << mHeight << " frame";
    }
    if (!mContext.isCurrent()) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y
                                             << "): the context is not current on this thread";
    }
    const Rgba p = mContext.pixel(x, y);
    const int expected[4] = {r, g, b, a};
    const int actual[4] = {p.r, p.g, p.b, p.a};
    for (int i = 0; i < 4; ++i) {
        // The limit is inclusive: with expected 100 and tolerance 2, values 98 to 102 pass. The
        // first channel that misses ends the check, but the message shows all four.
        if (std::abs(expected[i] - actual[i]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") from the top is (" << actual[0] << ", " << actual[1] << ", "
                   << actual[2] << ", " << actual[3] << "), expected (" << r << ", " << g << ", " << b << ", " << a
                   << ") within " << tolerance;
        }
    }
    return ::testing::AssertionSuccess();
}

void GLTest::expectPixelNear(int x, int y, int r, int g, int b, int a, int tolerance) {
    EXPECT_TRUE(pixelNear(x, y, r, g, b, a, tolerance));
}

std::string GLTest::writeFrame(const std::string& suffix) {
    if (!mContext.isCurrent() && !mContext.makeCurrent()) return std::string();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no test info, so a fixed name is used.
    const std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "GLTest";
    const std::string directory = outputDirectory();
    std::error_code ignored;
    // This overload reports errors without throwing; whether a path is returned depends on
    // writePng alone.
    std::filesystem::create_directories(directory, ignored);
    const std::string path = directory + "/" + fileNameOf(name + suffix) + ".png";
    return mContext.writePng(path) ? path : std::string();
}

std::string GLTest::outputDirectory() {
    const char* directory = std::getenv("VX_TEST_OUTPUT_DIR");
    return (directory && *directory) ? directory : "/tmp";
}

}  // namespace VorlexaTest
