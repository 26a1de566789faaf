#include "Slide/VXSlideOutfit.h"

namespace VorlexaAnimation {

void VXSlideOutfit::setIdentity() {
    const int zOrderType = mZOrderType;
    const bool deformRatioChanged = mDeformRatioChanged;
    const bool backFaceImageFlip = mBackFaceImageFlip;
    const bool backFaceImageClear = mBackFaceImageClear;
    *this = VXSlideOutfit();
    mZOrderType = zOrderType;
    mDeformRatioChanged = deformRatioChanged;
    mBackFaceImageFlip = backFaceImageFlip;
    mBackFaceImageClear = backFaceImageClear;
}

// Row vectors: a vertex given relative to the pivot is rotated, then scaled
// along the slide's axes, then moved to the pivot's place. R · S scales the
// columns of R; T only adds the translation row.
void VXSlideOutfit::calculrate() {
    VXMatrix local;
    local.setVXQuaternion(mRotation);
    for (int row = 0; row < 3; ++row) {
        local.m[4 * row + 0] *= mScale.x;
        local.m[4 * row + 1] *= mScale.y;
        local.m[4 * row + 2] *= mScale.z;
    }
    local.m[12] = mPosition.x;
    local.m[13] = mPosition.y;
    local.m[14] = mPosition.z;
    mLocalMatrix = local;
}

}  // namespace VorlexaAnimation
