#ifndef VORLEXA_ANIMATION_VXINTERPOLATORTABLE_H
#define VORLEXA_ANIMATION_VXINTERPOLATORTABLE_H

namespace VorlexaAnimation {

class VXInterpolator;

// Curve ids run from 0 (linear) to kInterpolatorCurveCount - 1, in the order
// of VXAnimation::InterpolatorType.
constexpr int kInterpolatorCurveCount = 42;

// A new interpolator of the curve that the id names, every id outside
// 1..kInterpolatorCurveCount - 1 giving the linear curve; null when memory runs out.
VXInterpolator* makeInterpolator(int curveId);

}  // namespace VorlexaAnimation

#endif
