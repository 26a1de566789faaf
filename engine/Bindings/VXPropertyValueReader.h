#ifndef VORLEXA_BINDINGS_VXPROPERTYVALUEREADER_H
#define VORLEXA_BINDINGS_VXPROPERTYVALUEREADER_H

#include <jni.h>

namespace VorlexaAnimation {

class VXUnionProperty;

// Property values as Java sends them to the basic and key-frame animations: a
// float array read by the property type (PropertyAnimationType). Rectangles and
// colours take four floats, points two, vectors three, single values one; the
// two rotation types take three Euler angles in degrees and become a quaternion.
class VXPropertyValueReader {
public:
    // The floats a type's value takes from Java; 0 for the types that carry no
    // value this way (0, rotation-from 26, particle scale 32, 33 and every value
    // outside 0..33).
    static int lengthOf(int type);

    // True with value built from the array. False when the type carries no value
    // (nothing read, nothing logged) or when the array is null or shorter than the
    // type needs (one ERROR line naming caller).
    static bool read(JNIEnv* env, jfloatArray array, int type, VXUnionProperty& value, const char* caller);

private:
    VXPropertyValueReader() = delete;
};

}  // namespace VorlexaAnimation

#endif
