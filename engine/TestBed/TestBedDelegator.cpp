#include "TestBed/TestBedDelegator.h"

#include "BaseType/VXLog.h"
#include "Slide/VXBaseSlide.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"
#include "TestBed/TestBedForAnimation.h"

namespace VorlexaAnimation {

namespace {

// The frame manager makes the animation demo, type 0.
TestBedDelegator* createAnimationTestBed(int width, int height) { return createTestBed(0, width, height); }

void resizeTestBed(TestBedDelegator* scene, int width, int height, int third) { scene->resize(width, height, third); }

VXSlide* rootOfTestBed(const TestBedDelegator* scene) { return scene->getRootSlide(); }

void dumpTestBed(TestBedDelegator* scene) { scene->traversalBeamedTree(); }

void deleteTestBed(TestBedDelegator* scene) { delete scene; }

const VXRenderPartManager::DemoSceneHooks kDemoSceneHooks = {
    createAnimationTestBed, resizeTestBed, rootOfTestBed, dumpTestBed, deleteTestBed,
};

}  // namespace

TestBedDelegator::TestBedDelegator() { VXLog::error("TestBedDelegator::TestBedDelegator()"); }

// Children before their parents, so that no slide leaves a parent already gone.
TestBedDelegator::~TestBedDelegator() {
    // Works because a scene creates a parent before its children: root, child, grandchild are
    // deleted as grandchild, child, root.
    for (std::vector<VXSlide*>::reverse_iterator it = mSlides.rbegin(); it != mSlides.rend(); ++it) delete *it;
    mSlides.clear();
    mRootSlide = nullptr;
    mWorkSlide = nullptr;
}

void TestBedDelegator::restore() {}

void TestBedDelegator::configurationChanged(int) {}

void TestBedDelegator::resize(int width, int height, int third) {
    mWidth = width;
    mHeight = height;
    mResizeArgument = third;
}

void TestBedDelegator::traversalBeamedTree() {
    if (mRootSlide == nullptr) return;
    traversalSubSlide(mRootSlide->getBeamedSlide(), 0, 0);
}

void TestBedDelegator::traversalSubSlide(VXBaseSlide* slide, int level, int index) {
    if (slide == nullptr) return;
    const VXRect region = slide->getRegion();
    VXLog::info("level : %d, nodeidx : %d, frame:(%f,%f,%f,%f)", level, index, static_cast<double>(region.origin.x),
                static_cast<double>(region.origin.y), static_cast<double>(region.size.width),
                static_cast<double>(region.size.height));
    int childIndex = 0;
    for (VXBaseSlide* child : *slide->getSubSlides()) {
        if (child == nullptr) continue;
        traversalSubSlide(child, level + 1, childIndex++);
    }
}

void installTestBed() { VXRenderPartManager::getInstance()->setDemoSceneHooks(&kDemoSceneHooks); }

TestBedDelegator* createTestBed(int type, int width, int height) {
    // The caller receives a new object and has to delete it; the virtual destructor allows that
    // through the base pointer.
    if (type == 0) return new TestBedForAnimation(width, height);
    return nullptr;
}

}  // namespace VorlexaAnimation
