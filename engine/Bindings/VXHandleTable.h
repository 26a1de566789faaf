#ifndef VORLEXA_BINDINGS_VXHANDLETABLE_H
#define VORLEXA_BINDINGS_VXHANDLETABLE_H

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace VorlexaAnimation {

// The ids that Java holds for native objects. A jint cannot carry a 64-bit address,
// so every object that crosses JNI is entered here and Java gets its id: ids count
// up from 1 and are never reused, 0 means none and -1 failure. A lookup checks that
// the id is live, of an accepted kind and was entered with the same static type it
// is asked for; anything else logs an ERROR line naming the caller and gives null.
//
// An object comes out with exactly the static type it went in with: enter every
// animation as VXAnimation* (its base) and ask for VXAnimation*, then cast down on
// the strength of the kind. A pointer entered as one type and read as another is
// refused rather than misread.
//
// The natives run on application threads, and Java may let go of a handle on one
// thread while a native on another is still using its object. So a native holds
// what it looked up with a Ref, a counted reference taken under the table's lock
// and let go of at the end of its scope; an id taken out of the table is refused
// from then on, but its object stays alive until the last Ref to it is gone
// (discard disposes of it then; remove waits for it).
class VXHandleTable {
public:
    // One bit each, so that a lookup can accept several kinds.
    enum Kind : uint32_t {
        SLIDE = 1u << 0,
        IMAGE = 1u << 1,
        ANIMATION_PLAIN = 1u << 2,
        ANIMATION_SET = 1u << 3,
        ANIMATION_BASIC = 1u << 4,
        ANIMATION_KEYFRAME = 1u << 5,
        ANIMATION_SPRITE = 1u << 6,
        ANIMATION_TRANSITION = 1u << 7,
        SCENE_NODE = 1u << 8,
        LISTENER_PROXY = 1u << 9,
    };
    static constexpr uint32_t ANY_ANIMATION = ANIMATION_PLAIN | ANIMATION_SET | ANIMATION_BASIC |
                                              ANIMATION_KEYFRAME | ANIMATION_SPRITE | ANIMATION_TRANSITION;

    static constexpr int32_t NO_HANDLE = 0;
    static constexpr int32_t FAILED_HANDLE = -1;

    // The process-wide table that the JNI natives use: created on first use, never destroyed.
    static VXHandleTable* getInstance();

    // A separate table whose first id is firstId (at least 1); the natives use getInstance.
    explicit VXHandleTable(int32_t firstId = 1);
    VXHandleTable(const VXHandleTable&) = delete;
    VXHandleTable& operator=(const VXHandleTable&) = delete;

    // The new object's id; -1 with an ERROR line for a null object, a kind that is not
    // exactly one of Kind, or when the ids are used up (the last one is INT32_MAX).
    template <typename T>
    int32_t add(T* object, Kind kind) {
        return addEntry(const_cast<void*>(static_cast<const void*>(object)), kind, typeTag<T>());
    }

    // A counted reference to the object of an id: the object stays alive while the
    // Ref does, whatever another thread does with the id meanwhile. Empty (false,
    // equal to nullptr) when the lookup was refused. Moved, never copied; let go of
    // at the end of its scope or by reset. The last one to go may run the object's
    // disposal (see discard), so a native declares its Refs before the locks it takes.
    template <typename T>
    class Ref {
    public:
        Ref() = default;
        Ref(Ref&& other) noexcept : mTable(other.mTable), mId(other.mId), mObject(other.mObject) {
            other.mTable = nullptr;
            other.mObject = nullptr;
        }
        Ref& operator=(Ref&& other) noexcept {
            if (this != &other) {
                reset();
                mTable = other.mTable;
                mId = other.mId;
                mObject = other.mObject;
                other.mTable = nullptr;
                other.mObject = nullptr;
            }
            return *this;
        }
        Ref(const Ref&) = delete;
        Ref& operator=(const Ref&) = delete;
        ~Ref() { reset(); }

        T* get() const { return mObject; }
        T* operator->() const { return mObject; }
        T& operator*() const { return *mObject; }
        explicit operator bool() const { return mObject != nullptr; }
        friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.mObject == nullptr; }
        friend bool operator!=(const Ref& ref, std::nullptr_t) { return ref.mObject != nullptr; }
        friend bool operator==(std::nullptr_t, const Ref& ref) { return ref.mObject == nullptr; }
        friend bool operator!=(std::nullptr_t, const Ref& ref) { return ref.mObject != nullptr; }
        // The id held (FAILED_HANDLE when empty).
        int32_t id() const { return mObject != nullptr ? mId : FAILED_HANDLE; }

        // Lets go of the object now; the Ref is empty afterwards.
        void reset() {
            VXHandleTable* table = mTable;
            mTable = nullptr;
            mObject = nullptr;
            if (table != nullptr) table->releaseEntry(mId);
        }

        // The hold outlives the Ref, which is empty afterwards: it stays with the id,
        // for the calling thread, until reclaim on that thread takes it back. For a
        // hold that spans two natives (an image Java locks in one and unlocks in
        // another); one thread at a time keeps a hold on an id.
        void keep() {
            VXHandleTable* table = mTable;
            mTable = nullptr;
            mObject = nullptr;
            // Another thread keeping one already: let go of as at the end of a scope.
            if (table != nullptr && !table->keepEntry(mId)) table->releaseEntry(mId);
        }

    private:
        friend class VXHandleTable;
        Ref(VXHandleTable* table, int32_t id, T* object) : mTable(table), mId(id), mObject(object) {}

        VXHandleTable* mTable = nullptr;
        int32_t mId = FAILED_HANDLE;
        T* mObject = nullptr;
    };

    // What discard does with an object once nothing holds it.
    typedef void (*Disposer)(void* object);

    // add, and a Ref to the new object: the native that made it keeps it alive
    // until it returns, even when another thread discards the new id at once.
    // Empty, with add's ERROR line, when add refuses.
    template <typename T>
    Ref<T> addHeld(T* object, Kind kind) {
        const int32_t id = addEntry(const_cast<void*>(static_cast<const void*>(object)), kind, typeTag<T>(), 1);
        return id == FAILED_HANDLE ? Ref<T>() : Ref<T>(this, id, object);
    }

    // A Ref to the object of a live id whose kind is in kinds; empty (and an ERROR
    // line naming caller) where get gives null. O(1).
    template <typename T>
    Ref<T> hold(int32_t id, uint32_t kinds, const char* caller) {
        T* object = static_cast<T*>(holdEntry(id, kinds, typeTag<T>(), caller));
        return object == nullptr ? Ref<T>() : Ref<T>(this, id, object);
    }

    // hold, taking back the hold that Ref::keep left with the id on this thread when
    // there is one: then also an id taken out of the table since is accepted, and
    // its object goes once this Ref lets go.
    template <typename T>
    Ref<T> reclaim(int32_t id, uint32_t kinds, const char* caller) {
        T* object = static_cast<T*>(reclaimEntry(id, kinds, typeTag<T>(), caller));
        return object == nullptr ? Ref<T>() : Ref<T>(this, id, object);
    }

    // The object of a live id whose kind is in kinds; null (and an ERROR line naming
    // caller) for 0, -1, a stale or unknown id, a kind not accepted or another type.
    // Nothing keeps the object alive: for callers that own it (tests, the engine's
    // own code); the natives use hold.
    template <typename T>
    T* get(int32_t id, uint32_t kinds, const char* caller) const {
        return static_cast<T*>(getEntry(id, kinds, typeTag<T>(), caller));
    }

    // Takes the id out of the table, with the checks of get: it is refused from now
    // on and never given out again. Dispose(object) runs once no Ref holds the object:
    // at once on this thread when none does, else on the thread whose Ref lets go of
    // it last, at the end of that native. False when the id was refused.
    template <typename T, void (*Dispose)(T*)>
    bool discard(int32_t id, uint32_t kinds, const char* caller) {
        return discardEntry(id, kinds, typeTag<T>(), caller, &disposeAs<T, Dispose>);
    }

    // Takes the id out of the table, with the checks of get, and returns its object,
    // which the caller now deletes or hands on. The id is refused from now on and
    // never given out again; a Ref that other threads still hold is waited for, so
    // the caller is the object's only user when this returns. Never call it while
    // holding a Ref to the same id, or a lock that a holder of a Ref may wait for.
    template <typename T>
    T* remove(int32_t id, uint32_t kinds, const char* caller) {
        T* object = withdraw<T>(id, kinds, caller);
        if (object != nullptr) awaitRelease(id);
        return object;
    }

    template <typename T>
    T* retire(int32_t id, uint32_t kinds, const char* caller) {
        return remove<T>(id, kinds, caller);
    }

    // Retires the id of a live object entered as T* with a kind in kinds, when it has
    // one: for objects the engine takes over by pointer (a set's children go with the
    // set). The id, or 0 when the object has none.
    // Waits for the Refs other threads hold, as remove does.
    template <typename T>
    int32_t removeObject(const T* object, uint32_t kinds) {
        const int32_t id = withdrawObject(object, kinds);
        awaitRelease(id);
        return id;
    }

    // The first half of remove: the id is refused from now on (null, logged, when it
    // was refused already), the Refs still held are not waited for.
    template <typename T>
    T* withdraw(int32_t id, uint32_t kinds, const char* caller) {
        return static_cast<T*>(withdrawEntry(id, kinds, typeTag<T>(), caller));
    }
    // The live id of an object entered as T* with a kind in kinds, or 0 when it has none.
    template <typename T>
    int32_t idOf(const T* object, uint32_t kinds) const {
        return idOfEntry(static_cast<const void*>(object), kinds, typeTag<T>());
    }
    // The first half of removeObject: the id, or 0 when the object has none.
    template <typename T>
    int32_t withdrawObject(const T* object, uint32_t kinds) {
        return withdrawObjectEntry(static_cast<const void*>(object), kinds, typeTag<T>());
    }
    // The second half of both: waits until no Ref holds the withdrawn id, then
    // forgets it. 0 does nothing.
    void awaitRelease(int32_t id);

    // The number of live ids.
    size_t size() const;

private:
    typedef const void* TypeTag;

    struct Entry {
        void* object;
        Kind kind;
        TypeTag type;
        // The Refs that hold the object, the hold kept beyond one native included.
        uint32_t holders;
        // The thread that keeps a hold (see Ref::keep); none when no hold is kept.
        std::thread::id keeper;
        // False once the id was taken out: refused, kept only until its holders let go.
        bool live;
        // Set by discard: runs when the last holder lets go.
        Disposer dispose;
    };

    template <typename T, void (*Dispose)(T*)>
    static void disposeAs(void* object) {
        Dispose(static_cast<T*>(object));
    }

    // One distinct address per static type, const included, without run-time type information.
    template <typename T>
    static TypeTag typeTag() {
        static const char tag = 0;
        return &tag;
    }

    int32_t addEntry(void* object, Kind kind, TypeTag type, uint32_t holders = 0);
    void* getEntry(int32_t id, uint32_t kinds, TypeTag type, const char* caller) const;
    void* holdEntry(int32_t id, uint32_t kinds, TypeTag type, const char* caller);
    void releaseEntry(int32_t id);
    bool keepEntry(int32_t id);
    void* reclaimEntry(int32_t id, uint32_t kinds, TypeTag type, const char* caller);
    bool discardEntry(int32_t id, uint32_t kinds, TypeTag type, const char* caller, Disposer dispose);
    void* withdrawEntry(int32_t id, uint32_t kinds, TypeTag type, const char* caller);
    int32_t withdrawObjectEntry(const void* object, uint32_t kinds, TypeTag type);
    int32_t idOfEntry(const void* object, uint32_t kinds, TypeTag type) const;
    // Under the lock: the live id of the object with a kind in kinds and that type, or 0.
    int32_t findLiveId(const void* object, uint32_t kinds, TypeTag type) const;
    // Under the lock: the id is refused from now on and leaves the index of live objects.
    void retireLive(int32_t id, Entry& entry);
    // The live entry of id that may be given out; null, logged, otherwise. Under the lock.
    Entry* findAccepted(int32_t id, uint32_t kinds, TypeTag type, const char* caller);
    // Whether found (null when the id is not live) may be given out; logs why not.
    static bool accepts(const Entry* found, int32_t id, uint32_t kinds, TypeTag type, const char* caller);

    mutable std::mutex mMutex;  // guards everything below
    // Signalled when the last holder of a withdrawn id lets go.
    std::condition_variable mReleased;
    std::unordered_map<int32_t, Entry> mEntries;
    // The live ids of each object, so that an object finds its id without a scan.
    std::unordered_multimap<const void*, int32_t> mLiveIds;
    size_t mLiveCount = 0;
    int32_t mNextId;
    bool mExhausted;
};

}  // namespace VorlexaAnimation

#endif
