// What the benchmarks that drive the frame manager themselves (not through
// the natives) share: a fake frame clock that only their frames move, the
// root they draw under, and a frame as a host draws it.
#ifndef VORLEXA_BENCH_MANAGERFRAMES_H
#define VORLEXA_BENCH_MANAGERFRAMES_H

#include <cstdint>

namespace VorlexaAnimation {
class VXRenderPartManager;
class VXSlide;
}  // namespace VorlexaAnimation

namespace VorlexaBench {

// Every reader of the frame clock reads the fake one until releaseBenchClock.
void useBenchClock();
void releaseBenchClock();

// The surface made and sized, and a black root slide of its size given to the
// manager (the GL context is current); the caller destroys the root.
VorlexaAnimation::VXSlide* startManagerRoot(VorlexaAnimation::VXRenderPartManager* manager, int width, int height);

// One frame: the clock moves by ms, the application's messages are committed,
// and the frame applies them and draws.
void benchFrame(VorlexaAnimation::VXRenderPartManager* manager, int64_t ms = 16);

}  // namespace VorlexaBench

#endif
