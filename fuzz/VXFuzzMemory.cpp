#include "VXFuzzMemory.h"

#include <sanitizer/allocator_interface.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace VorlexaFuzz {

namespace {

// One fuzz input runs at a time, on one thread; the fuzzer's own threads
// allocate meanwhile, and only the measuring thread's allocations count.
thread_local bool gTracking = false;
long long gHeld = 0;
long long gPeak = 0;

void onMalloc(const volatile void*, size_t size) {
    if (!gTracking) return;
    gHeld += static_cast<long long>(size);
    if (gHeld > gPeak) gPeak = gHeld;
}

void onFree(const volatile void* p) {
    if (!gTracking || p == nullptr) return;
    gHeld -= static_cast<long long>(__sanitizer_get_allocated_size(const_cast<const void*>(p)));
}

}  // namespace

bool VXFuzzMemory::install() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    return installed;
}

VXFuzzMemory::VXFuzzMemory() {
    gHeld = 0;
    gPeak = 0;
    gTracking = true;
}

VXFuzzMemory::~VXFuzzMemory() { gTracking = false; }

size_t VXFuzzMemory::peak() const { return static_cast<size_t>(gPeak); }

void fail(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
    std::abort();
}

}  // namespace VorlexaFuzz
