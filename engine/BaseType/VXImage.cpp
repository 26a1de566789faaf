/*
 * Holds a bitmap's geometry and borrowed pixel address beside a lock, and decides whether they can
 * be uploaded. No method here but lock and unLock touches the lock, so a caller that needs steady
 * fields holds it around both the check and the read.
 */
#include "BaseType/VXImage.h"

namespace VorlexaAnimation {

VXImage::VXImage()
    : mWidth(0),
      mHeight(0),
      mStride(0),
      mFormat(VX_IMAGE_FORMAT_NONE),
      mAlphaType(0),
      mPixels(nullptr),
      mLock("VXImage") {}

VXImage::~VXImage() {}

int VXImage::lock() { return mLock.lock(); }

int VXImage::unLock() { return mLock.unlock(); }

uint32_t VXImage::bytesPerPixel(VXImageFormat format) {
    switch (format) {
        case VX_IMAGE_FORMAT_RGB565:
        case VX_IMAGE_FORMAT_RGBA4444:
            return 2;
        case VX_IMAGE_FORMAT_RGBA8888:
            return 4;
        case VX_IMAGE_FORMAT_A8:
            return 1;
        // Codes outside the enum match no case and end at the same 0.
        case VX_IMAGE_FORMAT_NONE:
            break;
    }
    return 0;
}

// RGBA8888 at width 100 needs a stride of at least 400; longer, padded rows pass too.
bool VXImage::isUploadable() const {
    const uint32_t bytes = bytesPerPixel(mFormat);
    // 64-bit product: a width near 2^32 must not wrap into a short row.
    return mPixels != nullptr && bytes != 0 && mWidth != 0 && mHeight != 0 &&
           static_cast<uint64_t>(mStride) >= static_cast<uint64_t>(mWidth) * bytes;
}

}  // namespace VorlexaAnimation
