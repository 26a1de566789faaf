// Counts what a test or benchmark program allocates. The program's operator new
// and delete (every unaligned form) are replaced by the ones beside this header,
// so a program links them once (the VXAllocationCounter target); they count the
// allocations of every thread, and can make one chosen allocation fail.
#ifndef VORLEXA_TESTHOST_VXALLOCATIONCOUNTER_H
#define VORLEXA_TESTHOST_VXALLOCATIONCOUNTER_H

#include <cstdint>

namespace VorlexaTest {

struct AllocationCount {
    uint64_t count = 0;    // allocations since the counter started
    uint64_t largest = 0;  // bytes of the largest of them
    int64_t live = 0;      // allocations not yet freed, over the whole program
};

// Counts the allocations of every thread from its construction on. Making and
// reading one allocates nothing, so it may sit inside a measured loop.
class AllocationCounter {
public:
    AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations since construction.
    uint64_t count() const;
    // The count, the largest request since the newest counter was made (counters
    // that overlap share it), and the live allocations now.
    AllocationCount read() const;

    // Allocations not yet freed, over the whole program.
    static int64_t liveAllocations();

private:
    uint64_t mStart;
};

// The n-th allocation from now fails (1: the next one): operator new throws
// std::bad_alloc and new (std::nothrow) returns null. 0 fails none.
void failAllocation(uint64_t n);
// Whether the failure asked for has happened.
bool allocationFailed();

}  // namespace VorlexaTest

#endif
