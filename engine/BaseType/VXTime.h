#ifndef VORLEXA_BASETYPE_VXTIME_H
#define VORLEXA_BASETYPE_VXTIME_H

#include <cstdint>

struct timeval;

// The engine's one clock: milliseconds of the UTC day, 0 .. 86 399 999, wrapping
// to 0 at midnight. Every reader of the frame clock goes through here.
class VXTime {
public:
    static constexpr int MILLIS_PER_DAY = 86400000;

    // Fills now with the wall-clock time, as gettimeofday does.
    typedef void (*ClockSource)(struct timeval* now);

    static int currentTimeMillis();

    // Replaces the wall clock (a fake clock, for instance); null restores gettimeofday.
    static void setClockSource(ClockSource source);

    // (seconds mod 86400) x 1000 + microseconds / 1000.
    static int millisOfDay(const struct timeval& time);

    // now - start taken modulo the day into (-12 h, +12 h], so a span over midnight
    // stays short. Negative means start lies ahead (a start offset still running).
    // Takes 64-bit arguments so that times stored as unsigned 32-bit counts work too.
    static int elapsedMillis(int64_t start, int64_t now);
};

#endif
