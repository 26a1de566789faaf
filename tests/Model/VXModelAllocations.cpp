#include "VXModelAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<uint64_t> gCount{0};
std::atomic<uint64_t> gLargest{0};
std::atomic<int64_t> gLive{0};
// Allocations left before the one that fails; 0: none fails.
std::atomic<uint64_t> gFailIn{0};
std::atomic<bool> gFailed{false};

// Null when this is the allocation chosen to fail.
void* allocate(std::size_t size) {
    uint64_t left = gFailIn.load(std::memory_order_relaxed);
    while (left != 0 && !gFailIn.compare_exchange_weak(left, left - 1, std::memory_order_relaxed)) {
    }
    if (left == 1) {
        gFailed.store(true, std::memory_order_relaxed);
        return nullptr;
    }
    gCount.fetch_add(1, std::memory_order_relaxed);
    uint64_t largest = gLargest.load(std::memory_order_relaxed);
    while (size > largest && !gLargest.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
    }
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p != nullptr) gLive.fetch_add(1, std::memory_order_relaxed);
    return p;
}

void release(void* p) {
    if (p == nullptr) return;
    gLive.fetch_sub(1, std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

// Kept out of line, so the compiler never pairs the malloc and free inside them
// with the new and delete expressions of its callers.
__attribute__((noinline)) void* operator new(std::size_t size) {
    void* p = allocate(size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

// The engine allocates outside-sized arrays with nothrow; without this form the
// sanitizer's own nothrow new would meet the free below.
__attribute__((noinline)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}

__attribute__((noinline)) void operator delete(void* p) noexcept { release(p); }

__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { release(p); }

namespace VorlexaTest {

void resetAllocationCount() {
    gCount.store(0);
    gLargest.store(0);
}

AllocationCount allocationCount() {
    AllocationCount count;
    count.count = gCount.load();
    count.largest = gLargest.load();
    count.live = gLive.load();
    return count;
}

void failAllocation(uint64_t n) {
    gFailed.store(false);
    gFailIn.store(n);
}

bool allocationFailed() { return gFailed.load(); }

}  // namespace VorlexaTest
