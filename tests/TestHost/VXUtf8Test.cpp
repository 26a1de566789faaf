/*
 * Checks decodeUtf8 with tables of byte strings and the UTF-16 text each must give, first for
 * valid and modified UTF-8, then for malformed input.
 */
#include <gtest/gtest.h>

#include "VXUtf8.h"

using VorlexaTest::decodeUtf8;

namespace {

struct Case {
    const char* proves;
    const char* bytes;
    std::u16string expected;
};

void expectDecoded(const Case* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(cases[i].expected, decodeUtf8(cases[i].bytes)) << cases[i].proves;
    }
}

}  // namespace

TEST(Utf8, DecodesWellFormedAndModifiedUtf8) {
    // U+1F600 must come out as D83D DE00 both from its four-byte form and from two three-byte
    // surrogates. The literal before "b" is split because b would otherwise be read as another hex
    // digit of the escape. The explicit length 3 keeps the text after the embedded zero.
    const Case cases[] = {
        {"ASCII passes through", "P/TAG: text", u"P/TAG: text"},
        {"two-byte sequence", "\xC3\xBC", u"\u00FC"},
        {"three-byte sequence", "\xE2\x82\xAC", u"\u20AC"},
        {"four-byte sequence becomes a surrogate pair", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"modified UTF-8 surrogates pass one by one", "\xED\xA0\xBD\xED\xB8\x80", u"\U0001F600"},
        {"modified UTF-8 zero", "a\xC0\x80" "b", std::u16string(u"a\0b", 3)},
        {"null text is empty", nullptr, u""},
    };
    expectDecoded(cases, sizeof cases / sizeof cases[0]);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    // The number of replacements matters: a cut sequence gives one per byte, while a complete but
    // overlong or out-of-range one gives a single U+FFFD.
    const Case cases[] = {
        {"stray continuation byte", "a\x80" "b", u"a\uFFFDb"},
        {"sequence cut by the end", "a\xE2\x82", u"a\uFFFD\uFFFD"},
        {"sequence cut by ASCII", "\xC3" "A", u"\uFFFDA"},
        {"overlong two-byte form", "\xC1\xBF", u"\uFFFD\uFFFD"},
        {"overlong three-byte form", "\xE0\x80\xAF", u"\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
        {"invalid lead bytes", "\xF8\xFF", u"\uFFFD\uFFFD"},
    };
    expectDecoded(cases, sizeof cases / sizeof cases[0]);
}
