// A deformed slide's render patch without a slide tree: the render state a
// node would resolve, the patch that makes and builds the mesh from it, and
// the mesh's frame step as the patch's draw runs it (no GL).
#ifndef VORLEXA_TESTS_DEFORMATION_PHYSPAGEDRIVER_H
#define VORLEXA_TESTS_DEFORMATION_PHYSPAGEDRIVER_H

#include <vector>

#include "Deformation/VXDeformationPolys.h"
#include "Render/VXPoly.h"
#include "Render/VXRenderPatch.h"
#include "Slide/VXSlideOutfit.h"

namespace VorlexaTest {

class DeformedPatch {
public:
    // The patch makes the mesh of that deformation type and steps it once.
    DeformedPatch(int deformType, const VorlexaAnimation::VXVector3& size, const VorlexaAnimation::VXVector3& pivot,
                  bool backFaceImageFlip = false) {
        mOutfit.mSize = size;
        mOutfit.mPivot = pivot;
        mOutfit.mDeformType = deformType;
        mOutfit.mBackFaceImageFlip = backFaceImageFlip;
        VorlexaAnimation::VXDeformationPolys::registerAll();
        mPatch.initialize(&mOutfit);
    }
    DeformedPatch(const DeformedPatch&) = delete;
    DeformedPatch& operator=(const DeformedPatch&) = delete;

    template <typename Mesh>
    Mesh* meshAs() const {
        return dynamic_cast<Mesh*>(mPatch.getPoly());
    }
    VorlexaAnimation::VXSlideOutfit& outfit() { return mOutfit; }
    VorlexaAnimation::VXRenderPatch& patch() { return mPatch; }
    int status() const { return mPatch.getPageStatus(); }

    // One drawn frame with this deformation ratio (x, y as fractions of the
    // slide, z the touch code) and direction.
    void touch(float x, float y, float code, int direction = 0) {
        mOutfit.mDeformRatio = VorlexaAnimation::VXVector3(x, y, code);
        mOutfit.mDeformRatioChanged = true;
        mOutfit.mDeformDirection = direction;
        step();
    }
    // One drawn frame's step of the mesh.
    void step() { mPatch.getPoly()->additionalUpdate(); }

    std::vector<VorlexaAnimation::VXVector3> vertices() const {
        const VorlexaAnimation::VXPoly* poly = mPatch.getPoly();
        return std::vector<VorlexaAnimation::VXVector3>(poly->getVertices(),
                                                        poly->getVertices() + poly->getVerticeCount());
    }

private:
    VorlexaAnimation::VXSlideOutfit mOutfit;
    VorlexaAnimation::VXRenderPatch mPatch;
};

}  // namespace VorlexaTest

#endif
