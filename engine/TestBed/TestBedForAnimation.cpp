/*
 * Builds a fixed tree of coloured slides once, in the constructor. Four groups hang under the
 * root: a red slide with a clipped chain, two slides with images, and a grey chain assembled
 * separately. Each slide is made by createSlide, which hands it to the base class for deletion,
 * and the finished tree is logged.
 */
#include "TestBed/TestBedForAnimation.h"

#include "BaseType/VXColor.h"
#include "BaseType/VXRect.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"

namespace VorlexaAnimation {

// The size must be stored before the build, because the root's region is made from it.
TestBedForAnimation::TestBedForAnimation(int width, int height) {
    mWidth = width;
    mHeight = height;
    buildSlideTree();
}

TestBedForAnimation::~TestBedForAnimation() = default;

void TestBedForAnimation::restore() {}

void TestBedForAnimation::resize(int width, int height, int third) { TestBedDelegator::resize(width, height, third); }

VXSlide* TestBedForAnimation::createSlide(VXSlide* parent, const VXRect& region, const VXColor& color,
                                          VXImage* image) {
    VXSlide* slide = new VXSlide();
    // Adopted at once, since a slide without a parent might be reachable through this list alone.
    adoptSlide(slide);
    slide->initialize(parent, region, color, image);
    return slide;
}

// Regions are in pixels of the parent.
void TestBedForAnimation::buildSlideTree() {
    float y = 0.0f;
    // A second call would keep the root and add another full set of slides under it.
    if (mRootSlide == nullptr) {
        mRootSlide = createSlide(nullptr, VXRect(0, 0, static_cast<float>(mWidth), static_cast<float>(mHeight)),
                                 VXColor(1, 1, 1, 1));
    }

    // Overhangs the top edge; its sub-slides are clipped by the first child.
    VXSlide* red = createSlide(mRootSlide, VXRect(210, -40, 400, 400), VXColor(1, 0, 0, 1));
    // y runs down the left side: 200 here, then 350 and 480. The two image slides thus start at
    // 250 and 380, and the grey one at 510.
    y += 200.0f;
    VXSlide* clipper = createSlide(red, VXRect(40, 40, 100, 100), VXColor(0, 1, 1, 1));
    mWorkSlide = clipper;
    clipper->setClipSubSlide(true);
    struct Link {
        VXRect region;
        VXColor color;
    };
    const Link clippedChain[] = {
        {VXRect(10, 10, 60, 60), VXColor(1, 0, 1, 1)},
        {VXRect(10, 10, 40, 40), VXColor(0, 1, 0, 1)},
        {VXRect(10, 10, 20, 20), VXColor(1, 1, 0, 1)},
        {VXRect(10, 10, 10, 10), VXColor(0, 1, 1, 1)},
    };
    VXSlide* parent = clipper;
    // Each slide becomes the parent of the next, so the offsets add up: the links start 10, 20, 30
    // and 40 pixels into the clipper, and the last one ends at 50 of its 100.
    for (const Link& link : clippedChain) parent = createSlide(parent, link.region, link.color);

    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    createSlide(mRootSlide, VXRect(10, y + 50, 100, 100), VXColor(0, 1, 0, 1), manager->getImage(1));
    y += 150.0f;
    createSlide(mRootSlide, VXRect(10, y + 30, 100, 100), VXColor(0, 0, 1, 1), manager->getImage(2));
    y += 130.0f;

    // Built apart and joined to the drawn tree only; channels above 1 reach the renderer unclamped.
    VXSlide* grey = createSlide(nullptr, VXRect(10, y + 30, 100, 100), VXColor(0.5f, 0.5f, 0.5f, 1));
    const Link drawnChain[] = {
        {VXRect(10, 10, 80, 80), VXColor(1, 0, 0.5f, 1)},     {VXRect(10, 10, 60, 60), VXColor(0.5f, 1, 0, 1)},
        {VXRect(10, 10, 40, 40), VXColor(0.5f, 0, 5, 1)},     {VXRect(10, 10, 20, 20), VXColor(1, 0.3f, 0.7f, 1)},
        {VXRect(10, 10, 10, 10), VXColor(0.1f, 0.3f, 1.7f, 1)}, {VXRect(5, 5, 5, 5), VXColor(0, 1, 0.7f, 1)},
    };
    parent = grey;
    // The slides get no parent at initialize; addSlide alone links each to the one before. The
    // root receives the whole chain afterwards.
    for (const Link& link : drawnChain) {
        VXSlide* slide = createSlide(nullptr, link.region, link.color);
        parent->addSlide(slide);
        parent = slide;
    }
    mRootSlide->addSlide(grey);
    // Replaces the clipper set above, so the grey slide is the work slide once the build ends.
    mWorkSlide = grey;

    // This runs inside the constructor, so the virtual traversalSubSlide resolves to the version
    // known to this class, not to an override in a class derived from it.
    traversalBeamedTree();
}

}  // namespace VorlexaAnimation
