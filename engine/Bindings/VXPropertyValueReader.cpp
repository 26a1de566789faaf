/*
 * Turns a Java float array into a typed engine value in steps that share one classification.
 * javaValueTypeOf maps the property type to a value type, lengthOf derives from it how many floats
 * are needed, and read checks the array against that length before it indexes it. A value type
 * must therefore be in both switches: one missing from lengthOf has length 0 and is refused before
 * the array is touched.
 */
#include "Bindings/VXPropertyValueReader.h"

#include "Animation/VXPropertyAnimation.h"
#include "Animation/VXUnionProperty.h"
#include "Bindings/VXJniArray.h"
#include "Mathematics/VXQuaternion.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"

namespace VorlexaAnimation {

namespace {

// The constant Java's degrees have always been turned into radians with.
const float kDegreesToRadians = 3.141592f / 180.0f;

VXUnionProperty::ValueType javaValueTypeOf(int type) {
    // Particle scale keys reach the engine through the particle natives only.
    if (type == VXPropertyAnimation::PARTICLE_SCALE) {
        return VXUnionProperty::TYPE_NONE;
    }
    return VXPropertyAnimation::getValueType(static_cast<VXPropertyAnimation::PropertyAnimationType>(type));
}

}  // namespace

int VXPropertyValueReader::lengthOf(int type) {
    switch (javaValueTypeOf(type)) {
        case VXUnionProperty::TYPE_FLOAT:
            return 1;
        case VXUnionProperty::TYPE_POINT:
        case VXUnionProperty::TYPE_SIZE:
            return 2;
        case VXUnionProperty::TYPE_VECTOR3:
        case VXUnionProperty::TYPE_VECTOR4:  // Euler angles in, a quaternion out
            return 3;
        case VXUnionProperty::TYPE_COLOR:
        case VXUnionProperty::TYPE_RECT:
            return 4;
        case VXUnionProperty::TYPE_NONE:
            break;
    }
    return 0;
}

bool VXPropertyValueReader::read(JNIEnv* env, jfloatArray array, int type, VXUnionProperty& value,
                                 const char* caller) {
    const int length = lengthOf(type);
    if (length == 0) {
        return false;
    }
    // The length passed here is what makes the indexes below valid: a[3] is used for colours and
    // rectangles, which ask for four.
    VXJniFloatArray elements(env, array, length, caller);
    if (!elements.isValid()) {
        return false;
    }
    const jfloat* a = elements.data();
    switch (javaValueTypeOf(type)) {
        case VXUnionProperty::TYPE_FLOAT:
            value = VXUnionProperty(a[0]);
            break;
        case VXUnionProperty::TYPE_POINT:
            value = VXUnionProperty(VXPoint(a[0], a[1]));
            break;
        case VXUnionProperty::TYPE_SIZE:
            value = VXUnionProperty(VXSize(a[0], a[1]));
            break;
        case VXUnionProperty::TYPE_VECTOR3:
            value = VXUnionProperty(VXVector3(a[0], a[1], a[2]));
            break;
        case VXUnionProperty::TYPE_VECTOR4: {
            VXQuaternion rotation;
            // Java sends degrees and setEuler gets radians: 90 becomes 90 * 3.141592 / 180 =
            // 1.570796.
            rotation.setEuler(VXVector3(a[0] * kDegreesToRadians, a[1] * kDegreesToRadians, a[2] * kDegreesToRadians));
            value = VXUnionProperty(VXVector4(rotation.x, rotation.y, rotation.z, rotation.w));
            break;
        }
        case VXUnionProperty::TYPE_COLOR:
            value = VXUnionProperty(VXColor(a[0], a[1], a[2], a[3]));
            break;
        case VXUnionProperty::TYPE_RECT:
            value = VXUnionProperty(VXRect(a[0], a[1], a[2], a[3]));
            break;
        // Not reached after the length check, as TYPE_NONE has length 0; the case keeps this
        // switch in step with lengthOf.
        case VXUnionProperty::TYPE_NONE:
            return false;
    }
    return true;
}

}  // namespace VorlexaAnimation
