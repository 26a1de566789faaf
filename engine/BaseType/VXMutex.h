#ifndef VORLEXA_BASETYPE_VXMUTEX_H
#define VORLEXA_BASETYPE_VXMUTEX_H

#include <pthread.h>

namespace VorlexaAnimation {

// A named, non-recursive POSIX mutex: a thread that locks one it already holds
// blocks for ever. The name only serves log lines.
class VXMutex {
public:
    // A null name is stored as "Default"; longer names keep their first 127 characters.
    explicit VXMutex(const char* name);
    ~VXMutex();
    VXMutex(const VXMutex&) = delete;
    VXMutex& operator=(const VXMutex&) = delete;

    // Each returns the POSIX result code unchanged (0 on success).
    int lock();
    int unlock();
    int tryLock();

    const char* getName() const { return mName; }

    // Holds the mutex for the length of a scope. The mutex must be live: there is no null check.
    class VXAutolock {
    public:
        // The label names the caller's function for the reader; it is not used.
        explicit VXAutolock(VXMutex* mutex, const char* label = nullptr);
        explicit VXAutolock(VXMutex& mutex, const char* label = nullptr);
        ~VXAutolock();
        VXAutolock(const VXAutolock&) = delete;
        VXAutolock& operator=(const VXAutolock&) = delete;

    private:
        VXMutex* mMutex;
    };

private:
    static constexpr int NAME_CAPACITY = 128;

    pthread_mutex_t mMutex;
    char mName[NAME_CAPACITY];
};

}  // namespace VorlexaAnimation

#endif
