/*
 * Turns a replaceable clock into milliseconds of the day and measures spans that may cross
 * midnight. The clock is one atomic function pointer shared by all threads.
 */
#include "BaseType/VXTime.h"

#include <sys/time.h>

#include <atomic>

namespace {

void wallClock(struct timeval* now) { gettimeofday(now, nullptr); }

// Read once per frame on the GL thread and possibly set from another thread.
std::atomic<VXTime::ClockSource> gClockSource{&wallClock};

}  // namespace

int VXTime::currentTimeMillis() {
    struct timeval now = {0, 0};
    gClockSource.load(std::memory_order_acquire)(&now);
    return millisOfDay(now);
}

void VXTime::setClockSource(ClockSource source) {
    // The release store pairs with the acquire load in currentTimeMillis, so data a new clock
    // relies on is visible before its first call.
    gClockSource.store(source ? source : &wallClock, std::memory_order_release);
}

int VXTime::millisOfDay(const struct timeval& time) {
    int seconds = static_cast<int>(time.tv_sec % 86400);
    // The remainder keeps the sign of tv_sec: -1 gives -1, which becomes 86399.
    if (seconds < 0) {
        seconds += 86400;
    }
    return seconds * 1000 + static_cast<int>(time.tv_usec / 1000);
}

int VXTime::elapsedMillis(int64_t start, int64_t now) {
    int64_t d = (now - start) % MILLIS_PER_DAY;
    if (d < 0) {
        d += MILLIS_PER_DAY;
    }
    // Start 86399000 and now 500 give -86398500, then 1500. Start 5000 and now 4000 give 86399000,
    // over half a day, hence -1000.
    if (d > MILLIS_PER_DAY / 2) {
        d -= MILLIS_PER_DAY;
    }
    return static_cast<int>(d);
}
