/*
 * Frees a texture's pixels and queues its GL name for deletion; setPixels replaces the array, and
 * may be given the one already held.
 */
#include "Model/VXModelTexture.h"

#include "Render/VXTextureManager.h"

namespace VorlexaAnimation {

VXModelTexture::~VXModelTexture() {
    if (mTextureId != 0) VXTextureManager::addToBeUnloadedTexture(mTextureId);
    delete[] mPixels;
}

void VXModelTexture::setPixels(uint8_t* pixels, int width, int height) {
    if (pixels != mPixels) delete[] mPixels;
    mPixels = pixels;
    mWidth = width;
    mHeight = height;
}

}  // namespace VorlexaAnimation
