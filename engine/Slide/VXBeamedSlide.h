#ifndef VORLEXA_SLIDE_VXBEAMEDSLIDE_H
#define VORLEXA_SLIDE_VXBEAMEDSLIDE_H

#include <vector>

#include "Slide/VXBaseSlide.h"

namespace VorlexaAnimation {

class VXImage;
class VXProjectionSlide;

// The drawn copy of one slide, on the GL thread. It collects the change tags of
// a frame for its render node, carries the one animation that drives the slide
// (the frame manager owns it) and keeps the beamed tree and the render-node
// tree in step.
class VXBeamedSlide : public VXBaseSlide {
public:
    enum SlideType {
        VX_SLIDE_COLORED = 0,
        VX_SLIDE_TEXTURED = 1,
        // Front and back-face images sample with nearest filtering.
        VX_SLIDE_NEAREST = 2
    };

    VXBeamedSlide();
    // Detaches its animation, leaves its parent and the frame manager's list of
    // changed slides, orphans its children in both trees and deletes its node.
    ~VXBeamedSlide() override;

    // Copies the source's properties (only its VXBaseSlide part is read), joins
    // the parent and makes the render node. False when the source is null or
    // the slide was initialised before.
    bool initialize(VXBeamedSlide* parent, const VXBaseSlide* source, VXImage* image, SlideType type);
    // A new slide with this slide's properties and images in this slide's
    // parent, with a copy of the whole subtree when withChildren is set.
    VXBeamedSlide* deepCopy(bool withChildren);
    // Fills target with copies of this slide's children that have render nodes, recursively.
    void copySubSlideList(VXBeamedSlide* target);
    // Deletes every descendant (transition clones).
    void removeTransitionBeamedSlide();
    static void removeSubSlideList(VXBeamedSlide* slide);

    // Registers the slide with the frame manager on the first tag of a frame.
    void addChangePropery(PropertyChangeType tag) override;
    const std::vector<PropertyChangeType>& getChangePropertyList() const { return mChangeList; }
    int getChangePropertyListSize() const { return static_cast<int>(mChangeList.size()); }
    void clearChangePropertyList() { mChangeList.clear(); }

    // Refuses null and an animation that already has a target slide; a current
    // animation is detached and handed to the frame manager for removal.
    bool addAnimation(VXAnimation* animation) override;
    void removeAnimation() override;
    void stopAnimation();
    bool isAnimating() const { return mAnimation != nullptr; }
    VXAnimation* getAnimation() const { return mAnimation; }

    // The texture region becomes the whole image (and the scale-to-fit region the
    // whole slide), recorded as changes, so the drawn slide follows on every path.
    void setImage(VXImage* image);
    void setBackFaceImage(VXImage* image);
    void setBackFaceImageFlip(bool flip);
    void setBackFaceImageClear(bool clear);
    // Each face that shows the image is cleared as setImage (null) clears it.
    void clearImage(const VXImage* image);
    void deformRatioTouchDown(float x, float y);
    int getSlideType() const;
    VXProjectionSlide* getProjectionSlide() const { return mProjection; }

    void setRegion(const VXRect& region);

    bool addSubSlide(VXBeamedSlide* child);
    // Inserts into the render tree only when both slides have nodes; when that
    // fails the beamed insert is undone.
    bool insertSubSlide(int index, VXBeamedSlide* child);
    bool removeSubSlide(VXBeamedSlide* child);

private:
    // The animation stops targeting this slide; nothing is built.
    void detachAnimation();
    // Creates and initialises the render node under the parent's node.
    bool makeProjection(VXImage* image);
    // The setImage rule for the two regions, written without a tag.
    void fitTextureRegions(const VXImage* image);
    VXRect scaleFitRegionFor(const VXImage* image) const;

    VXProjectionSlide* mProjection = nullptr;
    VXAnimation* mAnimation = nullptr;
    std::vector<PropertyChangeType> mChangeList;
    SlideType mSlideType = VX_SLIDE_COLORED;
};

}  // namespace VorlexaAnimation

#endif
