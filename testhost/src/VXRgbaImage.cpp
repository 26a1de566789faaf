/*
 * Keeps an RGBA picture in one block of bytes, with bounds-checked access to single pixels and a
 * vertical flip in place. Pixel x, y starts at y * stride + x * 4. Reads outside the picture
 * return a default Rgba and writes there are dropped.
 */
#include "VXRgbaImage.h"

#include <algorithm>

namespace VorlexaTest {

RgbaImage::RgbaImage(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return;
    mWidth = width;
    mHeight = height;
    mPixels.assign(stride() * static_cast<size_t>(height), 0);
}

Rgba RgbaImage::at(int x, int y) const {
    if (!contains(x, y)) return Rgba();
    const uint8_t* p = mPixels.data() + static_cast<size_t>(y) * stride() + static_cast<size_t>(x) * 4;
    return Rgba{p[0], p[1], p[2], p[3]};
}

void RgbaImage::set(int x, int y, Rgba value) {
    if (!contains(x, y)) return;
    uint8_t* p = mPixels.data() + static_cast<size_t>(y) * stride() + static_cast<size_t>(x) * 4;
    p[0] = value.r;
    p[1] = value.g;
    p[2] = value.b;
    p[3] = value.a;
}

void RgbaImage::flipRows() {
    const size_t rowBytes = stride();
    // The indexes meet in the middle, so an odd middle row stays put.
    for (int top = 0, bottom = mHeight - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = mPixels.data() + static_cast<size_t>(top) * rowBytes;
        uint8_t* b = mPixels.data() + static_cast<size_t>(bottom) * rowBytes;
        std::swap_ranges(a, a + rowBytes, b);
    }
}

}  // namespace VorlexaTest
