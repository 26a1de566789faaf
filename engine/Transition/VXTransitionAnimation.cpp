#include "Transition/VXTransitionAnimation.h"

#include <new>

#include "BaseType/VXLog.h"
#include "Render/VXRenderScene.h"
#include "Render/VXRenderer.h"
#include "Render/VXSlideCapture.h"
#include "Render/VXTexture.h"
#include "Render/VXTextureManager.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXSlideTextureContainer.h"
#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

namespace {

void invalidateNode(VXBeamedSlide* slide) {
    if (VXProjectionSlide* node = slide->getProjectionSlide()) node->invalidate(true);
}

// The old look keeps the pictures it was copied with until the transition deletes
// it: an image freed in the same batch (a slide's own bitmap that the new look
// replaced) waits for the copy instead of leaving it blank when it is captured.
void holdImages(const VXBeamedSlide* slide) {
    if (const VXProjectionSlide* node = slide->getProjectionSlide()) {
        const VXSlideTextureContainer* container = node->getTextureContainer();
        if (VXTexture* texture = container->getTexture()) texture->setHoldsImage(true);
        if (VXTexture* texture = container->getBackFaceTexture()) texture->setHoldsImage(true);
    }
    for (const VXBaseSlide* child : *slide->getSubSlides()) holdImages(static_cast<const VXBeamedSlide*>(child));
}

}  // namespace

VXTransitionAnimation::VXTransitionAnimation() : VXTransitionAnimation(TRANSITION_FLIP) {}

VXTransitionAnimation::VXTransitionAnimation(int transitionType)
    : VXAnimation(ANI_CLASS_TRANSITION), mTransitionType(transitionType) {}

// The cells are cancelled and removed before the effector that manages them is deleted.
VXTransitionAnimation::~VXTransitionAnimation() {
    stopCaptureSlide();
    if (mEffector != nullptr) {
        mEffector->cancelAnimation();
        mEffector->removeNslide();
        delete mEffector;
        mEffector = nullptr;
    }
}

// Returns null when the allocation fails; the longer overload passes that null on.
VXTransitionAnimation* VXTransitionAnimation::createAnimation(int transitionType) {
    return new (std::nothrow) VXTransitionAnimation(transitionType);
}

VXTransitionAnimation* VXTransitionAnimation::createAnimation(int transitionType, const VXSize& fromSize,
                                                              const VXSize& toSize, int directionType) {
    VXTransitionAnimation* transition = createAnimation(transitionType);
    if (transition != nullptr) {
        transition->mFromSize = fromSize;
        transition->mToSize = toSize;
        transition->mDirectionType = directionType;
    }
    return transition;
}

void VXTransitionAnimation::prepareTransitionAnimation(VXBeamedSlide* slide) {
    // The old look is the slide as it stood at the first preparation.
    if (slide == nullptr || mFromSlide != nullptr) return;
    VXAnimation* running = slide->getAnimation();
    if (running != nullptr && running != this && running->getClassType() == ANI_CLASS_TRANSITION) {
        static_cast<VXTransitionAnimation*>(running)->handOverSlide();
    }
    mFromSlide = slide->deepCopy(true);
    holdImages(mFromSlide);
    // Drawn once, so that its render state and patches exist before anything captures it.
    if (VXProjectionSlide* node = mFromSlide->getProjectionSlide()) {
        node->invalidate(true);
        if (VXRenderScene* scene = VXRenderer::getScene()) scene->renderSpecifyTraversal(node);
    }
}

void VXTransitionAnimation::handOverSlide() { releaseSlide(true); }

// Drops the slide here and in the effector, so neither keeps a pointer to a slide that may be
// deleted. The update must come first, while both still know it.
void VXTransitionAnimation::releaseSlide(bool show) {
    if (show && mEffector != nullptr && mToSlide != nullptr) mEffector->updateToSlideInfo(mToSlide);
    mToSlide = nullptr;
    if (mEffector != nullptr) mEffector->forgetToSlide();
}

void VXTransitionAnimation::setBeamedSlide(VXBeamedSlide* slide) {
    if (slide == nullptr) {
        // Replaced on its slide or the slide is going away: a transition still
        // playing must not leave the slide hidden.
        releaseSlide(mStarted);
        VXAnimation::setBeamedSlide(nullptr);
        return;
    }
    if (mFromSlide == nullptr) {
        VXLog::error("mFromSlide pointer is null!!! VXTransitionAnimation::setBeamedSlide()");
        return;
    }
    if (mEffector != nullptr || mStarted) return;
    VXAnimation::setBeamedSlide(slide);
    mToSlide = slide;
    mEffector = VXTransitionEffector::createEffector(mTransitionType);
    VXBeamedSlide* parent = static_cast<VXBeamedSlide*>(slide->getParent());
    bool built = false;
    if (mEffector == nullptr) {
        VXLog::error("VXTransitionAnimation::setBeamedSlide() : no effector for transition type %d !!!",
                     mTransitionType);
    } else if (parent == nullptr) {
        VXLog::error(
            "VXTransitionAnimation::setBeamedSlide() : a slide without a parent has no room for "
            "the cells !!!");
    } else {
        // A slide drawn through its own capture shows a snapshot of its old
        // look: it lets it go, so that the cells get a capture of the new look.
        VXSlideCapture::getInstance()->stop(slide->getProjectionSlide());
        // The new look's images are uploaded before it is captured.
        invalidateNode(slide);
        VXTextureManager::update();
        built = mEffector->initialize(this, slide, parent, mFromSlide, slide, static_cast<int>(mDuration),
                                      static_cast<int>(mStartOffset), mTransitionType);
        if (!built) {
            VXLog::error("VXTransitionAnimation::setBeamedSlide() : the cells could not be built !!!");
            VXSlideCapture::getInstance()->retake(slide->getProjectionSlide());
        }
    }
    if (!built) {
        // Not started: the slide keeps its new look and the first update
        // detaches the transition. The old look has nothing to stand for.
        delete mEffector;
        mEffector = nullptr;
        mToSlide = nullptr;
        deleteFromSlide();
        return;
    }
    // The captures live on only in the cells.
    VXSlideCapture::getInstance()->stop(slide->getProjectionSlide());
    VXSlideCapture::getInstance()->stop(mFromSlide->getProjectionSlide());
    slide->setHidden(true);
    mFromSlide->setHidden(true);
    invalidateNode(slide);
    invalidateNode(mFromSlide);
    mStarted = true;
}

void VXTransitionAnimation::update(unsigned int& now) {
    updateInfo(now);
    if (mStatus != ANIMATION_RUNNING) return;
    if (!mStarted) {
        VXLog::error("transition didn't occur!!!");
        requestRemoval();
        return;
    }
    if (isEnd(now)) processEnd();
}

void VXTransitionAnimation::processEnd() {
    mStatus = ANIMATION_ENDED;
    if (mEffector != nullptr) mEffector->updateToSlideInfo(mToSlide);
    // Cleared before the removal request, so that detaching calls releaseSlide(false) and does not
    // update the slide a second time.
    mStarted = false;
    // Kept in a local, since detaching clears mToSlide before the slide is shown.
    VXBeamedSlide* slide = mToSlide;
    // Detaching forgets the slide; a slide handed over to a later transition
    // still lets this one go.
    if (!mContainedInAniSet) requestRemoval();
    if (slide != nullptr) slide->setHidden(false);
}

void VXTransitionAnimation::forceEnd() {
    VXAnimation::forceEnd();
    processEnd();
}

// Nothing to apply per frame: the cells carry their own animation sets.
void VXTransitionAnimation::calculateAndApply(const float& /*fraction*/) {}

VXAnimation* VXTransitionAnimation::clone() { return cloneOf(*this); }

void VXTransitionAnimation::print() { VXLog::info("AniClassType : TransitionAnimation"); }

// Copies the settings only. The old look, the effector and the started state stay with the source,
// so no two transitions own the same objects and the copy needs its own preparation.
void VXTransitionAnimation::copy(const VXTransitionAnimation& source) {
    VXAnimation::copy(source);
    mTransitionType = source.mTransitionType;
    mFromSize = source.mFromSize;
    mToSize = source.mToSize;
    mDirectionType = source.mDirectionType;
}

void VXTransitionAnimation::stopCaptureSlide() {
    if (mToSlide != nullptr) VXSlideCapture::getInstance()->stop(mToSlide->getProjectionSlide());
    deleteFromSlide();
}

// The copy is taken off captures, animations and its parent before it is deleted. Clearing the
// pointer lets the destructor call this again after a failed build.
void VXTransitionAnimation::deleteFromSlide() {
    if (mFromSlide == nullptr) return;
    VXSlideCapture::getInstance()->stop(mFromSlide->getProjectionSlide());
    mFromSlide->removeAnimation();
    mFromSlide->removeTransitionBeamedSlide();
    mFromSlide->removeFromSuperSlide();
    delete mFromSlide;
    mFromSlide = nullptr;
}

}  // namespace VorlexaAnimation
