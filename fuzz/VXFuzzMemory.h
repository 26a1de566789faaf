// Heap use of one fuzz input: the sanitizer's allocator hooks add up what is
// allocated and freed while a VXFuzzMemory lives, so a target can hold the code
// under test to a bound on the memory an input may cost.
#ifndef VORLEXA_FUZZ_VXFUZZMEMORY_H
#define VORLEXA_FUZZ_VXFUZZMEMORY_H

#include <cstddef>

namespace VorlexaFuzz {

class VXFuzzMemory {
public:
    // Installs the hooks once per process; false when the sanitizer has no room for them.
    static bool install();

    VXFuzzMemory();
    ~VXFuzzMemory();
    VXFuzzMemory(const VXFuzzMemory&) = delete;
    VXFuzzMemory& operator=(const VXFuzzMemory&) = delete;

    // The most bytes held at once since construction, beyond what was held then.
    size_t peak() const;
};

// Prints what broke and aborts, which libFuzzer reports as a crash with the input.
[[noreturn]] void fail(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace VorlexaFuzz

#endif
