// The Model test program's one replaced operator new: it counts allocations,
// keeps the largest request, and can make one chosen allocation fail, so a test
// sees what a load allocates and what it does when memory runs out.
#ifndef VORLEXA_TESTS_MODEL_VXMODELALLOCATIONS_H
#define VORLEXA_TESTS_MODEL_VXMODELALLOCATIONS_H

#include <cstdint>

namespace VorlexaTest {

struct AllocationCount {
    uint64_t count = 0;    // allocations since the last reset
    uint64_t largest = 0;  // bytes of the largest of them
    int64_t live = 0;      // allocations not yet freed, over the whole program
};

void resetAllocationCount();
AllocationCount allocationCount();
// The n-th allocation from now fails (1: the next one): new throws
// std::bad_alloc and new (std::nothrow) returns null. 0 fails none.
void failAllocation(uint64_t n);
// Whether the failure asked for has happened.
bool allocationFailed();

}  // namespace VorlexaTest

#endif
