#include "Model/VXModelManager.h"

#include <GLES2/gl2.h>
#include <android/asset_manager.h>
#include <sys/stat.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "BaseType/VXLog.h"
#include "BaseType/VXMutex.h"
#include "Model/VXFaceBuffer.h"
#include "Model/VXMaterial.h"
#include "Model/VXModelFileReader.h"
#include "Model/VXRigidMesh.h"
#include "Model/VXStaticModelNode.h"
#include "Render/VXGLState.h"
#include "Slide/VXRenderPartManager.h"

namespace VorlexaAnimation {

namespace {

// The sizes the file must give its vertices and indices.
const int32_t kVertexStride = 32;
const int32_t kIndexSize = 2;

// The fewest bytes each record can take, to refuse a count before anything is
// made for it: a material is its type; a mesh its name length and four words; a
// face group its two words; a vertex three arrays of 3, 3 and 2 floats; a node
// its name length, 16 floats and two words.
const size_t kMinMaterialBytes = 4;
const size_t kMinMeshBytes = 20;
const size_t kMinFaceGroupBytes = 8;
const size_t kVertexBytes = 32;
const size_t kTriangleBytes = 6;
const size_t kMatrixBytes = 64;
// 4 + 16 x 4 + 2 x 4 = 76, for a node with an empty name.
const size_t kMinNodeBytes = 76;

// A std::string can carry NUL bytes, and readString takes a counted run of bytes, so a name from a
// file may hold one. Opened through c_str() it would be cut short at that byte.
bool holdsNul(const std::string& name) { return name.find('\0') != std::string::npos; }

std::string textOf(const char* text, size_t length) { return length > 0 ? std::string(text, length) : std::string(); }

// Reading a model file is one walk over its records, in file order, that checks
// every count, length and index against what remains and against the lists
// read so far, and hands each record to a sink. The check's sink keeps nothing,
// so a file is shown whole before the builder's sink makes anything of it: a
// file that claims more than it holds is refused without one allocation, and
// the builder allocates only for records that are there.

template <typename Sink>
bool walkNode(VXModelFileReader& reader, Sink& sink, int32_t meshCount, int depth) {
    if (depth > VXModelManager::kMaxNodeDepth) return false;
    const char* name = nullptr;
    size_t nameLength = 0;
    int32_t meshIndex = 0;
    int32_t childCount = 0;
    if (!reader.readString(&name, &nameLength)) return false;
    const unsigned char* matrix = reader.readBytes(kMatrixBytes);
    if (matrix == nullptr || !reader.readInt(&meshIndex) || !reader.readInt(&childCount)) return false;
    if (meshIndex < -1 || meshIndex >= meshCount) return false;
    if (!reader.fits(childCount, kMinNodeBytes)) return false;
    if (!sink.beginNode(name, nameLength, matrix, meshIndex)) return false;
    for (int32_t i = 0; i < childCount; ++i) {
        if (!walkNode(reader, sink, meshCount, depth + 1)) return false;
    }
    sink.endNode();
    return true;
}

template <typename Sink>
bool walkMesh(VXModelFileReader& reader, Sink& sink, int32_t materialCount) {
    const char* name = nullptr;
    size_t nameLength = 0;
    int32_t vertexCount = 0;
    int32_t groupCount = 0;
    int32_t stride = 0;
    int32_t indexSize = 0;
    if (!reader.readString(&name, &nameLength) || !reader.readInt(&vertexCount) || !reader.readInt(&groupCount) ||
        !reader.readInt(&stride) || !reader.readInt(&indexSize)) {
        return false;
    }
    if (stride != kVertexStride || indexSize != kIndexSize) return false;
    if (!reader.fits(vertexCount, kVertexBytes) || !reader.fits(groupCount, kMinFaceGroupBytes) ||
        static_cast<uint64_t>(vertexCount) * kVertexBytes + static_cast<uint64_t>(groupCount) * kMinFaceGroupBytes >
            reader.getRemaining()) {
        return false;
    }
    const unsigned char* vertices = reader.readBytes(static_cast<size_t>(vertexCount) * kVertexBytes);
    if (vertices == nullptr || !sink.beginMesh(name, nameLength, vertexCount, vertices)) return false;
    for (int32_t g = 0; g < groupCount; ++g) {
        int32_t materialIndex = 0;
        int32_t triangleCount = 0;
        if (!reader.readInt(&materialIndex) || !reader.readInt(&triangleCount)) return false;
        if (materialIndex < 0 || materialIndex >= materialCount) return false;
        if (!reader.fits(triangleCount, kTriangleBytes)) return false;
        const size_t indexCount = 3 * static_cast<size_t>(triangleCount);
        const unsigned char* indices = reader.readBytes(2 * indexCount);
        if (indices == nullptr) return false;
        // An index past the vertex arrays would make the draw read beyond them.
        for (size_t i = 0; i < indexCount; ++i) {
            if (VXModelFileReader::uint16At(indices + 2 * i) >= vertexCount) return false;
        }
        if (!sink.faceGroup(materialIndex, triangleCount, indices)) return false;
    }
    return sink.endMesh();
}

template <typename Sink>
bool walkModelFile(const char* buffer, size_t length, Sink& sink) {
    VXModelFileReader reader(buffer, length);
    int32_t reserved = 0;
    int32_t materialCount = 0;
    int32_t meshCount = 0;
    if (!reader.readInt(&reserved) || !reader.readInt(&materialCount) || !reader.readInt(&meshCount)) return false;
    if (!reader.fits(materialCount, kMinMaterialBytes) || !reader.fits(meshCount, kMinMeshBytes) ||
        static_cast<uint64_t>(materialCount) * kMinMaterialBytes + static_cast<uint64_t>(meshCount) * kMinMeshBytes +
                4 > reader.getRemaining()) {
        return false;
    }
    if (!sink.materials(materialCount)) return false;
    for (int32_t i = 0; i < materialCount; ++i) {
        int32_t type = 0;
        if (!reader.readInt(&type)) return false;
        const char* textureName = nullptr;
        size_t nameLength = 0;
        const unsigned char* rgba = nullptr;
        if (type == VXMaterial::VX_MATERIAL_TEXTURE) {
            if (!reader.readString(&textureName, &nameLength)) return false;
        } else if (type == VXMaterial::VX_MATERIAL_COLOR) {
            rgba = reader.readBytes(16);
            if (rgba == nullptr) return false;
        }
        if (!sink.material(type, rgba, textureName, nameLength)) return false;
    }
    if (!sink.meshes(meshCount)) return false;
    for (int32_t i = 0; i < meshCount; ++i) {
        if (!walkMesh(reader, sink, materialCount)) return false;
    }
    int32_t childCount = 0;
    if (!reader.readInt(&childCount) || !reader.fits(childCount, kMinNodeBytes)) return false;
    for (int32_t i = 0; i < childCount; ++i) {
        if (!walkNode(reader, sink, meshCount, 1)) return false;
    }
    return true;
}

// The check: takes every record and keeps nothing.
struct ModelFileCheck {
    bool materials(int32_t) { return true; }
    bool material(int32_t, const unsigned char*, const char*, size_t) { return true; }
    bool meshes(int32_t) { return true; }
    bool beginMesh(const char*, size_t, int32_t, const unsigned char*) { return true; }
    bool faceGroup(int32_t, int32_t, const unsigned char*) { return true; }
    bool endMesh() { return true; }
    bool beginNode(const char*, size_t, const unsigned char*, int32_t) { return true; }
    void endNode() {}
};

// Makes the model of a file the check has taken: the counts it reserves for are
// records the file holds. False when a nothrow allocation fails.
class ModelBuilder {
public:
    explicit ModelBuilder(const std::string& name) : mRoot(new VXModelNode()) {
        mRoot->setId(name);
        mPath[0] = mRoot.get();
    }

    bool materials(int32_t count) {
        mMaterials.reserve(static_cast<size_t>(count));
        return true;
    }

    bool material(int32_t type, const unsigned char* rgba, const char* textureName, size_t nameLength) {
        VXSharedPtr<VXMaterial> material(new VXMaterial());
        if (type == VXMaterial::VX_MATERIAL_TEXTURE) {
            material->setType(VXMaterial::VX_MATERIAL_TEXTURE);
            mTextureNames.emplace_back(mMaterials.size(), textOf(textureName, nameLength));
        } else if (type == VXMaterial::VX_MATERIAL_COLOR) {
            *static_cast<VXColor*>(material.getPtr()) =
                VXColor(VXModelFileReader::floatAt(rgba), VXModelFileReader::floatAt(rgba + 4),
                        VXModelFileReader::floatAt(rgba + 8), VXModelFileReader::floatAt(rgba + 12));
        }
        mMaterials.push_back(material);
        return true;
    }

    bool meshes(int32_t count) {
        mMeshes.reserve(static_cast<size_t>(count));
        return true;
    }

    // The three vertex arrays lie one after the other: positions, normals, texture coordinates.
    bool beginMesh(const char* name, size_t nameLength, int32_t vertexCount, const unsigned char* vertices) {
        mMesh.reset(new VXRigidMesh());
        mMesh->setName(textOf(name, nameLength));
        if (!mMesh->allocateVertices(vertexCount)) return false;
        const size_t n = static_cast<size_t>(vertexCount);
        const unsigned char* normals = vertices + 12 * n;
        const unsigned char* texcoords = vertices + 24 * n;
        for (size_t v = 0; v < n; ++v) {
            mMesh->getPositions()[v] = VXVector3(VXModelFileReader::floatAt(vertices + 12 * v),
                                                 VXModelFileReader::floatAt(vertices + 12 * v + 4),
                                                 VXModelFileReader::floatAt(vertices + 12 * v + 8));
            mMesh->getNormals()[v] = VXVector3(VXModelFileReader::floatAt(normals + 12 * v),
                                               VXModelFileReader::floatAt(normals + 12 * v + 4),
                                               VXModelFileReader::floatAt(normals + 12 * v + 8));
            mMesh->getTexcoords()[v] = VXVector2(VXModelFileReader::floatAt(texcoords + 8 * v),
                                                 VXModelFileReader::floatAt(texcoords + 8 * v + 4));
        }
        return true;
    }

    bool faceGroup(int32_t materialIndex, int32_t triangleCount, const unsigned char* indices) {
        std::unique_ptr<VXFaceBuffer> group(new VXFaceBuffer());
        const size_t indexCount = 3 * static_cast<size_t>(triangleCount);
        if (indexCount > 0) {
            if (!group->mIndices.allocate(indexCount)) return false;
            for (size_t i = 0; i < indexCount; ++i) group->mIndices[i] = VXModelFileReader::uint16At(indices + 2 * i);
        }
        group->mTriangleCount = triangleCount;
        // Listed by the mesh the first time it uses the index.
        group->mMaterial = mMesh->addMaterial(mMaterials[static_cast<size_t>(materialIndex)]);
        mMesh->addFaceBuffer(group.get());
        group.release();
        return true;
    }

    bool endMesh() {
        mMeshes.push_back(VXSharedPtr<VXMesh>(mMesh.release()));
        return true;
    }

    // A node without a mesh still places its children: it is a drawable node with no meshes.
    bool beginNode(const char* name, size_t nameLength, const unsigned char* matrix, int32_t meshIndex) {
        std::unique_ptr<VXStaticModelNode> node(new VXStaticModelNode());
        node->setId(textOf(name, nameLength));
        if (meshIndex >= 0) node->addMesh(mMeshes[static_cast<size_t>(meshIndex)]);
        VXMatrix local;
        for (size_t i = 0; i < 16; ++i) local.m[i] = VXModelFileReader::floatAt(matrix + 4 * i);
        node->setLocalTransform(local);
        // Attached at once, so a failure further down frees it with the rest of the tree.
        if (!mPath[mDepth]->addChild(node.get())) return false;
        mPath[++mDepth] = node.release();
        return true;
    }

    void endNode() { --mDepth; }

    const std::vector<VXSharedPtr<VXMaterial>>& getMaterials() const { return mMaterials; }
    // The textured materials by index, with their texture asset names.
    const std::vector<std::pair<size_t, std::string>>& getTextureNames() const { return mTextureNames; }
    VXModelNode* releaseRoot() { return mRoot.release(); }

private:
    std::unique_ptr<VXModelNode> mRoot;
    std::vector<VXSharedPtr<VXMaterial>> mMaterials;
    std::vector<std::pair<size_t, std::string>> mTextureNames;
    std::vector<VXSharedPtr<VXMesh>> mMeshes;
    std::unique_ptr<VXRigidMesh> mMesh;
    // The root and the nodes being read below it; the last is the next record's parent.
    VXSceneNode* mPath[VXModelManager::kMaxNodeDepth + 1];
    int mDepth = 0;
};

}  // namespace

VXModelManager* VXModelManager::mInstance = nullptr;

VXModelManager* VXModelManager::getInstance() {
    // Never destroyed: copies of models may still be let go of while the process ends.
    // mInstance is written once, inside the thread-safe first use: loads come from
    // several application threads at once.
    static VXModelManager* const instance = mInstance = new VXModelManager();
    return instance;
}

VXModelManager::VXModelManager() : mCacheLock(new VXMutex("ModelManager Cache")) {}

VXModelNode* VXModelManager::loadModelFileFromAssetManager(const std::string& name, bool copy) {
    AAssetManager* assets = VXRenderPartManager::getInstance()->getAssetManager();
    if (assets == nullptr) {
        VXLog::error("VXModelManager: AssetManager has not been prepared !!!");
        return nullptr;
    }
    // The asset manager sees the name up to a NUL; the cache would key the whole of it.
    AAsset* asset = holdsNul(name) ? nullptr : AAssetManager_open(assets, name.c_str(), AASSET_MODE_UNKNOWN);
    if (asset == nullptr) {
        VXLog::error("VXModelManager: load asset fail !!!");
        return nullptr;
    }
    const char* buffer = static_cast<const char*>(AAsset_getBuffer(asset));
    const off_t length = AAsset_getRemainingLength(asset);
    VXModelNode* result = nullptr;
    if (buffer != nullptr && length >= 0 && static_cast<uint64_t>(length) <= UINT_MAX) {
        VXLog::error("VXModelManager: file-size(%d)", static_cast<int>(length));
        result = loadModelFile(name, copy, buffer, static_cast<unsigned int>(length));
    }
    AAsset_close(asset);
    return result;
}

VXModelNode* VXModelManager::loadModelFile(const std::string& path, bool copy) {
    struct stat status;
    // Only a regular file has a size that can be trusted for the read below; a directory or a pipe
    // is refused before it is opened.
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    if (status.st_size < 0 || static_cast<uint64_t>(status.st_size) > UINT_MAX) return nullptr;
    const size_t size = static_cast<size_t>(status.st_size);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return nullptr;
    // An empty file still gets one byte, so a null buffer can only mean that the allocation
    // failed, which becomes a refusal instead of an exception.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size == 0 ? 1 : size]);
    // A file that shrank since stat gives a short read and is refused; one that grew is read only
    // up to the earlier size.
    const bool complete = buffer && std::fread(buffer.get(), 1, size, file) == size;
    std::fclose(file);
    if (!complete) return nullptr;
    return loadModelFile(path, copy, buffer.get(), static_cast<unsigned int>(size));
}

VXModelNode* VXModelManager::loadModelFile(const std::string& name, bool copy, const char* buffer,
                                           unsigned int length) {
    // Memory can run out anywhere in a model of many records: the load then fails
    // as a refused file does, and what was made for it went with the unwinding.
    try {
        return loadOrThrow(name, copy, buffer, length);
    } catch (const std::bad_alloc&) {
        VXLog::error("VXModelManager: no memory to load '%s' !!!", name.c_str());
        // A model cached before its copy ran out goes unless something holds it.
        removeModel(name);
        return nullptr;
    }
}

VXModelNode* VXModelManager::loadOrThrow(const std::string& name, bool copy, const char* buffer,
                                         unsigned int length) {
    VXSharedPtr<VXModelNode> cached = getModel(name);
    if (cached.getPtr() == nullptr) {
        VXLog::info("VXModelManager: '%s' file first upload", name.c_str());
        VXSharedPtr<VXModelNode> parsed(parseModel(name, buffer, length));
        if (parsed.getPtr() == nullptr) return nullptr;
        VXMutex::VXAutolock lock(mCacheLock, "VXModelManager::loadModelFile");
        // A load of the same asset on another thread may have cached it meanwhile: share that one.
        ModelEntry& entry = mModels[name];
        if (entry.root.getPtr() == nullptr) entry.root = parsed;
        cached = entry.root;
    } else {
        VXLog::info("VXModelManager: '%s' file uploaded", name.c_str());
    }
    if (!copy) {
        VXMutex::VXAutolock lock(mCacheLock, "VXModelManager::loadModelFile");
        auto found = mModels.find(name);
        if (found != mModels.end() && found->second.root == cached) found->second.shared = true;
        return cached.getPtr();
    }
    VXModelNode* result = cached->deepCopy(true);
    result->setSource(cached);
    return result;
}

VXModelNode* VXModelManager::parseModel(const std::string& name, const char* buffer, size_t length) {
    ModelFileCheck check;
    if (!walkModelFile(buffer, length, check)) return nullptr;
    ModelBuilder builder(name);
    if (!walkModelFile(buffer, length, builder)) return nullptr;
    // Only a file read whole reaches the texture cache.
    for (const auto& textured : builder.getTextureNames()) {
        builder.getMaterials()[textured.first]->setTexture(loadModelTexture(textured.second));
    }
    return builder.releaseRoot();
}

// The root should carry name as its id, since copies find the entry again through the id of their
// source.
bool VXModelManager::addModel(const std::string& name, const VXSharedPtr<VXModelNode>& root) {
    if (root.getPtr() == nullptr) return false;
    VXSharedPtr<VXModelNode> replaced;
    {
        VXMutex::VXAutolock lock(mCacheLock, "VXModelManager::addModel");
        ModelEntry& entry = mModels[name];
        // Holding the old root here keeps the assignment below from destroying it under the lock.
        // Its destructor may call removeModel, which takes the same lock.
        replaced = entry.root;
        entry.root = root;
        // The flag described the replaced root; the new one has not been handed out.
        entry.shared = false;
    }
    // A replaced model is let go of here, outside the lock.
    return true;
}

// Returned by value, so the caller's reference is taken under the lock and keeps the model alive,
// and its entry in place against removeModel, afterwards.
VXSharedPtr<VXModelNode> VXModelManager::getModel(const std::string& name) {
    VXMutex::VXAutolock lock(mCacheLock, "VXModelManager::getModel");
    auto found = mModels.find(name);
    return found != mModels.end() ? found->second.root : VXSharedPtr<VXModelNode>();
}

void VXModelManager::removeModel(const std::string& name) {
    VXSharedPtr<VXModelNode> dropped;
    {
        VXMutex::VXAutolock lock(mCacheLock, "VXModelManager::removeModel");
        auto found = mModels.find(name);
        if (found == mModels.end() || found->second.shared || found->second.root.getCount() > 1) return;
        dropped = found->second.root;
        mModels.erase(found);
    }
    VXLog::info("Remove model data node(%s)", name.c_str());
    // The model is freed here, outside the lock: its materials let go of their textures.
}

VXSharedPtr<VXModelTexture> VXModelManager::loadModelTexture(const std::string& name) {
    VXSharedPtr<VXModelTexture> texture = getTexture(name);
    if (texture.getPtr() != nullptr) return texture;
    // Made outside the lock, as models are. If another thread cached the name first, its texture
    // is returned and this one is freed after the lock is released. A failure is not cached, so
    // the next call tries the asset again.
    VXSharedPtr<VXModelTexture> made(createTextureFromAssetManager(name));
    if (made.getPtr() == nullptr) return made;
    VXMutex::VXAutolock lock(mCacheLock, "VXModelManager::loadModelTexture");
    VXSharedPtr<VXModelTexture>& entry = mTextures[name];
    if (entry.getPtr() == nullptr) entry = made;
    return entry;
}

// The texture is returned uncached and owned by the caller. It must not point into the asset's
// bytes, which end with AAsset_close.
VXModelTexture* VXModelManager::createTextureFromAssetManager(const std::string& name) {
    AAssetManager* assets = VXRenderPartManager::getInstance()->getAssetManager();
    if (assets == nullptr || holdsNul(name)) return nullptr;
    AAsset* asset = AAssetManager_open(assets, name.c_str(), AASSET_MODE_UNKNOWN);
    if (asset == nullptr) return nullptr;
    const char* bytes = static_cast<const char*>(AAsset_getBuffer(asset));
    const off_t length = AAsset_getRemainingLength(asset);
    VXModelTexture* texture = nullptr;
    if (bytes != nullptr && length >= 0 && static_cast<uint64_t>(length) <= UINT_MAX) {
        texture = createTextureFromBuffer(bytes, static_cast<unsigned int>(length));
        if (texture != nullptr) texture->mName = name;
    }
    AAsset_close(asset);
    return texture;
}

VXModelTexture* VXModelManager::createTextureFromBuffer(const char* /*bytes*/, unsigned int /*length*/) {
    return nullptr;
}

VXModelTexture* VXModelManager::createTextureFromFile(const std::string& /*path*/) { return nullptr; }

bool VXModelManager::addTexture(const std::string& name, const VXSharedPtr<VXModelTexture>& texture) {
    if (texture.getPtr() == nullptr) return false;
    // Outlives the lock, so a replaced texture is freed after it is released. Only later lookups
    // see the new texture; no material is changed here.
    VXSharedPtr<VXModelTexture> replaced;
    {
        VXMutex::VXAutolock lock(mCacheLock, "VXModelManager::addTexture");
        VXSharedPtr<VXModelTexture>& entry = mTextures[name];
        replaced = entry;
        entry = texture;
    }
    return true;
}

VXSharedPtr<VXModelTexture> VXModelManager::getTexture(const std::string& name) {
    VXMutex::VXAutolock lock(mCacheLock, "VXModelManager::getTexture");
    auto found = mTextures.find(name);
    return found != mTextures.end() ? found->second : VXSharedPtr<VXModelTexture>();
}

void VXModelManager::removeTexture(const std::string& name) {
    VXSharedPtr<VXModelTexture> dropped;
    {
        VXMutex::VXAutolock lock(mCacheLock, "VXModelManager::removeTexture");
        auto found = mTextures.find(name);
        if (found == mTextures.end() || found->second.getCount() > 1) return;
        dropped = found->second;
        mTextures.erase(found);
    }
    VXLog::info("Remove model texture data(%s)", name.c_str());
}

bool VXModelManager::genTexture(VXModelTexture* texture) {
    if (texture == nullptr) return false;
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) {
        VXLog::error("VXModelManager::upload glGenTexture is failed !!!");
        return false;
    }
    texture->mTextureId = name;
    VXGLState::getInstance()->bindTexture(name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->mWidth, texture->mHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->mPixels.data());
    return true;
}

bool VXModelManager::genTexture(const VXSharedPtr<VXModelTexture>& texture) { return genTexture(texture.getPtr()); }

void VXModelManager::restore() {
    // The references copied here keep the textures alive while they are uploaded without the lock,
    // even if their entries are replaced meanwhile.
    std::vector<VXSharedPtr<VXModelTexture>> textures;
    {
        VXMutex::VXAutolock lock(mCacheLock, "VXModelManager::restore");
        textures.reserve(mTextures.size());
        for (const auto& entry : mTextures) textures.push_back(entry.second);
    }
    for (const VXSharedPtr<VXModelTexture>& texture : textures) {
        // The name belongs to the lost context; deleting it could delete a live texture of the new one.
        texture->mTextureId = 0;
        genTexture(texture);
    }
}

size_t VXModelManager::getModelCount() {
    VXMutex::VXAutolock lock(mCacheLock, "VXModelManager::getModelCount");
    return mModels.size();
}

size_t VXModelManager::getTextureCount() {
    VXMutex::VXAutolock lock(mCacheLock, "VXModelManager::getTextureCount");
    return mTextures.size();
}

}  // namespace VorlexaAnimation
