#ifndef VORLEXA_DEFORMATION_VXEXPLODEMOLCULE_H
#define VORLEXA_DEFORMATION_VXEXPLODEMOLCULE_H

#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

// One flying tile of the explode engine: a square spanned by its axis (the
// normal, turned by the tile's rotation) and the side vector across its
// flight direction, centred on its position.
class VXExplodeMolcule {
public:
    VXExplodeMolcule() = default;

    // All at once: rest position, rotation (0, 0, 0) and normal (0, 0, 1).
    void init(float power, const VXVector3& size, const VXVector3& position, const VXVector3& velocity,
              const VXVector3& angularVelocity);

    // The rest position and the current one.
    void setPosition(const VXVector3& position);
    void setSize(const VXVector3& size) { mSize = size; }
    const VXVector3& getSize() const { return mSize; }
    // Yaw, pitch and roll in radians.
    void setRotation(const VXVector3& rotation) { mRotation = rotation; }
    const VXVector3& getRotation() const { return mRotation; }
    void setVelocity(const VXVector3& velocity) { mVelocity = velocity; }
    const VXVector3& getVelocity() const { return mVelocity; }
    const VXVector3& getInitialVelocity() const { return mInitialVelocity; }
    // Radians per update before the 0.01 step factor.
    void setAngularVelocity(const VXVector3& angularVelocity) { mAngularVelocity = angularVelocity; }
    const VXVector3& getAngularVelocity() const { return mAngularVelocity; }
    void setPower(float power) { mPower = power; }
    float getPower() const { return mPower; }
    const VXVector3& getOrigin() const { return mOrigin; }

    // The position is a pure function of the progress t; the spin advances
    // one fixed step per call, whatever t is.
    void update(float t);
    VXVector3 getNormal() const { return mNormal; }
    // Corner 0 .. 3 (top-left, top-right, bottom-left, bottom-right); any
    // other value gives the centre.
    VXVector3 getPosition(int corner) const;
    // The four corners at once, for the mesh build.
    void getCorners(VXVector3 corners[4]) const;

private:
    VXVector3 mOrigin;
    VXVector3 mSize;
    VXVector3 mPosition;
    VXVector3 mRotation{0.0f, 0.0f, 1.0f};
    VXVector3 mInitialVelocity;
    VXVector3 mVelocity;
    VXVector3 mNormal{0.0f, 0.0f, 1.0f};
    VXVector3 mAngularVelocity;
    float mPower = 0.0f;
};

}  // namespace VorlexaAnimation

#endif
