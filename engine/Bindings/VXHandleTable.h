#ifndef VORLEXA_BINDINGS_VXHANDLETABLE_H
#define VORLEXA_BINDINGS_VXHANDLETABLE_H

#include <cstddef>
#include <cstdint>
#include <mutex>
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

    // The object of a live id whose kind is in kinds; null (and an ERROR line naming
    // caller) for 0, -1, a stale or unknown id, a kind not accepted or another type.
    template <typename T>
    T* get(int32_t id, uint32_t kinds, const char* caller) const {
        return static_cast<T*>(getEntry(id, kinds, typeTag<T>(), caller));
    }

    // Takes the id out of the table, with the checks of get, and returns its object,
    // which the caller now deletes or hands on. The id is never given out again.
    template <typename T>
    T* remove(int32_t id, uint32_t kinds, const char* caller) {
        return static_cast<T*>(removeEntry(id, kinds, typeTag<T>(), caller));
    }

    template <typename T>
    T* retire(int32_t id, uint32_t kinds, const char* caller) {
        return remove<T>(id, kinds, caller);
    }

    // Retires the id of a live object entered as T* with a kind in kinds, when it has
    // one: for objects the engine takes over by pointer (a set's children go with the
    // set). The id, or 0 when the object has none. O(n): never on the frame path.
    template <typename T>
    int32_t removeObject(const T* object, uint32_t kinds) {
        return removeObjectEntry(static_cast<const void*>(object), kinds, typeTag<T>());
    }

    // Calls visit(T*) for every live object entered as T* with a kind in kinds, in no
    // particular order, under the table's lock: nothing can be removed meanwhile, and
    // visit must not call back into the table.
    template <typename T, typename Visitor>
    void forEach(uint32_t kinds, Visitor visit) const {
        std::lock_guard<std::mutex> guard(mMutex);
        for (const auto& entry : mEntries) {
            if ((entry.second.kind & kinds) != 0 && entry.second.type == typeTag<T>()) {
                visit(static_cast<T*>(entry.second.object));
            }
        }
    }

    size_t size() const;

private:
    typedef const void* TypeTag;

    struct Entry {
        void* object;
        Kind kind;
        TypeTag type;
    };

    // One distinct address per static type, const included, without run-time type information.
    template <typename T>
    static TypeTag typeTag() {
        static const char tag = 0;
        return &tag;
    }

    int32_t addEntry(void* object, Kind kind, TypeTag type);
    void* getEntry(int32_t id, uint32_t kinds, TypeTag type, const char* caller) const;
    void* removeEntry(int32_t id, uint32_t kinds, TypeTag type, const char* caller);
    int32_t removeObjectEntry(const void* object, uint32_t kinds, TypeTag type);
    // Whether found (null when the id is not live) may be given out; logs why not.
    static bool accepts(const Entry* found, int32_t id, uint32_t kinds, TypeTag type, const char* caller);

    mutable std::mutex mMutex;  // guards everything below
    std::unordered_map<int32_t, Entry> mEntries;
    int32_t mNextId;
    bool mExhausted;
};

}  // namespace VorlexaAnimation

#endif
