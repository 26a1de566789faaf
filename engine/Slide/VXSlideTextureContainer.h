#ifndef VORLEXA_SLIDE_VXSLIDETEXTURECONTAINER_H
#define VORLEXA_SLIDE_VXSLIDETEXTURECONTAINER_H

#include <cstdint>

#include "BaseType/VXSize.h"

namespace VorlexaAnimation {

class VXCaptureData;
class VXTexture;

// What one render node draws from: its front and back-face textures (owned)
// and the captures lent to it (reference-counted, GL thread only).
class VXSlideTextureContainer {
public:
    VXSlideTextureContainer() = default;
    ~VXSlideTextureContainer() { release(); }
    VXSlideTextureContainer(const VXSlideTextureContainer&) = delete;
    VXSlideTextureContainer& operator=(const VXSlideTextureContainer&) = delete;

    // Store the pointer only: the node detaches its textures through setImage (null).
    void setTexture(VXTexture* texture) { mTexture = texture; }
    void setBackFaceTexture(VXTexture* texture) { mBackFaceTexture = texture; }
    // Holds one reference to the capture; the one held before is released.
    void setCaptureTexture(VXCaptureData* capture);
    void setBackFaceCaptureTexture(VXCaptureData* capture);
    // Releases both captures and detaches, unregisters and deletes both textures.
    void release();
    // Clears the texture's image (its GL name is queued for deletion), takes it
    // out of the texture manager, deletes it and forgets it.
    static void deleteTexture(VXTexture*& texture);

    VXTexture* getTexture() const { return mTexture; }
    VXTexture* getBackFaceTexture() const { return mBackFaceTexture; }
    VXCaptureData* getCaptureTexture() const { return mCapture; }
    VXCaptureData* getBackFaceCaptureTexture() const { return mBackFaceCapture; }
    bool hasTexture() const { return mTexture != nullptr; }
    bool hasBackFaceTexture() const { return mBackFaceTexture != nullptr; }
    bool hasCaptureData() const { return mCapture != nullptr; }
    bool hasBackFaceCaptureData() const { return mBackFaceCapture != nullptr; }
    // Neither a front texture nor a front capture.
    bool isEmpty() const { return mTexture == nullptr && mCapture == nullptr; }

    // GL texture names; 0 when there is none.
    uint32_t getTextureID() const;
    uint32_t getBackFaceCaptureID() const;
    uint32_t getBackFaceTextureID() const;
    // The front texture's size in pixels, 1 for a zero dimension, (1, 1) without one.
    VXSize getSize() const;

private:
    static void holdCapture(VXCaptureData*& held, VXCaptureData* capture);

    VXTexture* mTexture = nullptr;
    VXTexture* mBackFaceTexture = nullptr;
    VXCaptureData* mCapture = nullptr;
    VXCaptureData* mBackFaceCapture = nullptr;
};

}  // namespace VorlexaAnimation

#endif
