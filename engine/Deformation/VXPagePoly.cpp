#include "Deformation/VXPagePoly.h"

#include "Render/VXRenderPatch.h"
#include "Slide/VXSlideOutfit.h"

namespace VorlexaAnimation {

int g_PageStatusCounter = 10;

namespace {

const int kFirstPageStatus = 10;
const int kLastPageStatus = 100;
// Without perspective, a point of the page at depth z is pulled towards the
// spine's centre by z / 7 of its distance.
const float kPerspectiveDepth = 7.0f;
// The page's depth, as a fraction of its width.
const float kDepthScale = 0.4f;

}  // namespace

VXPagePoly::VXPagePoly() : VXKinematicPoly(true) {}

VXPagePoly::~VXPagePoly() = default;

int VXPagePoly::nextPageStatus() {
    const int status = g_PageStatusCounter;
    ++g_PageStatusCounter;
    if (g_PageStatusCounter > kLastPageStatus) {
        g_PageStatusCounter = kFirstPageStatus;
    }
    return status;
}

void VXPagePoly::additionalUpdate() {
    if (takeControl()) {
        mSimulator->update(mOrthogonal, kPerspectiveDepth);
    }
    if (mRenderPatch != nullptr) {
        mRenderPatch->setPageStatus(nextPageStatus());
    }
}

void VXPagePoly::prepareFrontFace() { buildFace(false); }

void VXPagePoly::prepareBackFace() { buildFace(true); }

void VXPagePoly::buildFace(bool backFace) {
    if (!canWrite()) return;
    bool flip = false;
    bool clear = false;
    bool reverse = false;
    if (backFace) {
        // Without a render state the back shows its image the node's default way: flipped, not cleared.
        flip = mOutfit == nullptr || mOutfit->mBackFaceImageFlip;
        clear = mOutfit != nullptr && mOutfit->mBackFaceImageClear;
    } else {
        reverse = mSimulator->getControlTarget().z > 0.5f;
    }
    mSimulator->build(VXDeformControl::pivotOffset(mSize, mPivot, 0.0f),
                      VXVector3(mSize.x, mSize.y, kDepthScale * mSize.x), mVertices.data(), mIndices.data(),
                      mNormals.data(), mTextureCoordinates.data(), VXDeformControl::isTransposed(mOutfit),
                      VXDeformControl::isMirrored(mOutfit), backFace, flip, clear, reverse);
}

}  // namespace VorlexaAnimation
