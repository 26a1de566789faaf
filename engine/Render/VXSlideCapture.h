#ifndef VORLEXA_RENDER_VXSLIDECAPTURE_H
#define VORLEXA_RENDER_VXSLIDECAPTURE_H

#include <vector>

namespace VorlexaAnimation {

class VXCaptureData;
class VXProjectionSlide;

// Draws slide subtrees into render targets and lends the targets to texture
// containers: the captured slide then shows its subtree through the texture,
// and other slides can show it as their front or back face. It owns every
// target and deletes each at its last release. Singleton; GL thread only
// (message handling and the frame), no lock of its own.
//
// Every node that holds a target this manager lent is listed, so a context
// loss can take the targets back; a node that is finalised leaves every list.
class VXSlideCapture {
public:
    static VXSlideCapture* getInstance();
    virtual ~VXSlideCapture();
    VXSlideCapture(const VXSlideCapture&) = delete;
    VXSlideCapture& operator=(const VXSlideCapture&) = delete;

    // The slide's subtree is captured at the next update; a slide already
    // waiting is not queued twice.
    void start(VXProjectionSlide* slide);
    // A slide whose capture flag is on is queued to be captured again: it had
    // its capture taken away (it left the tree, a transition hid it) and shows
    // again with its current subtree.
    void retake(VXProjectionSlide* slide);
    // Captures the slides queued before it began; a slide queued while it runs
    // (a 3D scene asks again every frame) waits for the next update, and so
    // does a hidden one until it shows. Without a render scene (paused) the
    // queue waits too.
    void update();
    // The slide shows its subtree directly again: a capture waiting for it is
    // dropped, and its front target released.
    void stop(VXProjectionSlide* slide);
    // Draws the slide's subtree (or its 3D scene) into its target, which it
    // then shows; returns the target, null without a render scene.
    VXCaptureData* renderTraversal(VXProjectionSlide* slide);

    // The source's capture becomes the target's front image (captured first
    // when the source has none). A source of one square pixel or less is refused.
    void setCaptureSlideToSlide(VXProjectionSlide* source, VXProjectionSlide* target);
    // The source's capture becomes the target's back-face image.
    void setBackFaceCaptureSlideToSlide(VXProjectionSlide* source, VXProjectionSlide* target);
    void releaseCaptureFromSlide(VXProjectionSlide* slide);
    void releaseBackFaceCaptureFromSlide(VXProjectionSlide* slide);

    // The slide's own target at its current size (size times scale): the one
    // it shows, made again when the size changed by a whole pixel, or a new one.
    VXCaptureData* addCapture(VXProjectionSlide* slide);
    // Deletes the target with its GL objects.
    void removeCapture(VXCaptureData* capture);

    // The surface was created. Targets of an earlier context are dropped, so
    // none of their stale GL names is ever deleted in the new one.
    void initialize();
    // The context was lost: every target's GL names are dropped, every lent
    // target taken back and deleted. Targets are made again on demand; the
    // slides whose capture flag is on are queued to be captured again.
    void finalize();

    const std::vector<VXCaptureData*>& getCaptures() const { return mCaptures; }
    const std::vector<VXProjectionSlide*>& getStartQueue() const { return mStartQueue; }
    const std::vector<VXProjectionSlide*>& getReferencedSlides() const { return mReferencedSlides; }
    const std::vector<VXProjectionSlide*>& getBackFaceReferencedSlides() const { return mBackFaceReferencedSlides; }

private:
    VXSlideCapture() = default;

    // The subtree drawn into the bound target, or the slide's 3D scene.
    void drawInto(VXProjectionSlide* slide, VXCaptureData* target);
    // The source's capture (captured first when it has none) held by the target's container.
    void lendCapture(VXProjectionSlide* source, VXProjectionSlide* target, bool backFace);

    // Every target made and not yet deleted; owned.
    std::vector<VXCaptureData*> mCaptures;
    std::vector<VXProjectionSlide*> mStartQueue;
    // The queue update is working through (kept, so neither list allocates
    // once grown); a finalised slide's entry is cleared to null.
    std::vector<VXProjectionSlide*> mCapturing;
    std::vector<VXProjectionSlide*> mReferencedSlides;
    std::vector<VXProjectionSlide*> mBackFaceReferencedSlides;
};

}  // namespace VorlexaAnimation

#endif
