/*
 * Bridges a Java string to a C string by copying the JVM's characters into static storage and
 * giving them back at once, so callers have nothing to release.
 */
#include "Bindings/VXJniUtil.h"

#include <cstring>

namespace VorlexaAnimation {

namespace {

const size_t kTextCapacity = 1024;

char gText[kTextCapacity];

}  // namespace

const char* jstringToChar(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return nullptr;
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (chars == nullptr) {
        return nullptr;
    }
    const size_t length = std::strlen(chars);
    const char* result = nullptr;
    // 1023 bytes fit with the terminator; 1024 give null.
    if (length < kTextCapacity) {
        std::memcpy(gText, chars, length);
        gText[length] = '\0';
        result = gText;
    }
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

}  // namespace VorlexaAnimation
