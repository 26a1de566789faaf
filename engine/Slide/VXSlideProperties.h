#ifndef VORLEXA_SLIDE_VXSLIDEPROPERTIES_H
#define VORLEXA_SLIDE_VXSLIDEPROPERTIES_H

#include <array>

#include "Animation/VXPropertyAnimation.h"
#include "Slide/VXBaseSlide.h"
#include "Slide/VXMessage.h"

// The slide properties, one row each, in change-tag order. Every place that
// handles properties one by one reads these rows: the copy of the base record,
// the messages that carry a property to the drawn copy, the property
// animations and the render node's outfit update. A new property is one row
// here, its field with getter and setter in VXBaseSlide, and its natives.
//
// X(Name, Value, Tag, Type, Code, Resolve, Copy):
//   Name     the field m<Name> of VXBaseSlide, its getter get<Name> and its
//            setter set<Name>; an OUTFIT row also names the outfit field m<Name>
//   Value    the field's type: the kind of value a message copies and an
//            animation moves (a VXVector4 is always a quaternion)
//   Tag      the PropertyChangeType its setter records
//   Type     the VXPropertyAnimation::PropertyAnimationType that animates it;
//            NONE for a discrete property, which its own setter posts and
//            which is always copied, never animated
//   Code     the message that brings the model's value to the drawn copy
//   Resolve  what the render node does with the tag (VXSlideResolve)
//   Copy     COPY: copyBaseProperties copies it; KEEP: the target keeps its own
//
// clang-format off
#define VX_SLIDE_PROPERTIES(X) \
    X(Region,                VXRect,               VX_CHANGE_REGION,                  REGION,                  SM_SET_REGION,                  GEOMETRY,        COPY) \
    X(Bounds,                VXRect,               VX_CHANGE_BOUNDS,                  BOUND,                   SM_SET_BOUND,                   NONE,            COPY) \
    X(Position,              VXPoint,              VX_CHANGE_POSITION,                POSITION,                SM_SET_POSITION,                GEOMETRY,        COPY) \
    X(PivotPoint,            VXPoint,              VX_CHANGE_PIVOT_POINT,             PIVOT_POINT,             SM_SET_PIVOT_POINT,             GEOMETRY,        KEEP) \
    X(ZPosition,             float,                VX_CHANGE_ZPOSITION,               ZPOSITION,               SM_SET_ZPOSITION,               GEOMETRY,        COPY) \
    X(Rotation,              VXVector4,            VX_CHANGE_ROTATION,                ROTATION,                SM_SET_ROTATION,                GEOMETRY,        COPY) \
    X(Scale,                 VXVector3,            VX_CHANGE_SCALE,                   SCALE,                   SM_SET_SCALE,                   GEOMETRY,        COPY) \
    X(BgColor,               VXColor,              VX_CHANGE_BG_COLOR,                BG_COLOR,                SM_SET_BG_COLOR,                COLOUR,          COPY) \
    X(ClipSubSlide,          bool,                 VX_CHANGE_CLIP_SUBSLIDE,           NONE,                    SM_SET_CLIP_SUBSLIDE,           NODE,            COPY) \
    X(Opacity,               float,                VX_CHANGE_OPACITY,                 OPACITY,                 SM_SET_OPACITY,                 COLOUR,          COPY) \
    X(HoldOpacity,           bool,                 VX_CHANGE_HOLD_OPACITY,            NONE,                    SM_SET_HOLD_OPACITY,            NONE,            COPY) \
    X(Hidden,                bool,                 VX_CHANGE_HIDDEN,                  NONE,                    SM_SET_HIDDEN,                  NODE,            COPY) \
    X(CornerRadius,          float,                VX_CHANGE_CORNER_RADIUS,           CORNER_RADIUS,           SM_SET_CORNER_RADIUS,           OUTFIT,          COPY) \
    X(BorderWidth,           float,                VX_CHANGE_BORDER_WIDTH,            BORDER_WIDTH,            SM_SET_BORDER_WIDTH,            OUTFIT,          COPY) \
    X(BorderColor,           VXColor,              VX_CHANGE_BORDER_COLOR,            BORDER_COLOR,            SM_SET_BORDER_COLOR,            COLOUR,          COPY) \
    X(ShadowColor,           VXColor,              VX_CHANGE_SHADOW_COLOR,            SHADOW_COLOR,            SM_SET_SHADOW_COLOR,            COLOUR,          COPY) \
    X(ShadowRadius,          float,                VX_CHANGE_SHADOW_RADIUS,           SHADOW_RADIUS,           SM_SET_SHADOW_RADIUS,           OUTFIT,          COPY) \
    X(ShadowOpacity,         float,                VX_CHANGE_SHADOW_OPACITY,          SHADOW_OPACITY,          SM_SET_SHADOW_OPACITY,          COLOUR,          KEEP) \
    X(ShadowOffset,          VXPoint,              VX_CHANGE_SHADOW_OFFSET,           SHADOW_OFFSET,           SM_SET_SHADOW_OFFSET,           OUTFIT,          COPY) \
    X(TextureRegion,         VXRect,               VX_CHANGE_TEXTURE_REGION,          TEXTURE_REGION,          SM_SET_TEXTURE_REGION,          OUTFIT_GEOMETRY, COPY) \
    X(BackFaceTextureRegion, VXRect,               VX_CHANGE_BACKFACE_TEXTURE_REGION, BACKFACE_TEXTURE_REGION, SM_SET_BACKFACE_TEXTURE_REGION, OUTFIT_GEOMETRY, COPY) \
    X(LightType,             int,                  VX_CHANGE_LIGHT_TYPE,              NONE,                    SM_SET_LIGHT_TYPE,              LIGHT,           COPY) \
    X(LightColor,            VXColor,              VX_CHANGE_LIGHT_COLOR,             LIGHT_COLOR,             SM_SET_LIGHT_COLOR,             LIGHT,           COPY) \
    X(LightRadius,           float,                VX_CHANGE_LIGHT_RADIUS,            LIGHT_RADIUS,            SM_SET_LIGHT_RADIUS,            LIGHT,           COPY) \
    X(LightOffset,           VXPoint,              VX_CHANGE_LIGHT_OFFSET,            LIGHT_OFFSET,            SM_SET_LIGHT_OFFSET,            LIGHT,           COPY) \
    X(LightOpacity,          float,                VX_CHANGE_LIGHT_OPACITY,           LIGHT_OPACITY,           SM_SET_LIGHT_OPACITY,           LIGHT,           COPY) \
    X(LightAngle,            float,                VX_CHANGE_LIGHT_ANGLE,             LIGHT_ANGLE,             SM_SET_LIGHT_ANGLE,             LIGHT,           COPY) \
    X(LightPower,            float,                VX_CHANGE_LIGHT_POWER,             LIGHT_POWER,             SM_SET_LIGHT_POWER,             LIGHT,           COPY) \
    X(TextureScaleFitRegion, VXRect,               VX_CHANGE_TEXTURE_SCALEFIT_REGION, TEXTURE_SCALEFIT_REGION, SM_SET_IMAGESCALE_REGION,       GEOMETRY,        COPY) \
    X(DeformRatio,           VXVector3,            VX_CHANGE_DEFORM_RATIO,            DEFORM_RATIO,            SM_SET_DEFORM_RATIO,            OUTFIT_GEOMETRY, COPY) \
    X(RTERatio,              VXVector3,            VX_CHANGE_RTE_RATIO,               RTE_RATIO,               SM_SET_RTE_RATIO,               OUTFIT_GEOMETRY, COPY) \
    X(DeformType,            SlideDeformType,      VX_CHANGE_DEFORM_TYPE,             NONE,                    SM_SET_DEFORM_TYPE,             OUTFIT_GEOMETRY, COPY) \
    X(DeformDirection,       SlideDeformDirection, VX_CHANGE_DEFORM_DIRECTION,        NONE,                    SM_SET_DEFORM_DIRECTION,        OUTFIT_GEOMETRY, COPY) \
    X(ZOrderType,            SlideZOrderType,      VX_CHANGE_ZORDER_TYPE,             NONE,                    SM_SET_ZORDER_TYPE,             OUTFIT_GEOMETRY, COPY) \
    X(ImageScaleType,        SlideImageScaleType,  VX_CHANGE_IMAGESCALE_TYPE,         NONE,                    SM_SET_IMAGESCALE_TYPE,         GEOMETRY,        COPY) \
    X(BlendType,             SlideBlendType,       VX_CHANGE_BLEND_TYPE,              NONE,                    SM_SET_BLEND_TYPE,              OUTFIT,          KEEP) \
    X(AntiAliasing,          bool,                 VX_CHANGE_ANTI_ALIASING,           NONE,                    SM_SET_ANTI_ALIASING,           OUTFIT,          KEEP) \
    X(Orthogonal,            bool,                 VX_CHANGE_ORTHOGONAL,              NONE,                    SM_SET_ORTHOGONAL,              OUTFIT,          COPY) \
    X(CustomRTE,             bool,                 VX_CHANGE_CUSTOM_RTE,              NONE,                    SM_SET_CUSTOM_RTE,              OUTFIT,          COPY) \
    X(HoldScale,             bool,                 VX_CHANGE_HOLD_SCALE,              NONE,                    SM_SET_HOLD_SCALE,              OUTFIT_GEOMETRY, COPY) \
    X(Capture,               bool,                 VX_CHANGE_CAPTURE,                 NONE,                    SM_SET_CAPTURE,                 NONE,            COPY) \
    X(RTEffectType,          SlideRTEffectType,    VX_CHANGE_RT_EFFECT_TYPE,          NONE,                    SM_SET_RT_EFFECT_TYPE,          OUTFIT,          COPY) \
    X(ModelPosition,         VXVector3,            VX_CHANGE_MODEL_POSITION,          MODEL_POSITION,          SM_SET_MODEL_POSITION,          MODEL,           KEEP) \
    X(ModelRotation,         VXVector4,            VX_CHANGE_MODEL_ROTATION,          MODEL_ROTATION,          SM_SET_MODEL_ROTATION,          MODEL,           KEEP) \
    X(ModelScale,            VXVector3,            VX_CHANGE_MODEL_SCALE,             MODEL_SCALE,             SM_SET_MODEL_SCALE,             MODEL,           KEEP)
// clang-format on

namespace VorlexaAnimation {

// What the render node does when a property's tag is in the slide's change list.
enum class VXSlideResolve {
    NONE,             // nothing in the render state
    GEOMETRY,         // re-read by the transform build; the geometry changed
    COLOUR,           // taken by the colour resolution that ends every update
    OUTFIT,           // the outfit field of the property's name takes the value
    OUTFIT_GEOMETRY,  // the same, and the geometry changed
    LIGHT,            // the light fields, resolved together
    NODE,             // a flag the render node keeps itself
    MODEL,            // the root node of the attached 3D scene
};

enum class VXSlideCopy { KEEP, COPY };

// The identity of one property, as numbers the loops can compare.
struct VXSlideProperty {
    PropertyChangeType tag;
    VXPropertyAnimation::PropertyAnimationType type;
    VXMessageCode code;
    VXSlideResolve resolve;
    VXSlideCopy copy;

    constexpr bool isAnimated() const { return type != VXPropertyAnimation::NONE; }
};

#define VX_SLIDE_PROPERTY_ROW(Name, Value, Tag, Type, Code, Resolve, Copy) \
    {Tag, VXPropertyAnimation::Type, Code, VXSlideResolve::Resolve, VXSlideCopy::Copy},
// Indexed by change tag.
inline constexpr VXSlideProperty kSlideProperties[] = {VX_SLIDE_PROPERTIES(VX_SLIDE_PROPERTY_ROW)};
#undef VX_SLIDE_PROPERTY_ROW

inline constexpr int kSlidePropertyCount = static_cast<int>(sizeof(kSlideProperties) / sizeof(kSlideProperties[0]));
static_assert(kSlidePropertyCount == VX_CHANGE_ALL, "one row per change tag below the full rebuild");

namespace detail {

template <int Size, typename Key>
constexpr std::array<signed char, Size> slidePropertiesBy(Key VXSlideProperty::*key) {
    std::array<signed char, Size> rows{};
    for (int i = 0; i < Size; ++i) rows[i] = -1;
    for (int row = 0; row < kSlidePropertyCount; ++row) {
        // Code 0 and type 0 carry no property.
        const int value = kSlideProperties[row].*key;
        if (value > 0) rows[value] = static_cast<signed char>(row);
    }
    return rows;
}

// The property each message code carries, and each property type moves.
inline constexpr std::array<signed char, SM_MSG_COUNT> kSlidePropertyOfCode =
    slidePropertiesBy<SM_MSG_COUNT>(&VXSlideProperty::code);
inline constexpr std::array<signed char, VXPropertyAnimation::PROPERTY_ANI_COUNT> kSlidePropertyOfType =
    slidePropertiesBy<VXPropertyAnimation::PROPERTY_ANI_COUNT>(&VXSlideProperty::type);

}  // namespace detail

// The change tag of the property a message code carries; -1 for the codes of
// no property (the tree, images, animations, the touch-down).
constexpr int slidePropertyOfCode(int code) {
    return code >= 0 && code < SM_MSG_COUNT ? detail::kSlidePropertyOfCode[code] : -1;
}

// The change tag of the property a property type animates; -1 for NONE, the
// rotation-from pair, the particle scale, the count and any other value.
constexpr int slidePropertyOfType(int type) {
    return type >= 0 && type < VXPropertyAnimation::PROPERTY_ANI_COUNT ? detail::kSlidePropertyOfType[type] : -1;
}

// Each row sits at its change tag and is the only one with its code and type,
// so the lookups above find it; the enumerations keep their own values.
#define VX_CHECK_SLIDE_PROPERTY(Name, Value, Tag, Type, Code, Resolve, Copy)                          \
    static_assert(kSlideProperties[Tag].tag == Tag, #Name ": rows run in change-tag order");            \
    static_assert(slidePropertyOfCode(Code) == Tag, #Name ": no other row carries its message code");   \
    static_assert(!kSlideProperties[Tag].isAnimated() || slidePropertyOfType(VXPropertyAnimation::Type) == Tag, \
                  #Name ": no other row has its property type");
VX_SLIDE_PROPERTIES(VX_CHECK_SLIDE_PROPERTY)
#undef VX_CHECK_SLIDE_PROPERTY

}  // namespace VorlexaAnimation

#endif
