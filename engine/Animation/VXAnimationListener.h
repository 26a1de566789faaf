#ifndef VORLEXA_ANIMATION_VXANIMATIONLISTENER_H
#define VORLEXA_ANIMATION_VXANIMATIONLISTENER_H

namespace VorlexaAnimation {

class VXAnimation;

// Receives the start, repetition and end of an animation, on the GL thread
// inside the frame, while the frame manager holds its main lock.
class VXAnimationListener {
public:
    virtual void onAnimationEnd(VXAnimation* animation) = 0;
    virtual void onAnimationRepeat(VXAnimation* animation) = 0;
    virtual void onAnimationStart(VXAnimation* animation) = 0;

    // Every animation and slide that names the listener holds it from then on
    // and lets go of it when it stops naming it, on whatever thread. Nothing
    // for a listener whose owner outlives every animation.
    virtual void retain() {}
    virtual void release() {}

protected:
    // Listeners are owned as their own class (the proxy by Java's handle, the
    // frame manager for ever), never deleted through this interface.
    ~VXAnimationListener() = default;
};

}  // namespace VorlexaAnimation

#endif
