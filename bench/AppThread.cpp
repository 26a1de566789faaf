/*
 * Hands one task at a time to a second thread attached to the JVM. Everything passes through
 * mTask, mWork and the flags under mMutex, and one condition variable signals start, new task,
 * completion and quit, so each wait tests its own predicate.
 */
#include "AppThread.h"

#include "BenchJvm.h"

namespace VorlexaBench {

AppThread::AppThread() {
    // The JVM starts on the benchmark's thread, not on this one.
    JavaVM* vm = benchJvm();
    if (vm == nullptr) return;
    mThread = std::thread([this, vm] { loop(vm); });
    std::unique_lock<std::mutex> lock(mMutex);
    // The loop sets mEnv before mStarted under this lock, so isReady has its final answer once the
    // constructor returns.
    mChanged.wait(lock, [this] { return mStarted; });
}

AppThread::~AppThread() {
    if (!mThread.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mQuit = true;
    }
    mChanged.notify_all();
    mThread.join();
}

void AppThread::runTask(Task task, void* work) {
    if (mEnv == nullptr) return;
    std::unique_lock<std::mutex> lock(mMutex);
    mTask = task;
    mWork = work;
    mChanged.notify_all();
    mChanged.wait(lock, [this] { return mTask == nullptr; });
}

void AppThread::loop(JavaVM* vm) {
    JNIEnv* env = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) env = nullptr;
    std::unique_lock<std::mutex> lock(mMutex);
    mEnv = env;
    mStarted = true;
    mChanged.notify_all();
    while (env != nullptr) {
        mChanged.wait(lock, [this] { return mQuit || mTask != nullptr; });
        if (mTask == nullptr) break;
        // The task runs unlocked, but mTask stays set until it returns; that keeps runTask
        // waiting.
        lock.unlock();
        mTask(mWork, env);
        lock.lock();
        mTask = nullptr;
        mChanged.notify_all();
    }
    if (env != nullptr) vm->DetachCurrentThread();
}

}  // namespace VorlexaBench
