// Where a frame read back from GL shows anything but the black clear colour,
// measured against the drawn slide's rectangle.
#ifndef VORLEXA_TESTS_DEFORMATION_PHYSPAGECOVERAGE_H
#define VORLEXA_TESTS_DEFORMATION_PHYSPAGECOVERAGE_H

#include <algorithm>
#include <cstdint>
#include <vector>

#include "VXRgbaImage.h"

namespace VorlexaTest {

// A pixel rectangle: left, top inclusive; right, bottom exclusive.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;

    PixelBox grown(int by) const { return PixelBox{left - by, top - by, right + by, bottom + by}; }
    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    int area() const { return (right - left) * (bottom - top); }
};

class PageCoverage {
public:
    explicit PageCoverage(const RgbaImage& frame) : mWidth(frame.width()), mHeight(frame.height()) {
        mLit.reserve(static_cast<size_t>(mWidth) * mHeight);
        for (int y = 0; y < mHeight; ++y) {
            for (int x = 0; x < mWidth; ++x) {
                const Rgba p = frame.at(x, y);
                mLit.push_back(std::max({p.r, p.g, p.b}) > 40 ? 1 : 0);
            }
        }
    }

    // Dark pixels inside the box.
    int holesIn(const PixelBox& box) const { return countWhere(false, [&](int x, int y) { return box.holds(x, y); }); }
    // Lit pixels outside the box.
    int litOutside(const PixelBox& box) const {
        return countWhere(true, [&](int x, int y) { return !box.holds(x, y); });
    }
    int lit() const { return countWhere(true, [](int, int) { return true; }); }
    int differences(const PageCoverage& other) const {
        int count = 0;
        for (size_t i = 0; i < mLit.size(); ++i) count += mLit[i] != other.mLit[i] ? 1 : 0;
        return count;
    }

private:
    template <typename Where>
    int countWhere(bool lit, Where where) const {
        int count = 0;
        for (int y = 0; y < mHeight; ++y) {
            for (int x = 0; x < mWidth; ++x) {
                if (where(x, y) && (mLit[static_cast<size_t>(y) * mWidth + x] != 0) == lit) ++count;
            }
        }
        return count;
    }

    int mWidth;
    int mHeight;
    std::vector<uint8_t> mLit;
};

}  // namespace VorlexaTest

#endif
