#ifndef VORLEXA_TESTBED_TESTBEDDELEGATOR_H
#define VORLEXA_TESTBED_TESTBEDDELEGATOR_H

#include <vector>

namespace VorlexaAnimation {

class VXBaseSlide;
class VXSlide;

// The base of the demo scenes: a slide tree the engine builds itself, without
// Java, when the host asks for the demo at initialisation. The frame manager
// makes the scene at its first resize, draws its root and logs the drawn tree
// at the end of every frame.
//
// GL thread only: the scene builds, resizes and walks the beamed tree, which
// belongs to that thread. The scene owns every slide it made and deletes them
// with itself; no queued message may still name one of them by then.
class TestBedDelegator {
public:
    TestBedDelegator();
    virtual ~TestBedDelegator();
    TestBedDelegator(const TestBedDelegator&) = delete;
    TestBedDelegator& operator=(const TestBedDelegator&) = delete;

    virtual void restore();
    virtual void configurationChanged(int configuration);
    // Stores the size; nothing is rebuilt or moved.
    virtual void resize(int width, int height, int third);
    // Logs the slide and, one level deeper, each of its children in order.
    virtual void traversalSubSlide(VXBaseSlide* slide, int level, int index);

    VXSlide* getRootSlide() const { return mRootSlide; }
    // Logs the drawn tree from the root's beamed slide down.
    void traversalBeamedTree();

    VXSlide* getWorkSlide() const { return mWorkSlide; }
    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }
    int getResizeArgument() const { return mResizeArgument; }

protected:
    // Every slide a scene makes goes through here, so that none outlives it.
    void adoptSlide(VXSlide* slide) { mSlides.push_back(slide); }

    // The slide a demo works on; not owned.
    VXSlide* mWorkSlide = nullptr;
    // One of the adopted slides.
    VXSlide* mRootSlide = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    // The third resize argument, kept and not read.
    int mResizeArgument = -1;
    int mReserved = -1;

private:
    // In creation order; slides joined only to the drawn tree have no model
    // parent that could reach them.
    std::vector<VXSlide*> mSlides;
};

// Type 0 makes the animation demo of that size; any other type gives null.
TestBedDelegator* createTestBed(int type, int width, int height);

// Hands the frame manager the demo scenes, which it makes at its first resize
// with the demo switch on (the scenes sit above it). A surface init calls it.
void installTestBed();

}  // namespace VorlexaAnimation

#endif
