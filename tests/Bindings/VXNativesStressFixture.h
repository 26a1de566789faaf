// Several Java-like threads calling the natives at once while the host's GL
// thread draws, all inside one real JVM: every thread is attached to it and
// calls the natives with its own environment, as the JVM would.
#ifndef VORLEXA_TESTS_BINDINGS_VXNATIVESSTRESSFIXTURE_H
#define VORLEXA_TESTS_BINDINGS_VXNATIVESSTRESSFIXTURE_H

#include <jni.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

#include "VXBindingsFixture.h"

namespace VorlexaTest {

class NativesStressTest : public BindingsTest {
protected:
    // One step of an application thread: its environment, its index and its own
    // random numbers. Each step runs inside a local frame of its own.
    typedef std::function<void(JNIEnv* env, int thread, std::minstd_rand& random)> Step;

    // Starts the GL thread: attached, with a context of its own, the surface
    // initialised and sized as a host does; then it commits and draws frames
    // (flag 1) as fast as it can until TearDown.
    void SetUp() override;
    // Commits and draws a few more frames, so that what the threads left posted is
    // applied, then stops the GL thread.
    void TearDown() override;

    // Runs step over and over on count attached threads at once until duration has
    // passed, then joins them. Threads with an index below count run the same loop.
    void runThreads(int count, std::chrono::milliseconds duration, const Step& step);

    // Waits until the GL thread has drawn at least frames more frames.
    void waitFrames(int frames);

    // The GL thread runs task with its environment before each of its next frames,
    // until another task (or an empty one, for none) replaces it. Returns once the
    // task before is not running, so what it uses may go afterwards.
    void setBetweenFrames(std::function<void(JNIEnv* env)> task);

    // The first drawn slide's handle (64 x 64, white), root of the surface.
    jint root() const { return mRoot; }
    // The live handles once SetUp is done (the root's among them).
    size_t handlesAtStart() const { return mHandlesAtStart; }
    int framesDrawn() const { return mFrames.load(); }

    // A new slide through the native, with a parent (0 for none); its handle or -1.
    static jint newSlide(JNIEnv* env, jint parent, float x);
    static void destroySlide(jint handle);

private:
    void drawLoop();

    jint mRoot = 0;
    size_t mHandlesAtStart = 0;
    std::thread mGLThread;
    std::atomic<bool> mGLReady{false};
    std::atomic<bool> mStopDrawing{false};
    std::atomic<int> mFrames{0};
    std::mutex mTaskMutex;
    std::function<void(JNIEnv* env)> mBetweenFrames;  // under mTaskMutex
};

}  // namespace VorlexaTest

#endif
