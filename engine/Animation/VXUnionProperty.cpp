/*
 * Packs each kind of value into the same four floats and tags it. The constructors here all end in
 * the private one, with 0 for the unused floats.
 */
#include "Animation/VXUnionProperty.h"

namespace VorlexaAnimation {

VXUnionProperty::VXUnionProperty() : VXUnionProperty(TYPE_NONE, 0.0f, 0.0f, 0.0f, 0.0f) {}

VXUnionProperty::VXUnionProperty(ValueType type, float a, float b, float c, float d)
    : mData{a, b, c, d}, mType(type) {}

VXUnionProperty::VXUnionProperty(float value) : VXUnionProperty(TYPE_FLOAT, value, 0.0f, 0.0f, 0.0f) {}

VXUnionProperty::VXUnionProperty(const VXPoint& value)
    : VXUnionProperty(TYPE_POINT, value.x, value.y, 0.0f, 0.0f) {}

VXUnionProperty::VXUnionProperty(const VXSize& value)
    : VXUnionProperty(TYPE_SIZE, value.width, value.height, 0.0f, 0.0f) {}

VXUnionProperty::VXUnionProperty(const VXColor& value)
    : VXUnionProperty(TYPE_COLOR, value.r, value.g, value.b, value.a) {}

// Origin comes before size, the order get reads back: (10, 20) sized 30 by 40 is kept as 10, 20,
// 30, 40.
VXUnionProperty::VXUnionProperty(const VXRect& value)
    : VXUnionProperty(TYPE_RECT, value.origin.x, value.origin.y, value.size.width, value.size.height) {}

VXUnionProperty::VXUnionProperty(const VXVector3& value)
    : VXUnionProperty(TYPE_VECTOR3, value.x, value.y, value.z, 0.0f) {}

VXUnionProperty::VXUnionProperty(const VXVector4& value)
    : VXUnionProperty(TYPE_VECTOR4, value.x, value.y, value.z, value.w) {}

}  // namespace VorlexaAnimation
