#ifndef VORLEXA_SLIDE_VXRENDERPARTMANAGER_H
#define VORLEXA_SLIDE_VXRENDERPARTMANAGER_H

#include <atomic>
#include <cstdint>
#include <map>
#include <vector>

#include "Animation/VXAnimationListener.h"

struct AAssetManager;

namespace VorlexaAnimation {

class VXAnimation;
class VXBeamedSlide;
class VXImage;
class VXMutex;
class VXSlide;

// The process-wide frame manager. It owns every running animation from the
// moment a beamed slide hands it over until it deletes it, keeps the beamed
// slides that changed in the current frame and the slides that received a
// message in the current batch, and carries the run-time switches Java sets.
//
// The animation lists, the updated-slide list and the message-handled map are
// GL-thread state. The switches are plain flags written by one thread and read
// by the GL thread.
class VXRenderPartManager : public VXAnimationListener {
public:
    // Created on first use and never destroyed, so nothing runs lock code at exit.
    static VXRenderPartManager* getInstance();

    // The demo scenes pass the manager as a listener; it does nothing with the reports.
    void onAnimationEnd(VXAnimation* animation) override;
    void onAnimationRepeat(VXAnimation* animation) override;
    void onAnimationStart(VXAnimation* animation) override;
    virtual ~VXRenderPartManager();
    VXRenderPartManager(const VXRenderPartManager&) = delete;
    VXRenderPartManager& operator=(const VXRenderPartManager&) = delete;

    // Switches and queries (any thread).
    void showFPSEnable(bool enable) { mShowFPS = enable; }
    void logFPSEnable(bool enable) { mLogFPS = enable; }
    void testBedEnable(bool enable) { mTestBedEnabled = enable; }
    void enableTranslucent(bool enable) { mTranslucent = enable; }
    bool isTranslucent() const { return mTranslucent; }
    void enableUpdateListener(bool enable) { mUpdateListener = enable; }
    void setWallpaperMode(bool enable) { mWallpaperMode = enable; }
    void setExternalMode(bool enable) { mExternalMode = enable; }
    void setAssetManager(AAssetManager* assetManager) { mAssetManager = assetManager; }
    AAssetManager* getAssetManager() const { return mAssetManager; }
    float getFPS() const { return mFPS; }
    void enableAinmation(bool enable) { mAnimationEnabled = enable; }
    bool isEnableAinmation() const { return mAnimationEnabled; }
    // True while an animation runs or waits to be admitted.
    bool isAnimating() const { return !mAnimations.empty() || !mPendingAdditions.empty(); }
    // The manager owns the test images.
    void addTestImage(VXImage* image);
    int getImageCount() const { return static_cast<int>(mTestImages.size()); }
    VXImage* getImage(int index) const;

    // Stores the root; a frame draws only while one is set. Takes "RenderPartMainLock".
    void setRootSlide(VXSlide* root);
    VXSlide* getRootSlide() const { return mRootSlide; }
    VXBeamedSlide* getBeamedRoot() const { return mBeamedRoot; }

    // Animation ownership (GL thread). Null and an animation already held are
    // ignored, so no animation is ever ended or deleted twice.
    void addAnimation(VXAnimation* animation);
    void removeAnimation(VXAnimation* animation);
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

    // The resolve pass of the frame: the render nodes of the changed slides
    // resolve their render state again, shallower slides first, each node once.
    void checkUpdateSlideList();
    // The end of the frame: every changed slide forgets its tags.
    void clearUpdateSlideList();
    // Bumped at the start of every resolve pass; a render node stamped with the
    // current id was resolved in this pass. 64 bits never wrap.
    uint64_t getResolvePass() const { return mResolvePass.load(std::memory_order_relaxed); }

    // Asks the Java host for one more frame.
    void requestRender();

private:
    VXRenderPartManager();
    // Shallower slides first, in registration order within a depth.
    void sortUpdatedSlidesByDepth();

    bool mUpdateListener = false;
    AAssetManager* mAssetManager = nullptr;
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
    bool mTestBedEnabled = false;
    float mFPS = 0.0f;
    VXSlide* mRootSlide = nullptr;
    VXBeamedSlide* mBeamedRoot = nullptr;
    std::map<VXSlide*, VXSlide*> mMessageHandledSlides;
    VXMutex* mMainLock;
    bool mAnimationEnabled = true;
    bool mShowFPS = false;
    bool mLogFPS = false;
    bool mTranslucent = false;
    bool mWallpaperMode = false;
    bool mExternalMode = false;
    bool mImageHandled = false;
    // Read by render nodes made on application threads, written by the GL thread.
    std::atomic<uint64_t> mResolvePass{0};
};

}  // namespace VorlexaAnimation

#endif
