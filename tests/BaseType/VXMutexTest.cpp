/*
 * Checks that VXMutex stores its name within a fixed length, excludes other threads, and is
 * released by VXAutolock at the end of the scope. Whether it is held is asked from a second thread
 * through tryLockElsewhere, which gives 0 for free and EBUSY for held.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>

#include "BaseType/VXMutex.h"

using VorlexaAnimation::VXMutex;

namespace {

// tryLock from another thread, so the answer does not depend on who holds the mutex.
int tryLockElsewhere(VXMutex& mutex) {
    int result = -1;
    std::thread other([&] {
        result = mutex.tryLock();
        if (result == 0) {
            // Releases what the probe has just taken; otherwise the next probe would find the
            // mutex busy because of this one.
            mutex.unlock();
        }
    });
    other.join();
    return result;
}

}  // namespace

TEST(Mutex, NamesAreStoredCutTo127Characters) {
    const std::string exactName(127, 'k');
    const std::string longName(200, 'n');
    struct Case {
        const char* what;
        const char* given;
        std::string stored;
    } cases[] = {
        {"null name is Default", nullptr, "Default"},
        {"empty name stays empty", "", ""},
        {"short name kept", "RenderPartMainLock", "RenderPartMainLock"},
        {"127 characters kept whole", exactName.c_str(), exactName},
        {"200 characters keep the first 127", longName.c_str(), std::string(127, 'n')},
    };
    for (const Case& c : cases) {
        VXMutex mutex(c.given);
        EXPECT_EQ(c.stored, mutex.getName()) << c.what;
    }
}

// ++counter reads, adds and writes back, so without the guard two threads could lose steps and end
// below 400000. The many rounds make such a loss likely to show.
TEST(Mutex, AutolockSerialisesTwoThreads) {
    VXMutex mutex("Counter");
    const int increments = 200000;
    long counter = 0;
    auto work = [&] {
        for (int i = 0; i < increments; ++i) {
            VXMutex::VXAutolock guard(mutex, "work");
            ++counter;
        }
    };
    std::thread first(work);
    std::thread second(work);
    first.join();
    second.join();
    EXPECT_EQ(2L * increments, counter);
}

TEST(Mutex, TryLockOnAHeldMutexIsBusy) {
    VXMutex mutex("Held");
    ASSERT_EQ(0, mutex.lock());
    EXPECT_EQ(EBUSY, tryLockElsewhere(mutex));
    EXPECT_EQ(0, mutex.unlock());
    EXPECT_EQ(0, tryLockElsewhere(mutex));
}

// Covers both ways to build the guard, from a pointer and from a reference with a name. The inner
// braces end its life, so the probe after them must find the mutex free.
TEST(Mutex, AutolockHoldsForItsScopeOnly) {
    VXMutex mutex("Scoped");
    {
        VXMutex::VXAutolock byPointer(&mutex);
        EXPECT_EQ(EBUSY, tryLockElsewhere(mutex));
    }
    EXPECT_EQ(0, tryLockElsewhere(mutex));
    {
        VXMutex::VXAutolock byReference(mutex, __FUNCTION__);
        EXPECT_EQ(EBUSY, tryLockElsewhere(mutex));
    }
    EXPECT_EQ(0, tryLockElsewhere(mutex));
}
