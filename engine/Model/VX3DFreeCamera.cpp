/*
 * Places a camera by view mode and moves it by accumulated input. setViewMode writes the placement
 * vectors, the projection type and the camera matrix; each update then sets the projection,
 * applies the input to the matrix, reads the placement back from it and clears the input. The
 * matrix is thus the state carried between updates, while the speeds are static and scale the
 * input of every free camera.
 */
#include "Model/VX3DFreeCamera.h"

#include "Mathematics/Util.h"

namespace VorlexaAnimation {

float VX3DFreeCamera::m_BaseSpeed = 1.0f;
float VX3DFreeCamera::m_RotationSpeed = 0.0015f;
float VX3DFreeCamera::m_MoveSpeed = 100.0f;

namespace {

// Far enough that an orthographic view of the whole scene fits between near 1 and far 50000.
const float kOrthoDistance = 25000.0f;
const float kOrthoWidth = 250.0f;

}  // namespace

VX3DFreeCamera::VX3DFreeCamera() : mViewMode(VIEW_NONE) { setViewMode(VIEW_PERSPECTIVE); }

void VX3DFreeCamera::setViewMode(int mode) {
    // Selecting the current mode again does not bring a moved camera back to its starting place;
    // another mode has to be selected in between.
    if (mode == mViewMode) return;
    mViewMode = mode;
    switch (mode) {
        case VIEW_PERSPECTIVE: {
            mPosition = VXVector3(100.0f, 100.0f, -100.0f);
            mDirection = (-mPosition).normal();
            mUp = VXVector3(0.0f, 1.0f, 0.0f);
            const VXVector3 t = mDirection.Cross(mUp);
            mUp = mDirection.Cross(t);
            mProjectionType = VX_PROJECTION_PERSPECTIVE;
            break;
        }
        case VIEW_ORTHO_TOP:
            mPosition = VXVector3(0.0f, kOrthoDistance, 0.0f);
            mDirection = VXVector3(0.0f, -1.0f, 0.0f);
            // The view looks along the y axis, so up has to be another axis; z keeps the cross
            // product in updateCameraMatrixFrom from being zero.
            mUp = VXVector3(0.0f, 0.0f, 1.0f);
            break;
        case VIEW_ORTHO_SIDE:
            mPosition = VXVector3(-kOrthoDistance, 0.0f, 0.0f);
            mDirection = VXVector3(1.0f, 0.0f, 0.0f);
            mUp = VXVector3(0.0f, 1.0f, 0.0f);
            break;
        case VIEW_ORTHO_FRONT:
            mPosition = VXVector3(0.0f, 0.0f, -kOrthoDistance);
            mDirection = VXVector3(0.0f, 0.0f, 1.0f);
            mUp = VXVector3(0.0f, 1.0f, 0.0f);
            break;
        default:
            return;
    }
    if (mode != VIEW_PERSPECTIVE) {
        mProjectionType = VX_PROJECTION_ORTHOGONAL;
        // Only the width is set here. The height and the near and far planes keep their old values
        // until updateCameraForOrtho derives them from the aspect.
        mWidth = kOrthoWidth;
    }
    updateCameraMatrixFrom();
}

void VX3DFreeCamera::updateCamera(float aspect, float fovX, float zNear, float zFar) {
    switch (mProjectionType) {
        case VX_PROJECTION_PERSPECTIVE:
            updateCameraForPerspective(aspect, fovX, zNear, zFar);
            break;
        case VX_PROJECTION_ORTHOGONAL:
            updateCameraForOrtho(aspect);
            break;
        default:
            break;
    }
}

void VX3DFreeCamera::updateCameraForPerspective(float aspect, float fovX, float zNear, float zFar) {
    setFovXAspect(fovX, aspect, zNear, zFar);
    applyInput(true);
    // The matrix wins over the vectors: a position or direction set without updateCameraMatrixFrom
    // is overwritten here on the next update.
    mUp = Util::getYBasis(mCameraMatrix);
    mDirection = Util::getZBasis(mCameraMatrix);
    mPosition = Util::getWBasis(mCameraMatrix);
    resetInput();
}

void VX3DFreeCamera::updateCameraForOrtho(float aspect) {
    // Positive pitch narrows the window and so zooms in: at the default speeds, pitch 1 takes a
    // width of 250 to 150, and pitch 3 would give -50, which becomes 1.
    float width = mWidth - mInput.pitch * m_MoveSpeed * m_BaseSpeed;
    // Written as a negated test so that a NaN width also ends up as 1.
    if (!(width >= 1.0f)) width = 1.0f;
    setOrthogonal(width, width / aspect, 1.0f, 50000.0f);
    applyInput(false);
    mDirection = Util::getZBasis(mCameraMatrix).normal();
    mPosition = Util::getWBasis(mCameraMatrix);
    resetInput();
}

bool VX3DFreeCamera::hasInput() const {
    return mInput.yaw != 0.0f || mInput.pitch != 0.0f || mInput.moveUp != 0.0f || mInput.moveForward != 0.0f ||
           mInput.moveRight != 0.0f;
}

void VX3DFreeCamera::applyInput(bool turn) {
    // Without input the matrix is left exactly as it is, so updates do not drift.
    if (!hasInput()) return;
    VXVector3 right = Util::getXBasis(mCameraMatrix).normal();
    VXVector3 up = Util::getYBasis(mCameraMatrix);
    VXVector3 direction = Util::getZBasis(mCameraMatrix);
    VXVector3 position = Util::getWBasis(mCameraMatrix);
    if (turn && (mInput.yaw != 0.0f || mInput.pitch != 0.0f)) {
        // The pivot is fixed before the turn and the position is worked back from it afterwards,
        // so the camera circles that point at an unchanged distance.
        const VXVector3 pivot = position + direction * mForwardOffset;
        VXMatrix pitch;
        pitch.setRotation(right, mInput.pitch * m_RotationSpeed * m_BaseSpeed);
        VXMatrix yaw;
        // Yaw turns about the world's y axis, pitch about the camera's own right. At the default
        // speeds, 100 units of input turn by 0.15 radians.
        yaw.setRotation(VXVector3(0.0f, 1.0f, 0.0f), mInput.yaw * m_RotationSpeed * m_BaseSpeed);
        const VXMatrix turnMatrix = pitch * yaw;
        direction = turnMatrix.rotate(direction);
        up = turnMatrix.rotate(up);
        right = turnMatrix.rotate(right);
        position = pivot - direction * mForwardOffset;
    }
    // No elapsed time enters here, so a move is a distance per update, not per second. The axes
    // are the ones already turned above.
    const float speed = m_MoveSpeed * m_BaseSpeed;
    position += up * (mInput.moveUp * speed);
    position += direction * (mInput.moveForward * speed);
    position += right * (mInput.moveRight * speed);
    mUp = up;
    mDirection = direction;
    mPosition = position;
    updateCameraMatrixFrom();
}

}  // namespace VorlexaAnimation
