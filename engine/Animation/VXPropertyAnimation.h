#ifndef VORLEXA_ANIMATION_VXPROPERTYANIMATION_H
#define VORLEXA_ANIMATION_VXPROPERTYANIMATION_H

#include "Animation/VXAnimation.h"
#include "Animation/VXUnionProperty.h"

namespace VorlexaAnimation {

// Moves one property of the target slide from FROM to TO, writing the value
// through the slide setter of that property every frame.
class VXPropertyAnimation : public VXAnimation {
public:
    // The property id shared by animations, the slide's implicit-animation
    // table and the JNI property codes; the slide property rows
    // (Slide/VXSlideProperties.h) tie each to its property.  Java passes any
    // int, hence the fixed underlying type; values outside 1..32 write nothing.
    enum PropertyAnimationType : int {
        NONE = 0,
        REGION = 1,
        BOUND = 2,
        POSITION = 3,
        PIVOT_POINT = 4,
        ZPOSITION = 5,
        ROTATION = 6,
        SCALE = 7,
        BG_COLOR = 8,
        OPACITY = 9,
        CORNER_RADIUS = 10,
        BORDER_WIDTH = 11,
        BORDER_COLOR = 12,
        SHADOW_RADIUS = 13,
        SHADOW_COLOR = 14,
        SHADOW_OPACITY = 15,
        SHADOW_OFFSET = 16,
        TEXTURE_REGION = 17,
        BACKFACE_TEXTURE_REGION = 18,
        LIGHT_RADIUS = 19,
        LIGHT_COLOR = 20,
        LIGHT_OPACITY = 21,
        LIGHT_ANGLE = 22,
        LIGHT_OFFSET = 23,
        LIGHT_POWER = 24,
        TEXTURE_SCALEFIT_REGION = 25,
        ROTATION_FROM = 26,  // the slide turns it into a rotation and a position animation
        DEFORM_RATIO = 27,
        RTE_RATIO = 28,
        MODEL_POSITION = 29,
        MODEL_ROTATION = 30,
        MODEL_SCALE = 31,
        PARTICLE_SCALE = 32,  // written to the particle target, not the slide
        PROPERTY_ANI_COUNT = 33,
    };

    ~VXPropertyAnimation() override;

    // Refreshes the working copies from FROM and TO before the start.
    void updateInfo(unsigned int now) override;
    // Writes the value for the fraction (not clamped: overshooting curves
    // carry the value past TO); nothing for the types that write nothing.
    void calculateAndApply(const float& fraction) override;
    // Only the subclasses are ever cloned: logs and gives null.
    VXAnimation* clone() override;
    // Copies FROM and TO into the working copies.
    virtual void initData();
    // Resets the working copies to empty values.
    void deInitData();

    // The animation copy, then the type, FROM and TO, and fresh working copies.
    void copy(const VXPropertyAnimation& source);

    PropertyAnimationType getPropertyType() const { return mPropertyType; }
    // The working copies the running animation interpolates between.
    const VXUnionProperty& getFromValue() const { return mFromValue; }
    const VXUnionProperty& getToValue() const { return mToValue; }

    // The kind of value the type animates; TYPE_NONE for the types that write
    // nothing (0, 26, 33 and every value outside 0..33).
    static VXUnionProperty::ValueType getValueType(PropertyAnimationType type);

    // How a particle-scale value reaches its emitter. The particle code sits
    // above the animations and installs it with its first emitter (only an
    // emitter becomes a particle target); until then the value goes nowhere.
    typedef void (*ParticleScaleWriter)(VXParticles* particles, const VXVector3& scale);
    static void setParticleScaleWriter(ParticleScaleWriter writer);

    // Assigned by the JNI layer and the slide before the first update.  Read
    // as the kind of the type, whatever their tags say.
    VXUnionProperty mFrom;
    VXUnionProperty mTo;

protected:
    VXPropertyAnimation(AniClassType classType, PropertyAnimationType type);

    PropertyAnimationType mPropertyType;

private:
    VXUnionProperty mFromValue;
    VXUnionProperty mToValue;
};

}  // namespace VorlexaAnimation

#endif
