#include "Render/VXSlideCapture.h"

#include <algorithm>

#include "BaseType/VXLog.h"
#include "Model/VX3DScene.h"
#include "Render/VXCaptureData.h"
#include "Render/VXGLState.h"
#include "Render/VXRenderPatch.h"
#include "Render/VXRenderScene.h"
#include "Render/VXRenderer.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXSlideOutfit.h"
#include "Slide/VXSlideTextureContainer.h"

namespace VorlexaAnimation {

namespace {

// A 3D scene is run one frame of 60 per second per capture.
const float kSceneStep = 1.0f / 60.0f;

void addOnce(std::vector<VXProjectionSlide*>& list, VXProjectionSlide* slide) {
    if (std::find(list.begin(), list.end(), slide) == list.end()) list.push_back(slide);
}

void eraseAll(std::vector<VXProjectionSlide*>& list, VXProjectionSlide* slide) {
    list.erase(std::remove(list.begin(), list.end(), slide), list.end());
}

// The patch draws from the container, which it holds as a plain pointer.
void lendContainer(VXProjectionSlide* slide) {
    VXRenderPatch* patch = slide->getRenderPatch();
    if (patch != nullptr) patch->setTextureContainer(slide->getTextureContainer());
}

}  // namespace

VXSlideCapture* VXSlideCapture::getInstance() {
    static VXSlideCapture* instance = new VXSlideCapture();
    return instance;
}

VXSlideCapture::~VXSlideCapture() {
    for (VXCaptureData* capture : mCaptures) delete capture;
}

void VXSlideCapture::start(VXProjectionSlide* slide) {
    if (slide == nullptr) return;
    addOnce(mStartQueue, slide);
}

void VXSlideCapture::retake(VXProjectionSlide* slide) {
    if (slide != nullptr && slide->getLink() != nullptr && slide->getLink()->getCapture()) start(slide);
}

void VXSlideCapture::update() {
    // Between a pause and the next root there is no scene to draw with: the
    // captures wait for it instead of being lost.
    if (VXRenderer::getScene() == nullptr) return;
    mCapturing.swap(mStartQueue);
    for (size_t i = 0; i < mCapturing.size(); ++i) {
        VXProjectionSlide* slide = mCapturing[i];
        if (slide == nullptr) continue;
        // A hidden slide draws nothing of itself: captured now, it would show
        // an empty target once shown.
        if (slide->isHidden()) {
            addOnce(mStartQueue, slide);
            continue;
        }
        renderTraversal(slide);
    }
    mCapturing.clear();
}

void VXSlideCapture::stop(VXProjectionSlide* slide) {
    if (slide == nullptr) return;
    eraseAll(mStartQueue, slide);
    std::replace(mCapturing.begin(), mCapturing.end(), slide, static_cast<VXProjectionSlide*>(nullptr));
    // No target keeps pointing at a slide that may be deleted next.
    for (VXCaptureData* capture : mCaptures) {
        if (capture->getOwner() == slide) capture->setOwner(nullptr);
    }
    eraseAll(mReferencedSlides, slide);
    slide->getTextureContainer()->setCaptureTexture(nullptr);
}

VXCaptureData* VXSlideCapture::renderTraversal(VXProjectionSlide* slide) {
    VXRenderScene* scene = VXRenderer::getScene();
    if (slide == nullptr || scene == nullptr) return nullptr;
    // A transition captures while messages are handled, outside the frame's update.
    const VXGLState::Frame frame;
    if (slide->getRenderPatch() == nullptr) scene->buildUnRenderedRenderPatch(slide);
    VXCaptureData* target = addCapture(slide);
    VXSlideTextureContainer* container = slide->getTextureContainer();
    // Held across the capture: it may be the target itself, which letting the
    // container go below must not delete.
    VXCaptureData* held = container->getCaptureTexture();
    if (held != nullptr) held->addRef();
    // While drawing, the slide is no render target, so its own children are drawn.
    container->setCaptureTexture(nullptr);
    lendContainer(slide);

    slide->bake();
    if (target->bind()) {
        drawInto(slide, target);
        target->unbind();
    }
    slide->rebake();

    addOnce(mReferencedSlides, slide);
    container->setCaptureTexture(target);
    lendContainer(slide);
    // An older target is deleted here at its last reference.
    if (held != nullptr) held->release();
    return target;
}

void VXSlideCapture::drawInto(VXProjectionSlide* slide, VXCaptureData* target) {
    VX3DScene* scene3D = slide->get3DScene();
    if (scene3D != nullptr) {
        scene3D->setSize(target->getSize().x, target->getSize().y);
        scene3D->run(kSceneStep);
        return;
    }
    VXRenderScene* scene = VXRenderer::getScene();
    scene->renderSpecifyTraversal(slide);
    // The patches just drawn were built against the baked slide; the frame
    // must build them again against the slide put back in its place.
    scene->requestBuild();
}

void VXSlideCapture::setCaptureSlideToSlide(VXProjectionSlide* source, VXProjectionSlide* target) {
    if (source == nullptr || target == nullptr) return;
    const VXVector3& size = source->getOutfit()->mSize;
    const float area = size.x * size.y;
    // NaN is refused as well.
    if (!(area > 1.0f)) {
        VXLog::error("Capture Size: Area %f, X %f Y %f", static_cast<double>(area), static_cast<double>(size.x),
                     static_cast<double>(size.y));
        return;
    }
    lendCapture(source, target, false);
}

void VXSlideCapture::setBackFaceCaptureSlideToSlide(VXProjectionSlide* source, VXProjectionSlide* target) {
    if (source == nullptr || target == nullptr) return;
    lendCapture(source, target, true);
}

void VXSlideCapture::lendCapture(VXProjectionSlide* source, VXProjectionSlide* target, bool backFace) {
    VXCaptureData* capture = source->getTextureContainer()->getCaptureTexture();
    if (capture == nullptr) capture = renderTraversal(source);
    if (capture == nullptr) return;
    VXSlideTextureContainer* container = target->getTextureContainer();
    if (backFace) {
        container->setBackFaceCaptureTexture(capture);
        addOnce(mBackFaceReferencedSlides, target);
    } else {
        container->setCaptureTexture(capture);
        addOnce(mReferencedSlides, target);
    }
    lendContainer(target);
}

void VXSlideCapture::releaseCaptureFromSlide(VXProjectionSlide* slide) {
    if (slide == nullptr) return;
    eraseAll(mReferencedSlides, slide);
    slide->getTextureContainer()->setCaptureTexture(nullptr);
}

void VXSlideCapture::releaseBackFaceCaptureFromSlide(VXProjectionSlide* slide) {
    if (slide == nullptr) return;
    eraseAll(mBackFaceReferencedSlides, slide);
    slide->getTextureContainer()->setBackFaceCaptureTexture(nullptr);
}

VXCaptureData* VXSlideCapture::addCapture(VXProjectionSlide* slide) {
    const VXSlideOutfit* outfit = slide->getOutfit();
    const float width = outfit->mSize.x * outfit->mScale.x;
    const float height = outfit->mSize.y * outfit->mScale.y;
    VXCaptureData* held = slide->getTextureContainer()->getCaptureTexture();
    // Only a target made for this slide is drawn over: one lent by another
    // slide still shows that slide.
    if (held != nullptr && held->getOwner() == slide) {
        if (held->isResized(width, height) || held->getFramebufferId() == 0) held->create(width, height);
        return held;
    }
    VXCaptureData* capture = new VXCaptureData(slide);
    capture->create();
    mCaptures.push_back(capture);
    return capture;
}

void VXSlideCapture::removeCapture(VXCaptureData* capture) {
    if (capture == nullptr) return;
    mCaptures.erase(std::remove(mCaptures.begin(), mCaptures.end(), capture), mCaptures.end());
    delete capture;
}

void VXSlideCapture::initialize() { finalize(); }

void VXSlideCapture::finalize() {
    // First, so that no release below deletes a name of the lost context.
    for (VXCaptureData* capture : mCaptures) capture->drop();
    std::vector<VXProjectionSlide*> slides;
    slides.swap(mReferencedSlides);
    for (VXProjectionSlide* slide : slides) {
        slide->getTextureContainer()->setCaptureTexture(nullptr);
        // A slide whose capture flag is on is drawn through its capture: it
        // is taken again, with the pictures uploaded again, in the next update.
        retake(slide);
    }
    slides.clear();
    slides.swap(mBackFaceReferencedSlides);
    for (VXProjectionSlide* slide : slides) slide->getTextureContainer()->setBackFaceCaptureTexture(nullptr);
    // A target still held by a container it was not lent to through this
    // manager stays, without GL objects, until that container lets it go.
    for (size_t i = mCaptures.size(); i-- > 0;) {
        VXCaptureData* capture = mCaptures[i];
        if (capture->getRefCount() > 0) continue;
        mCaptures.erase(mCaptures.begin() + static_cast<std::ptrdiff_t>(i));
        delete capture;
    }
}

}  // namespace VorlexaAnimation
