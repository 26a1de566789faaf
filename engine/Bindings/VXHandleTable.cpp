/*
 * Gives out integer ids for native objects and checks each id before its pointer goes back. The
 * header's templates add a type tag and call the untyped functions here. getEntry and removeEntry
 * share the test in accepts, while removeObjectEntry searches by address. One mutex guards the map
 * and the id counter; size and the four entry functions lock it themselves, so none of them may be
 * called while it is held.
 */
#include "Bindings/VXHandleTable.h"

#include <android/log.h>

#include <cstdint>

namespace VorlexaAnimation {

VXHandleTable* VXHandleTable::getInstance() {
    static VXHandleTable* instance = new VXHandleTable();
    return instance;
}

// A first id below 1 is raised to 1, which keeps 0 and -1 free for their special meanings.
VXHandleTable::VXHandleTable(int32_t firstId) : mNextId(firstId < 1 ? 1 : firstId), mExhausted(false) {}

size_t VXHandleTable::size() const {
    std::lock_guard<std::mutex> guard(mMutex);
    return mEntries.size();
}

int32_t VXHandleTable::addEntry(void* object, Kind kind, TypeTag type) {
    const uint32_t bits = static_cast<uint32_t>(kind);
    // bits & (bits - 1) clears the lowest set bit, so only a single bit leaves 0: 0x8 & 0x7 is 0
    // and passes, 0xC & 0xB is 0x8 and is refused.
    if (object == nullptr || bits == 0 || (bits & (bits - 1)) != 0) {
        __android_log_print(ANDROID_LOG_ERROR, "VorlexaAnimation",
                            "VXHandleTable::add : refused object %p of kind %#x", object, bits);
        return FAILED_HANDLE;
    }
    std::lock_guard<std::mutex> guard(mMutex);
    if (mExhausted) {
        __android_log_print(ANDROID_LOG_ERROR, "VorlexaAnimation", "VXHandleTable::add : no handle ids left");
        return FAILED_HANDLE;
    }
    const int32_t id = mNextId;
    // Ids stop at INT32_MAX rather than wrap: a wrapped id could name a live object again.
    if (id == INT32_MAX) {
        // INT32_MAX itself is still given out; the flag makes the next add fail.
        mExhausted = true;
    } else {
        ++mNextId;
    }
    mEntries[id] = Entry{object, kind, type};
    return id;
}

bool VXHandleTable::accepts(const Entry* found, int32_t id, uint32_t kinds, TypeTag type, const char* caller) {
    if (caller == nullptr) {
        caller = "VXHandleTable";
    }
    if (found == nullptr) {
        __android_log_print(ANDROID_LOG_ERROR, "VorlexaAnimation", "%s : unknown or released handle %d", caller,
                            id);
        return false;
    }
    // A sprite, 0x40, passes the ANY_ANIMATION mask 0xFC; a slide, 0x1, does not.
    if ((found->kind & kinds) == 0) {
        __android_log_print(ANDROID_LOG_ERROR, "VorlexaAnimation",
                            "%s : handle %d is of kind %#x, not of the kinds %#x asked for", caller, id,
                            static_cast<uint32_t>(found->kind), kinds);
        return false;
    }
    // The object is stored as void*, so casting it back is only right for the type it was entered
    // as.
    if (found->type != type) {
        __android_log_print(ANDROID_LOG_ERROR, "VorlexaAnimation",
                            "%s : handle %d was entered as another type than the one asked for", caller, id);
        return false;
    }
    return true;
}

void* VXHandleTable::getEntry(int32_t id, uint32_t kinds, TypeTag type, const char* caller) const {
    std::lock_guard<std::mutex> guard(mMutex);
    auto found = mEntries.find(id);
    // Points into the map, so it is valid only while the guard is held.
    const Entry* entry = found == mEntries.end() ? nullptr : &found->second;
    return accepts(entry, id, kinds, type, caller) ? entry->object : nullptr;
}

void* VXHandleTable::removeEntry(int32_t id, uint32_t kinds, TypeTag type, const char* caller) {
    std::lock_guard<std::mutex> guard(mMutex);
    auto found = mEntries.find(id);
    const Entry* entry = found == mEntries.end() ? nullptr : &found->second;
    if (!accepts(entry, id, kinds, type, caller)) {
        return nullptr;
    }
    // Copied first, because erase destroys the entry.
    void* object = entry->object;
    mEntries.erase(found);
    return object;
}

// Finding nothing is a normal result here and logs no line.
int32_t VXHandleTable::removeObjectEntry(const void* object, uint32_t kinds, TypeTag type) {
    if (object == nullptr) {
        return NO_HANDLE;
    }
    std::lock_guard<std::mutex> guard(mMutex);
    for (auto it = mEntries.begin(); it != mEntries.end(); ++it) {
        if (it->second.object == object && (it->second.kind & kinds) != 0 && it->second.type == type) {
            const int32_t id = it->first;
            mEntries.erase(it);
            return id;
        }
    }
    return NO_HANDLE;
}

}  // namespace VorlexaAnimation
