/*
 * Keeps a drawn slide and its VXProjectionSlide node linked in two parallel trees, and passes
 * images on to the node. A new slide joins its parent first and gets its node second, because
 * makeProjection looks up the parent's node through mParent. Image setters write the texture
 * regions on the slide, then hand the image to the node, which is also where the current image is
 * read back from. Animations and change tags are registered with the VXRenderPartManager
 * singleton, and the destructor withdraws both.
 */
#include "Slide/VXBeamedSlide.h"

#include "Animation/VXAnimation.h"
#include "BaseType/VXImage.h"
#include "BaseType/VXLog.h"
#include "BaseType/VXMutex.h"
#include "Render/VXTexture.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlideTextureContainer.h"

namespace VorlexaAnimation {

namespace {

VXImage* imageOf(const VXTexture* texture) { return texture != nullptr ? texture->getImage() : nullptr; }

// This class has no image field, so copying and clearImage find the current image through the
// node's texture; a slide without a node or texture yields null.
VXImage* frontImageOf(const VXBeamedSlide* slide) {
    const VXProjectionSlide* node = slide->getProjectionSlide();
    return node != nullptr ? imageOf(node->getTextureContainer()->getTexture()) : nullptr;
}

VXImage* backFaceImageOf(const VXBeamedSlide* slide) {
    const VXProjectionSlide* node = slide->getProjectionSlide();
    return node != nullptr ? imageOf(node->getTextureContainer()->getBackFaceTexture()) : nullptr;
}

// The whole image, in its own pixels; (0, 0, 1, 1) without one.
VXRect wholeImage(const VXImage* image) {
    if (image == nullptr) return VXRect(0.0f, 0.0f, 1.0f, 1.0f);
    return VXRect(0.0f, 0.0f, static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
}

}  // namespace

VXBeamedSlide::VXBeamedSlide() = default;

VXBeamedSlide::~VXBeamedSlide() {
    if (mAnimation != nullptr) {
        detachAnimation();
        VXRenderPartManager::getInstance()->removeAnimation(mAnimation);
        mAnimation = nullptr;
    }
    removeFromSuperSlide();
    {
        VXMutex::VXAutolock lock(getBaseSlideLock(), "VXBeamedSlide::~VXBeamedSlide");
        // The children are not deleted here. Clearing their parent link keeps them from pointing
        // at a destroyed slide; removeSubSlideList is the way to delete a subtree.
        for (VXBaseSlide* child : mSubSlides) child->setParent(nullptr);
        mSubSlides.clear();
    }
    // The node leaves its parent node and orphans its child nodes.
    delete mProjection;
    mProjection = nullptr;
    // Coming last, this also withdraws a registration that one of the steps above may have caused.
    VXRenderPartManager::getInstance()->removeUpdatedSlideList(this);
}

// False can also come after the slide has joined the parent, when the node fails to initialise.
// mProjection is set by then, so a retry is refused and the caller has to delete the slide, as
// copySubSlideList does.
bool VXBeamedSlide::initialize(VXBeamedSlide* parent, const VXBaseSlide* source, VXImage* image, SlideType type) {
    if (source == nullptr || mProjection != nullptr) return false;
    copyBaseProperties(*source);
    // The copied tree links belong to the source's tree.
    mParent = nullptr;
    mSubSlides.clear();
    mSlideType = type;
    // mProjection is still null, so this links the slide tree only; makeProjection then passes the
    // parent's node to the new node.
    if (parent != nullptr && !parent->addSubSlide(this)) return false;
    // A slide created with a bitmap shows the whole bitmap.
    if (image != nullptr) fitTextureRegions(image);
    return makeProjection(image);
}

bool VXBeamedSlide::makeProjection(VXImage* image) {
    VXBeamedSlide* parent = static_cast<VXBeamedSlide*>(mParent);
    VXProjectionSlide* parentNode = parent != nullptr ? parent->mProjection : nullptr;
    mProjection = new VXProjectionSlide();
    return mProjection->initialize(parentNode, this, image, mSlideType);
}

// Does not go through initialize, which would refit the front texture region to the whole image: a
// slide that shows part of its texture is copied with that same part. The animation is not carried
// over.
VXBeamedSlide* VXBeamedSlide::deepCopy(bool withChildren) {
    VXBeamedSlide* copy = new VXBeamedSlide();
    copy->copyBaseProperties(*this);
    copy->mParent = nullptr;
    copy->mSubSlides.clear();
    copy->mSlideType = mSlideType;
    // The beamed tree holds only beamed slides.
    if (mParent != nullptr) static_cast<VXBeamedSlide*>(mParent)->addSubSlide(copy);
    copy->makeProjection(frontImageOf(this));
    VXImage* backFace = backFaceImageOf(this);
    if (backFace != nullptr) copy->setBackFaceImage(backFace);
    if (withChildren) copySubSlideList(copy);
    return copy;
}

// The target is empty (a fresh copy): each new slide joins it in the order of
// this slide's children.
void VXBeamedSlide::copySubSlideList(VXBeamedSlide* target) {
    if (target == nullptr) return;
    // The target must be a different slide, since initialize adds to the target's children while
    // this loop walks mSubSlides.
    for (VXBaseSlide* base : mSubSlides) {
        VXBeamedSlide* child = static_cast<VXBeamedSlide*>(base);
        // Skipping a child here skips its whole subtree too.
        if (child->mProjection == nullptr) continue;
        VXBeamedSlide* copy = new VXBeamedSlide();
        if (!copy->initialize(target, child, frontImageOf(child), static_cast<SlideType>(child->getSlideType()))) {
            delete copy;
            continue;
        }
        VXImage* backFace = backFaceImageOf(child);
        if (backFace != nullptr) copy->setBackFaceImage(backFace);
        child->copySubSlideList(copy);
    }
}

void VXBeamedSlide::removeTransitionBeamedSlide() { removeSubSlideList(this); }

void VXBeamedSlide::removeSubSlideList(VXBeamedSlide* slide) {
    if (slide == nullptr) return;
    // Descendants go first, because deleting a slide merely orphans its children and they would
    // leak. The front is read afresh on each pass as the list shrinks.
    while (!slide->mSubSlides.empty()) {
        VXBeamedSlide* child = static_cast<VXBeamedSlide*>(slide->mSubSlides.front());
        removeSubSlideList(child);
        if (child->mParent == slide) {
            child->removeFromSuperSlide();
        } else {
            // A child that names another parent would not leave this list through
            // removeFromSuperSlide, so its entry is erased directly; otherwise the loop would meet
            // the deleted child again.
            slide->mSubSlides.erase(slide->mSubSlides.begin());
        }
        delete child;
    }
}

void VXBeamedSlide::addChangePropery(PropertyChangeType tag) {
    // Listed once per frame: the frame manager clears the tags at the end of it.
    if (mChangeList.empty()) VXRenderPartManager::getInstance()->addUpdatedSlide(this);
    mChangeList.push_back(tag);
}

// Callers check mAnimation for null first, and clear or replace it only afterwards.
void VXBeamedSlide::detachAnimation() { mAnimation->setBeamedSlide(nullptr); }

bool VXBeamedSlide::addAnimation(VXAnimation* animation) {
    // This also refuses the animation the slide already carries, so the old and new ones below are
    // always different objects.
    if (animation == nullptr || animation->getBeamedSlide() != nullptr) return false;
    animation->setBeamedSlide(this);
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    if (mAnimation != nullptr) {
        detachAnimation();
        manager->removeAnimation(mAnimation);
    }
    mAnimation = animation;
    manager->addAnimation(animation);
    return true;
}

void VXBeamedSlide::removeAnimation() {
    if (mAnimation == nullptr) return;
    VXAnimation* animation = mAnimation;
    detachAnimation();
    // Cleared before the manager is called, so isAnimating already answers false during the
    // removal.
    mAnimation = nullptr;
    VXRenderPartManager::getInstance()->removeAnimation(animation);
}

void VXBeamedSlide::stopAnimation() {
    if (mAnimation != nullptr) mAnimation->forceEnd();
}

VXRect VXBeamedSlide::scaleFitRegionFor(const VXImage* image) const {
    if (image == nullptr) return VXRect(0.0f, 0.0f, 1.0f, 1.0f);
    return VXRect(0.0f, 0.0f, mRegion.size.width, mRegion.size.height);
}

// Before the render node exists, so nothing is resolved yet and no tag is due.
void VXBeamedSlide::fitTextureRegions(const VXImage* image) {
    // For a 512 by 256 image on a 100 by 50 slide, the texture region becomes (0, 0, 512, 256) and
    // the scale-to-fit region (0, 0, 100, 50).
    mTextureRegion = wholeImage(image);
    mTextureScaleFitRegion = scaleFitRegionFor(image);
}

// Through the setters: their tags make the frame resolve the new regions and
// rebuild the slide's patch, which then takes the new texture.
void VXBeamedSlide::setImage(VXImage* image) {
    if (mProjection == nullptr) return;
    setTextureRegion(wholeImage(image));
    setTextureScaleFitRegion(scaleFitRegionFor(image));
    mProjection->setImage(image);
}

void VXBeamedSlide::setBackFaceImage(VXImage* image) {
    if (mProjection == nullptr) return;
    setBackFaceTextureRegion(wholeImage(image));
    mProjection->setBackFaceImage(image);
}

void VXBeamedSlide::clearImage(const VXImage* image) {
    if (image == nullptr) return;
    // Compares pointers only. An image shown on both faces is cleared from both, as the tests are
    // independent.
    if (frontImageOf(this) == image) setImage(nullptr);
    if (backFaceImageOf(this) == image) setBackFaceImage(nullptr);
}

void VXBeamedSlide::setBackFaceImageFlip(bool flip) {
    if (mProjection != nullptr) mProjection->setBackFaceImageFlip(flip);
}

void VXBeamedSlide::setBackFaceImageClear(bool clear) {
    if (mProjection != nullptr) mProjection->setBackFaceImageClear(clear);
}

void VXBeamedSlide::deformRatioTouchDown(float x, float y) {
    if (mProjection != nullptr) mProjection->setHoldDeformDown(x, y);
}

int VXBeamedSlide::getSlideType() const {
    return mProjection != nullptr ? mProjection->getSlideType() : static_cast<int>(mSlideType);
}

void VXBeamedSlide::setRegion(const VXRect& region) {
    VXBaseSlide::setRegion(region);
    updateGeometryByRegion();
}

bool VXBeamedSlide::addSubSlide(VXBeamedSlide* child) {
    if (child == nullptr) {
        VXLog::error("VXBeamedSlide::addSubSlide is NULL!!!");
        return false;
    }
    if (!VXBaseSlide::addSubSlide(child)) {
        VXLog::error("VXBeamedSlide::addSubSlide failed to add beamed slide");
        return false;
    }
    // If either node is missing, only the slide tree is linked and the call still succeeds.
    if (mProjection != nullptr && child->mProjection != nullptr) mProjection->addSubSlide(child->mProjection);
    return true;
}

bool VXBeamedSlide::insertSubSlide(int index, VXBeamedSlide* child) {
    if (child == nullptr) {
        VXLog::info("VXBeamedSlide::insertSubSlide newSlide is NULL or parent is not NULL %p",
                    static_cast<void*>(child));
        return false;
    }
    if (!VXBaseSlide::insertSubSlide(index, child)) {
        VXLog::error("VXBaseSlide::insertSubSlide failed!!!");
        return false;
    }
    if (mProjection == nullptr || child->mProjection == nullptr) return true;
    if (!mProjection->insertSubSlide(index, child->mProjection)) {
        VXLog::error("ProjectionSlide::insertSubSlide failed!!!");
        // The two trees stay in step: the beamed insert is undone.
        VXBaseSlide::removeSubSlide(child);
        return false;
    }
    return true;
}

bool VXBeamedSlide::removeSubSlide(VXBeamedSlide* child) {
    if (child == nullptr) return false;
    // The node is unlinked first: if that is refused, the slide tree is still untouched and,
    // unlike in insertSubSlide, nothing has to be undone.
    if (mProjection != nullptr && child->mProjection != nullptr && !mProjection->removeSubSlide(child->mProjection)) {
        VXLog::error("VXBeamedSlide::removeSubSlide failed to remove projection slide!!!");
        return false;
    }
    return VXBaseSlide::removeSubSlide(child);
}

}  // namespace VorlexaAnimation
