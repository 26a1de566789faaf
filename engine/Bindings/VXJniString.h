#ifndef VORLEXA_BINDINGS_VXJNISTRING_H
#define VORLEXA_BINDINGS_VXJNISTRING_H

#include <jni.h>

#include <cstddef>
#include <memory>

namespace VorlexaAnimation {

// The modified UTF-8 characters of a Java string for the length of a native
// call, released when the reader goes. A null string, or characters the JVM
// cannot give (out of memory, cleared), leave the reader without text.
class VXJniString {
public:
    VXJniString(JNIEnv* env, jstring text);
    ~VXJniString();
    VXJniString(const VXJniString&) = delete;
    VXJniString& operator=(const VXJniString&) = delete;

    // Null when there is no text.
    const char* c_str() const { return mChars; }

private:
    JNIEnv* mEnv;
    jstring mText;
    const char* mChars;
};

// Copies of the first count entries of a Java String[]: the element references
// and characters are given back at once, so any number of entries stays within
// the JVM's local reference capacity. A null entry stays null.
class VXJniStringArray {
public:
    // count is clamped to 0 .. the array's length; a null array gives no entries.
    // Out of memory gives no entries, with one ERROR line naming caller.
    VXJniStringArray(JNIEnv* env, jobjectArray array, jint count, const char* caller);
    VXJniStringArray(const VXJniStringArray&) = delete;
    VXJniStringArray& operator=(const VXJniStringArray&) = delete;

    // count() pointers, valid while the array lives.
    const char* const* data() const { return mEntries.get(); }
    size_t count() const { return mCount; }

private:
    std::unique_ptr<const char*[]> mEntries;
    std::unique_ptr<char[]> mText;
    size_t mCount;
};

}  // namespace VorlexaAnimation

#endif
