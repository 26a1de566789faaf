#include "Deformation/VXExplodePoly.h"

namespace VorlexaAnimation {

namespace {

// The tiles' flight depth, as a fraction of the slide's width.
const float kDepthScale = 0.7f;

}  // namespace

VXExplodePoly::VXExplodePoly() : VXKinematicPoly(false) {}

VXExplodePoly::~VXExplodePoly() = default;

void VXExplodePoly::additionalUpdate() {
    if (takeControl()) mSimulator->update();
}

void VXExplodePoly::prepareFrontFace() {
    if (!canWrite()) return;
    mSimulator->build(VXDeformControl::pivotOffset(mSize, mPivot, 0.0f),
                      VXVector3(mSize.x, mSize.y, kDepthScale * mSize.x), mVertices.data(), mIndices.data(),
                      mNormals.data(), mTextureCoordinates.data(), false);
}

}  // namespace VorlexaAnimation
