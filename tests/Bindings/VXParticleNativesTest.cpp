// The particle natives with Java arrays and strings: what reaches the slide's
// render node, the texture registry, and waiting for a running frame.
#include <android/log.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <vector>

#include "Animation/VXKeyFrameAnimation.h"
#include "BaseType/VXImage.h"
#include "BaseType/VXMutex.h"
#include "Mathematics/VXVector3.h"
#include "Particle/VXParticleEffect.h"
#include "Particle/VXParticleEffectManager.h"
#include "Particle/VXParticles.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXMessageHandler.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"
#include "VXBindingsFixture.h"
#include "VXLogCapture.h"
#include "VXNatives.h"

using namespace VorlexaAnimation;
using VorlexaTest::LogCapture;

namespace {

// The helpers return local references, valid only on the thread that made them; a test that calls
// a native from another thread has to turn them into global ones.
class ParticleNatives : public VorlexaTest::SlideBindingsTest {
protected:
    jobjectArray names(std::initializer_list<const char*> entries) {
        jobjectArray array =
            env()->NewObjectArray(static_cast<jsize>(entries.size()), findClass("java/lang/String"), nullptr);
        jsize i = 0;
        for (const char* entry : entries) {
            // A null entry stays as NewObjectArray filled it, so the native meets a real null
            // element; i still advances to keep names lined up with emitters.
            if (entry != nullptr) env()->SetObjectArrayElement(array, i, env()->NewStringUTF(entry));
            ++i;
        }
        return array;
    }

    // An empty vector gives a Java array of length 0, which stands for no keys.
    jfloatArray floatValues(const std::vector<jfloat>& values) {
        jfloatArray array = env()->NewFloatArray(static_cast<jsize>(values.size()));
        env()->SetFloatArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
        return array;
    }

    // intValues holds 5 ints an emitter, floats34 holds 34 floats, keyCounts one count, and keys 4
    // floats a key, packed emitter after emitter.
    void createEffect(jint slide, jint n, jobjectArray textureNames, jintArray intValues, jfloatArray floats34,
                      jintArray keyCounts, jfloatArray keys) {
        Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeCreateParticleEffectVXSlide(
            env(), nullptr, slide, n, textureNames, intValues, floats34, keyCounts, keys);
    }
};

void expectKey(const VXKeyFrameProperty& key, float time, float x, float y, float z) {
    EXPECT_EQ(time, key.mKeyTime);
    VXVector3 value;
    key.mValue.get(value);
    EXPECT_EQ(x, value.x);
    EXPECT_EQ(y, value.y);
    EXPECT_EQ(z, value.z);
}

}  // namespace

// Two emitters with 2 and 1 scale keys: emitter 0 reads keys[0..7], emitter 1 keys[8..11].
TEST_F(ParticleNatives, EachEmitterTakesItsOwnValuesAndKeys) {
    const jint slide = newSlide();
    std::vector<jfloat> perEmitter(68, 0.0f);
    perEmitter[26] = 1;       // mass of emitter 0
    perEmitter[34 + 26] = 2;  // mass of emitter 1
    perEmitter[34 + 28] = 7;  // size x of emitter 1
    const std::vector<jfloat> keys = {0, 1, 1, 1, 1, 2, 2, 2, 0.5f, 3, 4, 5};
    // The checks read an emitter's particle count at offset 0 of its five ints and its scale
    // duration at offset 3, so emitter 1 has its 4 at index 5 and its 900 at index 8.
    createEffect(slide, 2, names({"spark", nullptr}), ints({3, 100, 10, 400, 2, 4, 200, 0, 900, 5}),
                 floatValues(perEmitter), ints({2, 1}), floatValues(keys));

    ASSERT_EQ(1u, nodeOf(slide)->particleEffects().size());
    const std::vector<VXParticles*>& emitters = nodeOf(slide)->particleEffects()[0]->getEmitters();
    ASSERT_EQ(2u, emitters.size());
    EXPECT_EQ("spark", emitters[0]->getTextureFileName());
    EXPECT_EQ("", emitters[1]->getTextureFileName()) << "a null name is no texture";
    EXPECT_EQ(3u, emitters[0]->getParticleCount());
    EXPECT_EQ(4u, emitters[1]->getParticleCount());

    const VXKeyFrameAnimation* first = emitters[0]->getScaleKeyFrameAnimation();
    const VXKeyFrameAnimation* second = emitters[1]->getScaleKeyFrameAnimation();
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(400u, first->mDuration);
    EXPECT_EQ(900u, second->mDuration);
    ASSERT_EQ(2u, first->getKeys().size());
    expectKey(first->getKeys()[0], 0, 1, 1, 1);
    expectKey(first->getKeys()[1], 1, 2, 2, 2);
    ASSERT_EQ(1u, second->getKeys().size());
    expectKey(second->getKeys()[0], 0.5f, 3, 4, 5);
    destroy(slide);
}

TEST_F(ParticleNatives, ATextureNameIsRegisteredOnce) {
    VXImage first;
    VXImage second;
    const jint firstHandle = table()->add(&first, VXHandleTable::IMAGE);
    const jint secondHandle = table()->add(&second, VXHandleTable::IMAGE);
    auto addTexture = [&](const char* name, jint image) {
        // A null name is passed on as a null Java string, because NewStringUTF needs a real one.
        Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeAddParticleTextureVXSlide(
            env(), nullptr, name != nullptr ? env()->NewStringUTF(name) : nullptr, image);
    };
    LogCapture log;
    addTexture("spark", firstHandle);
    // Same name, different image: neither the log line nor the list of names gains an entry.
    addTexture("spark", secondHandle);
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "nativeSlide: nativeAddParticleTexture - texture file name(spark)"));
    EXPECT_EQ(std::vector<std::string>{"spark"}, VXParticleEffectManager::getInstance()->getTextureNames());

    // No image, a stale image or no name register nothing.
    addTexture("smoke", 0);
    // This number was never given out by the test, so the lookup fails and the ERROR line names
    // it.
    addTexture("smoke", 424242);
    addTexture(nullptr, firstHandle);
    EXPECT_EQ(std::vector<std::string>{"spark"}, VXParticleEffectManager::getInstance()->getTextureNames());
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "nativeAddParticleTextureVXSlide : unknown or released handle 424242"));
    // The table holds the addresses of two local images, so both handles have to be removed before
    // this test returns.
    table()->remove<VXImage>(firstHandle, VXHandleTable::IMAGE, "test");
    table()->remove<VXImage>(secondHandle, VXHandleTable::IMAGE, "test");
}

// The render node is the running frame's: the effect joins it once the frame is over.
TEST_F(ParticleNatives, ANewEffectWaitsForTheRunningFrame) {
    const jint slide = newSlide();
    std::vector<jfloat> values(34, 0.0f);
    values[26] = 1;
    VXMutex* mainLock = VXRenderPartManager::getInstance()->getMainLock();
    // Holding the main lock plays the part of a frame being drawn, so the native called on the
    // other thread has to wait.
    mainLock->lock();
    // Local references cannot cross threads, so the arrays made here become global references for
    // the async call.
    jobjectArray textureNames = static_cast<jobjectArray>(env()->NewGlobalRef(names({"spark"})));
    jintArray intValues = static_cast<jintArray>(env()->NewGlobalRef(ints({1, 100, 0, 0, 0})));
    jfloatArray floats34 = static_cast<jfloatArray>(env()->NewGlobalRef(floatValues(values)));
    jintArray keyCounts = static_cast<jintArray>(env()->NewGlobalRef(ints({0})));
    jfloatArray keys = static_cast<jfloatArray>(env()->NewGlobalRef(floatValues({})));
    // launch::async forces a real thread. A deferred call would run only inside get, and wait_for
    // would answer deferred, not timeout.
    std::future<void> created = std::async(std::launch::async, [&] {
        JNIEnv* threadEnv = nullptr;
        ASSERT_EQ(JNI_OK, vm()->AttachCurrentThread(reinterpret_cast<void**>(&threadEnv), nullptr));
        Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeCreateParticleEffectVXSlide(
            threadEnv, nullptr, slide, 1, textureNames, intValues, floats34, keyCounts, keys);
        vm()->DetachCurrentThread();
    });
    // Not being finished after 150 ms is taken as the call waiting for the lock held here, which
    // also lets the node be read before the effect joins it.
    EXPECT_EQ(std::future_status::timeout, created.wait_for(std::chrono::milliseconds(150)));
    EXPECT_TRUE(nodeOf(slide)->particleEffects().empty());
    // The lock has to go before get, which would otherwise wait for a thread that is itself
    // waiting for the lock.
    mainLock->unlock();
    created.get();
    EXPECT_EQ(1u, nodeOf(slide)->particleEffects().size());
    // Released only after get, when the other thread no longer uses them.
    for (jobject ref : {static_cast<jobject>(textureNames), static_cast<jobject>(intValues),
                        static_cast<jobject>(floats34), static_cast<jobject>(keyCounts), static_cast<jobject>(keys)}) {
        env()->DeleteGlobalRef(ref);
    }
    destroy(slide);
}

// Counts beyond their bounds are refused with the bound in the ERROR line, and
// the slide keeps no effect; an emitter count is refused before a name is read.
TEST_F(ParticleNatives, AnEffectBeyondItsBoundsIsRefusedNamingTheBound) {
    const jint slide = newSlide();
    const std::vector<jfloat> oneEmitter(34, 1.0f);
    {
        LogCapture log;
        // 16385 is one above the bound of 16384, the smallest count that must be refused.
        createEffect(slide, 1, names({"spark"}), ints({16385, 100, 0, 0, 0}), floatValues(oneEmitter), ints({0}),
                     floatValues({}));
        EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "particles in an emitter (16385) are above the bound of 16384"));
    }
    {
        // A million names Java never filled: reading them would be the first cost.
        jobjectArray many = env()->NewObjectArray(1000000, findClass("java/lang/String"), nullptr);
        ASSERT_NE(nullptr, many);
        LogCapture log;
        // The other arrays describe a single emitter, with 34 floats and one key count, so the
        // count of 1000000 has to be refused before it is used to index them.
        createEffect(slide, 1000000, many, ints({1, 100, 0, 0, 0}), floatValues(oneEmitter), ints({0}),
                     floatValues({}));
        EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, ""));
        EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "emitters in an effect (1000000) are above the bound of 64"));
        // Gives up the million-element array at once instead of keeping it until the local
        // reference expires.
        env()->DeleteLocalRef(many);
    }
    // Covers both refused calls, since they were made on the same slide.
    EXPECT_TRUE(nodeOf(slide)->particleEffects().empty());
    destroy(slide);
}
