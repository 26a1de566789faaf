/*
 * Steps the twist engine in additionalUpdate, then turns its current shape into mesh arrays
 * separately for each face, both through buildFace.
 */
#include "Deformation/VXTwistPoly.h"

namespace VorlexaAnimation {

namespace {

// The twist's depth, as a fraction of the slide's width.
const float kDepthScale = 0.7f;

}  // namespace

VXTwistPoly::VXTwistPoly() : VXKinematicPoly(true) {}

VXTwistPoly::~VXTwistPoly() = default;

void VXTwistPoly::additionalUpdate() {
    // Without control the engine isn't stepped here; no mesh array is written by this call.
    if (takeControl()) mSimulator->update();
}

void VXTwistPoly::prepareFrontFace() { buildFace(false); }

void VXTwistPoly::prepareBackFace() { buildFace(true); }

void VXTwistPoly::buildFace(bool backFace) {
    if (!canWrite()) return;
    // Depth follows the width alone: a 1000 x 500 slide gets z scale 700.
    mSimulator->build(VXDeformControl::pivotOffset(mSize, mPivot, 0.0f),
                      VXVector3(mSize.x, mSize.y, kDepthScale * mSize.x), mVertices.data(), mIndices.data(),
                      mNormals.data(), mTextureCoordinates.data(), VXDeformControl::isTransposed(mOutfit),
                      VXDeformControl::isMirrored(mOutfit), backFace);
}

}  // namespace VorlexaAnimation
