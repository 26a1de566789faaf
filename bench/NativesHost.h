// A GL surface host as an application drives it through the engine's natives,
// each called with a real JNI environment: the surface's natives (init, resize,
// render) on the benchmark's thread, which is the GL thread, and the scene's
// (slides, animations, swap) on an application thread, as Java calls them. The
// engine's clock is a fake one that moves 16 ms with every frame, so every run
// draws the same frames.
#ifndef VORLEXA_BENCH_NATIVESHOST_H
#define VORLEXA_BENCH_NATIVESHOST_H

#include <jni.h>

#include <memory>
#include <vector>

#include "VXGLContext.h"

namespace VorlexaBench {

class AppThread;

class NativesHost {
public:
    // A 320 x 240 context, the surface initialised and sized, and a root slide
    // of the surface's size, committed and drawn once.
    NativesHost();
    // Every slide it made is destroyed, the root cleared, and the renderer
    // finalised before the context goes.
    ~NativesHost();
    NativesHost(const NativesHost&) = delete;
    NativesHost& operator=(const NativesHost&) = delete;

    bool isReady() const { return mRoot > 0; }
    jint root() const { return mRoot; }
    const VorlexaTest::GLContext& context() const { return mContext; }

    // The application's calls; each returns once the application thread made them.

    // A coloured slide of the whole surface under parent, with no colour of its own.
    jint addGroup(jint parent);
    // Slides of the peer quads first .. first + count - 1 under parent, appended to slides.
    void addPeerQuads(jint parent, int first, int count, std::vector<jint>& slides);
    // Each slide starts the animation set of peer quad first + its index: an
    // opacity and an x animation, played by the set for ever, back and forth,
    // after the quad's phase.
    void startPeerAnimations(const std::vector<jint>& slides, int first);
    void stopAnimations(const std::vector<jint>& slides);
    // Destroyed last first, so children go before their parents.
    void destroySlides(std::vector<jint>& slides);
    void swap();

    // The GL thread's: the clock moves 16 ms, then one frame that applies what
    // was swapped. glFinish is the caller's.
    void frame();
    // Swap, then frame.
    void commit();
    // Moves the clock without a frame.
    void advanceClock(int milliseconds);

private:
    template <typename Work>
    void onAppThread(Work work);

    VorlexaTest::GLContext mContext;
    // The GL thread's environment.
    JNIEnv* mEnv = nullptr;
    std::unique_ptr<AppThread> mApp;
    // The application's arrays: the colour of a new slide, and an animation's from and to values.
    jfloatArray mColor = nullptr;
    jfloatArray mFrom = nullptr;
    jfloatArray mTo = nullptr;
    jint mRoot = 0;
    // Every slide made and not yet destroyed, the root excluded.
    std::vector<jint> mSlides;
};

}  // namespace VorlexaBench

#endif
