#include "Slide/VXRenderPartManager.h"

#include <algorithm>

#include <android/log.h>

#include "Animation/VXAnimation.h"
#include "BaseType/VXImage.h"
#include "BaseType/VXMutex.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXProjectionSlide.h"

namespace VorlexaAnimation {

namespace {

const char* const kTag = "VorlexaAnimation";

bool contains(const std::vector<VXAnimation*>& list, const VXAnimation* animation) {
    return std::find(list.begin(), list.end(), animation) != list.end();
}

unsigned int depthOf(const VXBeamedSlide* slide) {
    const VXProjectionSlide* node = slide->getProjectionSlide();
    return node != nullptr ? node->getDepthLevel() : 0u;
}

}  // namespace

VXRenderPartManager* VXRenderPartManager::getInstance() {
    static VXRenderPartManager* const instance = new VXRenderPartManager();
    return instance;
}

VXRenderPartManager::VXRenderPartManager() : mMainLock(new VXMutex("RenderPartMainLock")) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "VORLEXA ANIMATION-RELEASE DATE(2012/14/16)");
    __android_log_print(ANDROID_LOG_ERROR, kTag, "VORLEXA ANIMATION-BUILD TIME  (%s:%s)", __DATE__, __TIME__);
}

// Animations still held are not deleted: their slides may be gone already.
VXRenderPartManager::~VXRenderPartManager() {
    delete mMainLock;
    for (VXImage* image : mTestImages) delete image;
}

void VXRenderPartManager::onAnimationEnd(VXAnimation*) {}

void VXRenderPartManager::onAnimationRepeat(VXAnimation*) {}

void VXRenderPartManager::onAnimationStart(VXAnimation*) {}

void VXRenderPartManager::addTestImage(VXImage* image) { mTestImages.push_back(image); }

VXImage* VXRenderPartManager::getImage(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= mTestImages.size()) return nullptr;
    return mTestImages[index];
}

void VXRenderPartManager::setRootSlide(VXSlide* root) {
    VXMutex::VXAutolock lock(mMainLock, "VXRenderPartManager::setRootSlide");
    __android_log_print(ANDROID_LOG_ERROR, kTag, "VXRenderPartManager::setRootSlide %p", static_cast<void*>(root));
    mRootSlide = root;
    if (root != nullptr) {
        // The beamed root becomes the root's beamed slide (VXSlide::getBeamedSlide) once VXSlide exists.
        return;
    }
    mBeamedRoot = nullptr;
    // The renderer drops its root here (VXRenderer::setRootSlide with null) once it exists.
}

void VXRenderPartManager::addAnimation(VXAnimation* animation) {
    if (animation == nullptr || contains(mPendingAdditions, animation) || contains(mAnimations, animation)) return;
    mPendingAdditions.push_back(animation);
}

void VXRenderPartManager::removeAnimation(VXAnimation* animation) {
    if (animation == nullptr || contains(mPendingRemovals, animation)) return;
    mPendingRemovals.push_back(animation);
}

void VXRenderPartManager::forceEndAllAnimation() {
    mAnimations.insert(mAnimations.end(), mPendingAdditions.begin(), mPendingAdditions.end());
    mPendingAdditions.clear();
    if (mAnimations.empty()) return;
    for (VXAnimation* animation : mAnimations) {
        if (animation != nullptr) animation->forceEnd();
    }
    __android_log_print(ANDROID_LOG_ERROR, kTag,
                        "VXRendarPartManager::forceEndAllAnimation() : %d animations were ended by force.",
                        static_cast<int>(mAnimations.size()));
}

void VXRenderPartManager::addUpdatedSlide(VXBeamedSlide* slide) {
    if (slide != nullptr) mUpdatedSlides.push_back(slide);
}

void VXRenderPartManager::removeUpdatedSlideList(VXBeamedSlide* slide) {
    if (slide == nullptr) return;
    std::vector<VXBeamedSlide*>::iterator it = std::find(mUpdatedSlides.begin(), mUpdatedSlides.end(), slide);
    if (it != mUpdatedSlides.end()) mUpdatedSlides.erase(it);
}

void VXRenderPartManager::addMessageHandledSlide(VXSlide* slide) { mMessageHandledSlides.emplace(slide, slide); }

void VXRenderPartManager::removeMessageHandledSlide(VXSlide* slide) { mMessageHandledSlides.erase(slide); }

void VXRenderPartManager::checkUpdateSlideList() {
    if (mUpdatedSlides.empty()) return;
    // A fresh id, so stamps left by invalidations outside the pass (message
    // handling, captures, transitions) never make the pass skip a change.
    mResolvePass.store(mResolvePass.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    sortUpdatedSlidesByDepth();
    for (VXBeamedSlide* slide : mUpdatedSlides) {
        VXProjectionSlide* node = slide->getProjectionSlide();
        if (node == nullptr) continue;
        // A node already resolved through its parent in this pass is skipped.
        if (node->isNeedInvalidate()) node->invalidate(false);
        node->resetInvalidate();
    }
}

// A counting sort: one look at each slide's depth instead of a comparison
// sort's many, and stable, so equal depths keep their registration order.
void VXRenderPartManager::sortUpdatedSlidesByDepth() {
    const size_t count = mUpdatedSlides.size();
    mSlideDepths.resize(count);
    unsigned int deepest = 0;
    for (size_t i = 0; i < count; ++i) {
        mSlideDepths[i] = depthOf(mUpdatedSlides[i]);
        deepest = std::max(deepest, mSlideDepths[i]);
    }
    if (deepest == 0) return;
    mDepthCounts.assign(static_cast<size_t>(deepest) + 2, 0u);
    for (unsigned int depth : mSlideDepths) ++mDepthCounts[depth + 1];
    for (size_t d = 1; d < mDepthCounts.size(); ++d) mDepthCounts[d] += mDepthCounts[d - 1];
    mSortedSlides.resize(count);
    for (size_t i = 0; i < count; ++i) mSortedSlides[mDepthCounts[mSlideDepths[i]]++] = mUpdatedSlides[i];
    mUpdatedSlides.swap(mSortedSlides);
}

void VXRenderPartManager::clearUpdateSlideList() {
    for (VXBeamedSlide* slide : mUpdatedSlides) slide->clearChangePropertyList();
    mUpdatedSlides.clear();
}

void VXRenderPartManager::requestRender() {
    // Wallpaper mode wins over external mode; the front-ends that carry the request
    // to Java (requestRenderGLWallpaper, requestRenderGLExternalSurface,
    // requestRenderGLSurface) are called here once the surface front-ends exist.
}

}  // namespace VorlexaAnimation
