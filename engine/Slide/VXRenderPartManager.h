#ifndef VORLEXA_SLIDE_VXRENDERPARTMANAGER_H
#define VORLEXA_SLIDE_VXRENDERPARTMANAGER_H

#include <atomic>
#include <cstdint>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "Animation/VXAnimationListener.h"

struct AAssetManager;

namespace VorlexaAnimation {

class VXAnimation;
class VXBeamedSlide;
class VXImage;
class VXMutex;
class VXProjectionSlide;
class VXSlide;
class TestBedDelegator;

// The process-wide frame manager. The surface front-ends drive it on the host's
// GL thread: create, resize, one drawFrame per frame, pause and resume. A frame
// applies the committed slide messages, starts what they prepared, advances the
// clock and every animation, resolves each changed slide parents first, lets the
// renderer update and draw, and asks the host for another frame while anything
// moves. It owns every running animation from the moment a beamed slide hands it
// over until it deletes it.
//
// The animation lists, the updated-slide list and the message-handled map are
// GL-thread state. The switches are atomic flags written by any thread and read
// by the GL thread. "RenderPartMainLock" is held while the frame's batch of
// messages is applied, from the start of the frame's animation step to its end,
// and by pause, resume, setRootSlide and removeAllRelatedToSlide; "Message
// Handler" comes before it, and no application thread posts a message while
// holding it. The queue of animations started on other threads has its own leaf
// lock.
class VXRenderPartManager : public VXAnimationListener {
public:
    // Created on first use and never destroyed, so nothing runs lock code at exit.
    static VXRenderPartManager* getInstance();

    // Surface life cycle, GL thread (each records the calling thread as the GL thread).
    void create();
    void resize(int width, int height, int third);
    // One frame; committed messages are applied only when handleMessages is set.
    void drawFrame(bool handleMessages);
    // Force-ends every running animation and finalises the renderer; committed
    // messages stay queued.
    void pause();
    // The renderer rebuilds its GL objects in the next frame; the next resize
    // hands it the root again.
    void resume();
    bool isPaused() const { return mPaused; }
    bool isGLThread() const { return mGLThread.load(std::memory_order_relaxed) == std::this_thread::get_id(); }
    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }

    // The demo scenes pass the manager as a listener; it does nothing with the reports.
    void onAnimationEnd(VXAnimation* animation) override;
    void onAnimationRepeat(VXAnimation* animation) override;
    void onAnimationStart(VXAnimation* animation) override;
    virtual ~VXRenderPartManager();
    VXRenderPartManager(const VXRenderPartManager&) = delete;
    VXRenderPartManager& operator=(const VXRenderPartManager&) = delete;

    // Switches and queries (any thread). Each switch is one atomic value, set on
    // any thread and seen by the next frame; nothing else is ordered by it.
    void showFPSEnable(bool enable) { mShowFPS.store(enable, std::memory_order_relaxed); }
    void logFPSEnable(bool enable) { mLogFPS.store(enable, std::memory_order_relaxed); }
    void testBedEnable(bool enable) { mTestBedEnabled.store(enable, std::memory_order_relaxed); }
    void enableTranslucent(bool enable) { mTranslucent.store(enable, std::memory_order_relaxed); }
    bool isTranslucent() const { return mTranslucent.load(std::memory_order_relaxed); }
    void enableUpdateListener(bool enable) { mUpdateListener.store(enable, std::memory_order_relaxed); }
    void setWallpaperMode(bool enable) { mWallpaperMode.store(enable, std::memory_order_relaxed); }
    void setExternalMode(bool enable) { mExternalMode.store(enable, std::memory_order_relaxed); }
    void setAssetManager(AAssetManager* assetManager) { mAssetManager.store(assetManager, std::memory_order_relaxed); }
    AAssetManager* getAssetManager() const { return mAssetManager.load(std::memory_order_relaxed); }
    // The frame rate and the animation switch are read by Java on its own threads.
    float getFPS() const { return mFPS.load(std::memory_order_relaxed); }
    void enableAinmation(bool enable) { mAnimationEnabled.store(enable, std::memory_order_relaxed); }
    bool isEnableAinmation() const { return mAnimationEnabled.load(std::memory_order_relaxed); }
    // True while an animation runs or waits to be admitted. GL-thread state: other
    // threads ask under the main lock.
    bool isAnimating() const { return !mAnimations.empty() || !mPendingAdditions.empty(); }
    // Any thread: isAnimating as the last completed frame left it (see VXFrameStateGuard).
    bool isAnimatingAsLastDrawn() const;
    // The manager owns the test images.
    void addTestImage(VXImage* image);
    int getImageCount() const { return static_cast<int>(mTestImages.size()); }
    VXImage* getImage(int index) const;

    // Stores the root; a frame draws only while one is set. A root reaches the
    // renderer with the next resize; a null root leaves it at once (on another
    // thread than the GL thread, at the start of the next frame). Takes
    // "RenderPartMainLock".
    void setRootSlide(VXSlide* root);
    VXSlide* getRootSlide() const { return mRootSlide; }
    // "RenderPartMainLock", for the natives that read or change render nodes from
    // application threads while no frame runs. Not recursive: never taken on the
    // GL thread inside a frame.
    VXMutex* getMainLock() const { return mMainLock; }

    // "RenderPartMainLock" held by the GL thread for a part of a frame: while a
    // batch of messages is applied (inside "Message Handler") and for the rest of
    // the frame, so that whoever holds the main lock sees no drawn state half
    // changed. What runs inside and takes the lock itself (a slide the batch
    // deletes, a root message) finds it held by its own thread and goes on.
    class FrameLock {
    public:
        // Takes the lock now, or (deferred) at the first acquire.
        explicit FrameLock(VXRenderPartManager* manager, bool deferred = false);
        // Lets go of it when it was taken.
        ~FrameLock();
        FrameLock(const FrameLock&) = delete;
        FrameLock& operator=(const FrameLock&) = delete;
        // Takes the lock unless it is held already: a frame takes it once.
        void acquire();

    private:
        VXRenderPartManager* mManager;
        bool mHeld = false;
    };
    VXBeamedSlide* getBeamedRoot() const { return mBeamedRoot; }
    // The demo scene, made by the first resize with the demo switch on; GL thread.
    TestBedDelegator* getTestBed() const { return mTestBed; }

    // What the frame reaches in the layers above the frame manager, installed
    // by them at initialisation; until then each call does nothing, as a
    // front-end or a demo that was never initialised.
    //
    // The Java hosts: the call that asks the host of each kind for a frame (the
    // modes above choose the kind), and the report of a frame that consumed an
    // image. Each surface init installs its kind's and the report. Any thread.
    enum FrameRequestTarget : int {
        REQUEST_GL_SURFACE = 0,
        REQUEST_EXTERNAL_SURFACE,
        REQUEST_WALLPAPER,
        REQUEST_TARGET_COUNT,
    };
    void setFrameRequestHook(FrameRequestTarget target, void (*request)());
    void setUpdateHook(void (*update)());
    // The demo scenes (built on the slide API alone): made at the first resize
    // with the demo switch on, resized, logged every frame, deleted with the
    // manager. Borrowed for good; a scene is handled by the hooks it was made with.
    struct DemoSceneHooks {
        // Null when no scene is made.
        TestBedDelegator* (*create)(int width, int height);
        void (*resize)(TestBedDelegator* scene, int width, int height, int third);
        VXSlide* (*getRootSlide)(const TestBedDelegator* scene);
        void (*traversalBeamedTree)(TestBedDelegator* scene);
        void (*destroy)(TestBedDelegator* scene);
    };
    void setDemoSceneHooks(const DemoSceneHooks* hooks);

    // Animation ownership (GL thread). Null and an animation already held are
    // ignored, so no animation is ever ended or deleted twice.
    void addAnimation(VXAnimation* animation);
    void removeAnimation(VXAnimation* animation);
    // VXSlide::startAnimation: on the GL thread the beamed slide takes the
    // animation at once; from another thread it waits for the next frame. False
    // for an animation that has a target slide or waits already.
    bool startSlideAnimation(VXBeamedSlide* slide, VXAnimation* animation);
    size_t getQueuedStartCount() const;
    // Admits the pending additions and force-ends every running animation; they
    // stay listed and ask for their own removal.
    void forceEndAllAnimation();
    const std::vector<VXAnimation*>& getAnimations() const { return mAnimations; }
    const std::vector<VXAnimation*>& getPendingAdditions() const { return mPendingAdditions; }
    const std::vector<VXAnimation*>& getPendingRemovals() const { return mPendingRemovals; }

    // Per-slide bookkeeping (GL thread).
    void addUpdatedSlide(VXBeamedSlide* slide);
    // Erases the slide's first entry; the beamed slide's destructor calls it.
    void removeUpdatedSlideList(VXBeamedSlide* slide);
    const std::vector<VXBeamedSlide*>& getUpdatedSlides() const { return mUpdatedSlides; }
    void addMessageHandledSlide(VXSlide* slide);
    void removeMessageHandledSlide(VXSlide* slide);
    const std::map<VXSlide*, VXSlide*>& getMessageHandledSlides() const { return mMessageHandledSlides; }
    void setImageHandled(bool handled) { mImageHandled = mImageHandled || handled; }
    bool isImageHandled() const { return mImageHandled; }
    // The slide's destructor, GL thread: the slide leaves every list of the
    // manager, its animation loses its target, and a root that goes leaves the
    // manager and the renderer. Takes "RenderPartMainLock".
    void removeAllRelatedToSlide(VXSlide* slide);

    // Frame steps, GL thread under "RenderPartMainLock".
    // Attaches what the batch's messages prepared; while paused the slides
    // wait for the first frame after resume.
    void handleRunSlideAnimation();
    // Reads the clock and samples the frame rate.
    void setTime();
    // Retires the animations that asked for it, admits the new ones, updates the running ones.
    void checkAnimationList();
    // The first part alone: ends (reporting the end) and deletes the animations that asked for removal.
    void retireAnimations();
    // Milliseconds of the UTC day read by the current frame, and the time since the previous one.
    unsigned int getFrameTime() const { return mFrameTime; }
    unsigned int getFrameDelta() const { return mFrameDelta; }
    // The frame-rate history (at most kFPSHistorySize values, oldest first).
    static constexpr int kFPSHistorySize = 10;
    int getFPSHistoryCount() const { return mFPSHistoryCount; }
    float getFPSHistory(int index) const { return mFPSHistory[index]; }
    float getFPSMax() const { return mFPSMax; }
    float getFPSMin() const { return mFPSMin; }

    // The resolve pass of the frame: the render nodes of the changed slides
    // resolve their render state again, shallower slides first, each node once.
    void checkUpdateSlideList();
    // The end of the frame: every changed slide forgets its tags.
    void clearUpdateSlideList();
    // Bumped at the start of every resolve pass; a render node stamped with the
    // current id was resolved in this pass. 64 bits never wrap.
    uint64_t getResolvePass() const { return mResolvePass.load(std::memory_order_relaxed); }

    // Asks the Java host for one more frame; any thread. Wallpaper mode wins over
    // external mode; without either the GL surface is asked.
    void requestRender();
    // How often a frame was asked for since the process started.
    uint64_t getRenderRequestCount() const { return mRenderRequests.load(std::memory_order_relaxed); }

private:
    VXRenderPartManager();
    void recordGLThread() { mGLThread.store(std::this_thread::get_id(), std::memory_order_relaxed); }
    // Whether the calling thread holds the main lock through a FrameLock.
    bool holdsFrameLock() const { return mFrameLockOwner.load() == std::this_thread::get_id(); }
    // Shallower slides first, in registration order within a depth.
    void sortUpdatedSlidesByDepth();
    // Under the main lock: the animations queued by other threads join their slides.
    void drainStartQueue();
    // Takes the retired animations out of the running and pending lists, in one pass each.
    void takeOutRetired();
    void sampleFrameRate(int elapsed);
    void drawFPSOverlay();
    // The renderer shows the projection slide given, or nothing.
    void showInRenderer(VXProjectionSlide* root);

    std::atomic<bool> mUpdateListener{false};
    std::atomic<AAssetManager*> mAssetManager{nullptr};
    std::vector<VXBeamedSlide*> mUpdatedSlides;
    // Working room of the depth sort; grown once, kept across frames.
    std::vector<VXBeamedSlide*> mSortedSlides;
    std::vector<unsigned int> mSlideDepths;
    std::vector<unsigned int> mDepthCounts;
    std::vector<VXImage*> mTestImages;
    std::vector<VXAnimation*> mAnimations;
    std::vector<VXAnimation*> mPendingAdditions;
    std::vector<VXAnimation*> mRemovalBatch;
    std::vector<VXAnimation*> mPendingRemovals;
    // The removal batch sorted, for the one-pass take-out.
    std::vector<VXAnimation*> mRetiredSorted;
    // Owned; lives as long as the manager, handled through the hooks it was made with.
    TestBedDelegator* mTestBed = nullptr;
    const DemoSceneHooks* mTestBedHooks = nullptr;
    std::atomic<const DemoSceneHooks*> mDemoSceneHooks{nullptr};
    std::atomic<void (*)()> mFrameRequestHooks[REQUEST_TARGET_COUNT] = {};
    std::atomic<void (*)()> mUpdateHook{nullptr};
    std::atomic<bool> mTestBedEnabled{false};
    int mWidth = 0;
    int mHeight = 0;
    std::atomic<float> mFPS{0.0f};
    unsigned int mFrameTime = 0;
    unsigned int mFrameDelta = 0;
    // The first drawn frame has no previous one to measure from.
    bool mClockStarted = false;
    // Five consecutive frame times make one frame-rate sample.
    unsigned int mSampleCount = 0;
    uint64_t mSampleSum = 0;
    float mFPSHistory[kFPSHistorySize] = {};
    int mFPSHistoryCount = 0;
    float mFPSMax = 0.0f;
    float mFPSMin = 60.0f;
    int mFPSCheckCount = 0;
    VXSlide* mRootSlide = nullptr;
    VXBeamedSlide* mBeamedRoot = nullptr;
    // What the renderer was last given as its root, so that it never keeps a deleted one.
    VXProjectionSlide* mRendererRoot = nullptr;
    // A null root set on another thread: the next frame clears the renderer's root.
    bool mRendererRootStale = false;
    std::map<VXSlide*, VXSlide*> mMessageHandledSlides;
    VXMutex* mMainLock;
    std::atomic<bool> mAnimationEnabled{true};
    std::atomic<bool> mShowFPS{false};
    std::atomic<bool> mLogFPS{false};
    std::atomic<bool> mTranslucent{false};
    std::atomic<bool> mWallpaperMode{false};
    std::atomic<bool> mExternalMode{false};
    bool mPaused = false;
    bool mImageHandled = false;
    // Read by render nodes made on application threads, written by the GL thread.
    std::atomic<uint64_t> mResolvePass{0};
    std::atomic<std::thread::id> mGLThread{};
    // The thread holding the main lock through a FrameLock; none otherwise.
    std::atomic<std::thread::id> mFrameLockOwner{};
    std::atomic<uint64_t> mRenderRequests{0};
    // Animations started on other threads, (slide, animation), drained by the
    // next frame; a leaf lock, held for nothing but the queue.
    VXMutex* mStartLock;
    std::vector<std::pair<VXBeamedSlide*, VXAnimation*>> mStartQueue;
    std::vector<std::pair<VXBeamedSlide*, VXAnimation*>> mStartWork;
};

}  // namespace VorlexaAnimation

#endif
