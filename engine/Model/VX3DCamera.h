#ifndef VORLEXA_MODEL_VX3DCAMERA_H
#define VORLEXA_MODEL_VX3DCAMERA_H

#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

// A camera of a 3D scene: a projection (perspective, orthographic or none) and a
// placement in the world whose rows are right, up, direction and position.
class VX3DCamera {
public:
    enum ProjectionType { VX_PROJECTION_PERSPECTIVE = 0, VX_PROJECTION_ORTHOGONAL = 1 };

    VX3DCamera();
    virtual ~VX3DCamera() {}

    // Perspective; the near-plane window follows: width 2 near tan(fovX / 2), height width / aspect.
    void setFovXAspect(float fovX, float aspect, float zNear, float zFar);
    void setOrthogonal(float width, float height, float zNear, float zFar);

    // The inverse of the camera matrix with its third row negated: the world's z
    // axis is turned around before viewing.
    VXMatrix getViewMatrix() const;
    // Left-handed perspective or orthographic projection of the window; the
    // identity for any other projection type.
    VXMatrix getProjMatrix() const;
    // Rows (up x direction, 0), (up, 0), (direction, 0), (position, 1).
    void updateCameraMatrixFrom();

    float getFovX() const { return mFovX; }
    float getAspect() const { return mAspect; }
    float getWidth() const { return mWidth; }
    float getHeight() const { return mHeight; }
    float getNear() const { return mNear; }
    float getFar() const { return mFar; }
    int getProjectionType() const { return mProjectionType; }
    void setProjectionType(int type) { mProjectionType = type; }
    const VXVector3& getPosition() const { return mPosition; }
    const VXVector3& getDirection() const { return mDirection; }
    const VXVector3& getUp() const { return mUp; }
    void setPosition(const VXVector3& position) { mPosition = position; }
    void setDirection(const VXVector3& direction) { mDirection = direction; }
    void setUp(const VXVector3& up) { mUp = up; }
    const VXMatrix& getCameraMatrix() const { return mCameraMatrix; }
    float getForwardOffset() const { return mForwardOffset; }
    void setForwardOffset(float offset) { mForwardOffset = offset; }

protected:
    int mProjectionType;
    float mFovX;  // radians
    float mAspect;
    float mWidth;
    float mHeight;
    float mNear;
    float mFar;
    VXVector3 mPosition;
    VXVector3 mDirection;
    VXVector3 mUp;
    VXMatrix mCameraMatrix;
    // Distance along the direction to the point a free camera turns about.
    float mForwardOffset;
};

}  // namespace VorlexaAnimation

#endif
