/*
 * Each run brings the camera up to date with the scene's size, then draws a grid and the node tree
 * through that same camera.
 */
#include "Model/VX3DScene.h"

#include <cstring>

#include "BaseType/VXLog.h"
#include "Model/VX3DFreeCamera.h"
#include "Model/VXSceneNode.h"
#include "Render/VXDebugRenderer.h"
#include "Render/VXRenderer.h"

namespace VorlexaAnimation {

namespace {

// 60 degrees.
const float kFovX = 1.0471973f;
const float kNear = 1.0f;
const float kFar = 500.0f;

}  // namespace

VX3DScene::VX3DScene(float width, float height)
    : mSize(width, height), mCamera(new VX3DFreeCamera()), mRoot(new VXSceneNode()), mParent(nullptr) {
    std::strncpy(mName, "UnKnownScene", sizeof(mName) - 1);
    // strncpy writes no terminator when the source fills its limit; this byte ends the name even
    // if the literal grows past 63 characters.
    mName[sizeof(mName) - 1] = '\0';
    mCamera->setViewMode(VX3DFreeCamera::VIEW_PERSPECTIVE);
}

VX3DScene::VX3DScene() : VX3DScene(VXRenderer::getViewSize().x, VXRenderer::getViewSize().y) {}

VX3DScene::~VX3DScene() {
    delete mCamera;
    delete mRoot;
}

void VX3DScene::setSize(float width, float height) { mSize = VXSize(width, height); }

void VX3DScene::addSceneNode(VXSceneNode* node) { mRoot->addChild(node); }

void VX3DScene::update(float /*dt*/) { updateCamera(); }

void VX3DScene::updateCamera() {
    // The aspect is taken from mSize on every update, so a setSize shows from the next update on.
    mCamera->updateCamera(mSize.width / mSize.height, kFovX, kNear, kFar);
    VXLog::error("3D: update Camera");
}

void VX3DScene::render() {
    VXDebugRenderer::render3DGrid(mCamera, 15, 20);
    mRoot->setCamera(mCamera);
    mRoot->render(VXSceneNode::VX_BEGIN_TRIANGLES);
}

void VX3DScene::run(float dt) {
    // Run by the slide's capture (VXSlideCapture::renderTraversal), with the
    // slide's render target bound and cleared and the scene sized to it.
    update(dt);
    // Drawing after the update means the frame uses the aspect just computed.
    render();
}

}  // namespace VorlexaAnimation
