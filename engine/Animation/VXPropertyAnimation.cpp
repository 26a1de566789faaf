/*
 * Interpolates between FROM and TO and writes the result to a slide or to particles. A table
 * indexed by the property type holds the value kind and a writer function; calculateAndApply finds
 * the row and calls its writer with the fraction. Before that, initData has to copy mFrom and mTo
 * into the working values, which happens on construction, on copy and on updates before the start.
 * Types without a writer are passed over silently.
 */
#include "Animation/VXPropertyAnimation.h"

#include <android/log.h>

#include "Mathematics/VXQuaternion.h"
#include "Particle/VXParticles.h"
#include "Slide/VXBeamedSlide.h"

namespace VorlexaAnimation {

namespace {

constexpr const char* kTag = "VorlexaAnimation";

typedef VXUnionProperty::ValueType ValueType;

// FROM at exactly 0 and TO at exactly 1, so an animation ends on its value;
// anything else is interpolated and not clamped.
template <typename Value>
Value calculateCurrentValue(const Value& from, const Value& to, float t) {
    if (t == 0.0f) {
        return from;
    }
    // Rounding can make from + (to - from) differ from to, so the end is not left to the formula.
    if (t == 1.0f) {
        return to;
    }
    // A curve that overshoots carries the value past its end: from 10 to 20 at t = 1.2 gives 22.
    return from + (to - from) * t;
}

// Splits the rectangle into four floats, each interpolated with its own exact ends. The
// specialization has to stand before the table below, whose rows instantiate the template for
// VXRect.
template <>
VXRect calculateCurrentValue<VXRect>(const VXRect& from, const VXRect& to, float t) {
    return VXRect(calculateCurrentValue(from.origin.x, to.origin.x, t),
                  calculateCurrentValue(from.origin.y, to.origin.y, t),
                  calculateCurrentValue(from.size.width, to.size.width, t),
                  calculateCurrentValue(from.size.height, to.size.height, t));
}

template <typename Value>
Value currentValue(const VXPropertyAnimation& animation, float t) {
    Value from;
    Value to;
    // The type of the local variable decides what is read, so Value has to agree with the kind in
    // the property's row.
    animation.getFromValue().get(from);
    animation.getToValue().get(to);
    return calculateCurrentValue(from, to, t);
}

// Rotations take the shorter arc, also at 0 and 1 (TO may come back negated).
VXVector4 currentRotation(const VXPropertyAnimation& animation, float t) {
    VXVector4 from;
    VXVector4 to;
    animation.getFromValue().get(from);
    animation.getToValue().get(to);
    return VXVector4(VXQuaternion(from).Slerp(VXQuaternion(to), t));
}

// The scale setter takes a four-vector: x, y and z interpolated, w = 1.
VXVector4 currentScale(const VXPropertyAnimation& animation, float t) {
    return VXVector4(currentValue<VXVector3>(animation, t));
}

// Without a target the value is computed and dropped.
template <typename Value, auto Setter, Value (*Current)(const VXPropertyAnimation&, float) = currentValue<Value>>
void applyValue(VXPropertyAnimation& animation, float t) {
    // Current is fixed at compile time: the slide rotation and scale rows name their own reader,
    // while the other rows use plain interpolation of Value.
    const Value value = Current(animation, t);
    if (VXBeamedSlide* slide = animation.getBeamedSlide()) {
        (slide->*Setter)(value);
    }
}

void applyBackFaceTextureRegion(VXPropertyAnimation& animation, float t) {
    const VXRect value = currentValue<VXRect>(animation, t);
    VXBeamedSlide* slide = animation.getBeamedSlide();
    // Logged ahead of the null check, so a frame without a slide still leaves a trace. The casts
    // match what the variadic call expects: void* for %p and double for %f.
    __android_log_print(ANDROID_LOG_INFO, kTag,
                        "VXPropertyAnimation::calculateBackFaceTextureRegion slide:%p, ratio:%f, dx: %f, dy:%f, "
                        "dw:%f, dh:%f",
                        static_cast<void*>(slide), static_cast<double>(t), static_cast<double>(value.origin.x),
                        static_cast<double>(value.origin.y), static_cast<double>(value.size.width),
                        static_cast<double>(value.size.height));
    if (slide != nullptr) {
        slide->setBackFaceTextureRegion(value);
    }
}

// Goes to the particles instead of the slide, and passes the three-vector as it is, without the
// fourth component that currentScale adds.
void applyParticleScale(VXPropertyAnimation& animation, float t) {
    const VXVector3 value = currentValue<VXVector3>(animation, t);
    if (VXParticles* particles = animation.getParticles()) particles->setChangeScale(value);
}

struct PropertyRow {
    ValueType kind;
    // A plain function pointer, so each applyValue instantiation fits in a row. Null marks a type
    // that writes nothing.
    void (*apply)(VXPropertyAnimation& animation, float t);
};

// One row per PropertyAnimationType, in id order: the value kind and the
// writer of the current value.
const PropertyRow kPropertyRows[VXPropertyAnimation::PROPERTY_ANI_COUNT + 1] = {
    {VXUnionProperty::TYPE_NONE, nullptr},  // NONE
    {VXUnionProperty::TYPE_RECT, applyValue<VXRect, &VXBeamedSlide::setRegion>},
    {VXUnionProperty::TYPE_RECT, applyValue<VXRect, &VXBaseSlide::setBounds>},
    {VXUnionProperty::TYPE_POINT, applyValue<VXPoint, &VXBaseSlide::setPosition>},
    {VXUnionProperty::TYPE_POINT, applyValue<VXPoint, &VXBaseSlide::setPivotPoint>},
    {VXUnionProperty::TYPE_FLOAT, applyValue<float, &VXBaseSlide::setZPosition>},
    {VXUnionProperty::TYPE_VECTOR4, applyValue<VXVector4, &VXBaseSlide::setRotation, currentRotation>},
    {VXUnionProperty::TYPE_VECTOR3, applyValue<VXVector4, &VXBaseSlide::setScale, currentScale>},
    {VXUnionProperty::TYPE_COLOR, applyValue<VXColor, &VXBaseSlide::setBgColor>},
    {VXUnionProperty::TYPE_FLOAT, applyValue<float, &VXBaseSlide::setOpacity>},
    {VXUnionProperty::TYPE_FLOAT, applyValue<float, &VXBaseSlide::setCornerRadius>},
    {VXUnionProperty::TYPE_FLOAT, applyValue<float, &VXBaseSlide::setBorderWidth>},
    {VXUnionProperty::TYPE_COLOR, applyValue<VXColor, &VXBaseSlide::setBorderColor>},
    {VXUnionProperty::TYPE_FLOAT, applyValue<float, &VXBaseSlide::setShadowRadius>},
    {VXUnionProperty::TYPE_COLOR, applyValue<VXColor, &VXBaseSlide::setShadowColor>},
    {VXUnionProperty::TYPE_FLOAT, applyValue<float, &VXBaseSlide::setShadowOpacity>},
    {VXUnionProperty::TYPE_POINT, applyValue<VXPoint, &VXBaseSlide::setShadowOffset>},
    {VXUnionProperty::TYPE_RECT, applyValue<VXRect, &VXBaseSlide::setTextureRegion>},
    {VXUnionProperty::TYPE_RECT, applyBackFaceTextureRegion},
    {VXUnionProperty::TYPE_FLOAT, applyValue<float, &VXBaseSlide::setLightRadius>},
    {VXUnionProperty::TYPE_COLOR, applyValue<VXColor, &VXBaseSlide::setLightColor>},
    {VXUnionProperty::TYPE_FLOAT, applyValue<float, &VXBaseSlide::setLightOpacity>},
    {VXUnionProperty::TYPE_FLOAT, applyValue<float, &VXBaseSlide::setLightAngle>},
    {VXUnionProperty::TYPE_POINT, applyValue<VXPoint, &VXBaseSlide::setLightOffset>},
    {VXUnionProperty::TYPE_FLOAT, applyValue<float, &VXBaseSlide::setLightPower>},
    {VXUnionProperty::TYPE_RECT, applyValue<VXRect, &VXBaseSlide::setTextureScaleFitRegion>},
    {VXUnionProperty::TYPE_NONE, nullptr},  // ROTATION_FROM
    {VXUnionProperty::TYPE_VECTOR3, applyValue<VXVector3, &VXBaseSlide::setDeformRatio>},
    {VXUnionProperty::TYPE_VECTOR3, applyValue<VXVector3, &VXBaseSlide::setRTERatio>},
    {VXUnionProperty::TYPE_VECTOR3, applyValue<VXVector3, &VXBaseSlide::setModelPosition>},
    {VXUnionProperty::TYPE_VECTOR4, applyValue<VXVector4, &VXBaseSlide::setModelRotation, currentRotation>},
    {VXUnionProperty::TYPE_VECTOR3, applyValue<VXVector3, &VXBaseSlide::setModelScale>},
    {VXUnionProperty::TYPE_VECTOR3, applyParticleScale},
    {VXUnionProperty::TYPE_NONE, nullptr},  // PROPERTY_ANI_COUNT
};

const PropertyRow* findRow(VXPropertyAnimation::PropertyAnimationType type) {
    // Both limits are included because the table has a row for PROPERTY_ANI_COUNT as well. The
    // check keeps an enum value outside that range from indexing past the table.
    if (type < VXPropertyAnimation::NONE || type > VXPropertyAnimation::PROPERTY_ANI_COUNT) {
        return nullptr;
    }
    return &kPropertyRows[type];
}

}  // namespace

VXPropertyAnimation::VXPropertyAnimation(AniClassType classType, PropertyAnimationType type)
    : VXAnimation(classType), mPropertyType(type) {
    // Comes after mPropertyType is set, because initData looks up the kind of that type first.
    initData();
}

VXPropertyAnimation::~VXPropertyAnimation() { deInitData(); }

VXUnionProperty::ValueType VXPropertyAnimation::getValueType(PropertyAnimationType type) {
    const PropertyRow* row = findRow(type);
    // An unknown id gets the same answer as a type that carries no value, so initData skips both
    // alike.
    return row != nullptr ? row->kind : VXUnionProperty::TYPE_NONE;
}

void VXPropertyAnimation::initData() {
    // Leaves the working values as they are; a caller that needs them empty has to run deInitData
    // first.
    if (getValueType(mPropertyType) == VXUnionProperty::TYPE_NONE) {
        return;
    }
    mFromValue = mFrom;
    mToValue = mTo;
}

void VXPropertyAnimation::deInitData() {
    mFromValue = VXUnionProperty();
    mToValue = VXUnionProperty();
}

void VXPropertyAnimation::updateInfo(unsigned int now) {
    // Until the animation starts, each update reloads the working values, so changes to mFrom and
    // mTo made after construction still count. Later changes need another initData call, as the
    // key-frame class makes for a new pair. The status is tested ahead of the base call, before
    // that call can change it.
    if (mStatus == ANIMATION_NOT_STARTED) {
        initData();
    }
    VXAnimation::updateInfo(now);
}

void VXPropertyAnimation::calculateAndApply(const float& fraction) {
    const PropertyRow* row = findRow(mPropertyType);
    // Covers both an unknown type, which has no row, and a known type without a writer, such as
    // NONE or ROTATION_FROM.
    if (row != nullptr && row->apply != nullptr) {
        row->apply(*this, fraction);
    }
}

// A subclass that can be cloned has to override this, as VXKeyFrameAnimation does. Reaching this
// body logs an error and returns null.
VXAnimation* VXPropertyAnimation::clone() {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "Critical error!!! this function should not be called!!!");
    return nullptr;
}

void VXPropertyAnimation::copy(const VXPropertyAnimation& source) {
    VXAnimation::copy(source);
    mPropertyType = source.mPropertyType;
    mFrom = source.mFrom;
    mTo = source.mTo;
    // Clearing comes first because initData returns early for a type without a kind, which would
    // leave this object's old values in place. Both calls follow the assignments above, since
    // initData reads the type, mFrom and mTo.
    deInitData();
    initData();
}

}  // namespace VorlexaAnimation
