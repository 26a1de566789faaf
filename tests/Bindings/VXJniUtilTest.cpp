// jstringToChar and the trace marker native against a stand-in JNI environment
// that serves strings from a table: no JVM is needed for the length rule.
#include <gtest/gtest.h>
#include <jni.h>

#include <cstring>
#include <string>

#include "BaseType/VXFTrace.h"
#include "BaseType/VXTraceRoot.h"
#include "Bindings/VXJniUtil.h"
#include "com_vlx_android_vorlexaanimation_debug_VXFTrace.h"

namespace {

// A jstring here is the address of a std::string; the environment hands out copies
// and counts what is given back.
class FakeStrings {
public:
    FakeStrings() {
        // With the table zeroed, a call to any JNI function but the two set below goes through a
        // null pointer and crashes, so the code under test can use no other unnoticed.
        std::memset(&mTable, 0, sizeof(mTable));
        mTable.GetStringUTFChars = &getChars;
        mTable.ReleaseStringUTFChars = &releaseChars;
        mEnv.functions = &mTable;
        // Both counters are static and outlast the object, so each test starts them afresh. Two
        // FakeStrings alive at once would share them.
        sOutstanding = 0;
        sFailNext = false;
    }
    JNIEnv* env() { return &mEnv; }
    // Nothing is copied: the string must outlive the jstring, and a temporary would dangle after
    // the statement.
    static jstring wrap(const std::string& text) {
        return reinterpret_cast<jstring>(const_cast<std::string*>(&text));
    }
    static int outstanding() { return sOutstanding; }
    static void failNext() { sFailNext = true; }

private:
    static const char* JNICALL getChars(JNIEnv*, jstring text, jboolean* isCopy) {
        if (isCopy) *isCopy = JNI_TRUE;
        // Fails a single call and resets itself. Nothing is added to the count, so code that
        // released characters after this null would drive it to -1.
        if (sFailNext) {
            sFailNext = false;
            return nullptr;
        }
        ++sOutstanding;
        return strdup(reinterpret_cast<const std::string*>(text)->c_str());
    }
    static void JNICALL releaseChars(JNIEnv*, jstring, const char* chars) {
        --sOutstanding;
        free(const_cast<char*>(chars));
    }

    // Static because the JNI table holds plain function pointers, whose calls carry no FakeStrings
    // object.
    static int sOutstanding;
    static bool sFailNext;
    JNINativeInterface_ mTable;
    JNIEnv mEnv;
};
int FakeStrings::sOutstanding = 0;
bool FakeStrings::sFailNext = false;

}  // namespace

TEST(JniUtil, JstringToCharKeepsTextsUpTo1023Characters) {
    FakeStrings strings;
    // The limit sits between 1023 and 1024: 1023 characters and the terminating zero make 1024
    // bytes.
    struct Case {
        const char* what;
        size_t length;
        bool copied;
    } cases[] = {
        {"empty text", 0, true},
        {"one character", 1, true},
        {"1023 characters fill the buffer", 1023, true},
        {"1024 characters are refused", 1024, false},
        {"far longer text is refused", 5000, false},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'm');
        const char* result = VorlexaAnimation::jstringToChar(strings.env(), FakeStrings::wrap(text));
        if (c.copied) {
            ASSERT_NE(nullptr, result) << c.what;
            EXPECT_EQ(text, std::string(result)) << c.what;
        } else {
            EXPECT_EQ(nullptr, result) << c.what;
        }
        // Checked for refused texts as well, where an early return could skip the release.
        EXPECT_EQ(0, FakeStrings::outstanding()) << c.what << ": characters not released";
    }
}

TEST(JniUtil, JstringToCharTerminatesAShorterTextAfterALongerOne) {
    FakeStrings strings;
    const std::string longer = "abcdef";
    const std::string shorter = "xyz";
    VorlexaAnimation::jstringToChar(strings.env(), FakeStrings::wrap(longer));
    // If the terminator were missing over reused storage, the end of the first text would show
    // through as "xyzdef".
    EXPECT_STREQ("xyz", VorlexaAnimation::jstringToChar(strings.env(), FakeStrings::wrap(shorter)));
}

TEST(JniUtil, JstringToCharGivesNullForNoText) {
    FakeStrings strings;
    EXPECT_EQ(nullptr, VorlexaAnimation::jstringToChar(strings.env(), nullptr));
    const std::string text = "unread";
    // The first call has no string at all; this one has a string whose characters cannot be had.
    // Both must give null, the second without a release.
    FakeStrings::failNext();
    EXPECT_EQ(nullptr, VorlexaAnimation::jstringToChar(strings.env(), FakeStrings::wrap(text)));
    EXPECT_EQ(0, FakeStrings::outstanding());
}

TEST(FTraceNatives, MarkWritesUpTo1023CharactersAndNothingLonger) {
    VorlexaTest::TraceRoot root;
    FakeStrings strings;
    const std::string fits(1023, 'f');
    Java_com_vlx_android_vorlexaanimation_debug_VXFTrace_nativeMark(strings.env(), nullptr, FakeStrings::wrap(fits));
    EXPECT_EQ(fits, VorlexaTest::TraceRoot::read(root.markerPath()));

    const std::string tooLong(1024, 'L');
    Java_com_vlx_android_vorlexaanimation_debug_VXFTrace_nativeMark(strings.env(), nullptr, FakeStrings::wrap(tooLong));
    // The file still equals the first text, so the refused one was neither written in part, cut to
    // 1023 characters, nor appended. The null text below must leave it alone too.
    EXPECT_EQ(fits, VorlexaTest::TraceRoot::read(root.markerPath()));
    Java_com_vlx_android_vorlexaanimation_debug_VXFTrace_nativeMark(strings.env(), nullptr, nullptr);
    EXPECT_EQ(fits, VorlexaTest::TraceRoot::read(root.markerPath()));
    EXPECT_EQ(0, FakeStrings::outstanding());
}
