#include "BaseType/VXMutex.h"

#include <cstring>

#include "BaseType/VXLog.h"

namespace VorlexaAnimation {

VXMutex::VXMutex(const char* name) {
    // The name is stored first so that the failure line never prints a null name.
    std::memset(mName, 0, sizeof(mName));
    std::strncpy(mName, name ? name : "Default", NAME_CAPACITY - 1);
    if (pthread_mutex_init(&mMutex, nullptr) != 0) {
        VXLog::error("Mutex initialization failed name: %s", mName);
    }
}

VXMutex::~VXMutex() { pthread_mutex_destroy(&mMutex); }

int VXMutex::lock() { return pthread_mutex_lock(&mMutex); }

int VXMutex::unlock() { return pthread_mutex_unlock(&mMutex); }

// Returns EBUSY at once, instead of waiting, when the mutex is held.
int VXMutex::tryLock() { return pthread_mutex_trylock(&mMutex); }

VXMutex::VXAutolock::VXAutolock(VXMutex* mutex, const char* /*label*/) : mMutex(mutex) { mMutex->lock(); }

VXMutex::VXAutolock::VXAutolock(VXMutex& mutex, const char* /*label*/) : mMutex(&mutex) { mMutex->lock(); }

// The guard keeps only a pointer, so the mutex has to outlive it.
VXMutex::VXAutolock::~VXAutolock() { mMutex->unlock(); }

}  // namespace VorlexaAnimation
