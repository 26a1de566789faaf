#ifndef VORLEXA_PARTICLE_VXPARTICLEEFFECTMANAGER_H
#define VORLEXA_PARTICLE_VXPARTICLEEFFECTMANAGER_H

#include <cstdint>
#include <string>
#include <vector>

namespace VorlexaAnimation {

class VXImage;
class VXMutex;

// The frame's draw time, which every render node updates its effects with, and
// the registry of particle texture names. The draw time is GL-thread state; the
// names are registered from application threads, under the manager's lock.
class VXParticleEffectManager {
public:
    // Created on first use and never destroyed, so nothing runs lock code at exit.
    static VXParticleEffectManager* getInstance();
    VXParticleEffectManager(const VXParticleEffectManager&) = delete;
    VXParticleEffectManager& operator=(const VXParticleEffectManager&) = delete;

    // Called by the frame manager each frame with the frame time (ms of the day).
    void update(uint32_t now) { mDrawTime = now; }
    uint32_t getDrawTime() const { return mDrawTime; }

    bool isExistTexture(const char* name) const;
    // Records the name and registers a texture of that name for the image with
    // the texture manager, which uploads it at the next frame. A name already
    // registered is kept as it was (false); a null name or image is refused
    // (false, logged).
    bool addTexture(const char* name, VXImage* image);
    // Java's request: a name not registered yet is logged (INFO) and added as
    // addTexture adds it; a registered one is kept as it was, silently.
    bool addTextureOnce(const char* name, VXImage* image);
    // The registered names, in registration order.
    std::vector<std::string> getTextureNames() const;

private:
    VXParticleEffectManager();
    ~VXParticleEffectManager() = default;

    VXMutex* mLock;
    std::vector<std::string> mTextureNames;  // guarded by mLock
    uint32_t mDrawTime = 0;
};

}  // namespace VorlexaAnimation

#endif
