// The scene a peer benchmark draws: quads of 10 x 10 in a 320 x 240 surface,
// each fading between two opacities and moving along x, back and forth for
// ever, each quad on its own phase. The engine and the raw GL loop draw the
// same quads at the same times with the same fractions.
#ifndef VORLEXA_BENCH_PEERSCENE_H
#define VORLEXA_BENCH_PEERSCENE_H

#include <cstdint>

namespace VorlexaBench {

const int kPeerWidth = 320;
const int kPeerHeight = 240;
const float kQuadSide = 10.0f;
// How far a quad moves along x, in pixels.
const float kQuadTravel = 40.0f;
// One way and back, in milliseconds.
const int kPeerPeriodMs = 1000;
const float kOpacityFrom = 0.2f;
const float kOpacityTo = 1.0f;

struct PeerQuad {
    // The top left corner at the start of the cycle; the whole travel stays on the surface.
    float x = 0;
    float y = 0;
    float rgb[3] = {0, 0, 0};
    // Delay of the quad's first cycle, in milliseconds: below one period.
    int phaseMs = 0;
};

PeerQuad peerQuad(int index);

// The fraction of the quad's travel elapsedMs after the animations started:
// 0 until its phase has passed, then linear from 0 to 1 and back within each
// period, as the engine's linear, auto-reversing timeline computes it.
float peerFraction(int64_t elapsedMs, int phaseMs);

}  // namespace VorlexaBench

#endif
