#ifndef VORLEXA_DEFORMATION_WOODFUNC_H
#define VORLEXA_DEFORMATION_WOODFUNC_H

namespace VorlexaAnimation {

// Entries of the arc table: entry i is the A for which the parabola
// y = A (t - 1/2)^2 over t in [0, 1] is 1 + i / 100 long.
constexpr int kArcCoefCount = 1900;
// The table, built on first use.
const float* arcCoefTable();

// The parabola coefficient whose arc over a unit span is x long: 0 below 1
// (and for NaN), 2x from 20 on, else the nearest table entry.
float getA(float x);

// An arch over [0, width] whose arc length is `length`: the lift of the part
// of a page that a curl replaces.  A width of (about) zero or less gives no
// arch.
class WoodFunc {
public:
    WoodFunc(float length, float width);
    float operator()(float x) const { return peak - A * (x - half) * (x - half); }

    float A;
    float half;
    float peak;
};

}  // namespace VorlexaAnimation

#endif
