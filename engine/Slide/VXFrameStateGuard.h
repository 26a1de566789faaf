#ifndef VORLEXA_SLIDE_VXFRAMESTATEGUARD_H
#define VORLEXA_SLIDE_VXFRAMESTATEGUARD_H

namespace VorlexaAnimation {

class VXMutex;

// Keeps a frame away while an application thread reads state that only the GL
// thread writes (the animation lists, a drawn slide's animation, a slide's
// render node and its page status). On an application thread it holds
// "RenderPartMainLock" for its scope, which the frame holds while it applies its
// batch of messages and for the rest of the frame. On the GL thread it takes
// nothing: no frame can run there at the same time, and a Java callback inside a
// frame runs while the frame holds the lock, which is not recursive.
class VXFrameStateGuard {
public:
    VXFrameStateGuard();
    ~VXFrameStateGuard();
    VXFrameStateGuard(const VXFrameStateGuard&) = delete;
    VXFrameStateGuard& operator=(const VXFrameStateGuard&) = delete;

private:
    VXMutex* mLocked;  // null on the GL thread
};

}  // namespace VorlexaAnimation

#endif
