/*
 * Holds an image's pixels and hands its GL texture to the deletion queue at the end.
 */
#include "Model/VXModelTexture.h"

#include "Render/VXTextureManager.h"

namespace VorlexaAnimation {

VXModelTexture::~VXModelTexture() {
    if (mTextureId != 0) VXTextureManager::addToBeUnloadedTexture(mTextureId);
}

void VXModelTexture::setPixels(uint8_t* pixels, int width, int height) {
    // Widened before multiplying, so the product is not computed in int; 2 x 3 gives 24 bytes.
    const size_t bytes = width > 0 && height > 0 ? 4 * static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
    mPixels.reset(pixels, bytes);
    mWidth = width;
    mHeight = height;
}

}  // namespace VorlexaAnimation
