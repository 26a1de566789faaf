#include "Slide/VXSlideTextureContainer.h"

#include "Render/VXCaptureData.h"
#include "Render/VXTexture.h"
#include "Render/VXTextureManager.h"

namespace VorlexaAnimation {

void VXSlideTextureContainer::holdCapture(VXCaptureData*& held, VXCaptureData* capture) {
    if (capture == held) return;
    // Stored before the release, which deletes the old capture at its last reference.
    VXCaptureData* old = held;
    held = capture;
    if (capture != nullptr) capture->addRef();
    if (old != nullptr) old->release();
}

void VXSlideTextureContainer::setCaptureTexture(VXCaptureData* capture) { holdCapture(mCapture, capture); }

void VXSlideTextureContainer::setBackFaceCaptureTexture(VXCaptureData* capture) {
    holdCapture(mBackFaceCapture, capture);
}

void VXSlideTextureContainer::deleteTexture(VXTexture*& texture) {
    if (texture == nullptr) return;
    // Clearing the image queues the GL name for deletion on the GL thread.
    texture->setImage(nullptr);
    VXTextureManager::remove(texture);
    delete texture;
    texture = nullptr;
}

void VXSlideTextureContainer::release() {
    holdCapture(mCapture, nullptr);
    holdCapture(mBackFaceCapture, nullptr);
    deleteTexture(mTexture);
    deleteTexture(mBackFaceTexture);
}

// A held front capture stands for the texture.
uint32_t VXSlideTextureContainer::getTextureID() const {
    if (mCapture != nullptr) return mCapture->getId();
    return mTexture != nullptr ? mTexture->getTextureId() : 0;
}

uint32_t VXSlideTextureContainer::getBackFaceCaptureID() const {
    return mBackFaceCapture != nullptr ? mBackFaceCapture->getId() : 0;
}

uint32_t VXSlideTextureContainer::getBackFaceTextureID() const {
    return mBackFaceTexture != nullptr ? mBackFaceTexture->getTextureId() : 0;
}

// A zero dimension counts as one pixel, so image placement never divides by zero.
VXSize VXSlideTextureContainer::getSize() const {
    if (mTexture == nullptr) return VXSize(1.0f, 1.0f);
    const uint32_t w = mTexture->getWidth();
    const uint32_t h = mTexture->getHeight();
    return VXSize(w > 0 ? static_cast<float>(w) : 1.0f, h > 0 ? static_cast<float>(h) : 1.0f);
}

}  // namespace VorlexaAnimation
