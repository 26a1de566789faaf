/*
 * Computes a quad's layout and its place in the cycle from the arguments and constants alone, so
 * repeated calls give the same scene.
 */
#include "PeerScene.h"

namespace VorlexaBench {

namespace {

const float kPalette[6][3] = {
    {1.0f, 0.3f, 0.2f}, {0.2f, 0.8f, 0.3f}, {0.2f, 0.4f, 1.0f},
    {1.0f, 0.9f, 0.2f}, {0.8f, 0.3f, 0.9f}, {0.3f, 0.9f, 0.9f},
};

}  // namespace

// Index must not be negative, or the remainders would be too. Quad 8 gets x = 296 % 271 = 25, y =
// 424 % 231 = 193 and a phase of 352 ms.
PeerQuad peerQuad(int index) {
    PeerQuad quad;
    // Spread over the surface by two steps coprime with the ranges, so neighbours differ.
    const int xRange = kPeerWidth - static_cast<int>(kQuadSide + kQuadTravel) + 1;
    const int yRange = kPeerHeight - static_cast<int>(kQuadSide) + 1;
    quad.x = static_cast<float>((index * 37) % xRange);
    quad.y = static_cast<float>((index * 53) % yRange);
    for (int i = 0; i < 3; ++i) quad.rgb[i] = kPalette[index % 6][i];
    quad.phaseMs = (index * 7919) % kPeerPeriodMs;
    return quad;
}

float peerFraction(int64_t elapsedMs, int phaseMs) {
    const int64_t local = elapsedMs - phaseMs;
    if (local <= 0) return 0.0f;
    const float t = static_cast<float>(local % kPeerPeriodMs) / static_cast<float>(kPeerPeriodMs);
    // The second half runs back: 750 ms into a period t is 0.75, which gives 1 - 0.25 * 2 = 0.5.
    return t > 0.5f ? 1.0f - (t - 0.5f) * 2.0f : t * 2.0f;
}

}  // namespace VorlexaBench
