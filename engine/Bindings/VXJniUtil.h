#ifndef VORLEXA_BINDINGS_VXJNIUTIL_H
#define VORLEXA_BINDINGS_VXJNIUTIL_H

#include <jni.h>

namespace VorlexaAnimation {

// Copies a Java string's UTF-8 characters into one static buffer of 1024 chars and
// returns it; null for a null string, or when the text is longer than 1023 characters.
// The characters are released before it returns. The buffer is shared by every call:
// the result holds only until the next call, and calls must not overlap.
const char* jstringToChar(JNIEnv* env, jstring text);

}  // namespace VorlexaAnimation

#endif
