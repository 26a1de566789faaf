#include "Slide/VXRenderPartManager.h"

#include <algorithm>

#include "Animation/VXAnimation.h"
#include "BaseType/VXImage.h"
#include "BaseType/VXLog.h"
#include "BaseType/VXMutex.h"
#include "BaseType/VXTime.h"
#include "Mathematics/VXVector4.h"
#include "Particle/VXParticleEffectManager.h"
#include "Render/VXDebugRenderer.h"
#include "Render/VXRenderer.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXFrameStateGuard.h"
#include "Slide/VXMessageHandler.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXSlide.h"

namespace VorlexaAnimation {

namespace {

// A longer gap between two frames restarts the frame-rate sampling.
const int kMaxSampledFrameTime = 1000;
const unsigned int kSamplesPerRate = 5;

// The surface calls belong on the host's GL thread: called anywhere else their GL
// work is lost and nothing is drawn until they are called again where they belong.
void reportMissingContext(const char* caller) {
    if (!VXRenderer::hasCurrentContext()) {
        VXLog::error("%s : no current GL context on the calling thread, call it on the GL thread !!!", caller);
    }
}

unsigned int depthOf(const VXBeamedSlide* slide) {
    const VXProjectionSlide* node = slide->getProjectionSlide();
    return node != nullptr ? node->getDepthLevel() : 0u;
}

// The main lock for a scope, unless the calling thread holds it through a FrameLock.
class LockUnlessHeld {
public:
    LockUnlessHeld(VXMutex* mutex, bool held) : mMutex(held ? nullptr : mutex) {
        if (mMutex != nullptr) mMutex->lock();
    }
    ~LockUnlessHeld() {
        if (mMutex != nullptr) mMutex->unlock();
    }
    LockUnlessHeld(const LockUnlessHeld&) = delete;
    LockUnlessHeld& operator=(const LockUnlessHeld&) = delete;

private:
    VXMutex* mMutex;
};

}  // namespace

VXRenderPartManager* VXRenderPartManager::getInstance() {
    static VXRenderPartManager* const instance = new VXRenderPartManager();
    return instance;
}

VXRenderPartManager::VXRenderPartManager()
    : mMainLock(new VXMutex("RenderPartMainLock")), mStartLock(new VXMutex("StartAnimationQueue")) {
    VXLog::error("VORLEXA ANIMATION-RELEASE DATE(2012/14/16)");
    VXLog::error("VORLEXA ANIMATION-BUILD TIME  (%s:%s)", __DATE__, __TIME__);
}

// Animations still held are not deleted: their slides may be gone already.
VXRenderPartManager::~VXRenderPartManager() {
    // Its slides leave the manager's lists under the main lock, so it goes first.
    if (mTestBed != nullptr) mTestBedHooks->destroy(mTestBed);
    delete mMainLock;
    delete mStartLock;
    for (VXImage* image : mTestImages) delete image;
}

void VXRenderPartManager::onAnimationEnd(VXAnimation*) {}

void VXRenderPartManager::onAnimationRepeat(VXAnimation*) {}

void VXRenderPartManager::onAnimationStart(VXAnimation*) {}

void VXRenderPartManager::addTestImage(VXImage* image) { mTestImages.push_back(image); }

bool VXRenderPartManager::isAnimatingAsLastDrawn() const {
    VXFrameStateGuard guard;
    return isAnimating();
}

VXImage* VXRenderPartManager::getImage(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= mTestImages.size()) return nullptr;
    return mTestImages[index];
}

// Surface life cycle.

void VXRenderPartManager::create() {
    recordGLThread();
    VXLog::info("surfaceCreated");
    reportMissingContext("VXRenderPartManager::create");
    VXRenderer::initialize();
    VXLog::info("surfaceCreated end");
}

void VXRenderPartManager::resize(int width, int height, int third) {
    recordGLThread();
    VXLog::info("resize");
    reportMissingContext("VXRenderPartManager::resize");
    VXRenderer::resize(width, height);
    mWidth = width;
    mHeight = height;
    if (mTestBedEnabled.load(std::memory_order_relaxed)) {
        VXLog::info("native base resize w:%d, h:%d", width, height);
        // Built outside the main lock: building the scene posts a message.
        if (mTestBed != nullptr) {
            mTestBedHooks->resize(mTestBed, width, height, third);
        } else if (const DemoSceneHooks* hooks = mDemoSceneHooks.load(std::memory_order_acquire)) {
            mTestBed = hooks->create(width, height);
            mTestBedHooks = hooks;
        }
        VXSlide* demoRoot = mTestBed != nullptr ? mTestBedHooks->getRootSlide(mTestBed) : nullptr;
        if (demoRoot != nullptr) {
            VXMutex::VXAutolock lock(mMainLock, "VXRenderPartManager::resize");
            mBeamedRoot = demoRoot->getBeamedSlide();
            showInRenderer(mBeamedRoot != nullptr ? mBeamedRoot->getProjectionSlide() : nullptr);
            // The demo root supersedes a null root set on another thread before this resize.
            mRendererRootStale = false;
        }
    } else {
        VXLog::info("java base resize w:%d, h:%d", width, height);
        // The beamed root may be set from another thread at any time.
        VXMutex::VXAutolock lock(mMainLock, "VXRenderPartManager::resize");
        if (mBeamedRoot != nullptr) {
            showInRenderer(mBeamedRoot->getProjectionSlide());
        } else if (mRendererRootStale) {
            showInRenderer(nullptr);
        }
        mRendererRootStale = false;
    }
    requestRender();
    VXLog::info("resize end");
}

void VXRenderPartManager::showInRenderer(VXProjectionSlide* root) {
    // Nothing shown, nothing to clear: a paused renderer keeps no scene to make.
    if (root == nullptr && mRendererRoot == nullptr) return;
    mRendererRoot = root;
    VXRenderer::setRootSlide(root);
}

VXRenderPartManager::FrameLock::FrameLock(VXRenderPartManager* manager, bool deferred) : mManager(manager) {
    if (!deferred) acquire();
}

VXRenderPartManager::FrameLock::~FrameLock() {
    if (!mHeld) return;
    mManager->mFrameLockOwner.store(std::thread::id());
    mManager->mMainLock->unlock();
}

void VXRenderPartManager::FrameLock::acquire() {
    if (mHeld) return;
    mManager->mMainLock->lock();
    mManager->mFrameLockOwner.store(std::this_thread::get_id());
    mHeld = true;
}

void VXRenderPartManager::drawFrame(bool handleMessages) {
    recordGLThread();
    mImageHandled = false;
    // "Message Handler" comes first: the batch takes the main lock inside it, and
    // the frame keeps it from there to its end.
    FrameLock lock(this, true);
    if (handleMessages) VXMessageHandler::getInstance()->handleMessage(&lock);
    lock.acquire();
    if (mRendererRootStale) {
        mRendererRootStale = false;
        showInRenderer(nullptr);
    }
    drainStartQueue();
    handleRunSlideAnimation();
    if (mRootSlide == nullptr) {
        // Nothing moves without a root, but what asked for removal goes: the
        // animations of a deleted root would otherwise wait for ever.
        retireAnimations();
        return;
    }
    setTime();
    VXParticleEffectManager::getInstance()->update(mFrameTime);
    checkAnimationList();
    checkUpdateSlideList();
    VXRenderer::updateScene(static_cast<float>(mFrameDelta) * 0.001f);
    VXRenderer::renderScene();
    if (mShowFPS.load(std::memory_order_relaxed)) drawFPSOverlay();
    if (mTestBed != nullptr) mTestBedHooks->traversalBeamedTree(mTestBed);
    if (mUpdateListener.load(std::memory_order_relaxed) && mImageHandled) {
        if (void (*update)() = mUpdateHook.load(std::memory_order_acquire)) update();
    }
    clearUpdateSlideList();
}

void VXRenderPartManager::pause() {
    recordGLThread();
    VXMutex::VXAutolock lock(mMainLock, "VXRenderPartManager::pause");
    mPaused = true;
    VXLog::error("pause");
    forceEndAllAnimation();
    // The scene goes, and its root with it: the next resize brings both back.
    VXRenderer::finalize();
    mRendererRoot = nullptr;
    VXLog::error("pause end");
}

void VXRenderPartManager::resume() {
    recordGLThread();
    VXMutex::VXAutolock lock(mMainLock, "VXRenderPartManager::resume");
    mPaused = false;
    VXLog::error("resume");
    VXRenderer::restore();
    VXLog::error("resume end");
}

// Root.

void VXRenderPartManager::setRootSlide(VXSlide* root) {
    LockUnlessHeld lock(mMainLock, holdsFrameLock());
    VXLog::error("VXRenderPartManager::setRootSlide %p", static_cast<void*>(root));
    mRootSlide = root;
    if (root != nullptr) {
        mBeamedRoot = root->getBeamedSlide();
        return;
    }
    mBeamedRoot = nullptr;
    // The renderer is the GL thread's.
    if (isGLThread()) {
        showInRenderer(nullptr);
    } else {
        mRendererRootStale = true;
    }
}

// Animations.

void VXRenderPartManager::addAnimation(VXAnimation* animation) {
    if (animation == nullptr || animation->frameListing().listed) return;
    animation->frameListing().listed = true;
    mPendingAdditions.push_back(animation);
}

void VXRenderPartManager::removeAnimation(VXAnimation* animation) {
    if (animation == nullptr || animation->frameListing().retiring) return;
    animation->frameListing().retiring = true;
    mPendingRemovals.push_back(animation);
}

bool VXRenderPartManager::startSlideAnimation(VXBeamedSlide* slide, VXAnimation* animation) {
    if (slide == nullptr || animation == nullptr || animation->getBeamedSlide() != nullptr) return false;
    if (isGLThread()) {
        {
            VXMutex::VXAutolock lock(mStartLock, "VXRenderPartManager::startSlideAnimation");
            if (animation->frameListing().queuedToStart) return false;
        }
        return slide->addAnimation(animation);
    }
    VXMutex::VXAutolock lock(mStartLock, "VXRenderPartManager::startSlideAnimation");
    if (animation->frameListing().queuedToStart) return false;
    animation->frameListing().queuedToStart = true;
    mStartQueue.emplace_back(slide, animation);
    return true;
}

size_t VXRenderPartManager::getQueuedStartCount() const {
    VXMutex::VXAutolock lock(mStartLock, "VXRenderPartManager::getQueuedStartCount");
    return mStartQueue.size();
}

void VXRenderPartManager::drainStartQueue() {
    {
        VXMutex::VXAutolock lock(mStartLock, "VXRenderPartManager::drainStartQueue");
        if (mStartQueue.empty()) return;
        // Both keep their room, so a steady stream allocates nothing.
        mStartWork.swap(mStartQueue);
        for (const auto& entry : mStartWork) entry.second->frameListing().queuedToStart = false;
    }
    for (const auto& entry : mStartWork) {
        // One queued twice, or attached since on the GL thread, stays where it is.
        if (!entry.first->addAnimation(entry.second)) {
            VXLog::error("VXSlide::startAnimation : addAnimation failed!");
        }
    }
    mStartWork.clear();
}

void VXRenderPartManager::forceEndAllAnimation() {
    mAnimations.insert(mAnimations.end(), mPendingAdditions.begin(), mPendingAdditions.end());
    mPendingAdditions.clear();
    if (mAnimations.empty()) return;
    for (VXAnimation* animation : mAnimations) {
        if (animation != nullptr) animation->forceEnd();
    }
    VXLog::error("VXRendarPartManager::forceEndAllAnimation() : %d animations were ended by force.",
                 static_cast<int>(mAnimations.size()));
}

void VXRenderPartManager::takeOutRetired() {
    mRetiredSorted.assign(mRemovalBatch.begin(), mRemovalBatch.end());
    std::sort(mRetiredSorted.begin(), mRetiredSorted.end());
    auto retired = [this](VXAnimation* animation) {
        if (!std::binary_search(mRetiredSorted.begin(), mRetiredSorted.end(), animation)) return false;
        animation->frameListing().listed = false;
        return true;
    };
    mPendingAdditions.erase(std::remove_if(mPendingAdditions.begin(), mPendingAdditions.end(), retired),
                            mPendingAdditions.end());
    mAnimations.erase(std::remove_if(mAnimations.begin(), mAnimations.end(), retired), mAnimations.end());
}

void VXRenderPartManager::retireAnimations() {
    unsigned int now = mFrameTime;
    if (!mPendingRemovals.empty()) {
        mRemovalBatch.swap(mPendingRemovals);
        // Off the lists first, so an end report sees the manager without them.
        takeOutRetired();
        // removeAnimation never queues one twice; should it happen, no animation is ended and deleted twice.
        const bool repeats = std::adjacent_find(mRetiredSorted.begin(), mRetiredSorted.end()) != mRetiredSorted.end();
        for (size_t i = 0; i < mRemovalBatch.size(); ++i) {
            VXAnimation* animation = mRemovalBatch[i];
            if (animation == nullptr) continue;
            if (repeats && std::find(mRemovalBatch.begin(), mRemovalBatch.begin() + i, animation) !=
                               mRemovalBatch.begin() + i) {
                continue;
            }
            animation->endAnimation(now);
            delete animation;
        }
        mRemovalBatch.clear();
    }
}

void VXRenderPartManager::checkAnimationList() {
    retireAnimations();
    unsigned int now = mFrameTime;
    mAnimations.insert(mAnimations.end(), mPendingAdditions.begin(), mPendingAdditions.end());
    mPendingAdditions.clear();
    if (mAnimations.empty()) return;
    // By index: a callback may start another animation, which waits in the pending additions.
    for (size_t i = 0; i < mAnimations.size(); ++i) {
        VXAnimation* animation = mAnimations[i];
        if (animation == nullptr) {
            VXLog::error("Animation object is null !!!");
            continue;
        }
        animation->update(now);
    }
    requestRender();
}

// Clock and frame rate.

void VXRenderPartManager::setTime() {
    const unsigned int now = static_cast<unsigned int>(VXTime::currentTimeMillis());
    // Wrap-aware: midnight is an ordinary 16 ms step; a clock set back counts as a gap.
    const int elapsed = mClockStarted ? VXTime::elapsedMillis(mFrameTime, now) : -1;
    mClockStarted = true;
    mFrameDelta = elapsed > 0 ? static_cast<unsigned int>(elapsed) : 0u;
    mFrameTime = now;
    sampleFrameRate(elapsed);
}

void VXRenderPartManager::sampleFrameRate(int elapsed) {
    if (elapsed < 0 || elapsed > kMaxSampledFrameTime) {
        mSampleCount = 0;
        mSampleSum = 0;
        return;
    }
    ++mSampleCount;
    mSampleSum += static_cast<unsigned int>(elapsed);
    if (mSampleCount < kSamplesPerRate) return;
    const float mean = static_cast<float>(mSampleSum) / static_cast<float>(mSampleCount);
    mSampleCount = 0;
    mSampleSum = 0;
    // Five frames within one millisecond say nothing about the rate.
    if (mean <= 0.0f) return;
    const float fps = 1000.0f / mean;
    if (mLogFPS.load(std::memory_order_relaxed)) {
        VXLog::info("FPS(Sampling count:%d): %f FPS", static_cast<int>(kSamplesPerRate), static_cast<double>(fps));
    }
    mFPS = fps;
    if (!mShowFPS.load(std::memory_order_relaxed)) return;
    if (mFPSHistoryCount == kFPSHistorySize) {
        std::copy(mFPSHistory + 1, mFPSHistory + kFPSHistorySize, mFPSHistory);
        --mFPSHistoryCount;
    }
    mFPSHistory[mFPSHistoryCount++] = fps;
}

// The oldest value (index 0) is neither drawn nor counted.
void VXRenderPartManager::drawFPSOverlay() {
    const int n = mFPSHistoryCount;
    float sum = 0.0f;
    for (int i = n - 1; i >= 1; --i) {
        const float value = mFPSHistory[i];
        sum += value;
        VXDebugRenderer::drawNumeric(10.0f, static_cast<float>(i * 20 + 10), value,
                                     VXVector4(0.3f, 0.9f, 0.3f, static_cast<float>(i) / static_cast<float>(n)), false);
        if (value >= mFPSMax && value < 90.0f) mFPSMax = value;
        if (value <= mFPSMin) mFPSMin = value;
    }
    if (n == 0) return;
    // With one value the mean is 0 / 0, which draws no digits.
    VXDebugRenderer::drawNumeric(10.0f, static_cast<float>(n * 20 + 10), sum / static_cast<float>(n - 1),
                                 VXVector4(0.3f, 1.0f, 0.3f, 1.0f), true);
    VXDebugRenderer::drawNumeric(10.0f, static_cast<float>((n + 1) * 20 + 10), mFPSMax,
                                 VXVector4(1.0f, 0.3f, 0.3f, 1.0f), false);
    VXDebugRenderer::drawNumeric(10.0f, static_cast<float>((n + 2) * 20 + 10), mFPSMin,
                                 VXVector4(1.0f, 0.3f, 0.3f, 1.0f), false);
    if (++mFPSCheckCount > 500) {
        mFPSCheckCount = 0;
        mFPSMax = 0.0f;
        mFPSMin = 60.0f;
    }
}

// Per-slide bookkeeping.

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

void VXRenderPartManager::removeAllRelatedToSlide(VXSlide* slide) {
    if (slide == nullptr) return;
    // Held already when a batch of messages deletes the slide.
    LockUnlessHeld lock(mMainLock, holdsFrameLock());
    // The current animation loses its target and is retired by the next frame.
    slide->removeAnimation();
    VXBeamedSlide* beamed = slide->getBeamedSlide();
    removeUpdatedSlideList(beamed);
    removeMessageHandledSlide(slide);
    if (beamed != nullptr) {
        VXMutex::VXAutolock queueLock(mStartLock, "VXRenderPartManager::removeAllRelatedToSlide");
        auto queuedForSlide = [beamed](const std::pair<VXBeamedSlide*, VXAnimation*>& entry) {
            if (entry.first != beamed) return false;
            entry.second->frameListing().queuedToStart = false;
            // Handed over with the start: nothing else deletes it.
            if (entry.second->getBeamedSlide() == nullptr) delete entry.second;
            return true;
        };
        mStartQueue.erase(std::remove_if(mStartQueue.begin(), mStartQueue.end(), queuedForSlide), mStartQueue.end());
    }
    if (slide == mRootSlide) {
        mRootSlide = nullptr;
        mBeamedRoot = nullptr;
    }
    if (beamed != nullptr && beamed == mBeamedRoot) mBeamedRoot = nullptr;
    if (beamed != nullptr && mRendererRoot != nullptr && mRendererRoot == beamed->getProjectionSlide()) {
        showInRenderer(nullptr);
    }
}

void VXRenderPartManager::handleRunSlideAnimation() {
    if (mMessageHandledSlides.empty()) return;
    if (mPaused) {
        // Kept: what their messages prepared starts in the first frame after resume.
        VXLog::info("keep message-map : handleRunSlideAnimation called after onPause");
        return;
    }
    for (const auto& entry : mMessageHandledSlides) entry.second->runSlideAnimation();
    mMessageHandledSlides.clear();
}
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
    mRenderRequests.fetch_add(1, std::memory_order_relaxed);
    FrameRequestTarget target = REQUEST_GL_SURFACE;
    if (mWallpaperMode.load(std::memory_order_relaxed)) {
        target = REQUEST_WALLPAPER;
    } else if (mExternalMode.load(std::memory_order_relaxed)) {
        target = REQUEST_EXTERNAL_SURFACE;
    }
    if (void (*request)() = mFrameRequestHooks[target].load(std::memory_order_acquire)) request();
}

void VXRenderPartManager::setFrameRequestHook(FrameRequestTarget target, void (*request)()) {
    if (target < REQUEST_GL_SURFACE || target >= REQUEST_TARGET_COUNT) return;
    mFrameRequestHooks[target].store(request, std::memory_order_release);
}

void VXRenderPartManager::setUpdateHook(void (*update)()) { mUpdateHook.store(update, std::memory_order_release); }

void VXRenderPartManager::setDemoSceneHooks(const DemoSceneHooks* hooks) {
    mDemoSceneHooks.store(hooks, std::memory_order_release);
}

}  // namespace VorlexaAnimation
