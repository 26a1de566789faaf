// The application's thread beside the GL thread, attached to the benchmark
// program's JVM: Java calls the natives that change the scene from there,
// while the host's GL thread (the benchmark's own) draws the frames. The two
// take turns: run returns once the work is done.
#ifndef VORLEXA_BENCH_APPTHREAD_H
#define VORLEXA_BENCH_APPTHREAD_H

#include <jni.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace VorlexaBench {

class AppThread {
public:
    AppThread();
    // Detaches from the JVM (its local references go) and ends.
    ~AppThread();
    AppThread(const AppThread&) = delete;
    AppThread& operator=(const AppThread&) = delete;

    // False when the thread could not attach to a JVM.
    bool isReady() const { return mEnv != nullptr; }

    // Runs work(env) on the thread, with the thread's environment, and waits for it.
    template <typename Work>
    void run(Work& work) {
        runTask(&callWork<Work>, &work);
    }

private:
    using Task = void (*)(void* work, JNIEnv* env);

    template <typename Work>
    static void callWork(void* work, JNIEnv* env) {
        (*static_cast<Work*>(work))(env);
    }

    void runTask(Task task, void* work);
    void loop(JavaVM* vm);

    std::mutex mMutex;
    std::condition_variable mChanged;
    Task mTask = nullptr;
    void* mWork = nullptr;
    bool mQuit = false;
    bool mStarted = false;
    JNIEnv* mEnv = nullptr;
    std::thread mThread;
};

}  // namespace VorlexaBench

#endif
