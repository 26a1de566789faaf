#ifndef VORLEXA_BINDINGS_VXANIMATIONHANDLES_H
#define VORLEXA_BINDINGS_VXANIMATIONHANDLES_H

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>

#include "Bindings/VXHandleTable.h"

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
//
// Natives on other threads may still be using an animation that Java deletes or
// starts: a deleted one is deleted after the last of them returns, and a start
// waits for them, so the engine never gets an animation a native still uses.
//
// Java's animations are Java's objects, which its threads may share: every
// native that reads or changes one holds the lock of Java's animations (one for
// the process, recursive) from its lookup to its end, so two threads never change
// one animation, or a set and what is in it, at once. It is taken before any lock
// of the engine and only by natives; nothing of the engine's frame takes it.
class VXAnimationHandles {
public:
    // A counted reference to a Java animation (see VXHandleTable::Ref), read as T
    // (the kinds it was looked up with guarantee that it is one), together with
    // the lock of Java's animations: both are let go of at the end of its scope.
    template <typename T>
    class Ref {
    public:
        Ref() = default;
        Ref(Ref&&) = default;
        Ref& operator=(Ref&&) = default;
        T* get() const { return static_cast<T*>(mHeld.get()); }
        T* operator->() const { return get(); }
        explicit operator bool() const { return mHeld != nullptr; }
        friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.mHeld == nullptr; }
        friend bool operator!=(const Ref& ref, std::nullptr_t) { return ref.mHeld != nullptr; }

    private:
        friend class VXAnimationHandles;
        Ref(std::unique_lock<std::recursive_mutex>&& lock, VXHandleTable::Ref<VXAnimation>&& held)
            : mLock(std::move(lock)), mHeld(std::move(held)) {}

        // Declared first, so that it is let go of after the animation.
        std::unique_lock<std::recursive_mutex> mLock;
        VXHandleTable::Ref<VXAnimation> mHeld;
    };

    // The new animation's handle; -1, after the ERROR line failureText, for null
    // (no memory) or a full table (the animation is then deleted, so nothing leaks).
    static int32_t add(VXAnimation* animation, const char* failureText);

    // The animation of a live handle whose kind is in kinds, held, looked up under
    // the lock of Java's animations. A handle of 0 logs zeroText when there is one
    // (some natives have no line for it); a stale, unknown or wrong-kind handle logs
    // the table's ERROR line naming caller.
    template <typename T = VXAnimation>
    static Ref<T> find(int32_t handle, uint32_t kinds, const char* zeroText, const char* caller) {
        std::unique_lock<std::recursive_mutex> lock(javaAnimationsLock());
        VXHandleTable::Ref<VXAnimation> held = hold(handle, kinds, zeroText, caller);
        return Ref<T>(std::move(lock), std::move(held));
    }

    // Java deletes the animation: it leaves Java's sets, a set is emptied first
    // (its children stay Java's), and it is deleted once no native uses it. A stale
    // handle logs and does nothing. Called holding no Ref.
    static void remove(int32_t handle, const char* caller);

    // The engine takes the animation over: the ids of it and of everything in
    // it are retired and it leaves Java's sets; then it waits until no native on
    // another thread uses any of them. Null (with the table's ERROR line) for 0 or
    // a stale handle. Called holding no Ref and no lock.
    static VXAnimation* takeOver(int32_t handle, const char* caller);

    // Java's four timing values, as the animation keeps them: milliseconds, a
    // repeat count of 1 playing once, auto-reverse when not 0.
    static void writeTiming(VXAnimation* animation, int32_t duration, int32_t repeatCount, bool autoReverse,
                            int32_t startOffset);

private:
    VXAnimationHandles() = delete;
    static std::recursive_mutex& javaAnimationsLock();
    static VXHandleTable::Ref<VXAnimation> hold(int32_t handle, uint32_t kinds, const char* zeroText,
                                                const char* caller);
};

}  // namespace VorlexaAnimation

#endif
