#ifndef VORLEXA_SLIDE_VXSLIDEOUTFIT_H
#define VORLEXA_SLIDE_VXSLIDEOUTFIT_H

#include "BaseType/VXRect.h"
#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXQuaternion.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"

namespace VorlexaAnimation {

// The state one slide is drawn from: its properties resolved against its
// parent (matrices, absolute opacity, colours with opacity applied, image
// placement). A plain value record; the render node writes it, the renderer,
// captures and deformation meshes read it.
//
// A new outfit holds the values of setIdentity; the four fields setIdentity
// leaves alone (z-order type, deform ratio changed, the back-face image flags)
// start at zero.
struct VXSlideOutfit {
    // Rotation, scale and translation of the slide about its pivot: R · S · T.
    VXMatrix mLocalMatrix;
    // The local matrix composed with the parent's world matrix.
    VXMatrix mWorldMatrix;
    // Region x, region y, z position.
    VXVector3 mOrigin;
    // Where the pivot lies: origin + size × pivot, plus the parent's origin.
    VXVector3 mPosition;
    VXVector3 mPivot{0.5f, 0.5f, 0.5f};
    VXVector3 mSize{1.0f, 1.0f, 1.0f};
    VXVector3 mScale{1.0f, 1.0f, 1.0f};
    VXVector4 mColor{0.0f, 0.0f, 0.0f, 1.0f};
    VXVector3 mDeformRatio;
    VXVector3 mRTERatio;
    float mAbsoluteOpacity = 1.0f;
    float mOpacity = 1.0f;
    VXVector2 mTextureScale{1.0f, 1.0f};
    int mZOrderType = 0;
    int mDeformType = 0;
    int mDeformDirection = 0;
    float mCornerRadius = 0.0f;
    float mBorderWidth = 0.0f;
    // Alpha already multiplied by the absolute opacity.
    VXVector4 mBorderColor{0.5f, 0.5f, 0.5f, 1.0f};
    float mShadowRadius = 30.0f;
    // Alpha × shadow opacity × absolute opacity × background alpha.
    VXVector4 mShadowColor{0.0f, 0.0f, 0.0f, 1.0f};
    VXVector2 mShadowOffset{10.0f, 10.0f};
    VXQuaternion mRotation;
    // The matrices may be rebuilt; only setIdentity clears it.
    bool mNeedUpdate = false;
    bool mOrthogonal = true;
    bool mCustomRTE = false;
    // Undo the parent's scale in the world matrix.
    bool mHoldScale = false;
    int mLightType = 0;
    VXVector2 mLightOffset{0.5f, 0.5f};
    float mLightAngle = 0.0f;
    // Alpha already multiplied by the light opacity.
    VXVector4 mLightColor{1.0f, 1.0f, 1.0f, 1.0f};
    float mLightOpacity = 1.0f;
    float mLightRadius = 1.0f;
    float mLightPower = 1.0f;
    int mBlendType = 0;
    bool mAntiAliasing = false;
    int mRTEffectType = 0;
    // Pixels of the back-face image.
    VXRect mBackFaceTextureRegion{0.0f, 0.0f, 1.0f, 1.0f};
    // Pixels of the front image.
    VXRect mTextureRegion{0.0f, 0.0f, 1.0f, 1.0f};
    // x, y: offset, width, height: scale of the image, in fractions of the drawn slide.
    VXRect mTexturePlacement{0.0f, 0.0f, 1.0f, 1.0f};
    // A touch-down point waits for the analytic page mesh, which clears the flag.
    bool mHoldDeformFlag = false;
    VXVector2 mHoldDeformPoint;
    bool mDeformRatioChanged = false;
    bool mBackFaceImageFlip = false;
    bool mBackFaceImageClear = false;

    VXSlideOutfit() = default;
    VXSlideOutfit(const VXSlideOutfit& other) = default;
    VXSlideOutfit& operator=(const VXSlideOutfit& other) = default;

    // Back to the defaults, except the z-order type, deform ratio changed and
    // the two back-face image flags.
    void setIdentity();
    void setNeedUpdate() { mNeedUpdate = true; }
    // Rebuilds the local matrix from rotation, scale and position.
    void calculrate();

    bool isRound() const { return mCornerRadius > 0.01f; }
    bool hasBorder() const { return mBorderWidth > 0.01f; }
    bool hasShadow() const { return mShadowColor.w >= 0.001f && mShadowRadius >= 0.001f; }
    bool hasSpotLight() const { return mLightType == 1 && mLightRadius > 0.001f && mLightColor.w > 0.001f; }
    bool hasLinearLight() const { return mLightType == 2 && mLightRadius > 0.001f && mLightColor.w > 0.001f; }
    bool isOrthogonal() const { return mOrthogonal; }
    bool isCustomRTE() const { return mCustomRTE; }
};

}  // namespace VorlexaAnimation

#endif
