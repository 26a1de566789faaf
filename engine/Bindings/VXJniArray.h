#ifndef VORLEXA_BINDINGS_VXJNIARRAY_H
#define VORLEXA_BINDINGS_VXJNIARRAY_H

#include <jni.h>

#include "BaseType/VXLog.h"

namespace VorlexaAnimation {

namespace JniArrayAccess {

inline jfloat* take(JNIEnv* env, jfloatArray array) { return env->GetFloatArrayElements(array, nullptr); }
inline jint* take(JNIEnv* env, jintArray array) { return env->GetIntArrayElements(array, nullptr); }
inline void giveBack(JNIEnv* env, jfloatArray array, jfloat* elements) {
    env->ReleaseFloatArrayElements(array, elements, JNI_ABORT);
}
inline void giveBack(JNIEnv* env, jintArray array, jint* elements) {
    env->ReleaseIntArrayElements(array, elements, JNI_ABORT);
}

}  // namespace JniArrayAccess

// The elements of a Java array that comes from outside: they are taken only when
// the array holds at least the number of elements the caller will read, and given
// back with JNI_ABORT when the reader goes (nothing is ever written back). A null
// array, a short one, a negative count or a failed take logs one ERROR line
// naming the caller and leaves the reader empty, with no Java exception pending.
template <typename Array, typename Element>
class VXJniArray {
public:
    VXJniArray(JNIEnv* env, Array array, jsize needed, const char* caller)
        : mEnv(env), mArray(array), mElements(nullptr), mLength(0) {
        if (needed < 0) {
            VXLog::error("%s : negative element count %d !!!", caller, static_cast<int>(needed));
            return;
        }
        if (array == nullptr) {
            VXLog::error("%s : array is NULL !!!", caller);
            return;
        }
        const jsize length = env->GetArrayLength(array);
        if (length < needed) {
            VXLog::error("%s : array holds %d elements, %d needed !!!", caller, static_cast<int>(length),
                         static_cast<int>(needed));
            return;
        }
        mElements = JniArrayAccess::take(env, array);
        if (mElements == nullptr) {
            // Out of memory: the native reports it as a refused array, not as a throw.
            if (env->ExceptionCheck()) {
                env->ExceptionClear();
            }
            VXLog::error("%s : array elements not available !!!", caller);
            return;
        }
        mLength = length;
    }
    ~VXJniArray() {
        if (mElements != nullptr) {
            JniArrayAccess::giveBack(mEnv, mArray, mElements);
        }
    }
    VXJniArray(const VXJniArray&) = delete;
    VXJniArray& operator=(const VXJniArray&) = delete;

    bool isValid() const { return mElements != nullptr; }
    // At least the count asked for; null when not valid.
    const Element* data() const { return mElements; }
    jsize length() const { return mLength; }
    const Element& operator[](jsize index) const { return mElements[index]; }

private:
    JNIEnv* mEnv;
    Array mArray;
    Element* mElements;
    jsize mLength;
};

typedef VXJniArray<jfloatArray, jfloat> VXJniFloatArray;
typedef VXJniArray<jintArray, jint> VXJniIntArray;

}  // namespace VorlexaAnimation

#endif
