#include "Deformation/WoodFunc.h"

#include <cmath>

namespace VorlexaAnimation {

namespace {

// Arc length of y = A (t - 1/2)^2 over [0, 1].
double arcLength(double a) {
    if (a < 1e-8) {
        return 1.0 + a * a / 6.0;
    }
    return 0.5 * std::sqrt(1.0 + a * a) + std::asinh(a) / (2.0 * a);
}

double arcLengthSlope(double a) {
    if (a < 1e-4) {
        return a / 3.0;
    }
    const double root = std::sqrt(1.0 + a * a);
    return a / (2.0 * root) + (a / root - std::asinh(a)) / (2.0 * a * a);
}

struct ArcTable {
    float entries[kArcCoefCount];

    ArcTable() {
        entries[0] = 0.0f;
        // The arc grows like 1 + A^2 / 6 near the flat line; each later
        // solution starts from the one before.
        double a = std::sqrt(6.0 * 0.01);
        for (int i = 1; i < kArcCoefCount; ++i) {
            const double length = 1.0 + i / 100.0;
            for (int step = 0; step < 50; ++step) {
                const double next = a - (arcLength(a) - length) / arcLengthSlope(a);
                const double change = std::fabs(next - a);
                a = next > 0.0 ? next : a * 0.5;
                if (change <= 1e-13 * a) {
                    break;
                }
            }
            entries[i] = static_cast<float>(a);
        }
    }
};

}  // namespace

const float* arcCoefTable() {
    static const ArcTable table;
    return table.entries;
}

float getA(float x) {
    if (!(x >= 1.0f)) {
        return 0.0f;
    }
    if (x >= 20.0f) {
        return 2.0f * x;
    }
    // Just below 20 the rounded index would be one past the table.
    const int index = static_cast<int>((x - 1.0f) * 100.0f + 0.5f);
    return arcCoefTable()[index < kArcCoefCount ? index : kArcCoefCount - 1];
}

WoodFunc::WoodFunc(float length, float width) {
    if (!(width > 1e-6f)) {
        A = 0.0f;
        half = 0.0f;
        peak = 0.0f;
        return;
    }
    A = getA(length / width) / width;
    half = width / 2.0f;
    peak = A * half * half;
}

}  // namespace VorlexaAnimation
