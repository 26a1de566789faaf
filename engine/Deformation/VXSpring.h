#ifndef VORLEXA_DEFORMATION_VXSPRING_H
#define VORLEXA_DEFORMATION_VXSPRING_H

#include <cstdint>

namespace VorlexaAnimation {

// A spring between two pivots, named by their indices in the owner's pivot
// array (-1 until set).  Copyable member by member.
class VXSpring {
public:
    VXSpring() = default;
    VXSpring(int32_t pivotA, int32_t pivotB);
    VXSpring(int32_t pivotA, int32_t pivotB, float tension, float constant, float length);
    VXSpring(const VXSpring& other) = default;
    VXSpring& operator=(const VXSpring& other) = default;
    virtual ~VXSpring();

    int32_t getPivotA() const { return mPivotA; }
    void setPivotA(int32_t index) { mPivotA = index; }
    int32_t getPivotB() const { return mPivotB; }
    void setPivotB(int32_t index) { mPivotB = index; }
    float getTension() const { return mTension; }
    void setTension(float tension) { mTension = tension; }
    float getConstant() const { return mConstant; }
    void setConstant(float constant) { mConstant = constant; }
    // Rest length.
    float getLength() const { return mLength; }
    void setLength(float length) { mLength = length; }

private:
    int32_t mPivotA = -1;
    int32_t mPivotB = -1;
    float mTension = 0.0f;
    float mConstant = 0.0f;
    float mLength = 1.0f;
};

}  // namespace VorlexaAnimation

#endif
