/*
 * Starts the GL-owning managers for a new surface, then drives each frame in two steps:
 * updateScene for the work that precedes drawing, and renderScene for the drawing itself. A
 * restore request is kept as a static flag, and the next updateScene does the rebuilding with the
 * context current. A repeated initialize raises the same flag together with mProgramsRebuilt, so
 * that the programs it has just rebuilt are not rebuilt again there. After finalize there is no
 * scene, so the frame steps test for null.
 */
#include "Render/VXRenderer.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "BaseType/VXLog.h"
#include "Deformation/VXDeformControl.h"
#include "Model/VXModelManager.h"
#include "Particle/VXParticleRenderer.h"
#include "Render/VXCommonShaderVariables.h"
#include "Render/VXDebugRenderer.h"
#include "Render/VXGLState.h"
#include "Render/VXProgramManager.h"
#include "Render/VXRenderBatch.h"
#include "Render/VXRenderScene.h"
#include "Render/VXSlideCapture.h"
#include "Render/VXTextureManager.h"
#include "Render/VXViewport.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXRenderPartManager.h"

namespace VorlexaAnimation {

namespace {

const char* const kDashes = "-----------------------------------";

// A driver may answer null (no context, an error): it counts as empty.
const char* glText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

VXRenderScene* VXRenderer::mBackScene = nullptr;
VXVector2 VXRenderer::mViewSize(0.0f, 0.0f);
VXVector2 VXRenderer::mTouchPosition(1.0f, 0.0f);
// Raised by restore and by a repeated initialize, cleared at the end of the restore block in
// updateScene; several requests before one frame lead to a single rebuild.
bool VXRenderer::mRequestedRestore = false;
bool VXRenderer::mRequestedFinalize = false;
bool VXRenderer::mInitialized = false;
bool VXRenderer::mProgramsRebuilt = false;
bool VXRenderer::mIsVideoCore = false;
bool VXRenderer::mIsAdreno = false;
bool VXRenderer::mIsMali = false;
bool VXRenderer::mIsSGX = false;
bool VXRenderer::mIsTegra = false;
VXMatrix VXRenderer::mCameraWorld;
VXMatrix VXRenderer::mCameraView;
VXMatrix VXRenderer::mCameraProjection;

// strstr is case-sensitive and finds the name anywhere in the string, so "Mali-G71" gives
// VX_GPU_MALI while "mali" gives VX_GPU_UNKNOWN.
VXGPUFamily VXRenderer::detectGPUFamily(const char* renderer) {
    if (renderer == nullptr) return VX_GPU_UNKNOWN;
    // The search order decides, not the position in the string.
    static const struct {
        const char* name;
        VXGPUFamily family;
    } kFamilies[] = {
        {"VideoCore", VX_GPU_VIDEOCORE}, {"Adreno", VX_GPU_ADRENO}, {"Mali", VX_GPU_MALI},
        {"SGX", VX_GPU_SGX},             {"Tegra", VX_GPU_TEGRA},
    };
    for (const auto& entry : kFamilies) {
        if (std::strstr(renderer, entry.name) != nullptr) return entry.family;
    }
    return VX_GPU_UNKNOWN;
}

// glText turns a null version into an empty string, so the first character is then the terminator.
bool VXRenderer::hasCurrentContext() { return glText(GL_VERSION)[0] != '\0'; }

void VXRenderer::initialize() {
    // The deformation meshes below the renderer read its touch position.
    VXDeformControl::setTouchPositionSource(getTouchPosition);
    // Possibly a new context: nothing the cache knew holds in it.
    VXGLState::getInstance()->invalidate();
    const char* vendor = glText(GL_VENDOR);
    const char* renderer = glText(GL_RENDERER);
    const char* version = glText(GL_VERSION);
    VXLog::error("%s", kDashes);
    VXLog::error("GPU Vendor: %s", vendor);
    VXLog::error("GPU Renderer: %s", renderer);
    VXLog::error("GPU Version: %s", version);
    VXLog::error("%s", kDashes);

    // Flags of an earlier initialize stay set.
    switch (detectGPUFamily(renderer)) {
        case VX_GPU_VIDEOCORE:
            mIsVideoCore = true;
            break;
        case VX_GPU_ADRENO:
            mIsAdreno = true;
            break;
        case VX_GPU_MALI:
            mIsMali = true;
            break;
        case VX_GPU_SGX:
            mIsSGX = true;
            break;
        case VX_GPU_TEGRA:
            mIsTegra = true;
            break;
        case VX_GPU_UNKNOWN:
            break;
    }

    VXParticleRenderer::getInstance()->initialize();
    // Nothing here resets mInitialized, not even finalize, so an initialize after a finalize also
    // takes this branch.
    if (mInitialized) {
        // A new context: the names of the old one would hit new objects if deleted.
        VXProgramManager::getInstance()->restore();
        VXRenderBatch::getInstance()->dropGLObjects();
        // Programs and batch are done at this point; models, textures and the rest wait for the
        // restore block of the next updateScene, which skips the programs when it sees this flag.
        mProgramsRebuilt = true;
        mRequestedRestore = true;
    } else {
        VXProgramManager::getInstance()->create();
    }
    VXSlideCapture::getInstance()->initialize();
    VXViewport::initialize();
    VXDebugRenderer::initialize();
    VXTextureManager::initialize();

    // A pointer taken from getScene before this call dangles afterwards. The old root is not
    // handed on: the new scene gets one through setRootSlide.
    delete mBackScene;
    mBackScene = new VXRenderScene();
    mInitialized = true;
}

void VXRenderer::finalize() {
    delete mBackScene;
    mBackScene = nullptr;
    // Stays raised until the next updateScene begins.
    mRequestedFinalize = true;
}

void VXRenderer::resize(int width, int height) {
    VXViewport::resize(static_cast<float>(width), static_cast<float>(height));
    VXCommonShaderVariables* shared = VXCommonShaderVariables::getInstance();
    shared->setScreenSize(static_cast<float>(width), static_cast<float>(height));
    // Each resize restarts the shader clock at zero.
    shared->setTime(0.0f);
    mViewSize = VXVector2(static_cast<float>(width), static_cast<float>(height));
}

void VXRenderer::restore() { mRequestedRestore = true; }

void VXRenderer::setRootSlide(VXProjectionSlide* root) {
    if (root != nullptr) {
        root->initialize();
        root->setAbsoluteRoot();
    }
    if (mBackScene == nullptr) mBackScene = new VXRenderScene();
    mBackScene->buildRenderPatches(root);
}

void VXRenderer::requestRender() {
    if (mBackScene != nullptr) mBackScene->requestBuild();
}

void VXRenderer::updateScene(float frameTime) {
    (void)frameTime;
    // Captures and texture uploads draw and bind here.
    const VXGLState::Frame frame;
    mRequestedFinalize = false;
    VXRenderBatch::getInstance()->beginFrame();
    if (mRequestedRestore) {
        // The cached GL state is dropped before anything is rebuilt, because the steps below would
        // otherwise rely on bindings that belonged to the lost context.
        VXGLState::getInstance()->invalidate();
        VXViewport::restore();
        VXParticleRenderer::getInstance()->finalize();
        VXParticleRenderer::getInstance()->initialize();
        VXSlideCapture::getInstance()->finalize();
        if (!mProgramsRebuilt) {
            VXProgramManager::getInstance()->restore();
            VXRenderBatch::getInstance()->dropGLObjects();
        }
        VXModelManager::getInstance()->restore();
        VXTextureManager::restore();
        if (mBackScene != nullptr) mBackScene->requestBuild();
        mRequestedRestore = false;
    }
    // Cleared on every update, so it covers just the restore requested along with it; a later call
    // of restore rebuilds the programs as well.
    mProgramsRebuilt = false;
    VXCommonShaderVariables::getInstance()->addTimeDelta(kShaderClockStep);
    VXDebugRenderer::update();
    VXViewport::update();
    // Comes after VXViewport::update so that the projection copied is the current one, and before
    // the particle update so that the particle renderer has it by then.
    setCamera();
    if (mBackScene != nullptr) mBackScene->updateFrame();
    VXParticleRenderer::getInstance()->update();
    VXProgramManager::getInstance()->update();
    // Uploads first: a capture is a snapshot, and one taken before the
    // pictures of its subtree reach the GL would never show them.
    VXTextureManager::update();
    // Queued captures are drawn before the frame.
    VXSlideCapture::getInstance()->update();
}

void VXRenderer::renderScene() {
    const VXGLState::Frame frame;
    const bool translucent = VXRenderPartManager::getInstance()->isTranslucent();
    // Alpha 0 lets a surface composited with alpha show what lies behind it; alpha 1 makes the
    // cleared background opaque black.
    glClearColor(0.0f, 0.0f, 0.0f, translucent ? 0.0f : 1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Scene, deferred particles, debug drawing: the later ones can cover the earlier.
    if (mBackScene != nullptr) mBackScene->renderFrame();
    VXParticleRenderer::getInstance()->defferedRender();
    VXDebugRenderer::render();
    VXGLState::getInstance()->disable(GL_STENCIL_TEST);
}

void VXRenderer::setCamera() {
    mCameraWorld = VXMatrix();
    mCameraView = VXMatrix();
    mCameraProjection = VXViewport::getProjection();
    VXParticleRenderer* particles = VXParticleRenderer::getInstance();
    // The addresses are those of static members, so they stay valid between frames.
    particles->setWorldMatrix(&mCameraWorld);
    particles->setViewMatrix(&mCameraView);
    particles->setProjectionMatrix(&mCameraProjection);
}

}  // namespace VorlexaAnimation
