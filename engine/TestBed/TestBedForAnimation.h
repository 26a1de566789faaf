#ifndef VORLEXA_TESTBED_TESTBEDFORANIMATION_H
#define VORLEXA_TESTBED_TESTBEDFORANIMATION_H

#include "TestBed/TestBedDelegator.h"

namespace VorlexaAnimation {

class VXImage;
class VXSlide;
struct VXColor;
struct VXRect;

// The demo scene the engine builds: nested, clipped and overhanging coloured
// slides, some with colour channels above 1, and a chain joined to the drawn
// tree only. Its size is the surface's at creation; later resizes only store
// the new one.
class TestBedForAnimation : public TestBedDelegator {
public:
    TestBedForAnimation(int width, int height);
    ~TestBedForAnimation() override;

    void restore() override;
    void resize(int width, int height, int third) override;

    // Builds the scene under the root (made first when there is none) and logs it once.
    void buildSlideTree();
    // A slide of the scene, owned by it, joined under the parent when one is given.
    VXSlide* createSlide(VXSlide* parent, const VXRect& region, const VXColor& color, VXImage* image = nullptr);
};

}  // namespace VorlexaAnimation

#endif
