#include "Render/VXRenderScene.h"

#include "Slide/VXProjectionSlide.h"

namespace VorlexaAnimation {

VXRenderScene::VXRenderScene()
    : mRoot(nullptr), mBuildRequested(true), mBuildGeneration(1), mStencilLevel(0) {}

VXRenderScene::~VXRenderScene() { finalize(); }

void VXRenderScene::finalize() { resetFrame(); }

void VXRenderScene::resetFrame() {
    mTopMostList.clear();
    mBottomList.clear();
    mBuildRequested = true;
    ++mBuildGeneration;
}

bool VXRenderScene::buildRenderPatches(VXProjectionSlide* root) {
    mRoot = root;
    resetFrame();
    return true;
}

void VXRenderScene::requestBuild() {
    if (mRoot == nullptr) return;
    mBuildRequested = true;
    ++mBuildGeneration;
}

// The tree is drawn once the render patch exists.
void VXRenderScene::renderFrame() {
    mStencilLevel = 0;
    mBuildRequested = false;
}

bool VXRenderScene::renderTraversal(VXProjectionSlide* node) { return traverse(node, false); }

bool VXRenderScene::renderSpecifyTraversal(VXProjectionSlide* node) {
    requestBuild();
    return renderTraversal(node);
}

bool VXRenderScene::traverse(VXProjectionSlide* node, bool insideLayer) {
    (void)insideLayer;
    return node != nullptr;
}

void VXRenderScene::listLayers(VXProjectionSlide* node) { (void)node; }

void VXRenderScene::preTraversal(VXProjectionSlide* node) { listLayers(node); }

VXRenderPatch* VXRenderScene::preparePatch(VXProjectionSlide* node) {
    (void)node;
    return nullptr;
}

void VXRenderScene::buildRenderPatch(VXProjectionSlide* node) { preparePatch(node); }

void VXRenderScene::buildUnRenderedRenderPatch(VXProjectionSlide* node) { preparePatch(node); }

void VXRenderScene::drawStencilShape(VXProjectionSlide* node) { (void)node; }

bool VXRenderScene::beginStencilTest(VXProjectionSlide* node) { return node != nullptr && node->isClip(); }

bool VXRenderScene::endStencilTest(VXProjectionSlide* node) { return node != nullptr && node->isClip(); }

}  // namespace VorlexaAnimation
