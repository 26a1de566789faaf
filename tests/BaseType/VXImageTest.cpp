/*
 * Checks VXImage as a description of pixels that belong to someone else: its empty state, the
 * pixel size of each format, the test for whether it can be uploaded, and its lock. An image is
 * uploadable only when it has pixels, a known format, a width and height above zero, and a stride
 * that holds at least width x bytes per pixel.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <thread>
#include <vector>

#include "BaseType/VXImage.h"

using namespace VorlexaAnimation;

TEST(Image, NewImageIsEmpty) {
    VXImage image;
    EXPECT_EQ(0u, image.getWidth());
    EXPECT_EQ(0u, image.getHeight());
    EXPECT_EQ(0u, image.getStride());
    EXPECT_EQ(VX_IMAGE_FORMAT_NONE, image.getFormat());
    EXPECT_EQ(0, image.getAlphaType());
    EXPECT_EQ(nullptr, image.getPixels());
    ASSERT_NE(nullptr, image.getLock());
    EXPECT_STREQ("VXImage", image.getLock()->getName());
    EXPECT_FALSE(image.isUploadable());
}

// The values 5 and -1 lie outside the known formats and must give 0, the same answer as for no
// format.
TEST(Image, BytesPerPixel) {
    struct Case {
        int format;
        uint32_t bytes;
    } cases[] = {
        {VX_IMAGE_FORMAT_NONE, 0}, {VX_IMAGE_FORMAT_RGB565, 2}, {VX_IMAGE_FORMAT_RGBA8888, 4},
        {VX_IMAGE_FORMAT_RGBA4444, 2}, {VX_IMAGE_FORMAT_A8, 1},  {5, 0},
        {-1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.bytes, VXImage::bytesPerPixel(static_cast<VXImageFormat>(c.format))) << "format " << c.format;
    }
}

// The padded row needs 7 x 2 = 14 bytes and has 16; the short one needs 8 x 4 = 32 and has 31. In
// the last row 0x40000001 x 4 is 0x100000004, which cut to 32 bits is 4 and would match the
// stride, so the product must be formed in a wider type.
TEST(Image, UploadableTable) {
    std::vector<uint8_t> pixels(64 * 4);
    struct Case {
        const char* what;
        uint32_t width, height, stride;
        int format;
        bool withPixels;
        bool uploadable;
    } cases[] = {
        {"tight RGBA rows", 8, 8, 32, VX_IMAGE_FORMAT_RGBA8888, true, true},
        {"padded RGB565 rows", 7, 3, 16, VX_IMAGE_FORMAT_RGB565, true, true},
        {"A8 one byte per pixel", 5, 5, 5, VX_IMAGE_FORMAT_A8, true, true},
        {"RGBA4444 tight rows", 4, 2, 8, VX_IMAGE_FORMAT_RGBA4444, true, true},
        {"no pixels", 8, 8, 32, VX_IMAGE_FORMAT_RGBA8888, false, false},
        {"format none", 8, 8, 32, VX_IMAGE_FORMAT_NONE, true, false},
        {"unknown format", 8, 8, 32, 9, true, false},
        {"zero width", 0, 8, 32, VX_IMAGE_FORMAT_RGBA8888, true, false},
        {"zero height", 8, 0, 32, VX_IMAGE_FORMAT_RGBA8888, true, false},
        {"rows one byte short", 8, 8, 31, VX_IMAGE_FORMAT_RGBA8888, true, false},
        {"width whose row size wraps 32 bits", 0x40000001u, 1, 4, VX_IMAGE_FORMAT_RGBA8888, true, false},
    };
    for (const Case& c : cases) {
        VXImage image;
        image.setWidth(c.width);
        image.setHeight(c.height);
        image.setStride(c.stride);
        image.setFormat(static_cast<VXImageFormat>(c.format));
        image.setPixels(c.withPixels ? pixels.data() : nullptr);
        EXPECT_EQ(c.uploadable, image.isUploadable()) << c.what;
    }
}

TEST(Image, DeletingTheImageLeavesThePixelsAlone) {
    std::vector<uint8_t> pixels(16, 0xAB);
    {
        VXImage* image = new VXImage;
        image->setPixels(pixels.data());
        delete image;
    }
    // Were the image to free them, the vector would free its buffer twice (ASan reports it).
    EXPECT_EQ(std::vector<uint8_t>(16, 0xAB), pixels);
}

TEST(Image, LockKeepsOtherThreadsOut) {
    VXImage image;
    ASSERT_EQ(0, image.lock());
    // -1 is neither 0 nor EBUSY, so a thread that never stored its result cannot pass. join comes
    // before the check, which makes the write visible here without a data race.
    int busy = -1;
    std::thread other([&] { busy = image.getLock()->tryLock(); });
    other.join();
    EXPECT_EQ(EBUSY, busy);
    EXPECT_EQ(0, image.unLock());
    int free = -1;
    std::thread again([&] {
        free = image.getLock()->tryLock();
        // The thread that took the lock gives it back, so the image is not destroyed while its
        // mutex is held.
        if (free == 0) image.getLock()->unlock();
    });
    again.join();
    EXPECT_EQ(0, free);
}
