/*
 * Checks PNG writing and reading by round trip: an image goes out through writePng, comes back
 * through readPng and is compared pixel by pixel. The plain tests use generated or hand-written
 * pixels, covering row padding and refused input as well. The last test draws with GL and compares
 * the file written by the context with its direct read-back. Files are named after the running
 * test and removed at the end of it.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>

#include "VXGLTest.h"
#include "VXPng.h"
#include "VXQuadPainter.h"

using namespace VorlexaTest;

namespace {

// The suite and test name keep files of different tests apart. Call it only from inside a running
// test, because current_test_info() is null elsewhere.
std::string outputPath(const std::string& name) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return GLTest::outputDirectory() + "/" + info->test_suite_name() + "." + info->name() + "." + name;
}

// Every channel takes distinct values, alpha 0 and 255 included, so a swapped
// channel, a flipped row or premultiplied output shows.
RgbaImage pattern(int width, int height) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts wrap at 256: in the 1 by 9 image, row 8 gives green 8 * 51 = 408, which is
            // stored as 152.
            image.set(x, y, Rgba{static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 51),
                                 static_cast<uint8_t>((x + y) * 13 + 7), static_cast<uint8_t>((x * 5 + y * 64) & 0xFF)});
        }
    }
    return image;
}

// Sizes are compared first so that the loops never ask b for a pixel it lacks. Stops at the first
// difference, row by row from the top, and sets where only when it returns false.
bool samePixels(const RgbaImage& a, const RgbaImage& b, std::string* where) {
    if (a.width() != b.width() || a.height() != b.height()) {
        *where = "sizes differ";
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.at(x, y) != b.at(x, y)) {
                *where = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                return false;
            }
        }
    }
    return true;
}

// Looks at the raw bytes without readPng, so a writer and reader that agree on some other format
// would still be caught. A file shorter than 8 bytes fails, and png_sig_cmp returns 0 on a match.
bool hasPngSignature(const std::string& path) {
    unsigned char header[8] = {0};
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    const size_t read = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    return read == sizeof header && png_sig_cmp(header, 0, sizeof header) == 0;
}

}  // namespace

TEST(Png, WrittenPixelsReadBackUnchanged) {
    struct Case {
        const char* what;
        int width, height;
    };
    const Case cases[] = {{"one pixel", 1, 1}, {"odd sizes", 7, 5}, {"one tall column", 1, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RgbaImage written = pattern(c.width, c.height);
        const std::string path = outputPath(std::to_string(c.width) + "x" + std::to_string(c.height) + ".png");
        ASSERT_TRUE(writePng(path, written));
        EXPECT_TRUE(hasPngSignature(path));
        const RgbaImage read = readPng(path);
        std::string where;
        EXPECT_TRUE(samePixels(written, read, &where)) << where;
        std::remove(path.c_str());
    }
}

TEST(Png, StrideSkipsRowPadding) {
    // Two 2-pixel rows, each followed by 4 bytes that must not reach the file.
    const uint8_t padded[] = {1, 2, 3, 4, 5, 6, 7, 8, 99, 99, 99, 99,
                              9, 10, 11, 12, 13, 14, 15, 16, 99, 99, 99, 99};
    const std::string path = outputPath("png");
    // The stride of 12 is 8 bytes of pixels plus 4 of padding. If it were ignored, row 1 would
    // start at byte 8 and pixel (0, 1) would read 99, 99, 99, 99 instead of 9, 10, 11, 12.
    ASSERT_TRUE(writePng(path, 2, 2, padded, 12));
    const RgbaImage read = readPng(path);
    ASSERT_EQ(2, read.width());
    EXPECT_EQ((Rgba{5, 6, 7, 8}), read.at(1, 0));
    EXPECT_EQ((Rgba{9, 10, 11, 12}), read.at(0, 1));
    std::remove(path.c_str());
}

TEST(Png, FailuresReturnFalseOrEmpty) {
    const uint8_t pixel[4] = {1, 2, 3, 4};
    EXPECT_FALSE(writePng("/nonexistent-directory/x.png", 1, 1, pixel));
    EXPECT_FALSE(writePng(outputPath("png"), 1, 1, nullptr));
    EXPECT_FALSE(writePng(outputPath("png"), 0, 1, pixel));
    // Two RGBA pixels need 8 bytes, so with a stride of 4 the rows would overlap.
    EXPECT_FALSE(writePng(outputPath("png"), 2, 1, pixel, 4)) << "a stride shorter than a row";
    EXPECT_FALSE(writePng(outputPath("png"), RgbaImage()));

    EXPECT_TRUE(readPng("/nonexistent-directory/x.png").empty());
    const std::string notPng = outputPath("txt");
    FILE* file = std::fopen(notPng.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    // At 22 bytes the text is longer than a PNG signature, so it has to be rejected for its
    // content and not for being too short.
    std::fputs("this is not a PNG file", file);
    std::fclose(file);
    EXPECT_TRUE(readPng(notPng).empty());
    std::remove(notPng.c_str());
}

class ContextPngTest : public GLTest {
protected:
    ContextPngTest() : GLTest(40, 30) {}
};

TEST_F(ContextPngTest, FrameFileMatchesTheReadBackWithTheTopFirst) {
    QuadPainter painter;
    ASSERT_TRUE(painter.init());
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Red fills rows 0 to 14. The next quad covers columns 0 to 19 of rows 15 to 29, which leaves
    // blue at the bottom right, so a flip in either direction is visible.
    painter.fillNdc(-1, 0, 1, 1, 1, 0, 0, 1);
    // The expected value at (0, 29) has no blue in it, so the quad replaces the clear colour
    // instead of blending with it. 0.5 * 255 = 127.5 is stored as 128, and green is not multiplied
    // by alpha again.
    painter.fillNdc(-1, -1, 0, 0, 0, 0.5f, 0, 0.5f);
    painter.release();

    const std::string path = outputPath("png");
    ASSERT_TRUE(context().writePng(path)) << context().lastError();
    const RgbaImage file = readPng(path);
    // Nothing is drawn after the file was written, so both come from the same frame and must match
    // exactly.
    const RgbaImage frame = context().readPixels();
    std::string where;
    EXPECT_TRUE(samePixels(frame, file, &where)) << where;
    EXPECT_EQ((Rgba{255, 0, 0, 255}), file.at(20, 0)) << "the top half is red";
    EXPECT_EQ((Rgba{0, 128, 0, 128}), file.at(0, 29)) << "straight alpha as drawn, bottom left";
    EXPECT_EQ((Rgba{0, 0, 255, 255}), file.at(39, 29));
    std::remove(path.c_str());
}
