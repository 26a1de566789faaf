#include "Deformation/VXExplodeMolcule.h"

#include <cmath>

namespace VorlexaAnimation {

namespace {

const float kSpinStep = 0.01f;
const float kFullTurn = 6.2831853f;

// The spin accumulates for as long as the slide is drawn (hours on a live
// wallpaper).  Kept within one turn, an angle keeps the float precision that
// the smallest step (0.01 of a degree in radians, 1.7e-4) needs; at a few
// thousand radians that step would round away.
float withinOneTurn(float angle) {
    if (angle >= kFullTurn) {
        return angle - kFullTurn;
    }
    if (angle < 0.0f) {
        return angle + kFullTurn;
    }
    return angle;
}

}  // namespace

void VXExplodeMolcule::init(float power, const VXVector3& size, const VXVector3& position,
                            const VXVector3& velocity, const VXVector3& angularVelocity) {
    mPower = power;
    mSize = size;
    setPosition(position);
    mInitialVelocity = velocity;
    mVelocity = velocity;
    mAngularVelocity = angularVelocity;
    mRotation = VXVector3();
    mNormal = VXVector3(0.0f, 0.0f, 1.0f);
}

void VXExplodeMolcule::setPosition(const VXVector3& position) {
    mOrigin = position;
    mPosition = position;
}

void VXExplodeMolcule::update(float t) {
    mPosition = mOrigin + mVelocity * mPower * t;
    const VXVector3 turned = mRotation + mAngularVelocity * kSpinStep;
    mRotation = VXVector3(withinOneTurn(turned.x), withinOneTurn(turned.y), withinOneTurn(turned.z));
    // (0, 0, 1) turned by the yaw-pitch-roll matrix is that matrix's third
    // row, which roll does not enter: two angles' sines and cosines per tile
    // instead of three and a matrix, on 1,600 tiles a frame.
    const float cy = std::cos(mRotation.x);
    const float sy = std::sin(mRotation.x);
    const float cp = std::cos(mRotation.y);
    const float sp = std::sin(mRotation.y);
    mNormal = VXVector3(cp * sy, -sp, cp * cy).normal();
}

void VXExplodeMolcule::getCorners(VXVector3 corners[4]) const {
    const VXVector3 side = mNormal.Cross(mVelocity).normal();
    const VXVector3 axis = mNormal * (0.5f * mSize.x);
    const VXVector3 across = side * (0.5f * mSize.y);
    corners[0] = mPosition - axis - across;
    corners[1] = mPosition + axis - across;
    corners[2] = mPosition - axis + across;
    corners[3] = mPosition + axis + across;
}

VXVector3 VXExplodeMolcule::getPosition(int corner) const {
    if (corner < 0 || corner > 3) {
        return mPosition;
    }
    VXVector3 corners[4];
    getCorners(corners);
    return corners[corner];
}

}  // namespace VorlexaAnimation
