/*
 * Stores a mesh's vertex arrays, materials and triangle groups and draws them group by group.
 * Vertices are allocated first and then filled through the getters; render hands the arrays to the
 * program once, then picks a texture for each group and uploads it on first need.
 */
#include "Model/VXRigidMesh.h"

#include <GLES2/gl2.h>

#include "Model/VXFaceBuffer.h"
#include "Model/VXMaterial.h"
#include "Model/VXModelManager.h"
#include "Model/VXModelTexture.h"
#include "Render/VXGLState.h"
#include "Render/VXProgramHandler.h"

namespace VorlexaAnimation {

VXRigidMesh::~VXRigidMesh() {
    freeVertices();
    mMaterials.clear();
    mListedMaterials.clear();
    for (VXFaceBuffer* faceBuffer : mFaceBuffers) delete faceBuffer;
    mFaceBuffers.clear();
}

void VXRigidMesh::freeVertices() {
    mPositions.reset();
    mNormals.reset();
    mTexcoords.reset();
    mVertexCount = 0;
}

bool VXRigidMesh::allocateVertices(int count) {
    freeVertices();
    if (count < 0) return false;
    if (count == 0) return true;
    const size_t n = static_cast<size_t>(count);
    // The first failure stops the chain, so earlier arrays may already exist; freeVertices drops
    // them and the mesh is left with none and a count of 0.
    if (!mPositions.allocate(n) || !mNormals.allocate(n) || !mTexcoords.allocate(n)) {
        freeVertices();
        return false;
    }
    mVertexCount = count;
    return true;
}

void VXRigidMesh::addFaceBuffer(VXFaceBuffer* faceBuffer) {
    if (faceBuffer == nullptr) return;
    // A plain back pointer: the group is deleted by this mesh's destructor, so it does not outlive
    // the mesh through this list.
    faceBuffer->mMesh = this;
    mFaceBuffers.push_back(faceBuffer);
}

VXMaterial* VXRigidMesh::addMaterial(const VXSharedPtr<VXMaterial>& material) {
    VXMaterial* pointer = material.getPtr();
    // A null pointer and a material already listed both return here, so the vector and the set
    // keep the same members.
    if (pointer == nullptr || mListedMaterials.count(pointer) != 0) return pointer;
    mMaterials.push_back(material);
    mListedMaterials.insert(pointer);
    return pointer;
}

void VXRigidMesh::render(int mode) {
    VXProgramHandler* program = mProgram;
    if (program == nullptr) return;
    program->setAttribute(VX_ATTRIBUTE_POSITION, mPositions.data());
    program->setAttribute(VX_ATTRIBUTE_NORMAL, mNormals.data());
    program->setAttribute(VX_ATTRIBUTE_TEXCOORD, mTexcoords.data());
    VXGLState* gl = VXGLState::getInstance();
    gl->disable(GL_BLEND);
    VXModelManager* models = VXModelManager::getInstance();
    for (const VXFaceBuffer* faceBuffer : mFaceBuffers) {
        if (faceBuffer->mTriangleCount <= 0) continue;
        uint32_t textureId = 0;
        const VXMaterial* material = faceBuffer->mMaterial;
        if (material != nullptr && material->getType() == VXMaterial::VX_MATERIAL_TEXTURE) {
            VXModelTexture* texture = material->getTexture().getPtr();
            if (texture != nullptr) {
                // An id of 0 marks a texture not yet uploaded. If it is still 0 afterwards, the
                // group is drawn with texture 0 and the next render tries again.
                if (texture->mTextureId == 0) models->genTexture(texture);
                textureId = texture->mTextureId;
            }
        }
        // An untextured group samples no texture, never the one the group before it bound.
        program->setSampler(VX_UNIFORM_SAMPLER0, textureId);
        // Three indices per triangle, so 2 triangles draw 6. They are 16 bits wide and can reach
        // vertices 0 to 65535.
        gl->drawElements(static_cast<GLenum>(mode), 3 * faceBuffer->mTriangleCount, GL_UNSIGNED_SHORT,
                         faceBuffer->mIndices.data());
    }
    program->releaseAttribute(VX_ATTRIBUTE_POSITION);
    program->releaseAttribute(VX_ATTRIBUTE_NORMAL);
    program->releaseAttribute(VX_ATTRIBUTE_TEXCOORD);
}

}  // namespace VorlexaAnimation
