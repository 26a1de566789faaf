/*
 * Turns a projection window and a placement into matrices. The projection setters store a width
 * and height that getProjMatrix hands on, so changing the field of view means going through
 * setFovXAspect. The placement setters change only their vectors; updateCameraMatrixFrom has to
 * run before getViewMatrix reflects them.
 */
#include "Model/VX3DCamera.h"

#include <cmath>

#include "Mathematics/Util.h"

namespace VorlexaAnimation {

namespace {

// Until a scene sets its own: the scene's 60-degree view of a square target.
const float kDefaultFovX = 1.0471973f;

}  // namespace

VX3DCamera::VX3DCamera()
    : mProjectionType(VX_PROJECTION_PERSPECTIVE),
      mFovX(kDefaultFovX),
      mAspect(1.0f),
      mWidth(2.0f * std::tan(kDefaultFovX * 0.5f)),
      mHeight(2.0f * std::tan(kDefaultFovX * 0.5f)),
      mNear(1.0f),
      mFar(500.0f),
      mPosition(0.0f, 0.0f, 0.0f),
      mDirection(0.0f, 0.0f, 1.0f),
      mUp(0.0f, 1.0f, 0.0f),
      mForwardOffset(1.0f) {}

void VX3DCamera::setFovXAspect(float fovX, float aspect, float zNear, float zFar) {
    mProjectionType = VX_PROJECTION_PERSPECTIVE;
    mFovX = fovX;
    mAspect = aspect;
    mNear = zNear;
    mFar = zFar;
    // The window is measured at the near plane, so it grows with zNear: 60 degrees, zNear 1 and
    // aspect 2 give width 1.155 and height 0.577.
    mWidth = 2.0f * zNear * std::tan(fovX * 0.5f);
    mHeight = mWidth / aspect;
}

void VX3DCamera::setOrthogonal(float width, float height, float zNear, float zFar) {
    mProjectionType = VX_PROJECTION_ORTHOGONAL;
    mWidth = width;
    mHeight = height;
    mNear = zNear;
    mFar = zFar;
}

VXMatrix VX3DCamera::getViewMatrix() const {
    VXMatrix view = mCameraMatrix.inverse();
    for (int i = 8; i < 12; ++i) view.m[i] = -view.m[i];
    return view;
}

VXMatrix VX3DCamera::getProjMatrix() const {
    switch (mProjectionType) {
        case VX_PROJECTION_PERSPECTIVE:
            return VXMatrix::perspectiveLH(mWidth, mHeight, mNear, mFar);
        case VX_PROJECTION_ORTHOGONAL:
            return VXMatrix::orthoLH(mWidth, mHeight, mNear, mFar);
        default:
            return VXMatrix();
    }
}

void VX3DCamera::updateCameraMatrixFrom() {
    // The basis rows below overwrite three floats each, so the identity supplies the last column
    // 0, 0, 0, 1.
    mCameraMatrix.setIdentity();
    Util::getXBasis(mCameraMatrix) = mUp.Cross(mDirection);
    Util::getYBasis(mCameraMatrix) = mUp;
    Util::getZBasis(mCameraMatrix) = mDirection;
    Util::getWBasis(mCameraMatrix) = mPosition;
}

}  // namespace VorlexaAnimation
