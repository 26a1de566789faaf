#include "Deformation/VXDrumPoly.h"

namespace VorlexaAnimation {

VXDrumPoly::VXDrumPoly() : VXKinematicPoly(true) {}

VXDrumPoly::~VXDrumPoly() = default;

void VXDrumPoly::additionalUpdate() {
    if (takeControl()) mSimulator->update();
}

void VXDrumPoly::prepareFrontFace() { buildFace(false); }

void VXDrumPoly::prepareBackFace() { buildFace(true); }

void VXDrumPoly::buildFace(bool backFace) {
    if (!canWrite()) return;
    // The closed cylinder's depths run 0 to W: half of the blend's share of that
    // brings its axis into the slide's plane. The blend is the one the engine
    // took this frame, so the depth always matches the shape.
    const float closed = mSimulator->getControlTarget().x;
    mSimulator->build(VXDeformControl::pivotOffset(mSize, mPivot, -0.5f * mSize.x * closed),
                      VXVector3(mSize.x, mSize.y, mSize.x), mVertices.data(), mIndices.data(), mNormals.data(),
                      mTextureCoordinates.data(), VXDeformControl::isTransposed(mOutfit),
                      VXDeformControl::isMirrored(mOutfit), backFace);
}

}  // namespace VorlexaAnimation
