#include "Model/VXModelManager.h"

#include <GLES2/gl2.h>
#include <android/asset_manager.h>
#include <android/log.h>
#include <sys/stat.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

#include "BaseType/VXMutex.h"
#include "Model/VXFaceBuffer.h"
#include "Model/VXMaterial.h"
#include "Model/VXModelFileReader.h"
#include "Model/VXRigidMesh.h"
#include "Model/VXStaticModelNode.h"
#include "Slide/VXRenderPartManager.h"

namespace VorlexaAnimation {

namespace {

const char* const kTag = "VorlexaAnimation";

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
const size_t kMinNodeBytes = 76;

bool holdsNul(const std::string& name) { return name.find('\0') != std::string::npos; }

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
        __android_log_print(ANDROID_LOG_ERROR, kTag, "VXModelManager: AssetManager has not been prepared !!!");
        return nullptr;
    }
    // The asset manager sees the name up to a NUL; the cache would key the whole of it.
    AAsset* asset = holdsNul(name) ? nullptr : AAssetManager_open(assets, name.c_str(), AASSET_MODE_UNKNOWN);
    if (asset == nullptr) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "VXModelManager: load asset fail !!!");
        return nullptr;
    }
    const char* buffer = static_cast<const char*>(AAsset_getBuffer(asset));
    const off_t length = AAsset_getRemainingLength(asset);
    VXModelNode* result = nullptr;
    if (buffer != nullptr && length >= 0 && static_cast<uint64_t>(length) <= UINT_MAX) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "VXModelManager: file-size(%d)", static_cast<int>(length));
        result = loadModelFile(name, copy, buffer, static_cast<unsigned int>(length));
    }
    AAsset_close(asset);
    return result;
}

VXModelNode* VXModelManager::loadModelFile(const std::string& path, bool copy) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    if (status.st_size < 0 || static_cast<uint64_t>(status.st_size) > UINT_MAX) return nullptr;
    const size_t size = static_cast<size_t>(status.st_size);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return nullptr;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size == 0 ? 1 : size]);
    const bool complete = buffer && std::fread(buffer.get(), 1, size, file) == size;
    std::fclose(file);
    if (!complete) return nullptr;
    return loadModelFile(path, copy, buffer.get(), static_cast<unsigned int>(size));
}

VXModelNode* VXModelManager::loadModelFile(const std::string& name, bool copy, const char* buffer,
                                           unsigned int length) {
    VXSharedPtr<VXModelNode> cached = getModel(name);
    if (cached.getPtr() == nullptr) {
        __android_log_print(ANDROID_LOG_INFO, kTag, "VXModelManager: '%s' file first upload", name.c_str());
        VXSharedPtr<VXModelNode> parsed(parseModel(name, buffer, length));
        if (parsed.getPtr() == nullptr) return nullptr;
        VXMutex::VXAutolock lock(mCacheLock, "VXModelManager::loadModelFile");
        // A load of the same asset on another thread may have cached it meanwhile: share that one.
        ModelEntry& entry = mModels[name];
        if (entry.root.getPtr() == nullptr) entry.root = parsed;
        cached = entry.root;
    } else {
        __android_log_print(ANDROID_LOG_INFO, kTag, "VXModelManager: '%s' file uploaded", name.c_str());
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
    VXModelFileReader reader(buffer, length);
    int32_t reserved = 0;
    int32_t materialCount = 0;
    int32_t meshCount = 0;
    if (!reader.readInt(&reserved) || !reader.readInt(&materialCount) || !reader.readInt(&meshCount)) return nullptr;
    if (!reader.fits(materialCount, kMinMaterialBytes) || !reader.fits(meshCount, kMinMeshBytes) ||
        static_cast<uint64_t>(materialCount) * kMinMaterialBytes + static_cast<uint64_t>(meshCount) * kMinMeshBytes +
                4 > reader.getRemaining()) {
        return nullptr;
    }

    std::vector<VXSharedPtr<VXMaterial>> materials;
    std::vector<std::string> textureNames;
    materials.reserve(static_cast<size_t>(materialCount));
    textureNames.reserve(static_cast<size_t>(materialCount));
    for (int32_t i = 0; i < materialCount; ++i) {
        int32_t type = 0;
        if (!reader.readInt(&type)) return nullptr;
        VXSharedPtr<VXMaterial> material(new VXMaterial());
        std::string textureName;
        if (type == VXMaterial::VX_MATERIAL_TEXTURE) {
            if (!reader.readString(&textureName)) return nullptr;
            material->setType(VXMaterial::VX_MATERIAL_TEXTURE);
        } else if (type == VXMaterial::VX_MATERIAL_COLOR) {
            float rgba[4];
            if (!reader.readFloats(rgba, 4)) return nullptr;
            *static_cast<VXColor*>(material.getPtr()) = VXColor(rgba[0], rgba[1], rgba[2], rgba[3]);
        }
        materials.push_back(material);
        textureNames.push_back(textureName);
    }

    std::vector<VXSharedPtr<VXMesh>> meshes;
    meshes.reserve(static_cast<size_t>(meshCount));
    for (int32_t i = 0; i < meshCount; ++i) {
        VXSharedPtr<VXMesh> mesh(parseMesh(reader, materials));
        if (mesh.getPtr() == nullptr) return nullptr;
        meshes.push_back(mesh);
    }

    std::unique_ptr<VXModelNode> root(new VXModelNode());
    root->setId(name);
    int32_t childCount = 0;
    if (!reader.readInt(&childCount) || !reader.fits(childCount, kMinNodeBytes)) return nullptr;
    for (int32_t i = 0; i < childCount; ++i) {
        if (!createChildSceneNodeList(reader, meshes, root.get(), 1)) return nullptr;
    }

    // Only a file read whole reaches the texture cache.
    for (size_t i = 0; i < materials.size(); ++i) {
        if (materials[i]->getType() == VXMaterial::VX_MATERIAL_TEXTURE) {
            materials[i]->setTexture(loadModelTexture(textureNames[i]));
        }
    }
    return root.release();
}

VXRigidMesh* VXModelManager::parseMesh(VXModelFileReader& reader,
                                       const std::vector<VXSharedPtr<VXMaterial>>& materials) {
    std::string name;
    int32_t vertexCount = 0;
    int32_t groupCount = 0;
    int32_t stride = 0;
    int32_t indexSize = 0;
    if (!reader.readString(&name) || !reader.readInt(&vertexCount) || !reader.readInt(&groupCount) ||
        !reader.readInt(&stride) || !reader.readInt(&indexSize)) {
        return nullptr;
    }
    if (stride != kVertexStride || indexSize != kIndexSize) return nullptr;
    if (!reader.fits(vertexCount, kVertexBytes) || !reader.fits(groupCount, kMinFaceGroupBytes) ||
        static_cast<uint64_t>(vertexCount) * kVertexBytes + static_cast<uint64_t>(groupCount) * kMinFaceGroupBytes >
            reader.getRemaining()) {
        return nullptr;
    }
    std::unique_ptr<VXRigidMesh> mesh(new VXRigidMesh());
    mesh->setName(name);
    if (!mesh->allocateVertices(vertexCount)) return nullptr;
    VXVector3* positions = mesh->getPositions();
    VXVector3* normals = mesh->getNormals();
    VXVector2* texcoords = mesh->getTexcoords();
    for (int32_t v = 0; v < vertexCount; ++v) {
        reader.readFloat(&positions[v].x);
        reader.readFloat(&positions[v].y);
        reader.readFloat(&positions[v].z);
    }
    for (int32_t v = 0; v < vertexCount; ++v) {
        reader.readFloat(&normals[v].x);
        reader.readFloat(&normals[v].y);
        reader.readFloat(&normals[v].z);
    }
    for (int32_t v = 0; v < vertexCount; ++v) {
        reader.readFloat(&texcoords[v].x);
        reader.readFloat(&texcoords[v].y);
    }
    if (reader.hasFailed()) return nullptr;

    for (int32_t g = 0; g < groupCount; ++g) {
        int32_t materialIndex = 0;
        int32_t triangleCount = 0;
        if (!reader.readInt(&materialIndex) || !reader.readInt(&triangleCount)) return nullptr;
        if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= materials.size()) return nullptr;
        if (!reader.fits(triangleCount, kTriangleBytes)) return nullptr;
        std::unique_ptr<VXFaceBuffer> group(new VXFaceBuffer());
        const size_t indexCount = 3 * static_cast<size_t>(triangleCount);
        if (indexCount > 0) {
            group->mIndices = new (std::nothrow) uint16_t[indexCount];
            if (group->mIndices == nullptr) return nullptr;
            if (!reader.readUInt16s(group->mIndices, indexCount)) return nullptr;
            // An index past the vertex arrays would make the draw read beyond them.
            for (size_t i = 0; i < indexCount; ++i) {
                if (group->mIndices[i] >= vertexCount) return nullptr;
            }
        }
        group->mTriangleCount = triangleCount;
        group->mMaterial = mesh->addMaterial(materials[static_cast<size_t>(materialIndex)]);
        mesh->addFaceBuffer(group.release());
    }
    return mesh.release();
}

bool VXModelManager::createChildSceneNodeList(VXModelFileReader& reader,
                                              const std::vector<VXSharedPtr<VXMesh>>& meshes,
                                              VXSceneNode* parent, int depth) {
    if (depth > kMaxNodeDepth) return false;
    std::string name;
    float matrix[16];
    int32_t meshIndex = 0;
    int32_t childCount = 0;
    if (!reader.readString(&name) || !reader.readFloats(matrix, 16) || !reader.readInt(&meshIndex) ||
        !reader.readInt(&childCount)) {
        return false;
    }
    if (meshIndex < -1 || (meshIndex >= 0 && static_cast<size_t>(meshIndex) >= meshes.size())) return false;
    if (!reader.fits(childCount, kMinNodeBytes)) return false;
    // A node without a mesh still places its children: it is a drawable node with no meshes.
    VXStaticModelNode* node = new VXStaticModelNode();
    node->setId(name);
    if (meshIndex >= 0) node->addMesh(meshes[static_cast<size_t>(meshIndex)]);
    node->setLocalTransform(VXMatrix(matrix));
    // Attached at once, so a failure further down frees it with the rest of the tree.
    parent->addChild(node);
    for (int32_t i = 0; i < childCount; ++i) {
        if (!createChildSceneNodeList(reader, meshes, node, depth + 1)) return false;
    }
    return true;
}

bool VXModelManager::addModel(const std::string& name, const VXSharedPtr<VXModelNode>& root) {
    if (root.getPtr() == nullptr) return false;
    VXSharedPtr<VXModelNode> replaced;
    {
        VXMutex::VXAutolock lock(mCacheLock, "VXModelManager::addModel");
        ModelEntry& entry = mModels[name];
        replaced = entry.root;
        entry.root = root;
        entry.shared = false;
    }
    // A replaced model is let go of here, outside the lock.
    return true;
}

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
    __android_log_print(ANDROID_LOG_INFO, kTag, "Remove model data node(%s)", name.c_str());
    // The model is freed here, outside the lock: its materials let go of their textures.
}

VXSharedPtr<VXModelTexture> VXModelManager::loadModelTexture(const std::string& name) {
    VXSharedPtr<VXModelTexture> texture = getTexture(name);
    if (texture.getPtr() != nullptr) return texture;
    VXSharedPtr<VXModelTexture> made(createTextureFromAssetManager(name));
    if (made.getPtr() == nullptr) return made;
    VXMutex::VXAutolock lock(mCacheLock, "VXModelManager::loadModelTexture");
    VXSharedPtr<VXModelTexture>& entry = mTextures[name];
    if (entry.getPtr() == nullptr) entry = made;
    return entry;
}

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
    __android_log_print(ANDROID_LOG_INFO, kTag, "Remove model texture data(%s)", name.c_str());
}

bool VXModelManager::genTexture(VXModelTexture* texture) {
    if (texture == nullptr) return false;
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "VXModelManager::upload glGenTexture is failed !!!");
        return false;
    }
    texture->mTextureId = name;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->mWidth, texture->mHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->mPixels);
    return true;
}

bool VXModelManager::genTexture(const VXSharedPtr<VXModelTexture>& texture) { return genTexture(texture.getPtr()); }

void VXModelManager::restore() {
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
