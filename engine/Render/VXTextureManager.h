#ifndef VORLEXA_RENDER_VXTEXTUREMANAGER_H
#define VORLEXA_RENDER_VXTEXTUREMANAGER_H

#include <cstdint>

namespace VorlexaAnimation {

class VXImage;
class VXTexture;

// The registry of textures and the deferred deletion queue of GL texture names.
// add, remove, find, addToBeUnloadedTexture and getFirstLoadFinished may come from
// any thread; update and restore run on the GL thread. Lock order: "TextureManager
// Upload" before the image's "VXImage" lock, and before "TextureManager Unload"
// (an upload queues the name it replaces).
class VXTextureManager {
public:
    // Registers the texture once; the caller keeps it and removes it before deleting it.
    static void add(VXTexture* texture);
    // Makes and registers a texture that the manager owns (particle images).
    static VXTexture* add(const char* name, VXImage* image);
    // Takes the texture out of the registry; does not delete it. A freed image
    // that no registered texture shows any more is deleted here.
    static void remove(VXTexture* texture);
    // The texture when registered, else null.
    static VXTexture* find(VXTexture* texture);
    // The first registered texture of that name, else null.
    static VXTexture* find(const char* name);

    static void addToBeUnloadedTexture(uint32_t textureId);
    // Frees an image that its owner is done with: every registered texture that
    // borrows it lets go at once (their GL names leave through the deletion
    // queue), and the image is deleted now or, while a texture that holds its
    // image still shows it, when the last of those leaves the registry.
    static void releaseImage(VXImage* image);

    static void initialize();
    // Per frame on the GL thread: deletes the queued GL names, then uploads the
    // textures that asked for it.
    static void update();
    // After a context loss: every GL name is stale, so none is deleted, and every
    // texture with an image is uploaded again by the next update.
    static void restore();
    static bool getFirstLoadFinished();

private:
    VXTextureManager() = delete;
};

}  // namespace VorlexaAnimation

#endif
