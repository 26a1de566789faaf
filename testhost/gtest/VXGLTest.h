// GoogleTest fixture with an OpenGL ES 2.0 context current on the test's
// thread from SetUp on. When a test fails, its frame is written as a PNG into
// $VX_TEST_OUTPUT_DIR (or /tmp), named after the test, to be looked at.
#ifndef VORLEXA_TESTHOST_VXGLTEST_H
#define VORLEXA_TESTHOST_VXGLTEST_H

#include <gtest/gtest.h>

#include <string>

#include "VXGLContext.h"

namespace VorlexaTest {

class GLTest : public ::testing::Test {
public:
    // $VX_TEST_OUTPUT_DIR, or /tmp when it is unset or empty.
    static std::string outputDirectory();

protected:
    // A fixture that needs another size passes it from its own constructor.
    explicit GLTest(int width = 320, int height = 240);

    void SetUp() override;
    void TearDown() override;

    GLContext& context() { return mContext; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    // y from the top; every channel within tolerance.
    ::testing::AssertionResult pixelNear(int x, int y, int r, int g, int b, int a, int tolerance = 0);
    void expectPixelNear(int x, int y, int r, int g, int b, int a, int tolerance = 0);

    // Writes the current frame as <output dir>/<suite>.<test><suffix>.png and
    // returns the path, or an empty string on failure.
    std::string writeFrame(const std::string& suffix = "");

private:
    GLContext mContext;
    int mWidth;
    int mHeight;
};

}  // namespace VorlexaTest

#endif
