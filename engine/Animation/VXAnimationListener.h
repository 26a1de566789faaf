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

    // Called by every animation and slide that comes to name the listener: true
    // when the listener counts its names, and is then told (release, on whatever
    // thread) when the name goes. False for a listener whose owner outlives the
    // animations: it is not touched again when the name goes.
    virtual bool retain() { return false; }
    virtual void release() {}

    // Points name at listener (null for none), through retain; the listener named
    // before is released when it counted the name. held records which.
    static void rename(VXAnimationListener*& name, bool& held, VXAnimationListener* listener) {
        if (listener == name) return;
        const bool counted = listener != nullptr && listener->retain();
        VXAnimationListener* const previous = name;
        const bool previousHeld = held;
        name = listener;
        held = counted;
        if (previousHeld) previous->release();
    }

protected:
    // Listeners are owned as their own class (the proxy by Java's handle, the
    // frame manager for ever), never deleted through this interface.
    ~VXAnimationListener() = default;
};

}  // namespace VorlexaAnimation

#endif
