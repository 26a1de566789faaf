#ifndef VORLEXA_ANIMATION_VXINTERPOLATORS_H
#define VORLEXA_ANIMATION_VXINTERPOLATORS_H

#include <new>

#include "Animation/VXInterpolator.h"

namespace VorlexaAnimation {

// The easing curves: each class is one formula over the timeline fraction t,
// and the timeline itself is VXInterpolator's.  Ids 1 to 8 are the platform's
// interpolator family, 9 to 41 the easing equations with begin 0, change 1 and
// duration 1.  Declared in id order; VXInterpolatorTable.h makes them by id.

// The shared fraction and clone of every curve class: Curve gives
// `float curve(float t) const`, the easing of the timeline fraction t.
template <typename Curve>
class VXCurveInterpolator : public VXInterpolator {
public:
    float getTimeInterpolation(unsigned int& now) override {
        float t = 0.0f;
        preProcess(now, t);
        float value = static_cast<const Curve*>(this)->curve(t);
        postProcess(now, value);
        return value;
    }

    VXInterpolator* clone() override {
        Curve* copied = new (std::nothrow) Curve();
        if (copied != nullptr) {
            copied->copy(*this);
        }
        return copied;
    }
};

// 0. f(t) = t; also every curve id outside 1..41.
class VXLinearInterpolator : public VXCurveInterpolator<VXLinearInterpolator> {
public:
    float curve(float t) const;
};

// 1. f(t) = t^2.
class VXAccelerateInterpolator : public VXCurveInterpolator<VXAccelerateInterpolator> {
public:
    float curve(float t) const;
};

// 2. f(t) = 1 - (1 - t)^2.
class VXDecelerateInterpolator : public VXCurveInterpolator<VXDecelerateInterpolator> {
public:
    float curve(float t) const;
};

// 3. f(t) = cos((t + 1) pi) / 2 + 0.5.
class VXAccelerateDecelerateInterpolator : public VXCurveInterpolator<VXAccelerateDecelerateInterpolator> {
public:
    float curve(float t) const;
};

// 4. Draws back before it moves: f(t) = t^2 ((T + 1) t - T).
class VXAnticipateInterpolator : public VXCurveInterpolator<VXAnticipateInterpolator> {
public:
    float curve(float t) const;

private:
    float mTension = 2.0f;
};

// 5. Draws back, then overshoots the end and settles.
class VXAnticipateOvershootInterpolator : public VXCurveInterpolator<VXAnticipateOvershootInterpolator> {
public:
    float curve(float t) const;
    float a(float x) const;
    float o(float x) const;

private:
    float mTension = 3.0f;
};

// 6. Bounces at the end; f(1) is 1.0000545, not 1.
class VXBounceInterpolator : public VXCurveInterpolator<VXBounceInterpolator> {
public:
    float curve(float t) const;
    static float bounce(float y);
};

// 7. Overshoots the end and settles: u = t - 1, f = u^2 ((T + 1) u + T) + 1.
class VXOvershootInterpolator : public VXCurveInterpolator<VXOvershootInterpolator> {
public:
    float curve(float t) const;

private:
    float mTension = 2.0f;
};

// 8. f(t) = sin(2 C pi t): goes out and comes back, so it ends at its start value.
class VXCycleInterpolator : public VXCurveInterpolator<VXCycleInterpolator> {
public:
    float curve(float t) const;

private:
    float mCycles = 1.0f;
};

// 9. f(t) = t^2 ((s + 1) t - s).
class VXBackEaseInInterpolator : public VXCurveInterpolator<VXBackEaseInInterpolator> {
public:
    float curve(float t) const;

private:
    float mOvershoot = 1.5f;
};

// 10. Back ease in the first half, back ease out in the second; continuous at 0.5.
class VXBackEaseInOutInterpolator : public VXCurveInterpolator<VXBackEaseInOutInterpolator> {
public:
    float curve(float t) const;

private:
    float mOvershoot = 1.5f;
};

// 11. u = t - 1: f = u^2 ((s + 1) u + s) + 1.
class VXBackEaseOutInterpolator : public VXCurveInterpolator<VXBackEaseOutInterpolator> {
public:
    float curve(float t) const;

private:
    float mOvershoot = 1.5f;
};

// 12. f(t) = 1 - B(1 - t), with B the bounce-out curve.
class VXBounceEaseInInterpolator : public VXCurveInterpolator<VXBounceEaseInInterpolator> {
public:
    float curve(float t) const;
    // Shared with the bounce ease-in-out curve.
    static float easeIn(float x);
};

// 13. Bounce in over the first half, bounce out over the second.
class VXBounceEaseInOutInterpolator : public VXCurveInterpolator<VXBounceEaseInOutInterpolator> {
public:
    float curve(float t) const;
};

// 14. f(t) = B(t), four parabolic arcs that land on 1.
class VXBounceEaseOutInterpolator : public VXCurveInterpolator<VXBounceEaseOutInterpolator> {
public:
    float curve(float t) const;
    // The bounce-out curve B, shared by the bounce ease classes.
    static float easeOut(float x);
};

// 15. f(t) = -(sqrt(1 - t^2) - 1).
class VXCircularEaseInInterpolator : public VXCurveInterpolator<VXCircularEaseInInterpolator> {
public:
    float curve(float t) const;
};

// 16. Circular ease in, then out.
class VXCircularEaseInOutInterpolator : public VXCurveInterpolator<VXCircularEaseInOutInterpolator> {
public:
    float curve(float t) const;
};

// 17. u = t - 1: f = sqrt(1 - u^2).
class VXCircularEaseOutInterpolator : public VXCurveInterpolator<VXCircularEaseOutInterpolator> {
public:
    float curve(float t) const;
};

// 18. f(t) = t^3.
class VXCubicEaseInInterpolator : public VXCurveInterpolator<VXCubicEaseInInterpolator> {
public:
    float curve(float t) const;
};

// 19. Cubic ease in, then out.
class VXCubicEaseInOutInterpolator : public VXCurveInterpolator<VXCubicEaseInOutInterpolator> {
public:
    float curve(float t) const;
};

// 20. u = t - 1: f = u^3 + 1.
class VXCubicEaseOutInterpolator : public VXCurveInterpolator<VXCubicEaseOutInterpolator> {
public:
    float curve(float t) const;
};

// 21. A growing oscillation into the start: amplitude 1, so the phase shift is p / 4.
class VXElasticEaseInInterpolator : public VXCurveInterpolator<VXElasticEaseInInterpolator> {
public:
    float curve(float t) const;

private:
    float mPeriod = 0.3f;
};

// 22. Elastic ease in, then out; the halving is in double precision.
class VXElasticEaseInOutInterpolator : public VXCurveInterpolator<VXElasticEaseInOutInterpolator> {
public:
    float curve(float t) const;

private:
    float mPeriod = 0.45f;
};

// 23. A decaying oscillation around the end: amplitude 1, so the phase shift is p / 4.
class VXElasticEaseOutInterpolator : public VXCurveInterpolator<VXElasticEaseOutInterpolator> {
public:
    float curve(float t) const;

private:
    float mPeriod = 0.3f;
};

// 24. f(t) = 2^(10 (t - 1)) - 0.001, so f(1) is 0.999, not 1.
class VXExponentialEaseInInterpolator : public VXCurveInterpolator<VXExponentialEaseInInterpolator> {
public:
    float curve(float t) const;
};

// 25. Exponential ease in, then out.
class VXExponentialEaseInOutInterpolator : public VXCurveInterpolator<VXExponentialEaseInOutInterpolator> {
public:
    float curve(float t) const;
};

// 26. f(t) = 1 - 2^(-10 t).
class VXExponentialEaseOutInterpolator : public VXCurveInterpolator<VXExponentialEaseOutInterpolator> {
public:
    float curve(float t) const;
};

// 27. f(t) = t^2.
class VXQuadEaseInInterpolator : public VXCurveInterpolator<VXQuadEaseInInterpolator> {
public:
    float curve(float t) const;
};

// 28. Quadratic ease in, then out.
class VXQuadEaseInOutInterpolator : public VXCurveInterpolator<VXQuadEaseInOutInterpolator> {
public:
    float curve(float t) const;
};

// 29. f(t) = -t (t - 2).
class VXQuadEaseOutInterpolator : public VXCurveInterpolator<VXQuadEaseOutInterpolator> {
public:
    float curve(float t) const;
};

// 30. f(t) = t^4.
class VXQuartEaseInInterpolator : public VXCurveInterpolator<VXQuartEaseInInterpolator> {
public:
    float curve(float t) const;
};

// 31. Quartic ease in, then out.
class VXQuartEaseInOutInterpolator : public VXCurveInterpolator<VXQuartEaseInOutInterpolator> {
public:
    float curve(float t) const;
};

// 32. u = t - 1: f = -(u^4 - 1).
class VXQuartEaseOutInterpolator : public VXCurveInterpolator<VXQuartEaseOutInterpolator> {
public:
    float curve(float t) const;
};

// 33. f(t) = t^5.
class VXQuintEaseInInterpolator : public VXCurveInterpolator<VXQuintEaseInInterpolator> {
public:
    float curve(float t) const;
    // Shared with the strong ease-in curve.
    static float easeIn(float t);
};

// 34. Quintic ease in, then out.
class VXQuintEaseInOutInterpolator : public VXCurveInterpolator<VXQuintEaseInOutInterpolator> {
public:
    float curve(float t) const;
    // Shared with the strong ease-in-out curve.
    static float easeInOut(float t);
};

// 35. u = t - 1: f = u^5 + 1.
class VXQuintEaseOutInterpolator : public VXCurveInterpolator<VXQuintEaseOutInterpolator> {
public:
    float curve(float t) const;
    // Shared with the strong ease-out curve.
    static float easeOut(float t);
};

// 36. f(t) = 1 - cos(t pi / 2).
class VXSineEaseInInterpolator : public VXCurveInterpolator<VXSineEaseInInterpolator> {
public:
    float curve(float t) const;
};

// 37. f(t) = -(cos(pi t) - 1) / 2.
class VXSineEaseInOutInterpolator : public VXCurveInterpolator<VXSineEaseInOutInterpolator> {
public:
    float curve(float t) const;
};

// 38. f(t) = sin(t pi / 2).
class VXSineEaseOutInterpolator : public VXCurveInterpolator<VXSineEaseOutInterpolator> {
public:
    float curve(float t) const;
};

// 39. The quintic ease in under its other name.
class VXStrongEaseInInterpolator : public VXCurveInterpolator<VXStrongEaseInInterpolator> {
public:
    float curve(float t) const;
};

// 40. The quintic ease in-out under its other name.
class VXStrongEaseInOutInterpolator : public VXCurveInterpolator<VXStrongEaseInOutInterpolator> {
public:
    float curve(float t) const;
};

// 41. The quintic ease out under its other name.
class VXStrongEaseOutInterpolator : public VXCurveInterpolator<VXStrongEaseOutInterpolator> {
public:
    float curve(float t) const;
};

}  // namespace VorlexaAnimation

#endif
