#include "Deformation/VXMathPagePoly.h"

#include <new>

#include "Deformation/VXPageGrid.h"
#include "Render/VXRenderPatch.h"
#include "Slide/VXSlideOutfit.h"

namespace VorlexaAnimation {

namespace {

const int kGridSide = 17;
const int kPrecomputedFrames = 30;
// Model units of the page's width (its height is 1).
const float kModelWidth = 1.0f;
// The free edge's finger stays at least this far (in ratio units) from the touch.
const float kMaxFingerGap = 0.35f;
// A lifted point is drawn this much nearer and farther from the middle row,
// per pixel of height and unit of lift: a little perspective.
const float kLiftSpread = 0.0005f;
const float kDepthScale = 0.9f;
// Codes 2 and 3 run one page animation, 4 and 5 the other.
const float kFirstAnimationCode = 2.0f;
const float kLastAnimationCode = 5.0f;
// Fingers closer than this in x at the last accepted input replay the
// precomputed turn instead of computing one.
const float kPlaybackGap = 0.05f;
// The deformation direction that mirrors the page.
const int kMirrorDirection = 2;

PageInfo dragInfo() {
    PageInfo info;
    info.deformationMode = MPaperModel::D_DRAG1FINGER;
    info.animationMode = MPaperModel::A_USERMODE;
    info.flag = true;
    return info;
}

// The integer touch code of a ratio's z; values that do not fit an int give -1.
int touchCode(float z) {
    if (!(z > -2147483648.0f && z < 2147483648.0f)) return -1;
    return static_cast<int>(z);
}

}  // namespace

VXMathPagePoly::VXMathPagePoly() : VXMathPagePoly(false) {}

VXMathPagePoly::VXMathPagePoly(bool book)
    : mBook(book),
      mRightSide(false),
      mBuilt(false),
      mOutfit(nullptr),
      mModel(new (std::nothrow) MPaperModel()),
      mFrontSide(true),
      mCurlScaleFlipped(1.108f),
      mCurlScale(1.5f),
      mInfo(dragInfo()),
      mLastGoodInfo(dragInfo()),
      mMirrored(false),
      mFingerScale(1.5f),
      mStatus(MPaperModel::CS_UNDEFINED) {
    mHasAdditionalUpdate = true;
    mHasIndices = true;
    mHasBackFace = true;
    mHasTexcoords = true;
    mHasNormals = true;
    mPrimitiveType = VX_PRIMITIVE_LIST;
}

VXMathPagePoly::~VXMathPagePoly() { delete mModel; }

VXMathPagePoly* VXMathPagePoly::setOutfit(VXSlideOutfit* outfit) {
    mOutfit = outfit;
    return this;
}

bool VXMathPagePoly::build() {
    if (mBuilt) return false;
    mBuilt = true;
    return VXPoly::build();
}

void VXMathPagePoly::setup() {
    // Without a model the mesh has no arrays and draws nothing.
    if (mModel == nullptr ||
        !mModel->initialize(kGridSide, kGridSide, kModelWidth, MPaperModel::PROFILE_DEFAULT, kPrecomputedFrames)) {
        return;
    }
    mModel->setParams(150, 10, 3, 0.05f, 0.01f, 1.5f, 0.8f, 0.55f, 0.7f, 10, 5, 0.0025f, 0.05f, 0.05f)
        ->setFingerAdjustment(1.25f);
    const int columns = mModel->getWidthDividers();
    const int rows = mModel->getHeightDividers();
    const int vertices = (rows + 1) * (columns + 1);
    allocate(vertices, columns * rows * 6, vertices);
}

void VXMathPagePoly::buildVertices() { fillBuffers(); }

float VXMathPagePoly::fingerX(float t) const {
    return (1.0f - 2.0f * t) * (mSize.x / mSize.y) * mFingerScale;
}

void VXMathPagePoly::takeDirection() {
    mMirrored = mOutfit != nullptr && mOutfit->mDeformDirection == kMirrorDirection;
}

MPaperModel::CalcStatus VXMathPagePoly::touchDown(float px, float py) {
    const float y = 1.0f - py;
    if (px > 0.5f) {
        mRightSide = true;
        mInfo.finger1 = vec2T<float>(fingerX(0.0f), y);
        const float gap = 1.0f - px < kMaxFingerGap ? 1.0f - px : kMaxFingerGap;
        mInfo.finger2 = vec2T<float>(fingerX(gap), y);
    } else {
        mRightSide = false;
        mInfo.finger1 = vec2T<float>(fingerX(px), y);
        mInfo.finger2 = mInfo.finger1;
    }
    mInfo.animationMode = MPaperModel::A_USERMODE;
    mInfo.deformationMode = MPaperModel::D_DRAG1FINGER;
    const MPaperModel::CalcStatus status = mModel != nullptr ? mModel->recalc(mInfo) : MPaperModel::CS_UNDEFINED;
    takeDirection();
    mLastGoodInfo = mInfo;
    return status;
}

void VXMathPagePoly::preUpdateForDown() {
    if (mOutfit == nullptr) return;
    touchDown(mOutfit->mHoldDeformPoint.x, mOutfit->mHoldDeformPoint.y);
    mOutfit->mHoldDeformFlag = false;
}

void VXMathPagePoly::move(float rx, float ry) {
    takeDirection();
    if (rx > 0.5f) {
        // The drag began in the left half: the page cannot fold past its spine.
        if (!mRightSide) {
            mStatus = MPaperModel::CS_OVERCONTRACT;
            return;
        }
        mInfo.finger1 = vec2T<float>(fingerX(0.0f), 1.0f - ry);
        mInfo.finger2.x = fingerX(1.0f - rx < kMaxFingerGap ? 1.0f - rx : kMaxFingerGap);
    } else {
        mRightSide = false;
        mInfo.finger2.x = fingerX(rx);
    }
    mInfo.finger2.y = 1.0f - ry;
    mInfo.animationMode = MPaperModel::A_USERMODE;
    mInfo.deformationMode = MPaperModel::D_DRAG1FINGER;
    if (mModel == nullptr) return;
    mStatus = mModel->recalc(mInfo);
    switch (mStatus) {
        case MPaperModel::CS_STRETCH:
            // The page falls back to the last accepted input and reports that.
            mStatus = mModel->recalc(mLastGoodInfo);
            break;
        case MPaperModel::CS_GOOD:
            mLastGoodInfo = mInfo;
            break;
        case MPaperModel::CS_OVERCONTRACT:
            mModel->recalc(mLastGoodInfo);
            break;
        default:
            break;
    }
}

void VXMathPagePoly::playAnimation(const VXSlideOutfit& outfit) {
    const float z = outfit.mDeformRatio.z;
    const bool first = z >= kFirstAnimationCode && z <= 3.0f;
    int mode = first == mRightSide ? MPaperModel::A_PAGETURN_SLOW : MPaperModel::A_PAGEDROP;
    const float gap = mLastGoodInfo.finger2.x - mLastGoodInfo.finger1.x;
    if (!mRightSide && mode == MPaperModel::A_PAGETURN_SLOW && gap > -kPlaybackGap && gap < kPlaybackGap) {
        mode = MPaperModel::A_PLAYBACK;
    }
    mInfo.animationMode = mode;
    mInfo.progress = first ? z - 2.0f : z - 4.0f;
}

void VXMathPagePoly::additionalUpdate() {
    if (mOutfit != nullptr) {
        VXSlideOutfit& outfit = *mOutfit;
        mFrontSide = !outfit.mBackFaceImageFlip;
        mFingerScale = mFrontSide ? mCurlScale : mCurlScaleFlipped;
        if (outfit.mHoldDeformFlag) preUpdateForDown();
        if (outfit.mDeformRatioChanged) {
            const VXVector3& ratio = outfit.mDeformRatio;
            switch (touchCode(ratio.z)) {
                case 0:
                    mStatus = touchDown(ratio.x, ratio.y);
                    break;
                case 1:
                    move(ratio.x, ratio.y);
                    break;
                default:
                    takeDirection();
                    if (ratio.z >= kFirstAnimationCode && ratio.z <= kLastAnimationCode && mModel != nullptr) {
                        playAnimation(outfit);
                        mStatus = mModel->recalc(mInfo);
                    }
                    break;
            }
            outfit.mDeformRatioChanged = false;
        }
    }
    fillBuffers();
    // A frame that asked the model nothing repeats its last verdict.
    if (mRenderPatch != nullptr) mRenderPatch->setPageStatus(mStatus);
}

void VXMathPagePoly::fillBuffers() {
    if (mModel == nullptr || !mModel->isInitialized() || mVertices == nullptr) return;
    const int xn = mModel->getXN();
    const int yn = mModel->getYN();
    const float w = mSize.x;
    const float h = mSize.y;
    const float xSign = mMirrored != mRightSide ? -1.0f : 1.0f;
    const float normalZ = mMirrored ? -kDepthScale : kDepthScale;
    const float columns = static_cast<float>(xn - 1);
    const float rows = static_cast<float>(yn - 1);
    for (int j = 0; j < yn; ++j) {
        for (int k = 0; k < xn; ++k) {
            const int i = j * xn + k;
            const vec3T<float>& p = mModel->getPosition(k, j);
            const vec3T<float>& n = mModel->getNormal(k, j);
            float y = (1.0f - p.y) * h;
            y += (y - h / 2.0f) * h * p.z * kLiftSpread;
            mVertices[i] = VXVector3(xSign * p.x * w, y, -kDepthScale * p.z);
            mNormals[i] = VXVector3(n.x, n.y, normalZ * n.z);
            mTextureCoordinates[i] = VXVector2(static_cast<float>(k) / columns, (rows - static_cast<float>(j)) / rows);
        }
    }
    VXPageGrid::writeCellIndices(mIndices.data(), xn, yn, false);
}

void VXMathPagePoly::prepareBackFace() {
    if (mVertices == nullptr || mModel == nullptr) return;
    const bool clear = mOutfit != nullptr && mOutfit->mBackFaceImageClear;
    const bool flip = mOutfit != nullptr && mOutfit->mBackFaceImageFlip;
    for (int i = 0; i < mVerticeCount; ++i) {
        // A cleared back samples one texel of the picture's corner.
        if (clear) {
            mTextureCoordinates[i] = VXVector2(0.1f, 0.1f);
        } else if (flip) {
            mTextureCoordinates[i].x = 1.0f - mTextureCoordinates[i].x;
        }
        mNormals[i].x = -mNormals[i].x;
    }
    VXPageGrid::writeCellIndices(mIndices.data(), mModel->getXN(), mModel->getYN(), true);
}

}  // namespace VorlexaAnimation
