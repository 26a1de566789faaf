#ifndef VORLEXA_MODEL_VXMODELMANAGER_H
#define VORLEXA_MODEL_VXMODELMANAGER_H

#include <cstddef>
#include <map>
#include <string>

#include "BaseType/VXSharedPtr.h"
#include "Model/VXModelNode.h"
#include "Model/VXModelTexture.h"

namespace VorlexaAnimation {

class VXMutex;

// Turns model files into scene-node trees and caches the models and their
// textures by asset name. A slide gets a deep copy of the cached tree that
// shares its meshes and keeps the cached model alive; a model handed out
// itself (copy false) stays cached for the life of the process.
//
// Model files are outside input: the parser reads within the buffer it is given
// and refuses a malformed file whole; nothing of it is cached and nothing leaks.
// Every count is checked against the bytes left, and the whole file is walked
// once before anything is made for it, so a file that claims more records than
// it holds is refused without allocating; what a sound file costs grows with its
// size, in time and in memory (no lookup scans a list). When memory runs out the
// load fails the same way: nothing throws out of the loaders.
//
// Loads come from application threads while the GL thread draws and deletes
// copies, so the caches are guarded by the leaf lock "ModelManager Cache": it is
// never held while a model or texture is made, destroyed or uploaded, nor while
// another lock is taken. Texture uploads and restore run on the GL thread.
class VXModelManager {
public:
    // Created on first use and never destroyed.
    static VXModelManager* getInstance();
    VXModelManager(const VXModelManager&) = delete;
    VXModelManager& operator=(const VXModelManager&) = delete;

    // The asset through the frame manager's asset manager, then loadModelFile.
    VXModelNode* loadModelFileFromAssetManager(const std::string& name, bool copy);
    // The model cached under name, parsed from buffer when it is not cached yet.
    // copy: a new deep copy owned by the caller; otherwise the cached root, owned
    // by the cache. Null when the file is refused.
    VXModelNode* loadModelFile(const std::string& name, bool copy, const char* buffer, unsigned int length);
    // The same for a file path, read whole; null when it cannot be read.
    VXModelNode* loadModelFile(const std::string& path, bool copy);

    // Replaces an entry of that name; false for an empty pointer.
    bool addModel(const std::string& name, const VXSharedPtr<VXModelNode>& root);
    VXSharedPtr<VXModelNode> getModel(const std::string& name);
    // Drops the entry when only the cache holds the model and it was never handed out itself.
    void removeModel(const std::string& name);

    // Cached, or made from the asset and cached; empty when none can be made.
    VXSharedPtr<VXModelTexture> loadModelTexture(const std::string& name);
    VXModelTexture* createTextureFromAssetManager(const std::string& name);
    // Model textures have no image decoder: always null, and textured faces are drawn untextured.
    VXModelTexture* createTextureFromBuffer(const char* bytes, unsigned int length);
    VXModelTexture* createTextureFromFile(const std::string& path);
    bool addTexture(const std::string& name, const VXSharedPtr<VXModelTexture>& texture);
    VXSharedPtr<VXModelTexture> getTexture(const std::string& name);
    // Drops the entry when only the cache holds the texture.
    void removeTexture(const std::string& name);

    // GL thread: makes the texture's GL texture and uploads its pixels; false
    // (logged) when no texture name can be made.
    bool genTexture(VXModelTexture* texture);
    bool genTexture(const VXSharedPtr<VXModelTexture>& texture);
    // GL thread, after a context loss: every cached texture is uploaded again. The
    // old names belong to the lost context and are forgotten, not deleted.
    void restore();

    size_t getModelCount();
    size_t getTextureCount();

    // Deeper node trees are refused, so drawing, copying and deleting a model
    // never recurse further than this.
    static const int kMaxNodeDepth = 128;

private:
    VXModelManager();
    ~VXModelManager() {}

    struct ModelEntry {
        VXSharedPtr<VXModelNode> root;
        // Handed out itself (copy false): kept however its copies come and go.
        bool shared = false;
    };

    // loadModelFile, but std::bad_alloc leaves it.
    VXModelNode* loadOrThrow(const std::string& name, bool copy, const char* buffer, unsigned int length);
    // The model root of one file, or null when the file is refused. The whole file
    // is checked before anything is made for it.
    VXModelNode* parseModel(const std::string& name, const char* buffer, size_t length);

    static VXModelManager* mInstance;

    VXMutex* mCacheLock;
    std::map<std::string, ModelEntry> mModels;
    std::map<std::string, VXSharedPtr<VXModelTexture>> mTextures;
};

}  // namespace VorlexaAnimation

#endif
