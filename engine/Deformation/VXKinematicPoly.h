#ifndef VORLEXA_DEFORMATION_VXKINEMATICPOLY_H
#define VORLEXA_DEFORMATION_VXKINEMATICPOLY_H

#include <new>

#include "Deformation/VXDeformControl.h"
#include "Render/VXPoly.h"

namespace VorlexaAnimation {

struct VXSlideOutfit;

// What the kinematic deformation meshes (page curl, twist, drum, explode)
// share: a lit, indexed triangle list whose arrays one shape engine of its own
// rewrites from the slide's deformation vector every frame, just before each
// face is drawn. The build only makes the arrays, sized as the engine asks;
// they are reused for as long as the mesh lives. GL thread only.
template <typename Engine>
class VXKinematicPoly : public VXPoly {
public:
    ~VXKinematicPoly() override { delete mSimulator; }
    VXKinematicPoly(const VXKinematicPoly&) = delete;
    VXKinematicPoly& operator=(const VXKinematicPoly&) = delete;

    void additionalRender(VXSlideTextureContainer* container) override { (void)container; }
    // Makes the arrays the engine writes; it fills them face by face.
    void setup() override {
        if (mSimulator == nullptr) return;
        const int vertices = mSimulator->getVerticesCount();
        allocate(vertices, mSimulator->getIndicesCount(), vertices);
    }
    void buildVertices() override {}
    void buildTextureCoordinates() override {}
    void buildExtraWork() override {}
    void buildIndices() override {}

    // The slide's render state, borrowed; read on every step and face.
    void setOutfit(VXSlideOutfit* outfit) { mOutfit = outfit; }
    VXSlideOutfit* getOutfit() const { return mOutfit; }
    // Null only when the engine could not be made (the mesh then draws nothing).
    const Engine* getSimulator() const { return mSimulator; }

protected:
    explicit VXKinematicPoly(bool backFace) : mSimulator(new (std::nothrow) Engine()), mOutfit(nullptr) {
        mHasTexcoords = true;
        mHasNormals = true;
        mHasIndices = true;
        mHasAdditionalUpdate = true;
        mHasBackFace = backFace;
        mPrimitiveType = VX_PRIMITIVE_LIST;
    }

    // Hands the engine this frame's control vector; false without an engine.
    bool takeControl() {
        if (mSimulator == nullptr) return false;
        mSimulator->setControlTarget(VXDeformControl::controlTarget(mOutfit));
        return true;
    }
    // Arrays to write into: none while the slide had no size at its builds.
    bool canWrite() const { return mSimulator != nullptr && mVertices != nullptr; }

    Engine* mSimulator;
    VXSlideOutfit* mOutfit;
};

}  // namespace VorlexaAnimation

#endif
