#ifndef VORLEXA_ANIMATION_VXUNIONPROPERTY_H
#define VORLEXA_ANIMATION_VXUNIONPROPERTY_H

#include "BaseType/VXColor.h"
#include "BaseType/VXPoint.h"
#include "BaseType/VXRect.h"
#include "BaseType/VXSize.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"

namespace VorlexaAnimation {

// A property value of one of seven kinds, kept as up to four floats and a tag.
// `get` reads the floats as the asked kind whatever the tag says.
class VXUnionProperty {
public:
    enum ValueType : int {
        TYPE_NONE = 0,
        TYPE_FLOAT = 1,
        TYPE_POINT = 2,
        TYPE_SIZE = 3,
        TYPE_COLOR = 4,
        TYPE_RECT = 5,
        TYPE_VECTOR3 = 6,
        TYPE_VECTOR4 = 7,  // a quaternion for the rotation properties
    };

    VXUnionProperty();
    VXUnionProperty(const VXUnionProperty& other) = default;
    VXUnionProperty(float value);
    VXUnionProperty(const VXPoint& value);
    VXUnionProperty(const VXSize& value);
    VXUnionProperty(const VXColor& value);
    VXUnionProperty(const VXRect& value);
    VXUnionProperty(const VXVector3& value);
    VXUnionProperty(const VXVector4& value);

    VXUnionProperty& operator=(const VXUnionProperty& other) = default;
    VXUnionProperty& operator=(float value) { return *this = VXUnionProperty(value); }
    VXUnionProperty& operator=(const VXPoint& value) { return *this = VXUnionProperty(value); }
    VXUnionProperty& operator=(const VXSize& value) { return *this = VXUnionProperty(value); }
    VXUnionProperty& operator=(const VXColor& value) { return *this = VXUnionProperty(value); }
    VXUnionProperty& operator=(const VXRect& value) { return *this = VXUnionProperty(value); }
    VXUnionProperty& operator=(const VXVector3& value) { return *this = VXUnionProperty(value); }
    VXUnionProperty& operator=(const VXVector4& value) { return *this = VXUnionProperty(value); }

    void get(float& value) const { value = mData[0]; }
    void get(VXPoint& value) const { value = VXPoint(mData[0], mData[1]); }
    void get(VXSize& value) const { value = VXSize(mData[0], mData[1]); }
    void get(VXColor& value) const { value = VXColor(mData[0], mData[1], mData[2], mData[3]); }
    void get(VXRect& value) const { value = VXRect(mData[0], mData[1], mData[2], mData[3]); }
    void get(VXVector3& value) const { value = VXVector3(mData[0], mData[1], mData[2]); }
    void get(VXVector4& value) const { value = VXVector4(mData[0], mData[1], mData[2], mData[3]); }

    ValueType getType() const { return mType; }
    // The raw floats, in the order of the kind's fields (x, y, width, height
    // for a rectangle); unused ones are 0.
    const float* getData() const { return mData; }

    static constexpr int VALUE_COUNT = 4;

private:
    VXUnionProperty(ValueType type, float a, float b, float c, float d);

    float mData[VALUE_COUNT];
    ValueType mType;
};

}  // namespace VorlexaAnimation

#endif
