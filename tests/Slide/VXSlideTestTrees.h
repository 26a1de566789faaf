// Small trees of beamed slides for the slide tests.
#ifndef VORLEXA_TESTS_SLIDE_VXSLIDETESTTREES_H
#define VORLEXA_TESTS_SLIDE_VXSLIDETESTTREES_H

#include <memory>
#include <vector>

#include "BaseType/VXImage.h"
#include "Slide/VXBaseSlide.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXRenderPartManager.h"

namespace VorlexaTest {

// A model slide to copy properties from, as the Java-facing slide would be.
class ModelSlide : public VorlexaAnimation::VXBaseSlide {
public:
    bool addAnimation(VorlexaAnimation::VXAnimation*) override { return false; }
    void removeAnimation() override {}
};

// An initialised beamed slide with the region given, under parent (or a root).
inline VorlexaAnimation::VXBeamedSlide* makeBeamed(VorlexaAnimation::VXBeamedSlide* parent,
                                                  const VorlexaAnimation::VXRect& region,
                                                  VorlexaAnimation::VXImage* image = nullptr,
                                                  VorlexaAnimation::VXBeamedSlide::SlideType type =
                                                      VorlexaAnimation::VXBeamedSlide::VX_SLIDE_COLORED) {
    ModelSlide model;
    model.setRegion(region);
    VorlexaAnimation::VXBeamedSlide* slide = new VorlexaAnimation::VXBeamedSlide();
    slide->initialize(parent, &model, image, type);
    return slide;
}

// An image description of the given size with fake pixels (nothing uploads them).
inline std::unique_ptr<VorlexaAnimation::VXImage> makeImage(uint32_t width, uint32_t height) {
    std::unique_ptr<VorlexaAnimation::VXImage> image(new VorlexaAnimation::VXImage());
    image->setWidth(width);
    image->setHeight(height);
    image->setStride(width * 4);
    image->setFormat(VorlexaAnimation::VX_IMAGE_FORMAT_RGBA8888);
    return image;
}

// An image description that counts its deletions, for the paths that free images.
class CountedImage : public VorlexaAnimation::VXImage {
public:
    explicit CountedImage(int* deletions) : mDeletions(deletions) {}
    ~CountedImage() override { ++*mDeletions; }

private:
    int* mDeletions;
};

inline VorlexaAnimation::VXRenderPartManager* manager() {
    return VorlexaAnimation::VXRenderPartManager::getInstance();
}

// One frame's resolve pass and its end.
inline void resolveFrame() {
    manager()->checkUpdateSlideList();
    manager()->clearUpdateSlideList();
}

// Deletes a subtree, children first.
inline void deleteTree(VorlexaAnimation::VXBeamedSlide* slide) {
    if (slide == nullptr) return;
    std::vector<VorlexaAnimation::VXBaseSlide*> children = *slide->getSubSlides();
    for (VorlexaAnimation::VXBaseSlide* child : children) {
        deleteTree(static_cast<VorlexaAnimation::VXBeamedSlide*>(child));
    }
    delete slide;
}

}  // namespace VorlexaTest

#endif
