/*
 * Draws a model node with fixed lighting values: the global matrix is refreshed first, since the
 * view and normal uniforms are both computed from it. The uniforms are set once on the shared
 * program, then the node's meshes draw with them, and the children follow after the meshes.
 */
#include "Model/VXStaticModelNode.h"

#include <GLES2/gl2.h>

#include <memory>

#include "BaseType/VXColor.h"
#include "Model/VX3DCamera.h"
#include "Render/VXGLState.h"
#include "Render/VXProgram.h"
#include "Render/VXProgramHandler.h"
#include "Render/VXProgramManager.h"
#include "Render/VXProgramParams.h"

namespace VorlexaAnimation {

void VXStaticModelNode::update() { updateGlobalTransform(); }

void VXStaticModelNode::render(int mode) {
    update();
    VXProgramParams params;
    params.addElement(VX_ELEMENT_DEFORM);
    VXProgram* program = VXProgramManager::getInstance()->getProgram(params);
    if (program == nullptr || !program->getActivated() || mCamera == nullptr) return;
    program->use();
    VXProgramHandler* h = program->getHandler();
    const VXMatrix& global = *mGlobal;
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling: a
    // global scale of (2, 1, 1) scales normals by (0.5, 1, 1).
    VXMatrix normalMatrix = global.inverse();
    normalMatrix.transpose();
    h->setUniform(VX_UNIFORM_PROJECTION, mCamera->getProjMatrix());
    // The world matrix is folded into the view uniform, so this is a model-view matrix.
    h->setUniform(VX_UNIFORM_VIEW, global * mCamera->getViewMatrix());
    h->setUniform(VX_UNIFORM_COLOR, VXColor(1.0f, 1.0f, 1.0f, 1.0f));
    h->setUniform(VX_UNIFORM_NORMAL_MATRIX, normalMatrix);
    // The program is shared with the page meshes, which cut their image out of a
    // texture: a model's texture coordinates span the whole texture.
    h->setUniform(VX_UNIFORM_TEX_INFO, 0.0f, 0.0f, 1.0f, 1.0f);
    h->setUniform(VX_UNIFORM_LIGHT_OFFSET, VXVector3(0.25f, 0.25f, 10.0f));
    h->setUniform(VX_UNIFORM_AMBIENT, VXVector4(0.6f, 0.6f, 0.6f, 1.0f));
    h->setUniform(VX_UNIFORM_DIFFUSE, VXVector4(0.68f, 0.66f, 0.63f, 1.0f));
    h->setUniform(VX_UNIFORM_SPECULAR, VXVector4(0.3f, 0.28f, 0.275f, 1.0f));
    h->setUniform(VX_UNIFORM_SHININESS, 50.0f);
    VXGLState* gl = VXGLState::getInstance();
    gl->enable(GL_DEPTH_TEST);
    gl->depthFunc(GL_LESS);
    gl->enable(GL_CULL_FACE);
    gl->cullFace(GL_BACK);
    for (const VXSharedPtr<VXMesh>& mesh : mMeshes) {
        mesh->setProgram(h);
        mesh->render(mode);
    }
    renderChildren(mode);
}

VXStaticModelNode* VXStaticModelNode::deepCopy(bool deep) {
    std::unique_ptr<VXStaticModelNode> copy(new VXStaticModelNode());
    // The unique_ptr frees the half-made copy if copying throws; on success release() hands
    // ownership to the caller.
    copyModelTo(copy.get(), deep);
    return copy.release();
}

}  // namespace VorlexaAnimation
