/*
 * Keeps one attached GL thread committing and drawing frames while a test runs its own threads
 * against the natives. Setup makes the root slide first, then starts the draw loop and waits until
 * the surface is sized and two frames have passed. Each turn of the loop runs the task set between
 * frames, commits, draws and raises the counter that waiting tests watch. Teardown destroys the
 * root before it asks the loop to stop, because the loop draws three last frames to apply what was
 * posted.
 */
#include "VXNativesStressFixture.h"

#include <utility>
#include <vector>

#include "VXGLContext.h"
#include "VXNatives.h"

namespace VorlexaTest {

namespace {

const int kSurfaceSize = 64;

// The environment returned belongs to the calling thread alone, and that thread must detach before
// it ends. Null means the attach failed.
JNIEnv* attach(JavaVM* vm, const char* name) {
    JavaVMAttachArgs args;
    args.version = JNI_VERSION_1_8;
    args.name = const_cast<char*>(name);
    args.group = nullptr;
    void* env = nullptr;
    if (vm->AttachCurrentThread(&env, &args) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

// The host's commit and one frame that applies it.
void commitAndDraw(JNIEnv* env) {
    Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeSwapAnimationVXGLSurface(env, nullptr);
    Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeRenderVXGLSurface(env, nullptr, 1);
}

}  // namespace

void NativesStressTest::SetUp() {
    BindingsTest::SetUp();
    if (HasFatalFailure()) return;
    mRoot = newSlide(env(), 0, 0);
    ASSERT_GT(mRoot, 0);
    // newSlide makes a 16 x 16 slide, so the root is widened here to the whole surface.
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRegionVXSlide(env(), nullptr, mRoot, 0, 0,
                                                                               kSurfaceSize, kSurfaceSize);
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRootSlideVXSlide(env(), nullptr, mRoot);
    mGLThread = std::thread([this] { drawLoop(); });
    while (!mGLReady.load()) std::this_thread::yield();
    waitFrames(2);
    mHandlesAtStart = table()->size();
}

void NativesStressTest::TearDown() {
    if (mGLThread.joinable()) {
        destroySlide(mRoot);
        mStopDrawing.store(true);
        mGLThread.join();
    }
    BindingsTest::TearDown();
}

void NativesStressTest::drawLoop() {
    JNIEnv* env = attach(vm(), "GLThread");
    if (env == nullptr) {
        ADD_FAILURE() << "the GL thread could not attach";
        mGLReady.store(true);
        return;
    }
    GLContext context;
    const bool created = context.create(kSurfaceSize, kSurfaceSize);
    EXPECT_TRUE(created) << context.lastError();
    Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeInitVXGLSurface(env, nullptr, 0);
    Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeResizeVXGLSurface(env, nullptr, kSurfaceSize,
                                                                                        kSurfaceSize, 0);
    mGLReady.store(true);
    while (!mStopDrawing.load()) {
        // An attached native thread frees its local references only on detach, so a local frame
        // per turn keeps the task's references from piling up.
        env->PushLocalFrame(16);
        {
            // Run under the lock, so that a task is never run after it was replaced.
            std::lock_guard<std::mutex> guard(mTaskMutex);
            if (mBetweenFrames) mBetweenFrames(env);
        }
        commitAndDraw(env);
        env->PopLocalFrame(nullptr);
        mFrames.fetch_add(1);
    }
    // What the threads left posted, the destruction of the root included.
    for (int frame = 0; frame < 3; ++frame) commitAndDraw(env);
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        ADD_FAILURE() << "a Java exception is pending on the GL thread";
    }
    context.destroy();
    vm()->DetachCurrentThread();
}

void NativesStressTest::waitFrames(int frames) {
    // Two is the least that spans a whole frame: at 5 with the sixth being drawn, the target is 7,
    // and the seventh began after this call.
    const int target = mFrames.load() + frames;
    while (mFrames.load() < target) std::this_thread::yield();
}

// Taking the mutex waits for a running task to end. A task must not call this itself, since it
// runs with the same non-recursive mutex held.
void NativesStressTest::setBetweenFrames(std::function<void(JNIEnv* env)> task) {
    std::lock_guard<std::mutex> guard(mTaskMutex);
    mBetweenFrames = std::move(task);
}

void NativesStressTest::runThreads(int count, std::chrono::milliseconds duration, const Step& step) {
    const auto deadline = std::chrono::steady_clock::now() + duration;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < count; ++t) {
        // t is copied because the loop changes it; step and failures can be references because the
        // threads are joined before this returns.
        threads.emplace_back([t, deadline, &step, &failures] {
            JNIEnv* env = attach(vm(), "ApplicationThread");
            if (env == nullptr) {
                failures.fetch_add(1);
                return;
            }
            // Thread 0 is seeded with 1000 and thread 1 with 1001, so the sequences differ between
            // threads and repeat between runs.
            std::minstd_rand random(1000u + static_cast<unsigned int>(t));
            while (std::chrono::steady_clock::now() < deadline) {
                env->PushLocalFrame(64);
                step(env, t, random);
                // Cleared here so that the next step does not start with an exception pending,
                // which most JNI calls forbid.
                if (env->ExceptionCheck()) {
                    env->ExceptionDescribe();
                    env->ExceptionClear();
                    failures.fetch_add(1);
                }
                env->PopLocalFrame(nullptr);
            }
            vm()->DetachCurrentThread();
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(0, failures.load()) << "a thread could not attach or left a Java exception pending";
}

jint NativesStressTest::newSlide(JNIEnv* env, jint parent, float x) {
    const jfloat rgba[4] = {1, 1, 1, 1};
    jfloatArray color = env->NewFloatArray(4);
    env->SetFloatArrayRegion(color, 0, 4, rgba);
    const jint handle = Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitializeVXSlide(
        env, nullptr, 0, parent, x, x, 16, 16, color, nullptr);
    env->DeleteLocalRef(color);
    return handle;
}

void NativesStressTest::destroySlide(jint handle) {
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeDestroyVXSlide(nullptr, nullptr, handle);
}

}  // namespace VorlexaTest
