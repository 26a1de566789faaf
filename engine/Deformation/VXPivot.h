#ifndef VORLEXA_DEFORMATION_VXPIVOT_H
#define VORLEXA_DEFORMATION_VXPIVOT_H

#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

// One point of a deformable grid.  The shape engines keep what they need in
// its fields; the page-curl engine keeps in the mass the arc length from its
// row's first pivot.  Copyable member by member.
class VXPivot {
public:
    VXPivot() = default;
    VXPivot(const VXVector3& position, const VXVector3& velocity, const VXVector3& normal, float mass, bool fixed);
    VXPivot(const VXPivot& other) = default;
    VXPivot& operator=(const VXPivot& other) = default;
    virtual ~VXPivot();

    VXVector3& getPosition() { return mPosition; }
    const VXVector3& getPosition() const { return mPosition; }
    void setPosition(const VXVector3& position) { mPosition = position; }
    VXVector3& getVelocity() { return mVelocity; }
    const VXVector3& getVelocity() const { return mVelocity; }
    void setVelocity(const VXVector3& velocity) { mVelocity = velocity; }
    VXVector3& getNormal() { return mNormal; }
    const VXVector3& getNormal() const { return mNormal; }
    void setNormal(const VXVector3& normal) { mNormal = normal; }
    float getMass() const { return mMass; }
    void setMass(float mass) { mMass = mass; }
    bool isFixed() const { return mFixed; }
    void setFixed(bool fixed) { mFixed = fixed; }

private:
    VXVector3 mPosition;
    VXVector3 mVelocity;
    VXVector3 mNormal;
    float mMass = 0.0f;
    bool mFixed = false;
};

}  // namespace VorlexaAnimation

#endif
