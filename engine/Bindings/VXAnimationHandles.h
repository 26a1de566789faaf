#ifndef VORLEXA_BINDINGS_VXANIMATIONHANDLES_H
#define VORLEXA_BINDINGS_VXANIMATIONHANDLES_H

#include <cstdint>

namespace VorlexaAnimation {

class VXAnimation;

// The handles of the animations Java holds. Every animation is entered in the
// handle table as VXAnimation* with the kind of its class, and cast down only on
// the strength of that kind.
//
// Java owns an animation until it deletes it or starts it on a slide; from that
// start the engine does, so its id (and, for a set, the ids of everything in it)
// is retired at once and a later delete is refused instead of freeing it twice.
// An animation leaves every set Java still holds before it is deleted or handed
// over, so no set keeps a pointer to it.
class VXAnimationHandles {
public:
    // The new animation's handle; -1, after the ERROR line failureText, for null
    // (no memory) or a full table (the animation is then deleted, so nothing leaks).
    static int32_t add(VXAnimation* animation, const char* failureText);

    // The animation of a live handle whose kind is in kinds. A handle of 0 logs
    // zeroText when there is one (some natives have no line for it); a stale,
    // unknown or wrong-kind handle logs the table's ERROR line naming caller.
    static VXAnimation* find(int32_t handle, uint32_t kinds, const char* zeroText, const char* caller);

    // Java deletes the animation: it leaves Java's sets, a set is emptied first
    // (its children stay Java's), and it is deleted. A stale handle logs and does nothing.
    static void remove(int32_t handle, const char* caller);

    // The engine takes the animation over: the ids of it and of everything in
    // it are retired and it leaves Java's sets. Null (with the table's ERROR line)
    // for 0 or a stale handle.
    static VXAnimation* takeOver(int32_t handle, const char* caller);

    // Java's four timing values, as the animation keeps them: milliseconds, a
    // repeat count of 1 playing once, auto-reverse when not 0.
    static void writeTiming(VXAnimation* animation, int32_t duration, int32_t repeatCount, bool autoReverse,
                            int32_t startOffset);

private:
    VXAnimationHandles() = delete;
};

}  // namespace VorlexaAnimation

#endif
