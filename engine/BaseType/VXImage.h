#ifndef VORLEXA_BASETYPE_VXIMAGE_H
#define VORLEXA_BASETYPE_VXIMAGE_H

#include <cstdint>

#include "BaseType/VXImageFormat.h"
#include "BaseType/VXMutex.h"

namespace VorlexaAnimation {

// Describes a bitmap whose pixels Java owns: the image only borrows the address and
// never frees it. Java holds the image's lock while it rewrites the pixels, and the
// texture upload holds it while it reads them.
class VXImage {
public:
    VXImage();
    virtual ~VXImage();
    VXImage(const VXImage&) = delete;
    VXImage& operator=(const VXImage&) = delete;

    // The image's own "VXImage" lock (not recursive); each returns the POSIX result.
    int lock();
    int unLock();
    VXMutex* getLock() { return &mLock; }

    // 2 or 4 for the 16- and 32-bit layouts, 1 for A8, 0 for none or an unknown code.
    static uint32_t bytesPerPixel(VXImageFormat format);

    // True when the pixels can be read as a texture: pixels present, a known format,
    // a non-empty size and rows at least width x bytes per pixel long.
    bool isUploadable() const;

    uint32_t getWidth() const { return mWidth; }
    void setWidth(uint32_t width) { mWidth = width; }
    uint32_t getHeight() const { return mHeight; }
    void setHeight(uint32_t height) { mHeight = height; }
    // Bytes per row, as the bitmap reports it.
    uint32_t getStride() const { return mStride; }
    void setStride(uint32_t stride) { mStride = stride; }
    VXImageFormat getFormat() const { return mFormat; }
    void setFormat(VXImageFormat format) { mFormat = format; }
    // 1 makes the texture that shows the image sample with nearest filtering, 0 linear.
    int getAlphaType() const { return mAlphaType; }
    void setAlphaType(int alphaType) { mAlphaType = alphaType; }
    void* getPixels() const { return mPixels; }
    void setPixels(void* pixels) { mPixels = pixels; }

private:
    uint32_t mWidth;
    uint32_t mHeight;
    uint32_t mStride;
    VXImageFormat mFormat;
    int mAlphaType;
    void* mPixels;  // borrowed from the Java bitmap
    VXMutex mLock;
};

}  // namespace VorlexaAnimation

#endif
