// A real JVM for the natives: Java arrays, strings and host bitmaps made through
// its environment, and the engine objects behind the handles looked up directly.
#ifndef VORLEXA_TESTS_BINDINGS_VXBINDINGSFIXTURE_H
#define VORLEXA_TESTS_BINDINGS_VXBINDINGSFIXTURE_H

#include <jni.h>

#include <initializer_list>
#include <vector>

#include "Bindings/VXHandleTable.h"
#include "VXJvmFixture.h"

namespace VorlexaAnimation {
class VXProjectionSlide;
class VXSlide;
}  // namespace VorlexaAnimation

namespace VorlexaTest {

class BindingsTest : public JvmFixture {
protected:
    void SetUp() override {
        JvmFixture::SetUp();
        if (HasFatalFailure()) return;
        mBitmapClass = findClass("android/graphics/Bitmap");
        mConfigClass = findClass("android/graphics/Bitmap$Config");
        ASSERT_TRUE(mBitmapClass != nullptr && mConfigClass != nullptr);
        mCreateStrided = env()->GetStaticMethodID(mBitmapClass, "createBitmap",
                                                  "(IIILandroid/graphics/Bitmap$Config;)Landroid/graphics/Bitmap;");
        mSetPixel = env()->GetMethodID(mBitmapClass, "setPixel", "(III)V");
        ASSERT_TRUE(noPendingException("Bitmap method lookup"));
    }

    jfloatArray floats(std::initializer_list<float> values) {
        const std::vector<jfloat> copy(values.begin(), values.end());
        jfloatArray array = env()->NewFloatArray(static_cast<jsize>(copy.size()));
        env()->SetFloatArrayRegion(array, 0, static_cast<jsize>(copy.size()), copy.data());
        return array;
    }

    jintArray ints(const std::vector<jint>& values) {
        jintArray array = env()->NewIntArray(static_cast<jsize>(values.size()));
        env()->SetIntArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
        return array;
    }

    jfloatArray zeros(jsize count) { return env()->NewFloatArray(count); }

    // A host bitmap of a Bitmap.Config constant ("RGB_565", "RGBA_F16", ...),
    // rows stride bytes apart, every pixel of the ARGB colour.
    jobject bitmap(const char* config, int width, int height, int stride, jint argb = 0) {
        jfieldID field = env()->GetStaticFieldID(mConfigClass, config, "Landroid/graphics/Bitmap$Config;");
        if (!noPendingException(config)) return nullptr;
        jobject configValue = env()->GetStaticObjectField(mConfigClass, field);
        jobject result = env()->CallStaticObjectMethod(mBitmapClass, mCreateStrided, width, height, stride, configValue);
        if (!noPendingException("Bitmap.createBitmap")) return nullptr;
        if (argb != 0) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) env()->CallVoidMethod(result, mSetPixel, x, y, argb);
            }
            noPendingException("Bitmap.setPixel");
        }
        return result;
    }

    static VorlexaAnimation::VXHandleTable* table() { return VorlexaAnimation::VXHandleTable::getInstance(); }

private:
    jclass mBitmapClass = nullptr;
    jclass mConfigClass = nullptr;
    jmethodID mCreateStrided = nullptr;
    jmethodID mSetPixel = nullptr;
};

// For natives that post messages: whatever a test left queued is applied when
// it ends (slides and images it destroyed are freed), and a plain slide to work on.
class SlideBindingsTest : public BindingsTest {
protected:
    void TearDown() override;

    // A 64 x 32 coloured slide without a parent; its handle.
    jint newSlide();
    static VorlexaAnimation::VXSlide* slideOf(jint handle);
    // The render node of the slide's drawn copy.
    static VorlexaAnimation::VXProjectionSlide* nodeOf(jint handle);
    static void destroy(jint handle);
};

}  // namespace VorlexaTest

#endif
