#include "Animation/VXPropertyAnimation.h"

#include <array>
#include <atomic>
#include <type_traits>

#include "BaseType/VXLog.h"
#include "Mathematics/VXQuaternion.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXSlideProperties.h"

namespace VorlexaAnimation {

namespace {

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

// A four-vector property is a quaternion (the rotations): it takes the shorter
// arc, also at 0 and 1 (TO may come back negated).
template <>
VXVector4 currentValue<VXVector4>(const VXPropertyAnimation& animation, float t) {
    VXVector4 from;
    VXVector4 to;
    animation.getFromValue().get(from);
    animation.getToValue().get(to);
    return VXVector4(VXQuaternion(from).Slerp(VXQuaternion(to), t));
}

// Without a target the value is computed and dropped. The scale setter takes
// a four-vector: the three interpolated components arrive with w = 1.
template <typename Value, auto Setter>
void applyValue(VXPropertyAnimation& animation, float t) {
    const Value value = currentValue<Value>(animation, t);
    if (VXBeamedSlide* slide = animation.getBeamedSlide()) {
        (slide->*Setter)(value);
    }
}

void applyBackFaceTextureRegion(VXPropertyAnimation& animation, float t) {
    const VXRect value = currentValue<VXRect>(animation, t);
    VXBeamedSlide* slide = animation.getBeamedSlide();
    VXLog::info(
        "VXPropertyAnimation::calculateBackFaceTextureRegion slide:%p, ratio:%f, dx: %f, dy:%f, "
        "dw:%f, dh:%f",
        static_cast<void*>(slide), static_cast<double>(t), static_cast<double>(value.origin.x),
        static_cast<double>(value.origin.y), static_cast<double>(value.size.width),
        static_cast<double>(value.size.height));
    if (slide != nullptr) {
        slide->setBackFaceTextureRegion(value);
    }
}

// Installed by the particle code; an emitter may be made on any thread.
std::atomic<VXPropertyAnimation::ParticleScaleWriter> gParticleScaleWriter{nullptr};

void applyParticleScale(VXPropertyAnimation& animation, float t) {
    const VXVector3 value = currentValue<VXVector3>(animation, t);
    VXParticles* particles = animation.getParticles();
    const VXPropertyAnimation::ParticleScaleWriter write = gParticleScaleWriter.load(std::memory_order_acquire);
    if (particles != nullptr && write != nullptr) write(particles, value);
}

struct PropertyRow {
    ValueType kind;
    // A plain function pointer, so each applyValue instantiation fits in a row. Null marks a type
    // that writes nothing.
    void (*apply)(VXPropertyAnimation& animation, float t);
};

// The tag VXUnionProperty gives a value of this type.
template <typename Value>
constexpr ValueType kindOf() {
    if constexpr (std::is_same_v<Value, float>) {
        return VXUnionProperty::TYPE_FLOAT;
    } else if constexpr (std::is_same_v<Value, VXPoint>) {
        return VXUnionProperty::TYPE_POINT;
    } else if constexpr (std::is_same_v<Value, VXColor>) {
        return VXUnionProperty::TYPE_COLOR;
    } else if constexpr (std::is_same_v<Value, VXRect>) {
        return VXUnionProperty::TYPE_RECT;
    } else if constexpr (std::is_same_v<Value, VXVector3>) {
        return VXUnionProperty::TYPE_VECTOR3;
    } else {
        static_assert(std::is_same_v<Value, VXVector4>, "an animated property holds a kind of VXUnionProperty");
        return VXUnionProperty::TYPE_VECTOR4;
    }
}

typedef std::array<PropertyRow, VXPropertyAnimation::PROPERTY_ANI_COUNT + 1> PropertyRows;

// A continuous slide property is written through its setter on the beamed slide.
template <VXPropertyAnimation::PropertyAnimationType Type, typename Value, auto Setter>
constexpr void addSlideProperty(PropertyRows& rows) {
    if constexpr (Type != VXPropertyAnimation::NONE) rows[Type] = {kindOf<Value>(), applyValue<Value, Setter>};
}

constexpr PropertyRows buildPropertyRows() {
    PropertyRows rows{};
#define VX_APPLY_PROPERTY(Name, Value, Tag, Type, Code, Resolve, Copy) \
    addSlideProperty<VXPropertyAnimation::Type, Value, &VXBeamedSlide::set##Name>(rows);
    VX_SLIDE_PROPERTIES(VX_APPLY_PROPERTY)
#undef VX_APPLY_PROPERTY
    // The back-face region also traces every frame.
    rows[VXPropertyAnimation::BACKFACE_TEXTURE_REGION].apply = applyBackFaceTextureRegion;
    // The particle scale moves the animation's particle target, no slide.
    rows[VXPropertyAnimation::PARTICLE_SCALE] = {VXUnionProperty::TYPE_VECTOR3, applyParticleScale};
    return rows;
}

// One row per PropertyAnimationType, in id order: the value kind and the
// writer of the current value; NONE, the rotation-from pair and the count
// write nothing.
constexpr PropertyRows kPropertyRows = buildPropertyRows();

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

void VXPropertyAnimation::setParticleScaleWriter(ParticleScaleWriter writer) {
    gParticleScaleWriter.store(writer, std::memory_order_release);
}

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

VXAnimation* VXPropertyAnimation::clone() {
    VXLog::error("Critical error!!! this function should not be called!!!");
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
