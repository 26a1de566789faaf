#include "VXAllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so allocations made before main are counted too.
std::atomic<uint64_t> gTotal{0};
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
    gTotal.fetch_add(1, std::memory_order_relaxed);
    uint64_t largest = gLargest.load(std::memory_order_relaxed);
    while (size > largest && !gLargest.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
    }
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p != nullptr) gLive.fetch_add(1, std::memory_order_relaxed);
    return p;
}

void* allocateOrThrow(std::size_t size) {
    void* p = allocate(size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void release(void* p) {
    if (p == nullptr) return;
    gLive.fetch_sub(1, std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

// Every unaligned form is replaced: a form left out would be the sanitizer's own
// under ASan, uncounted, and its memory could meet the free below. Kept out of
// line, so the compiler never pairs the malloc and free inside them with the new
// and delete expressions of their callers.
__attribute__((noinline)) void* operator new(std::size_t size) { return allocateOrThrow(size); }
__attribute__((noinline)) void* operator new[](std::size_t size) { return allocateOrThrow(size); }
__attribute__((noinline)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
__attribute__((noinline)) void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}

__attribute__((noinline)) void operator delete(void* p) noexcept { release(p); }
__attribute__((noinline)) void operator delete[](void* p) noexcept { release(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { release(p); }
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept { release(p); }
__attribute__((noinline)) void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
__attribute__((noinline)) void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

namespace VorlexaTest {

AllocationCounter::AllocationCounter() : mStart(gTotal.load(std::memory_order_relaxed)) {
    gLargest.store(0, std::memory_order_relaxed);
}

uint64_t AllocationCounter::count() const { return gTotal.load(std::memory_order_relaxed) - mStart; }

AllocationCount AllocationCounter::read() const {
    AllocationCount count;
    count.count = this->count();
    count.largest = gLargest.load(std::memory_order_relaxed);
    count.live = liveAllocations();
    return count;
}

int64_t AllocationCounter::liveAllocations() { return gLive.load(std::memory_order_relaxed); }

void failAllocation(uint64_t n) {
    gFailed.store(false);
    gFailIn.store(n);
}

bool allocationFailed() { return gFailed.load(); }

}  // namespace VorlexaTest
