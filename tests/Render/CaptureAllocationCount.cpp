// Counts every allocation of the Render test program, so a test can prove that
// steady frames allocate nothing. It is the program's one replaced operator new;
// other files read the count through captureTestAllocationCount.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> gAllocations{0};
}

// Kept out of line, so the compiler never pairs the malloc and free inside them
// with the new and delete expressions of its callers.
__attribute__((noinline)) void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

// The engine's creators allocate with nothrow; without this form the
// sanitizer's own nothrow new would meet the free below.
__attribute__((noinline)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }

__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

uint64_t captureTestAllocationCount() { return gAllocations.load(std::memory_order_relaxed); }
