#ifndef VORLEXA_RENDER_VXTEXTURE_H
#define VORLEXA_RENDER_VXTEXTURE_H

#include <atomic>
#include <cstdint>

#include "BaseType/VXImageFormat.h"

namespace VorlexaAnimation {

class VXImage;

// The GL texture of one image whose pixels Java owns. Textures are made and
// registered from any thread; only the texture manager's per-frame pass on the
// GL thread uploads them, and a GL name is never deleted directly: unload hands
// it to the manager's deferred queue.
class VXTexture {
public:
    VXTexture();
    virtual ~VXTexture();
    VXTexture(const VXTexture&) = delete;
    VXTexture& operator=(const VXTexture&) = delete;

    // Queues the old GL name and asks for an upload of the new image (none for null).
    void setImage(VXImage* image);
    VXImage* getImage() const { return mImage; }
    // Keeps at most 31 characters; a null name leaves the name as it is.
    void setName(const char* name);
    const char* getName() const { return mName; }

    int getId() const { return mId; }
    uint32_t getTextureId() const { return mTextureId; }
    int getAlphaType() const { return mAlphaType; }
    bool getValid() const { return mValid; }
    bool getUploaded() const { return mUploaded; }
    bool getRequestedUpload() const { return mRequestedUpload; }
    void requestUpload() { mRequestedUpload = true; }
    // A texture that holds its image keeps it when the image is freed: the image
    // is deleted once no texture that holds it shows it any more (see
    // VXTextureManager::releaseImage). Borrowing textures let go at the free.
    void setHoldsImage(bool holds) { mHoldsImage = holds; }
    bool getHoldsImage() const { return mHoldsImage; }

    // The image's size, 0 without an image.
    uint32_t getWidth() const;
    uint32_t getHeight() const;
    // RGBA 8888, RGBA 4444 and A8 images carry alpha.
    bool getHasAlpha() const;

    // GL thread only. False when nothing was uploaded (logged).
    bool upload();
    // Hands an uploaded GL name to the manager's deferred queue; always true.
    bool unload();

private:
    bool uploadPixels(const void* pixels, uint32_t width, uint32_t height, VXImageFormat format);

    // Counts from 27; textures are made on Java threads as well as the GL thread.
    static std::atomic<int> mUniqueId;

    VXImage* mImage;  // borrowed
    uint32_t mTextureId;
    int mId;
    char mName[32];
    bool mUploaded;
    bool mRequestedUpload;
    bool mValid;
    int mAlphaType;
    bool mHoldsImage;
};

}  // namespace VorlexaAnimation

#endif
