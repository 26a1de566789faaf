/*
 * Turns a CPU-side image into a GL texture and keeps the name GL gave it. Setting an image only
 * records it and requests an upload; the GL work happens in upload, which needs a current context,
 * checks the image, generates a name and hands the pixels to uploadPixels. Names are not deleted
 * here: unload and a failed upload pass them to the texture manager's queue. The image stays
 * referenced after the upload, and the size and alpha queries read it rather than GL.
 */
#include "Render/VXTexture.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>

#include "BaseType/VXBuffer.h"
#include "BaseType/VXImage.h"
#include "BaseType/VXLog.h"
#include "Render/VXGLState.h"
#include "Render/VXTextureManager.h"

namespace VorlexaAnimation {

namespace {

// GLES2 demands that the internal format equal the pixel format, so one value serves both
// arguments of glTexImage2D.
struct GLPixelFormat {
    GLenum format;
    GLenum type;
};

// Only the four image formats reach this (the image is checked first).
GLPixelFormat pixelFormatOf(VXImageFormat format) {
    switch (format) {
        case VX_IMAGE_FORMAT_RGBA4444:
            return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
        case VX_IMAGE_FORMAT_RGB565:
            return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
        case VX_IMAGE_FORMAT_A8:
            return {GL_LUMINANCE, GL_UNSIGNED_BYTE};
        default:
            return {GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

}  // namespace

// Atomic, so textures constructed on different threads still get distinct ids. fetch_add returns
// the value before the increment: the first texture is 27 and is named "UnNamedTexture 27".
std::atomic<int> VXTexture::mUniqueId(27);

VXTexture::VXTexture()
    : mImage(nullptr),
      mTextureId(0),
      mId(mUniqueId.fetch_add(1)),
      mUploaded(false),
      mRequestedUpload(false),
      mValid(true),
      mAlphaType(0),
      mHoldsImage(false) {
    snprintf(mName, sizeof(mName), "UnNamedTexture %d", mId);
}

VXTexture::~VXTexture() {
    mValid = false;
    unload();
}

void VXTexture::setImage(VXImage* image) {
    unload();
    mImage = image;
    if (image != nullptr) {
        mRequestedUpload = true;
        // Any nonzero alpha type becomes 1, the value for which uploadPixels picks nearest
        // filtering.
        mAlphaType = image->getAlphaType() != 0 ? 1 : 0;
    }
}

void VXTexture::setName(const char* name) {
    if (name == nullptr) {
        return;
    }
    strncpy(mName, name, sizeof(mName) - 1);
    // strncpy writes no terminator when the name fills the space it is given.
    mName[sizeof(mName) - 1] = '\0';
}

uint32_t VXTexture::getWidth() const { return mImage != nullptr ? mImage->getWidth() : 0; }

uint32_t VXTexture::getHeight() const { return mImage != nullptr ? mImage->getHeight() : 0; }

bool VXTexture::getHasAlpha() const {
    if (mImage == nullptr) {
        return false;
    }
    const VXImageFormat format = mImage->getFormat();
    return format == VX_IMAGE_FORMAT_RGBA8888 || format == VX_IMAGE_FORMAT_RGBA4444 ||
           format == VX_IMAGE_FORMAT_A8;
}

// Does nothing unless an upload succeeded, so repeated calls queue a name once. It leaves the
// image and the upload request as they are.
bool VXTexture::unload() {
    if (mUploaded && mTextureId != 0) {
        VXTextureManager::addToBeUnloadedTexture(mTextureId);
        mTextureId = 0;
        mUploaded = false;
    }
    return true;
}

bool VXTexture::upload() {
    unload();
    if (mImage == nullptr) {
        VXLog::error("VXTexture::upload mImage is null !!!");
        return false;
    }
    // Held until the function returns, because the pixel pointer is read up to glTexImage2D, which
    // copies the data before returning.
    VXMutex::VXAutolock imageLock(mImage->getLock(), "VXTexture::upload");
    const void* pixels = mImage->getPixels();
    if (pixels == nullptr) {
        mUploaded = false;
        mRequestedUpload = false;
        return false;
    }
    const uint32_t width = mImage->getWidth();
    const uint32_t height = mImage->getHeight();
    // An image without a known format, a size, or rows as long as its width
    // cannot become uploadable by trying again: a new image or a restore asks afresh.
    if (!mImage->isUploadable()) {
        VXLog::error("VXTexture::upload refused %s: %ux%u, format %d, stride %u is not an uploadable image !!!", mName,
                     width, height, static_cast<int>(mImage->getFormat()), mImage->getStride());
        mRequestedUpload = false;
        return false;
    }
    // Stays 0 if the query writes nothing, and the upload is then refused.
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize <= 0 || width > static_cast<uint32_t>(maxSize) || height > static_cast<uint32_t>(maxSize)) {
        VXLog::error("VXTexture::upload refused %s: %ux%u exceeds the maximum texture size %d !!!", mName, width,
                     height, maxSize);
        mRequestedUpload = false;
        return false;
    }

    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) {
        VXLog::error("VXTexture::upload glGenTexture is failed !!!");
        // Unlike the refusals above that concern the image, this leaves mRequestedUpload as it
        // was.
        return false;
    }
    // Set before the pixels go up, since uploadPixels binds mTextureId. mUploaded is still false,
    // so unload would not queue this name if that step failed.
    mTextureId = name;
    if (!uploadPixels(pixels, width, height, mImage->getFormat())) {
        // The name never held an image; it leaves through the queue like any other.
        VXTextureManager::addToBeUnloadedTexture(mTextureId);
        mTextureId = 0;
        mRequestedUpload = false;
        return false;
    }
    mUploaded = true;
    mRequestedUpload = false;
    return true;
}

bool VXTexture::uploadPixels(const void* pixels, uint32_t width, uint32_t height, VXImageFormat format) {
    const GLPixelFormat pixelFormat = pixelFormatOf(format);
    const size_t rowBytes = static_cast<size_t>(width) * VXImage::bytesPerPixel(format);
    const uint32_t stride = mImage->getStride();

    // Padded rows are packed tight: GL knows only row alignments up to 8.
    const uint8_t* source = static_cast<const uint8_t*>(pixels);
    VXBuffer<uint8_t> packed;
    // For example, an RGB565 image 3 wide has 6 bytes per row; with a stride of 8, row 1 is copied
    // from offset 8 to offset 6.
    if (stride != rowBytes) {
        if (!packed.allocate(rowBytes * height)) {
            VXLog::error("VXTexture::upload out of memory for %s !!!", mName);
            return false;
        }
        for (uint32_t row = 0; row < height; ++row) {
            memcpy(packed.data() + row * rowBytes, source + static_cast<size_t>(row) * stride, rowBytes);
        }
        source = packed.data();
    }

    // Errors of earlier calls are not this upload's (bounded: a lost context may repeat one).
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    VXGLState::getInstance()->bindTexture(mTextureId);
    // GLES2 samples a texture whose sides are not powers of two, say 100x60, as black unless it is
    // clamped to the edge and filtered without mipmaps. The default minifying filter expects
    // mipmaps, and only level 0 is supplied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLint filter = mAlphaType == 1 ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Tight rows of 1 or 2 byte pixels may not end on a multiple of 4: with alignment 4, GL would
    // read 6-byte rows as 8 bytes apart. RGBA8888 rows are always multiples of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, format == VX_IMAGE_FORMAT_RGBA8888 ? 4 : 1);
    glTexImage2D(GL_TEXTURE_2D, 0, pixelFormat.format, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0,
                 pixelFormat.format, pixelFormat.type, source);
    // Also reports an error left by the bind or the parameter calls, as the queue was drained
    // before them.
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        VXLog::error("VXTexture::upload glTexImage2D of %s failed: 0x%04x !!!", mName, error);
        return false;
    }
    return true;
}

}  // namespace VorlexaAnimation
