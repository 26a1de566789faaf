// State that the GL thread's frames change, and the engine's own singletons and
// switches, reached through the natives from several Java threads while the GL
// thread draws: the thread sanitizer build turns any unguarded access into a
// failure.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>
#include <string>

#include "Surface/VXSurfaceRequests.h"
#include "VXNatives.h"
#include "VXNativesStressFixture.h"

using namespace std::chrono_literals;

namespace {

const auto kDuration = 1000ms;

class FrameStateStress : public VorlexaTest::NativesStressTest {
protected:
    void TearDown() override {
        if (!mAssetRoot.empty()) {
            for (const char* name : {"/models/a.vxm", "/models/b.vxm"}) unlink((mAssetRoot + name).c_str());
            rmdir((mAssetRoot + "/models").c_str());
            rmdir(mAssetRoot.c_str());
        }
        NativesStressTest::TearDown();
    }

    // A Java asset manager over a new directory holding two of the smallest models.
    jobject assetManager() {
        char pattern[] = "/tmp/vxframestate.XXXXXX";
        if (mkdtemp(pattern) == nullptr) return nullptr;
        mAssetRoot = pattern;
        mkdir((mAssetRoot + "/models").c_str(), 0700);
        for (const char* name : {"/models/a.vxm", "/models/b.vxm"}) {
            // Reserved word, no materials, no meshes, no nodes.
            std::ofstream(mAssetRoot + name, std::ios::binary) << std::string(16, '\0');
        }
        jclass managerClass = findClass("android/content/res/AssetManager");
        if (managerClass == nullptr) return nullptr;
        jmethodID constructor = env()->GetMethodID(managerClass, "<init>", "(Ljava/lang/String;)V");
        jobject manager = env()->NewObject(managerClass, constructor, env()->NewStringUTF(mAssetRoot.c_str()));
        return noPendingException("new AssetManager") ? manager : nullptr;
    }

private:
    std::string mAssetRoot;
};

jint newFade(JNIEnv* env, jint duration) {
    const jint fade =
        Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeCreateVXBasicAnimation(env, nullptr, 9);
    Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetAnimationPropertyVXAnimation(
        env, nullptr, fade, duration, 1, JNI_FALSE, 0);
    return fade;
}

}  // namespace

// Java asks whether a slide animates while the GL thread starts, runs and ends
// the animations another thread keeps starting on it: the answer comes from the
// drawn slide, which only the frame changes.
TEST_F(FrameStateStress, StressSlideAnimatingIsAskedWhileFramesStartAndEndItsAnimations) {
    const jint slide = newSlide(env(), root(), 8);
    std::atomic<int> seenAnimating{0};
    runThreads(3, kDuration, [&](JNIEnv* env, int thread, std::minstd_rand& random) {
        if (thread == 0) {
            Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStartAnimationVXSlide(
                env, nullptr, slide, newFade(env, 5 + static_cast<jint>(random() % 30)));
            std::this_thread::sleep_for(1ms);
            return;
        }
        if (Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeIsSlideAnimating(env, nullptr, slide)) {
            seenAnimating.fetch_add(1);
        }
        Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeIsAnimatingVXSlideManager(env, nullptr);
        Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeCheckPageStatus(env, nullptr, slide);
    });
    EXPECT_LT(0, seenAnimating.load());
    destroySlide(slide);
}

// Models load on several threads at once, shared ones and slides' own, while
// slides lose their scenes again and the GL thread draws them.
TEST_F(FrameStateStress, StressModelsLoadOnSeveralThreadsAtOnce) {
    jobject assets = assetManager();
    ASSERT_NE(nullptr, assets);
    Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeSetAssetManager(env(), nullptr, assets);
    std::array<jint, 4> slides;
    for (jint& slide : slides) slide = newSlide(env(), root(), 4);
    std::atomic<int> loaded{0};
    runThreads(4, kDuration, [&](JNIEnv* env, int thread, std::minstd_rand& random) {
        jstring name = env->NewStringUTF(random() % 2 == 0 ? "models/a.vxm" : "models/b.vxm");
        jint model;
        if (thread % 2 == 0) {
            model = Java_com_vlx_android_vorlexaanimation_scene_VXSceneNode_nativeLoad3dModelFile(env, nullptr, name);
        } else {
            const jint slide = slides[thread];
            model = Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeLoad3dModelFileVXSlide(env, nullptr,
                                                                                                     slide, name);
            if (random() % 2 == 0) {
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSceneNodeVXSlide(env, nullptr, slide);
            }
        }
        if (model > 0) loaded.fetch_add(1);
    });
    EXPECT_LT(0, loaded.load());
    for (jint slide : slides) destroySlide(slide);
    waitFrames(3);
    Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeSetAssetManager(env(), nullptr, nullptr);
}

// The host's switches come from any thread while frames read them.
TEST_F(FrameStateStress, StressSwitchesChangeWhileTheGLThreadDraws) {
    jobject assets = assetManager();
    ASSERT_NE(nullptr, assets);
    jobject shared = env()->NewGlobalRef(assets);
    const jint slide = newSlide(env(), root(), 8);
    runThreads(2, kDuration, [&](JNIEnv* env, int thread, std::minstd_rand& random) {
        const jboolean on = random() % 2 == 0 ? JNI_TRUE : JNI_FALSE;
        if (thread == 0) {
            Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableShowFPS(env, nullptr, on);
            Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableLogFPS(env, nullptr, on);
            Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableTranslucent(env, nullptr, on);
            Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableUpdateListener(env, nullptr, on);
            Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeSetAssetManager(env, nullptr,
                                                                                              on ? shared : nullptr);
            Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeEnableGlobalAnimation(env, nullptr,
                                                                                                   on ? 1 : 0);
        } else {
            // Frames that animate, and so sample the frame rate and draw its overlay.
            Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStartAnimationVXSlide(env, nullptr, slide,
                                                                                            newFade(env, 20));
            Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeGetFPS(env, nullptr);
            Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeGetFirstLoadFinished(env, nullptr);
            std::this_thread::sleep_for(1ms);
        }
    });
    Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableShowFPS(env(), nullptr, JNI_FALSE);
    Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableLogFPS(env(), nullptr, JNI_FALSE);
    Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeSetAssetManager(env(), nullptr, nullptr);
    destroySlide(slide);
    waitFrames(3);
    env()->DeleteGlobalRef(shared);
}

// The host makes its surface again (init and resize on its GL thread, as after
// a lost surface) between frames, while Java's threads add particle effects to
// a slide, each of which asks the host for a frame: the environment and VM
// that the requests read are the ones the init writes.
TEST_F(FrameStateStress, StressSurfaceMadeAgainWhileThreadsAskForFrames) {
    const jint slide = newSlide(env(), root(), 8);
    std::atomic<int> inits{0};
    setBetweenFrames([&inits](JNIEnv* env) {
        Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeInitVXGLSurface(env, nullptr, 0);
        Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeResizeVXGLSurface(env, nullptr, 64, 64, 0);
        inits.fetch_add(1);
    });
    runThreads(3, kDuration, [slide](JNIEnv* env, int, std::minstd_rand& random) {
        // One untextured emitter of a few short-lived particles, without scale keys.
        jobjectArray names = env->NewObjectArray(1, env->FindClass("java/lang/String"), nullptr);
        const jint counts[5] = {4, 20 + static_cast<jint>(random() % 20), 0, 0, 0};
        jintArray ints = env->NewIntArray(5);
        env->SetIntArrayRegion(ints, 0, 5, counts);
        jfloat values[34] = {};
        values[26] = 1;  // mass
        values[28] = values[29] = values[30] = 2;  // size
        jfloatArray floats = env->NewFloatArray(34);
        env->SetFloatArrayRegion(floats, 0, 34, values);
        jintArray keyCounts = env->NewIntArray(1);
        jfloatArray keys = env->NewFloatArray(0);
        Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeCreateParticleEffectVXSlide(
            env, nullptr, slide, 1, names, ints, floats, keyCounts, keys);
        std::this_thread::sleep_for(100us);
    });
    setBetweenFrames(nullptr);
    EXPECT_LT(1, inits.load());
    destroySlide(slide);
    waitFrames(3);
}

// The frame requests themselves, as fast as threads can make them, while the
// host makes its surface again between frames: a request never calls through
// a class reference that the new init let go of (the JVM's checked JNI stops
// the process on one).
TEST_F(FrameStateStress, StressFrameRequestsGoOnWhileTheSurfaceIsMadeAgain) {
    std::atomic<int> inits{0};
    setBetweenFrames([&inits](JNIEnv* env) {
        Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeInitVXGLSurface(env, nullptr, 0);
        inits.fetch_add(1);
    });
    runThreads(4, kDuration, [](JNIEnv*, int, std::minstd_rand&) {
        for (int i = 0; i < 50; ++i) requestRenderGLSurface();
    });
    setBetweenFrames(nullptr);
    EXPECT_LT(1, inits.load());
}
