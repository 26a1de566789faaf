/*
 * Manages how a material shares, copies and gives up its model texture.
 */
#include "Model/VXMaterial.h"

#include <string>

#include "Model/VXModelManager.h"

namespace VorlexaAnimation {

VXMaterial::~VXMaterial() {
    if (mTexture.getPtr() == nullptr) return;
    // The name is copied first because dropping the reference may destroy the texture, and the
    // reference goes before removeTexture so it no longer counts as a holder.
    const std::string name = mTexture->mName;
    mTexture = nullptr;
    VXModelManager::getInstance()->removeTexture(name);
}

VXMaterial& VXMaterial::operator=(const VXMaterial& other) {
    VXColor::operator=(other);
    mType = other.mType;
    mTexture = other.mTexture;
    return *this;
}

VXMaterial& VXMaterial::operator=(const VXMaterial* other) {
    if (other != nullptr) *this = *other;
    return *this;
}

}  // namespace VorlexaAnimation
