#include "Deformation/VXPhysPagePoly.h"

#include <android/log.h>

#include "BaseType/VXLog.h"
#include "Deformation/VXPageGrid.h"
#include "Deformation/VXPaper.h"
#include "Deformation/VXPaperSimulator.h"
#include "Render/VXRenderPatch.h"
#include "Slide/VXSlideOutfit.h"

namespace VorlexaAnimation {

namespace {

const int kColumns = 5;
const int kRows = 5;
// Cells of the physics sheet and of its smoothed output per side: with 4 x 4
// both have as many points as the mesh.
const uint32_t kSections = 4;
const float kMass = 2.0f;
const float kGravity = -10.3f;
const float kGround = 0.0f;

// The sheet's side as a whole number of pixels; a side that does not fit gives 0.
int32_t wholeSide(float side) { return side >= 0.0f && side < 2147483520.0f ? static_cast<int32_t>(side) : 0; }

}  // namespace

VXPhysPagePoly::VXPhysPagePoly() : VXPhysPagePoly(false) {}

VXPhysPagePoly::VXPhysPagePoly(bool doublePage)
    : mDoublePage(doublePage),
      mOutfit(nullptr),
      mColumns(kColumns),
      mRows(kRows),
      mSideWidth(wholeSide(VXPaper::SIDE)),
      mSideHeight(wholeSide(VXPaper::SIDE)),
      mCellCount((kColumns - 1) * (kRows - 1)),
      mVertexCount(kColumns * kRows) {
    mHasAdditionalUpdate = true;
    mHasBackFace = true;
    mHasTexcoords = true;
    mHasNormals = true;
    mHasIndices = true;
    mPrimitiveType = VX_PRIMITIVE_LIST;
    VXLog::print(ANDROID_LOG_INFO, "POLYYY", "PHYS_PAGE_DOUBLE");
}

VXPhysPagePoly::~VXPhysPagePoly() = default;

bool VXPhysPagePoly::build() {
    // A mesh not yet set up builds even while a finger holds the page of
    // another (a slide deleted mid-drag, say): it takes the page over, as the
    // last mesh set up always does; otherwise it would never get its arrays.
    if (mVertices != nullptr && !VXPaperSimulator::getInstance()->isNeedBuild()) return false;
    return VXPoly::build();
}

void VXPhysPagePoly::setup() {
    allocate(mVertexCount, mCellCount * 6, mVertexCount);
    // A slide without a size would make a sheet of side 0, which every later
    // division by the side turns into NaN: its page waits for a size.
    if (!(mSize.x > 0.0f && mSize.y > 0.0f)) return;
    VXPaperSimulator* simulator = VXPaperSimulator::getInstance();
    simulator->setDoublePage(mDoublePage)
        ->SetInitialCoordinates(0.0f, 0.0f, 0.0f)
        ->SetSize(mSize.x, mSize.y)
        ->SetSections(kSections, kSections)
        ->SetDetailSections(kSections, kSections)
        ->SetMass(kMass)
        ->SetGravity(kGravity)
        ->SetGround(kGround);
    simulator->CreatePage();
}

void VXPhysPagePoly::buildVertices() {
    if (mVertices == nullptr) return;
    const int stepX = mSideWidth / (mColumns - 1);
    const int stepY = mSideHeight / (mRows - 1);
    for (int j = 0; j < mRows; ++j) {
        for (int k = 0; k < mColumns; ++k) {
            const int i = j * mColumns + k;
            mVertices[i] = VXVector3(static_cast<float>(k * stepX), static_cast<float>(j * stepY), 0.0f);
            mNormals[i] = VXVector3();
            mTextureCoordinates[i] = VXVector2(1.0f - static_cast<float>(k) / static_cast<float>(mColumns - 1),
                                               static_cast<float>(j) / static_cast<float>(mRows - 1));
        }
    }
    prepareFace(false);
}

void VXPhysPagePoly::prepareFrontFace() { prepareFace(false); }

void VXPhysPagePoly::prepareBackFace() { prepareFace(true); }

// The simulator writes the sheet's columns from its free edge to its held
// one, so the picture's u runs against the column (and along it from behind).
void VXPhysPagePoly::prepareFace(bool backFace) {
    if (mIndices == nullptr || mTextureCoordinates == nullptr) return;
    VXPageGrid::writeCellIndices(mIndices.data(), mColumns, mRows, backFace);
    for (int j = 0; j < mRows; ++j) {
        for (int k = 0; k < mColumns; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(mColumns - 1);
            mTextureCoordinates[j * mColumns + k].x = backFace ? u : 1.0f - u;
        }
    }
}

void VXPhysPagePoly::additionalUpdate() {
    if (mOutfit == nullptr || mVertices == nullptr) return;
    VXPaperSimulator* simulator = VXPaperSimulator::getInstance();
    const VXVector3& ratio = mOutfit->mDeformRatio;
    const float w = mSize.x;
    const float h = mSize.y;
    simulator->update(VXVector3(ratio.x * w, ratio.y * h, ratio.z), mVertices.data(), mIndices.data(), mNormals.data(),
                      w, h, mColumns, mRows, mVertexCount, mOutfit->mDeformRatioChanged, mDoublePage, mPivot.x,
                      mPivot.y, mOutfit->mDeformDirection);
    // The touch is taken: later frames only step the sheet.
    if (mOutfit->mDeformRatioChanged) mOutfit->mDeformRatioChanged = false;
    if (mRenderPatch != nullptr) mRenderPatch->setPageStatus(simulator->pageLeanedStatus());
}

}  // namespace VorlexaAnimation
