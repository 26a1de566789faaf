/*
 * Writes and reads RGBA pixels as PNG files through libpng's simplified interface. Both directions
 * refuse sides outside 1 to RgbaImage::kMaxSide, print the reason to stderr and report failure
 * through the result, as false or as a default-constructed image. Each png_image must be zeroed
 * and given its version before the first libpng call, and it is freed on each path after that
 * call.
 */
#include "VXPng.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace VorlexaTest {

// The simplified libpng interface reports errors through the image record
// instead of longjmp, so nothing unwinds through our frames.
bool writePng(const std::string& path, int width, int height, const uint8_t* rgba, size_t stride) {
    if (!rgba || width < 1 || height < 1 || width > RgbaImage::kMaxSide || height > RgbaImage::kMaxSide) {
        std::fprintf(stderr, "VXGLHost: writePng %s: no pixels or bad size %d x %d\n", path.c_str(), width, height);
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // Zero stands for tightly packed rows: width 10 gives 40 bytes.
    if (stride == 0) stride = rowBytes;
    // libpng takes the stride as a signed 32-bit value and reads a negative one as bottom-up rows,
    // so a value above INT32_MAX must not reach the cast.
    if (stride < rowBytes || stride > static_cast<size_t>(INT32_MAX)) {
        std::fprintf(stderr, "VXGLHost: writePng %s: stride %zu does not fit width %d\n", path.c_str(), stride, width);
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgba, static_cast<png_int_32>(stride), nullptr);
    if (!ok) {
        std::fprintf(stderr, "VXGLHost: writePng %s: %s\n", path.c_str(), image.message);
    }
    png_image_free(&image);
    return ok != 0;
}

bool writePng(const std::string& path, const RgbaImage& image) {
    return writePng(path, image.width(), image.height(), image.data(), image.stride());
}

RgbaImage readPng(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        std::fprintf(stderr, "VXGLHost: readPng %s: %s\n", path.c_str(), image.message);
        png_image_free(&image);
        return RgbaImage();
    }
    // Only the header has been read so far, so an oversized picture is turned away before memory
    // for its pixels is allocated.
    if (image.width < 1 || image.height < 1 || image.width > static_cast<png_uint_32>(RgbaImage::kMaxSide) ||
        image.height > static_cast<png_uint_32>(RgbaImage::kMaxSide)) {
        std::fprintf(stderr, "VXGLHost: readPng %s: size %u x %u refused\n", path.c_str(), image.width, image.height);
        png_image_free(&image);
        return RgbaImage();
    }
    // Choosing the format between the two read steps makes libpng convert grey, palette or 16-bit
    // files to the four 8-bit channels that RgbaImage stores.
    image.format = PNG_FORMAT_RGBA;
    RgbaImage result(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, result.data(), static_cast<png_int_32>(result.stride()), nullptr)) {
        std::fprintf(stderr, "VXGLHost: readPng %s: %s\n", path.c_str(), image.message);
        png_image_free(&image);
        return RgbaImage();
    }
    png_image_free(&image);
    return result;
}

}  // namespace VorlexaTest
