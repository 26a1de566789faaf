#include "Render/VXRenderScene.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "Particle/VXParticleRenderer.h"
#include "Render/VXGLState.h"
#include "Render/VXRenderBatch.h"
#include "Render/VXRenderPatch.h"
#include "Render/VXSlideCapture.h"
#include "Render/VXTexture.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXSlideTextureContainer.h"

namespace VorlexaAnimation {

namespace {

const GLuint kAllStencilBits = 0xFFu;

// Process-wide, so a patch built under an earlier scene never matches a new one's generation.
unsigned int gBuildGeneration = 0;

unsigned int nextBuildGeneration() { return ++gBuildGeneration; }

}  // namespace

VXRenderScene::VXRenderScene()
    : mRoot(nullptr), mBuildRequested(true), mBuildGeneration(nextBuildGeneration()), mStencilLevel(0) {}

VXRenderScene::~VXRenderScene() { finalize(); }

void VXRenderScene::finalize() { resetFrame(); }

void VXRenderScene::resetFrame() {
    mTopMostList.clear();
    mBottomList.clear();
    mBuildRequested = true;
    mBuildGeneration = nextBuildGeneration();
}

bool VXRenderScene::buildRenderPatches(VXProjectionSlide* root) {
    mRoot = root;
    // The lists may name nodes of the old root's tree, which can be gone.
    resetFrame();
    return true;
}

void VXRenderScene::requestBuild() {
    if (mRoot == nullptr) return;
    mBuildRequested = true;
    mBuildGeneration = nextBuildGeneration();
}

void VXRenderScene::renderFrame() {
    mStencilLevel = 0;
    if (mBuildRequested) {
        mTopMostList.clear();
        mBottomList.clear();
        preTraversal(mRoot);
    }
    for (size_t i = 0; i < mBottomList.size(); ++i) traverse(mBottomList[i], true);
    traverse(mRoot, false);
    for (size_t i = 0; i < mTopMostList.size(); ++i) traverse(mTopMostList[i], true);
    VXRenderBatch::getInstance()->flush();
    mBuildRequested = false;
}

void VXRenderScene::preTraversal(VXProjectionSlide* node) {
    if (node == nullptr || node->isHidden()) return;
    // The root is always descended, whatever its own layer; a layered node's
    // subtree is drawn with it from its list.
    if (node != mRoot) {
        if (node->isTopMost()) {
            mTopMostList.push_back(node);
            return;
        }
        if (node->isBottom()) {
            mBottomList.push_back(node);
            return;
        }
    }
    listLayers(node);
}

void VXRenderScene::listLayers(VXProjectionSlide* node) {
    const unsigned int count = node->getSubCount();
    for (unsigned int i = 0; i < count; ++i) preTraversal(node->getSub(i));
}

bool VXRenderScene::renderTraversal(VXProjectionSlide* node) {
    const bool drawn = traverse(node, false);
    VXRenderBatch::getInstance()->flush();
    return drawn;
}

bool VXRenderScene::renderSpecifyTraversal(VXProjectionSlide* node) {
    requestBuild();
    return renderTraversal(node);
}

// Each node is asked what it keeps in its own first cache lines (hidden,
// render target, root, transparent, layer, clip), once per frame; its
// children's order is sorted again only when the node marks it stale.
bool VXRenderScene::traverse(VXProjectionSlide* node, bool insideLayer) {
    if (node == nullptr) return false;
    if (node->isHidden()) return true;
    node->updateParticleEffect();
    bool renderTarget = node->isRenderTarget();
    if (!node->isAbsoluteRoot() && !node->wasTransparentWhenResolved()) drawNode(node, renderTarget);
    // A 3D scene is drawn only through its capture, every frame while the flag
    // is on. Stopping it takes the capture away at once, and the children are
    // then drawn in this frame.
    if (node->has3DScene() && node->getLink() != nullptr) {
        // A capture draws into its own target.
        VXRenderBatch::getInstance()->flush();
        if (node->getLink()->getCapture()) {
            VXSlideCapture::getInstance()->start(node);
        } else if (renderTarget) {
            VXSlideCapture::getInstance()->stop(node);
        }
        renderTarget = node->isRenderTarget();
    }
    // Its patch shows the children through the captured texture.
    if (renderTarget) return false;

    const unsigned int count = node->getSubCount();
    // Nothing to clip: the two stencil passes would cancel out.
    if (count == 0) return true;
    if (node->isDrawOrderStale()) sortChildren(node);
    const std::vector<VXProjectionSlide*>& order = node->getDrawOrder();
    beginStencilTest(node);
    for (VXProjectionSlide* child : order) {
        const bool layered = child->isLayered();
        // A layered child under the root's own tree is drawn from its list.
        if (layered && !insideLayer) continue;
        traverse(child, insideLayer || layered);
    }
    endStencilTest(node);
    return true;
}

// A plain quad slide joins the pending batch when it matches it in program,
// texture, blend, projection and clip depth: its state is then what GL
// already holds. Anything else draws the pending batch first.
void VXRenderScene::drawNode(VXProjectionSlide* node, bool renderTarget) {
    VXRenderPatch* patch = preparePatch(node);
    VXRenderBatch* batch = VXRenderBatch::getInstance();
    VXBatchQuad quad;
    const bool batchable = batch->isEnabled() && !renderTarget && !node->has3DScene() &&
                           node->particleEffects().empty() && patch->batchQuad(quad) && batch->accepts(quad.kind);
    quad.stencilLevel = mStencilLevel;
    if (batchable && batch->append(quad)) return;
    batch->flush();
    {
        VXGLState* gl = VXGLState::getInstance();
        gl->colorMask(true, true, true, true);
        if (mStencilLevel > 0 && !renderTarget) {
            gl->enable(GL_STENCIL_TEST);
            gl->stencilFunc(GL_LEQUAL, mStencilLevel, kAllStencilBits);
            gl->stencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        } else if (renderTarget) {
            // A render target is never clipped by its ancestors.
            gl->disable(GL_STENCIL_TEST);
        }
    }
    if (batchable && batch->begin(quad)) return;
    patch->render();
    drawParticles(node);
}

void VXRenderScene::sortChildren(VXProjectionSlide* node) {
    const unsigned int count = node->getSubCount();
    mZOrder.clear();
    for (unsigned int i = 0; i < count; ++i) {
        mZOrder.push_back(VXZPositionInfo(node->getSub(i)->getOutfit()->mWorldMatrix.m[14], i));
    }
    std::sort(mZOrder.begin(), mZOrder.end(), VXZPositionInfo::drawsBefore);
    mSortedChildren.clear();
    for (const VXZPositionInfo& record : mZOrder) mSortedChildren.push_back(node->getSub(record.index));
    node->setDrawOrder(mSortedChildren);
    ++mSortCount;
}

VXRenderPatch* VXRenderScene::preparePatch(VXProjectionSlide* node) {
    VXRenderPatch* patch = node->getRenderPatch();
    if (patch == nullptr) {
        patch = new VXRenderPatch();
        node->setRenderPatch(patch);
    }
    patch->setOwner(node);
    const bool stale = mBuildRequested && patch->getBuildGeneration() != mBuildGeneration;
    if (stale || patch->getOutfit() == nullptr) {
        VXSlideTextureContainer* container = node->getTextureContainer();
        if (container->hasTexture() && !container->getTexture()->getValid()) node->setTexture(nullptr);
        if (container->isEmpty()) {
            patch->setTextureContainer(nullptr);
        } else {
            patch->setTextureContainer(container);
            // A capture alone draws as a colour slide.
            patch->setType(container->hasTexture() ? 1 : 0);
        }
        patch->initialize(node->getOutfit());
        patch->setBuildGeneration(mBuildGeneration);
    }
    return patch;
}

void VXRenderScene::buildRenderPatch(VXProjectionSlide* node) {
    if (node == nullptr) return;
    VXRenderBatch::getInstance()->flush();
    preparePatch(node)->render();
    drawParticles(node);
}

// Over the node's own patch and under its children.
void VXRenderScene::drawParticles(VXProjectionSlide* node) {
    VXParticleRenderer* particles = VXParticleRenderer::getInstance();
    for (VXParticleEffect* effect : node->particleEffects()) particles->immediateRender(effect);
}

void VXRenderScene::buildUnRenderedRenderPatch(VXProjectionSlide* node) {
    if (node == nullptr) return;
    const VXRenderPatch* patch = node->getRenderPatch();
    if (patch != nullptr && patch->getOutfit() != nullptr) return;
    preparePatch(node);
}

void VXRenderScene::drawStencilShape(VXProjectionSlide* node) { preparePatch(node)->renderStencil(); }

bool VXRenderScene::beginStencilTest(VXProjectionSlide* node) {
    if (node == nullptr || !node->isClip()) return false;
    // What the walk batched so far is drawn under the clip it was met in.
    VXRenderBatch::getInstance()->flush();
    VXGLState* gl = VXGLState::getInstance();
    gl->colorMask(false, false, false, false);
    gl->enable(GL_STENCIL_TEST);
    gl->stencilFunc(GL_LEQUAL, mStencilLevel, kAllStencilBits);
    gl->stencilOp(GL_KEEP, GL_INCR, GL_INCR);
    drawStencilShape(node);
    ++mStencilLevel;
    return true;
}

bool VXRenderScene::endStencilTest(VXProjectionSlide* node) {
    if (node == nullptr || !node->isClip()) return false;
    VXRenderBatch::getInstance()->flush();
    VXGLState* gl = VXGLState::getInstance();
    gl->colorMask(false, false, false, false);
    gl->stencilFunc(GL_LEQUAL, mStencilLevel, kAllStencilBits);
    gl->stencilOp(GL_KEEP, GL_DECR, GL_DECR);
    drawStencilShape(node);
    gl->disable(GL_STENCIL_TEST);
    --mStencilLevel;
    // Left off, the mask would hide every later draw and the next frame's clear.
    gl->colorMask(true, true, true, true);
    return true;
}

}  // namespace VorlexaAnimation
