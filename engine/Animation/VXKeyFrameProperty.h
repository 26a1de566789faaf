#ifndef VORLEXA_ANIMATION_VXKEYFRAMEPROPERTY_H
#define VORLEXA_ANIMATION_VXKEYFRAMEPROPERTY_H

#include "Animation/VXUnionProperty.h"

namespace VorlexaAnimation {

// One key of a key-frame animation: a key time, compared with the eased
// fraction (so normally 0..1), and the value the property has there.
class VXKeyFrameProperty {
public:
    VXKeyFrameProperty() : mKeyTime(0.0f) {}
    VXKeyFrameProperty(const VXKeyFrameProperty& other) = default;
    VXKeyFrameProperty(float keyTime, float value) : mKeyTime(keyTime), mValue(value) {}
    VXKeyFrameProperty(float keyTime, const VXPoint& value) : mKeyTime(keyTime), mValue(value) {}
    VXKeyFrameProperty(float keyTime, const VXSize& value) : mKeyTime(keyTime), mValue(value) {}
    VXKeyFrameProperty(float keyTime, const VXColor& value) : mKeyTime(keyTime), mValue(value) {}
    VXKeyFrameProperty(float keyTime, const VXRect& value) : mKeyTime(keyTime), mValue(value) {}
    VXKeyFrameProperty(float keyTime, const VXVector3& value) : mKeyTime(keyTime), mValue(value) {}
    VXKeyFrameProperty(float keyTime, const VXVector4& value) : mKeyTime(keyTime), mValue(value) {}
    VXKeyFrameProperty& operator=(const VXKeyFrameProperty& other) = default;

    float mKeyTime;
    VXUnionProperty mValue;
};

}  // namespace VorlexaAnimation

#endif
