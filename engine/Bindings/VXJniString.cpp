#include "Bindings/VXJniString.h"

#include <cstdint>
#include <new>

#include "BaseType/VXLog.h"

namespace VorlexaAnimation {

VXJniString::VXJniString(JNIEnv* env, jstring text) : mEnv(env), mText(text), mChars(nullptr) {
    if (text == nullptr) return;
    mChars = env->GetStringUTFChars(text, nullptr);
    // Out of memory is reported as no text, not thrown into Java.
    if (mChars == nullptr && env->ExceptionCheck()) env->ExceptionClear();
}

VXJniString::~VXJniString() {
    if (mChars != nullptr) mEnv->ReleaseStringUTFChars(mText, mChars);
}

VXJniStringArray::VXJniStringArray(JNIEnv* env, jobjectArray array, jint count, const char* caller) : mCount(0) {
    if (array == nullptr || count <= 0) return;
    const jsize length = env->GetArrayLength(array);
    const jsize n = count < length ? count : length;
    if (n == 0) return;
    // Two passes: the lengths first, so that every copy goes into one buffer.
    // One string may fill many entries: the sum is taken in 64 bits, and a sum
    // that no buffer of this process can hold is no memory.
    uint64_t sum = 0;
    for (jsize i = 0; i < n; ++i) {
        jstring text = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        if (text != nullptr) {
            sum += static_cast<uint64_t>(env->GetStringUTFLength(text)) + 1;
            env->DeleteLocalRef(text);
        }
    }
    const size_t total = sum <= SIZE_MAX ? static_cast<size_t>(sum) : 0;
    mEntries.reset(new (std::nothrow) const char*[static_cast<size_t>(n)]);
    if (sum <= SIZE_MAX) mText.reset(new (std::nothrow) char[total == 0 ? 1 : total]);
    if (!mEntries || !mText) {
        VXLog::error("%s : no memory for %d names !!!", caller, static_cast<int>(n));
        mEntries.reset();
        mText.reset();
        return;
    }
    size_t used = 0;
    for (jsize i = 0; i < n; ++i) {
        mEntries[i] = nullptr;
        jstring text = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        if (text == nullptr) continue;
        const jsize bytes = env->GetStringUTFLength(text);
        // A string cannot change, but the array can between the passes: a longer entry is left out.
        if (used + static_cast<size_t>(bytes) + 1 <= total) {
            env->GetStringUTFRegion(text, 0, env->GetStringLength(text), mText.get() + used);
            mText[used + static_cast<size_t>(bytes)] = '\0';
            mEntries[i] = mText.get() + used;
            used += static_cast<size_t>(bytes) + 1;
        }
        env->DeleteLocalRef(text);
    }
    mCount = static_cast<size_t>(n);
}

}  // namespace VorlexaAnimation
