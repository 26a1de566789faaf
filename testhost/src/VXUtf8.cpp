/*
 * Converts NUL-terminated UTF-8 to UTF-16, one sequence at a time. Malformed input doesn't end the
 * conversion: U+FFFD takes its place and decoding goes on to the terminator. A null pointer gives
 * an empty string.
 */
#include "VXUtf8.h"

#include <cstdint>

namespace VorlexaTest {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// The terminator is not a continuation byte, and the && chains stop at the first mismatch, so a
// sequence cut off by the end of the string is not read past it.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::u16string decodeUtf8(const char* text) {
    std::u16string result;
    if (!text) return result;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            result.push_back(lead);
            p += 1;
        } else if (lead == 0xC0 && p[1] == 0x80) {
            // Modified UTF-8, as JNI uses it, writes U+0000 as C0 80 to keep zero bytes out of the
            // text.
            result.push_back(0);
            p += 2;
        } else if (lead >= 0xC2 && lead <= 0xDF && isContinuation(p[1])) {
            result.push_back(static_cast<char16_t>(((lead & 0x1F) << 6) | (p[1] & 0x3F)));
            p += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF && isContinuation(p[1]) && isContinuation(p[2])) {
            const uint32_t value = ((lead & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
            // Values below 0x800 are overlong and replaced. Surrogates pass unchanged, so a pair
            // written as two three-byte sequences becomes a proper UTF-16 pair.
            result.push_back(value >= 0x800 ? static_cast<char16_t>(value) : kReplacement);
            p += 3;
        } else if (lead >= 0xF0 && lead <= 0xF4 && isContinuation(p[1]) && isContinuation(p[2]) &&
                   isContinuation(p[3])) {
            const uint32_t value =
                ((lead & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
            if (value >= 0x10000 && value <= 0x10FFFF) {
                // For F0 9F 98 80 the value is 0x1F600; less 0x10000 it is 0xF600, which splits
                // into D83D and DE00.
                result.push_back(static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10)));
                result.push_back(static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF)));
            } else {
                result.push_back(kReplacement);
            }
            p += 4;
        } else {
            // A stray or cut-short byte: replace it and resynchronise on the next.
            result.push_back(kReplacement);
            p += 1;
        }
    }
    return result;
}

}  // namespace VorlexaTest
