/*
 * Keeps one process-wide registry of textures and a queue of GL names waiting for deletion, each
 * behind its own lock. Registering a texture or queueing a name does no GL work; that waits for
 * update, which first drains the queue and then uploads the registered textures that asked for it.
 * A freed image that a holding texture still shows is parked by releaseImage and deleted by a
 * later remove. Code that holds the upload lock may take the unload lock, never the other way
 * round.
 */
#include "Render/VXTextureManager.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "BaseType/VXImage.h"
#include "BaseType/VXMutex.h"
#include "Render/VXGLState.h"
#include "Render/VXTexture.h"

namespace VorlexaAnimation {

namespace {

// Made on first use and never destroyed, so no lock or GL code runs at exit.
struct TextureRegistry {
    std::vector<VXTexture*> textures;  // guarded by uploadLock
    std::vector<uint32_t> toBeUnloaded;  // guarded by unloadLock
    bool firstTextureRequestFinished = false;  // guarded by uploadLock
    // Freed images that textures holding them still show; guarded by uploadLock.
    std::vector<VXImage*> releasedImages;
    VXMutex* uploadLock = new VXMutex("TextureManager Upload");
    VXMutex* unloadLock = new VXMutex("TextureManager Unload");
};

// The function-local static is initialised once even when several threads make the first call
// together.
TextureRegistry& registry() {
    static TextureRegistry* instance = new TextureRegistry();
    return *instance;
}

// Under the upload lock.
bool isShown(const TextureRegistry& r, const VXImage* image) {
    for (const VXTexture* texture : r.textures) {
        if (texture->getImage() == image) return true;
    }
    return false;
}

}  // namespace

void VXTextureManager::add(VXTexture* texture) {
    if (texture == nullptr) {
        return;
    }
    TextureRegistry& r = registry();
    VXMutex::VXAutolock lock(r.uploadLock, "VXTextureManager::add");
    // A second entry for the same texture would survive remove, which erases only the first match.
    if (std::find(r.textures.begin(), r.textures.end(), texture) == r.textures.end()) {
        r.textures.push_back(texture);
    }
}

VXTexture* VXTextureManager::add(const char* name, VXImage* image) {
    VXTexture* texture = new VXTexture();
    // Image and name are set before the lock is taken: no other thread can find the texture until
    // it is in the list. Being new, it needs no duplicate search either.
    texture->setImage(image);
    texture->setName(name);
    TextureRegistry& r = registry();
    VXMutex::VXAutolock lock(r.uploadLock, "VXTextureManager::add");
    r.textures.push_back(texture);
    return texture;
}

void VXTextureManager::remove(VXTexture* texture) {
    TextureRegistry& r = registry();
    std::vector<VXImage*> unused;
    {
        VXMutex::VXAutolock lock(r.uploadLock, "VXTextureManager::remove");
        std::vector<VXTexture*>::iterator it = std::find(r.textures.begin(), r.textures.end(), texture);
        // An unregistered texture is no error; the sweep of freed images below runs all the same.
        if (it != r.textures.end()) {
            r.textures.erase(it);
        }
        // Only holding textures keep a freed image shown, and they let go of it by leaving.
        for (size_t i = 0; i < r.releasedImages.size();) {
            if (isShown(r, r.releasedImages[i])) {
                ++i;
                continue;
            }
            // The index stays put after the erase because the next image moves into this slot:
            // with A, B, C and A erased at 0, B is the next one tested at 0. Taking the image off
            // the list under the lock also means that no other thread's remove can collect it
            // again.
            unused.push_back(r.releasedImages[i]);
            r.releasedImages.erase(r.releasedImages.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (VXImage* image : unused) delete image;
}

// Compares addresses only and never reads through the argument, so this can test whether a pointer
// is still registered.
VXTexture* VXTextureManager::find(VXTexture* texture) {
    TextureRegistry& r = registry();
    VXMutex::VXAutolock lock(r.uploadLock, "VXTextureManager::find");
    std::vector<VXTexture*>::iterator it = std::find(r.textures.begin(), r.textures.end(), texture);
    return it != r.textures.end() ? *it : nullptr;
}

VXTexture* VXTextureManager::find(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    TextureRegistry& r = registry();
    VXMutex::VXAutolock lock(r.uploadLock, "VXTextureManager::find");
    for (VXTexture* texture : r.textures) {
        if (strcmp(texture->getName(), name) == 0) {
            return texture;
        }
    }
    return nullptr;
}

void VXTextureManager::addToBeUnloadedTexture(uint32_t textureId) {
    TextureRegistry& r = registry();
    VXMutex::VXAutolock lock(r.unloadLock, "VXTextureManager::addToBeUnloadedTexture");
    r.toBeUnloaded.push_back(textureId);
}

void VXTextureManager::releaseImage(VXImage* image) {
    if (image == nullptr) {
        return;
    }
    TextureRegistry& r = registry();
    {
        VXMutex::VXAutolock lock(r.uploadLock, "VXTextureManager::releaseImage");
        bool held = false;
        for (VXTexture* texture : r.textures) {
            if (texture->getImage() != image) {
                continue;
            }
            if (texture->getHoldsImage()) {
                // The loop goes on after a holder is found, so that borrowing textures later in
                // the list still let go of the image.
                held = true;
            } else {
                texture->setImage(nullptr);
            }
        }
        if (held) {
            r.releasedImages.push_back(image);
            return;
        }
    }
    delete image;
}

void VXTextureManager::initialize() {
    TextureRegistry& r = registry();
    VXMutex::VXAutolock lock(r.uploadLock, "VXTextureManager::initialize");
    r.firstTextureRequestFinished = false;
}

void VXTextureManager::update() {
    TextureRegistry& r = registry();
    {
        VXMutex::VXAutolock lock(r.unloadLock, "VXTextureManager::update");
        for (uint32_t name : r.toBeUnloaded) {
            // Zero is never the name of a texture object, so there is nothing to delete for it.
            if (name != 0) {
                const GLuint glName = name;
                VXGLState::getInstance()->deleteTextures(1, &glName);
            }
        }
        r.toBeUnloaded.clear();
    }
    // The unload lock has been released by now. Holding it here would reverse the order used by
    // restore and could deadlock the two. Names that the uploads below queue are deleted by the
    // next update.
    VXMutex::VXAutolock lock(r.uploadLock, "VXTextureManager::update");
    for (VXTexture* texture : r.textures) {
        if (texture->getValid() && !texture->getUploaded() && texture->getRequestedUpload()) {
            texture->upload();
        }
    }
    // This records that a pass ran over a non-empty registry, not that an upload succeeded.
    if (!r.textures.empty()) {
        r.firstTextureRequestFinished = true;
    }
}

void VXTextureManager::restore() {
    TextureRegistry& r = registry();
    VXMutex::VXAutolock lock(r.uploadLock, "VXTextureManager::restore");
    r.firstTextureRequestFinished = false;
    for (VXTexture* texture : r.textures) {
        texture->unload();
        if (texture->getImage() != nullptr) {
            texture->requestUpload();
        }
    }
    // The queued names, and those unload just queued, belong to the lost context.
    VXMutex::VXAutolock unloadLock(r.unloadLock, "VXTextureManager::restore");
    // Cleared only after the loop, because unload adds to this queue and takes its lock to do so.
    // The upload lock is still held, so no update can upload in between.
    r.toBeUnloaded.clear();
}

bool VXTextureManager::getFirstLoadFinished() {
    TextureRegistry& r = registry();
    VXMutex::VXAutolock lock(r.uploadLock, "VXTextureManager::getFirstLoadFinished");
    return r.firstTextureRequestFinished;
}

}  // namespace VorlexaAnimation
