/*
 * Prints a failed shared-pointer check to stderr and aborts, flushing first because abort need not
 * flush open streams.
 */
#include "BaseType/VXSharedPtr.h"

#include <cstdio>
#include <cstdlib>

namespace VorlexaAnimation {

void VXSharedPtrCheckFailed(const char* expression, int line, const char* function) {
    std::fprintf(stderr, "BaseType/VXSharedPtr.h:%d: %s: Assertion `%s' failed.\n", line, function, expression);
    std::fflush(stderr);
    std::abort();
}

}  // namespace VorlexaAnimation
