// RGBA8 pixels in memory, row 0 at the top of the image.
#ifndef VORLEXA_TESTHOST_VXRGBAIMAGE_H
#define VORLEXA_TESTHOST_VXRGBAIMAGE_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace VorlexaTest {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Rgba& o) const { return !(*this == o); }
};

class RgbaImage {
public:
    // Sides beyond this are refused: a pbuffer is never larger, and it keeps
    // the size of a PNG read from disk bounded.
    static constexpr int kMaxSide = 16384;

    RgbaImage() = default;
    // Transparent black; stays empty when a side is outside 1..kMaxSide.
    RgbaImage(int width, int height);

    bool empty() const { return mPixels.empty(); }
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    size_t stride() const { return static_cast<size_t>(mWidth) * 4; }
    size_t byteSize() const { return mPixels.size(); }
    uint8_t* data() { return mPixels.data(); }
    const uint8_t* data() const { return mPixels.data(); }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }
    // Transparent black outside the image.
    Rgba at(int x, int y) const;
    void set(int x, int y, Rgba value);

    // GL returns the bottom row first; this turns it into top-first order.
    void flipRows();

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<uint8_t> mPixels;
};

}  // namespace VorlexaTest

#endif
