// Log text to UTF-16 for Java strings. Log lines are bytes from C code;
// NewStringUTF would accept only well-formed modified UTF-8 and -Xcheck:jni
// fails on anything else, so text is decoded here and malformed bytes become
// U+FFFD.
#ifndef VORLEXA_TESTHOST_VXUTF8_H
#define VORLEXA_TESTHOST_VXUTF8_H

#include <string>

namespace VorlexaTest {

// Standard UTF-8, plus the modified UTF-8 that JNI hands out (C0 80 for U+0000
// and surrogates encoded one by one), so text from Java comes back unchanged.
std::u16string decodeUtf8(const char* text);

}  // namespace VorlexaTest

#endif
