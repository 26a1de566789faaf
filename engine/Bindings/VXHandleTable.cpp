/*
 * Gives Java integer ids for native objects and checks every lookup for a live id, an accepted
 * kind and the type it was entered with. An entry is live at first, then retired, when its id is
 * refused but threads holding it may finish, and at last erased. Discarding leaves the disposal to
 * the last holder, while withdrawing hands the object to the caller, who then has to call
 * awaitRelease. One mutex guards the entries, the index from object to id and the live count;
 * disposals run after it is unlocked.
 */
#include "Bindings/VXHandleTable.h"

#include <cstdint>

#include "BaseType/VXLog.h"

namespace VorlexaAnimation {

// The static is initialised once even if several threads arrive together, and the table is never
// deleted.
VXHandleTable* VXHandleTable::getInstance() {
    static VXHandleTable* instance = new VXHandleTable();
    return instance;
}

// A first id below 1 becomes 1, so no object ever gets 0, the value for no handle, or a negative
// id.
VXHandleTable::VXHandleTable(int32_t firstId) : mNextId(firstId < 1 ? 1 : firstId), mExhausted(false) {}

size_t VXHandleTable::size() const {
    std::lock_guard<std::mutex> guard(mMutex);
    return mLiveCount;
}

int32_t VXHandleTable::addEntry(void* object, Kind kind, TypeTag type, uint32_t holders) {
    const uint32_t bits = static_cast<uint32_t>(kind);
    // The kind must be exactly one bit, since lookups test it against a mask: 4 & 3 is 0 and
    // passes, while 6 & 5 is 4 and is refused.
    if (object == nullptr || bits == 0 || (bits & (bits - 1)) != 0) {
        VXLog::error("VXHandleTable::add : refused object %p of kind %#x", object, bits);
        return FAILED_HANDLE;
    }
    std::lock_guard<std::mutex> guard(mMutex);
    if (mExhausted) {
        VXLog::error("VXHandleTable::add : no handle ids left");
        return FAILED_HANDLE;
    }
    const int32_t id = mNextId;
    // Ids stop at INT32_MAX rather than wrap: a wrapped id could name a live object again.
    if (id == INT32_MAX) {
        // INT32_MAX itself is still handed out by this call; the next one fails.
        mExhausted = true;
    } else {
        ++mNextId;
    }
    // The empty thread id means that no thread keeps the entry, and the null at the end that no
    // disposal is pending.
    mEntries[id] = Entry{object, kind, type, holders, std::thread::id(), true, nullptr};
    mLiveIds.emplace(object, id);
    ++mLiveCount;
    return id;
}

bool VXHandleTable::accepts(const Entry* found, int32_t id, uint32_t kinds, TypeTag type, const char* caller) {
    if (caller == nullptr) {
        caller = "VXHandleTable";
    }
    // A retired entry may still be in the map while holders finish; to callers it looks just like
    // an unknown id.
    if (found == nullptr || !found->live) {
        VXLog::error("%s : unknown or released handle %d", caller, id);
        return false;
    }
    if ((found->kind & kinds) == 0) {
        VXLog::error("%s : handle %d is of kind %#x, not of the kinds %#x asked for", caller, id,
                     static_cast<uint32_t>(found->kind), kinds);
        return false;
    }
    // Objects are stored as void*, so they may only be cast back to the type they were entered as,
    // even when the kind fits.
    if (found->type != type) {
        VXLog::error("%s : handle %d was entered as another type than the one asked for", caller, id);
        return false;
    }
    return true;
}

// Call with mMutex held; the pointer is good only until the entry is erased.
VXHandleTable::Entry* VXHandleTable::findAccepted(int32_t id, uint32_t kinds, TypeTag type, const char* caller) {
    auto found = mEntries.find(id);
    Entry* entry = found == mEntries.end() ? nullptr : &found->second;
    return accepts(entry, id, kinds, type, caller) ? entry : nullptr;
}

// Counts no holder, so nothing keeps the object alive once this returns; use holdEntry where
// another thread may remove it.
void* VXHandleTable::getEntry(int32_t id, uint32_t kinds, TypeTag type, const char* caller) const {
    std::lock_guard<std::mutex> guard(mMutex);
    auto found = mEntries.find(id);
    const Entry* entry = found == mEntries.end() ? nullptr : &found->second;
    return accepts(entry, id, kinds, type, caller) ? entry->object : nullptr;
}

void* VXHandleTable::holdEntry(int32_t id, uint32_t kinds, TypeTag type, const char* caller) {
    std::lock_guard<std::mutex> guard(mMutex);
    Entry* entry = findAccepted(id, kinds, type, caller);
    if (entry == nullptr) return nullptr;
    ++entry->holders;
    return entry->object;
}

void VXHandleTable::releaseEntry(int32_t id) {
    void* object = nullptr;
    Disposer dispose = nullptr;
    {
        std::lock_guard<std::mutex> guard(mMutex);
        auto found = mEntries.find(id);
        if (found == mEntries.end()) return;
        Entry& entry = found->second;
        if (entry.holders > 0) --entry.holders;
        // Only the last release of a retired entry goes further; a live entry simply stays at zero
        // holders.
        if (entry.holders > 0 || entry.live) return;
        // No disposal means the entry was withdrawn. It stays in the map because awaitRelease
        // still reads its count and erases it.
        if (entry.dispose == nullptr) {
            // A remover waits for the last holder.
            mReleased.notify_all();
            return;
        }
        object = entry.object;
        dispose = entry.dispose;
        mEntries.erase(found);
    }
    // Outside the lock: a disposal may post, lock and look other handles up.
    dispose(object);
}

// Marks a hold the calling thread already has, to be picked up later by reclaimEntry on the same
// thread. The count is not raised, and an entry has one keeper at a time.
bool VXHandleTable::keepEntry(int32_t id) {
    std::lock_guard<std::mutex> guard(mMutex);
    auto found = mEntries.find(id);
    if (found == mEntries.end() || found->second.keeper != std::thread::id()) return false;
    found->second.keeper = std::this_thread::get_id();
    return true;
}

void* VXHandleTable::reclaimEntry(int32_t id, uint32_t kinds, TypeTag type, const char* caller) {
    std::lock_guard<std::mutex> guard(mMutex);
    auto found = mEntries.find(id);
    Entry* entry = found == mEntries.end() ? nullptr : &found->second;
    const bool kept = entry != nullptr && entry->keeper == std::this_thread::get_id();
    if (kept && !entry->live) {
        // Taken out of the table while this thread kept its hold: still its to let go of.
        Entry asLive = *entry;
        // The copy passes the live test, so kind and type are still checked for an entry retired
        // in the meantime.
        asLive.live = true;
        if (!accepts(&asLive, id, kinds, type, caller)) return nullptr;
    } else if (!accepts(entry, id, kinds, type, caller)) {
        return nullptr;
    }
    // A kept hold is passed on and not counted again: with one holder, keeping and reclaiming
    // leave the count at 1. Without a kept hold this is an ordinary hold.
    if (kept) {
        entry->keeper = std::thread::id();
    } else {
        ++entry->holders;
    }
    return entry->object;
}

bool VXHandleTable::discardEntry(int32_t id, uint32_t kinds, TypeTag type, const char* caller, Disposer dispose) {
    void* object = nullptr;
    {
        std::lock_guard<std::mutex> guard(mMutex);
        Entry* entry = findAccepted(id, kinds, type, caller);
        if (entry == nullptr) return false;
        // Retired before the holders are looked at, so no new hold can start. With two holders
        // left, the second release runs the disposal.
        retireLive(id, *entry);
        if (entry->holders > 0) {
            entry->dispose = dispose;
            return true;
        }
        object = entry->object;
        mEntries.erase(id);
    }
    dispose(object);
    return true;
}

void* VXHandleTable::withdrawEntry(int32_t id, uint32_t kinds, TypeTag type, const char* caller) {
    std::lock_guard<std::mutex> guard(mMutex);
    Entry* entry = findAccepted(id, kinds, type, caller);
    if (entry == nullptr) return nullptr;
    // The entry stays, even without holders, until awaitRelease erases it.
    retireLive(id, *entry);
    return entry->object;
}

int32_t VXHandleTable::withdrawObjectEntry(const void* object, uint32_t kinds, TypeTag type) {
    if (object == nullptr) {
        return NO_HANDLE;
    }
    std::lock_guard<std::mutex> guard(mMutex);
    const int32_t id = findLiveId(object, kinds, type);
    if (id != NO_HANDLE) retireLive(id, mEntries.find(id)->second);
    return id;
}

int32_t VXHandleTable::idOfEntry(const void* object, uint32_t kinds, TypeTag type) const {
    if (object == nullptr) return NO_HANDLE;
    std::lock_guard<std::mutex> guard(mMutex);
    return findLiveId(object, kinds, type);
}

// Call with mMutex held. It logs nothing, since finding no id is an ordinary answer. Ids in the
// index always have an entry, because retireLive removes them from it before the entry is erased.
int32_t VXHandleTable::findLiveId(const void* object, uint32_t kinds, TypeTag type) const {
    const auto range = mLiveIds.equal_range(object);
    for (auto it = range.first; it != range.second; ++it) {
        const Entry& entry = mEntries.find(it->second)->second;
        if ((entry.kind & kinds) != 0 && entry.type == type) return it->second;
    }
    return NO_HANDLE;
}

// Call once per entry, while it is live and mMutex is held; a second call would lower the live
// count again.
void VXHandleTable::retireLive(int32_t id, Entry& entry) {
    entry.live = false;
    --mLiveCount;
    const auto range = mLiveIds.equal_range(entry.object);
    for (auto it = range.first; it != range.second; ++it) {
        // Compared by id, because the same address may be listed under other ids too.
        if (it->second == id) {
            mLiveIds.erase(it);
            break;
        }
    }
}

// The calling thread must not hold the id itself, or the wait would never end. The wait unlocks
// the mutex, which lets the other holders release.
void VXHandleTable::awaitRelease(int32_t id) {
    if (id == NO_HANDLE) return;
    std::unique_lock<std::mutex> lock(mMutex);
    auto found = mEntries.find(id);
    // Only a withdrawn id without a disposal waits here; anything else is not ours to forget.
    if (found == mEntries.end() || found->second.live || found->second.dispose != nullptr) return;
    // Found again each time: other ids may be added meanwhile, and the map rehashed.
    mReleased.wait(lock, [this, id] { return mEntries.find(id)->second.holders == 0; });
    mEntries.erase(id);
}

}  // namespace VorlexaAnimation
