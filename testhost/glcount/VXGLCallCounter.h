// A counting shim of GL for a program that links it (the VXGLCallCounter
// target: the benchmarks, the render tests): every OpenGL ES 2.0 entry point
// is defined in the program itself, counts the call and forwards it to the
// driver's own entry point. The engine archive and the GL host are linked
// into the program, so every GL call they make passes through it; the
// driver's calls inside itself do not.
#ifndef VORLEXA_TESTHOST_VXGLCALLCOUNTER_H
#define VORLEXA_TESTHOST_VXGLCALLCOUNTER_H

#include <cstdint>

namespace VorlexaTest {

struct GLCallCount {
    uint64_t calls = 0;  // every GL ES 2.0 entry point
    uint64_t draws = 0;  // glDrawArrays and glDrawElements
};

// The calls made by the program so far.
GLCallCount glCallCount();

// Adds the calls made between the two counts.
inline void addCallsBetween(const GLCallCount& before, const GLCallCount& after, GLCallCount& total) {
    total.calls += after.calls - before.calls;
    total.draws += after.draws - before.draws;
}

}  // namespace VorlexaTest

#endif
