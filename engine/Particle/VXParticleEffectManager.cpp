/*
 * Keeps a list of registered texture names and passes each new name with its image to the texture
 * manager. The calls that touch the list take the lock for themselves, so addTextureOnce() holds
 * none while calling the others.
 */
#include "Particle/VXParticleEffectManager.h"

#include <algorithm>

#include "BaseType/VXLog.h"
#include "BaseType/VXMutex.h"
#include "Render/VXTextureManager.h"

namespace VorlexaAnimation {

VXParticleEffectManager* VXParticleEffectManager::getInstance() {
    static VXParticleEffectManager* instance = new VXParticleEffectManager();
    return instance;
}

VXParticleEffectManager::VXParticleEffectManager() : mLock(new VXMutex("ParticleEffectManager")) {}

bool VXParticleEffectManager::isExistTexture(const char* name) const {
    if (name == nullptr) return false;
    VXMutex::VXAutolock lock(mLock, "VXParticleEffectManager::isExistTexture");
    // Compares text, not pointers: the list holds std::string copies.
    return std::find(mTextureNames.begin(), mTextureNames.end(), name) != mTextureNames.end();
}

bool VXParticleEffectManager::addTexture(const char* name, VXImage* image) {
    if (name == nullptr || image == nullptr) {
        VXLog::error("VXParticleEffectManager::addTexture : name or image is NULL !!!");
        return false;
    }
    // Checked and recorded under one lock, so two threads adding one name
    // register a single texture.
    VXMutex::VXAutolock lock(mLock, "VXParticleEffectManager::addTexture");
    if (std::find(mTextureNames.begin(), mTextureNames.end(), name) != mTextureNames.end()) return false;
    mTextureNames.push_back(name);
    VXTextureManager::add(name, image);
    return true;
}

bool VXParticleEffectManager::addTextureOnce(const char* name, VXImage* image) {
    // The lock is free between this test and addTexture(), which tests again, so of two threads
    // with one name the later gets false even after logging. A null name passes this test and is
    // refused by addTexture().
    if (isExistTexture(name)) return false;
    VXLog::info("nativeSlide: nativeAddParticleTexture - texture file name(%s)", name != nullptr ? name : "(null)");
    return addTexture(name, image);
}

std::vector<std::string> VXParticleEffectManager::getTextureNames() const {
    VXMutex::VXAutolock lock(mLock, "VXParticleEffectManager::getTextureNames");
    return mTextureNames;
}

}  // namespace VorlexaAnimation
