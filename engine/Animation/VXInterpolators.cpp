/*
 * Evaluates the easing formulas and builds interpolators by curve id. VXCurveInterpolator passes
 * each curve() the timeline fraction from preProcess, and the formulas change no state, so a
 * result depends only on t and the curve's constants. The two-piece in-out curves double t, ease
 * in below t = 0.5 and shift the rest so that both pieces meet at 0.5. makeInterpolator indexes a
 * table by id, so the table's order must stay in step with VXAnimation::InterpolatorType.
 */
#include "Animation/VXInterpolators.h"

#include <cmath>
#include <new>

#include "Animation/VXInterpolatorTable.h"

namespace VorlexaAnimation {

namespace {

// Single precision pi, as every curve uses it.
constexpr float VX_INTERPOLATOR_PI = 3.1415927f;

}  // namespace

float VXLinearInterpolator::curve(float t) const { return t; }

float VXAccelerateInterpolator::curve(float t) const { return t * t; }

float VXDecelerateInterpolator::curve(float t) const {
    const float u = 1.0f - t;
    return 1.0f - u * u;
}

// The angle runs from pi to 2 pi, so the cosine climbs from -1 to 1, and halving plus 0.5 maps
// that to 0..1.
float VXAccelerateDecelerateInterpolator::curve(float t) const {
    return cosf((t + 1.0f) * VX_INTERPOLATOR_PI) / 2.0f + 0.5f;
}

// With tension 2 the bracket is 3t - 2, so the value is negative until t = 2/3, and lowest at t =
// 4/9, about -0.13.
float VXAnticipateInterpolator::curve(float t) const { return t * t * ((mTension + 1.0f) * t - mTension); }

// Both pieces give 0.5 at the middle: a(1) = 4 - 3 = 1, halved, and o(-1) = -4 + 3 = -1, plus 2,
// halved. With tension 3 the value passes 1 once t exceeds 0.625.
float VXAnticipateOvershootInterpolator::curve(float t) const {
    if (t < 0.5f) {
        return 0.5f * a(t * 2.0f);
    }
    return 0.5f * (o(t * 2.0f - 2.0f) + 2.0f);
}

float VXAnticipateOvershootInterpolator::a(float x) const { return x * x * ((mTension + 1.0f) * x - mTension); }

float VXAnticipateOvershootInterpolator::o(float x) const { return x * x * ((mTension + 1.0f) * x + mTension); }

float VXBounceInterpolator::curve(float t) const {
    // The scale stretches t to 0..1.1226. The first arc climbs to about 1 at x = 0.3535; the next
    // three dip to 0.7, 0.9 and 0.95 and come back to about 1. The cut points lie where
    // neighbouring arcs meet, so changing one constant alone makes the value jump.
    const float x = t * 1.1226f;
    if (x < 0.3535f) {
        return bounce(x);
    }
    if (x < 0.7408f) {
        return bounce(x - 0.54719f) + 0.7f;
    }
    if (x < 0.9644f) {
        return bounce(x - 0.8526f) + 0.9f;
    }
    return bounce(x - 1.0435f) + 0.95f;
}

float VXBounceInterpolator::bounce(float y) { return y * y * 8.0f; }

// The mirror image of the anticipate curve: it passes 1 at t = 1/3, peaks near 1.13 at t = 5/9 and
// returns to 1.
float VXOvershootInterpolator::curve(float t) const {
    const float u = t - 1.0f;
    return u * u * ((mTension + 1.0f) * u + mTension) + 1.0f;
}

float VXCycleInterpolator::curve(float t) const { return sinf(2.0f * mCycles * VX_INTERPOLATOR_PI * t); }

// With overshoot 1.5 the lowest point is -0.08, at t = 0.4, and the value turns positive after t =
// 0.6.
float VXBackEaseInInterpolator::curve(float t) const { return t * t * ((mOvershoot + 1.0f) * t - mOvershoot); }

float VXBackEaseInOutInterpolator::curve(float t) const {
    // The halving below would also halve the pull-back, to -0.04. Raising s to 2.2875 brings it to
    // about -0.082, close to the plain ease-in curve.
    const float s = mOvershoot * 1.525f;
    const float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * (u * u * ((s + 1.0f) * u - s));
    }
    const float v = u - 2.0f;
    return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
}

float VXBackEaseOutInterpolator::curve(float t) const {
    const float u = t - 1.0f;
    return u * u * ((mOvershoot + 1.0f) * u + mOvershoot) + 1.0f;
}

float VXBounceEaseInInterpolator::curve(float t) const { return easeIn(t); }

// Runs the bounce-out arcs backwards, so the smallest bounce comes first; easeIn(1) = 1 - B(0) =
// 1.
float VXBounceEaseInInterpolator::easeIn(float x) { return 1.0f - VXBounceEaseOutInterpolator::easeOut(1.0f - x); }

// Each half squeezes a full bounce into half the range. For t = 0.25, easeIn(0.5) = 1 - 0.765625 =
// 0.234375, which gives 0.1171875.
float VXBounceEaseInOutInterpolator::curve(float t) const {
    if (t < 0.5f) {
        return VXBounceEaseInInterpolator::easeIn(t * 2.0f) * 0.5f;
    }
    return VXBounceEaseOutInterpolator::easeOut(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

float VXBounceEaseOutInterpolator::curve(float t) const { return easeOut(t); }

// 7.5625 is 2.75 squared, so the first arc reaches 1 exactly where its branch ends, at 1 / 2.75.
// The second and third are the same parabola, recentred and raised so that they start and end at
// 1, with low points 0.75 and 0.9375.
float VXBounceEaseOutInterpolator::easeOut(float x) {
    if (x < 1.0f / 2.75f) {
        return 7.5625f * x * x;
    }
    if (x < 2.0f / 2.75f) {
        x -= 1.5f / 2.75f;
        return 7.5625f * x * x + 0.75f;
    }
    if (x < 2.5f / 2.75f) {
        x -= 2.25f / 2.75f;
        return 7.5625f * x * x + 0.9375f;
    }
    // The last arc, 7.5625 (x - 2.625 / 2.75)^2 + 0.984375, written around
    // its end u = 1 - x, so that it lands on exactly 1 at x = 1 whatever the
    // precision of the intermediate values.
    const float u = 1.0f - x;
    // At x = 2.5 / 2.75, u is 1/11 and the bracket is zero, so this arc also starts at 1.
    return 1.0f - u * (0.6875f - 7.5625f * u);
}

float VXCircularEaseInInterpolator::curve(float t) const { return -(sqrtf(1.0f - t * t) - 1.0f); }

float VXCircularEaseInOutInterpolator::curve(float t) const {
    const float u = t * 2.0f;
    if (u < 1.0f) {
        return -0.5f * (sqrtf(1.0f - u * u) - 1.0f);
    }
    // v runs from -1 to 0, so the root grows from 0 to 1 and the result from 0.5 to 1.
    const float v = u - 2.0f;
    return 0.5f * (sqrtf(1.0f - v * v) + 1.0f);
}

float VXCircularEaseOutInterpolator::curve(float t) const {
    const float u = t - 1.0f;
    return sqrtf(1.0f - u * u);
}

float VXCubicEaseInInterpolator::curve(float t) const { return t * t * t; }

// For t = 0.75, v = -0.5 and the result is 0.5 (-0.125 + 2) = 0.9375.
float VXCubicEaseInOutInterpolator::curve(float t) const {
    const float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * u * u * u;
    }
    const float v = u - 2.0f;
    return 0.5f * (v * v * v + 2.0f);
}

float VXCubicEaseOutInterpolator::curve(float t) const {
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}

float VXElasticEaseInInterpolator::curve(float t) const {
    // The formula alone would start at about -0.0005, so the start is pinned to 0.
    if (t == 0.0f) {
        return 0.0f;
    }
    if (t == 1.0f) {
        return 1.0f;
    }
    // A quarter period of shift puts the sine at -1 when u = 0, so the oscillation arrives at 1.
    const float shift = mPeriod / 4.0f;
    const float u = t - 1.0f;
    return -(powf(2.0f, 10.0f * u) * sinf((u - shift) * (2.0f * VX_INTERPOLATOR_PI) / mPeriod));
}

float VXElasticEaseInOutInterpolator::curve(float t) const {
    if (t == 0.0f) {
        return 0.0f;
    }
    const float u = t * 2.0f;
    // u is 2 exactly when t is 1; the decaying term has not reached zero there, so the end is
    // pinned.
    if (u == 2.0f) {
        return 1.0f;
    }
    const float shift = mPeriod / 4.0f;
    const float v = u - 1.0f;
    const float phase = (v - shift) * (2.0f * VX_INTERPOLATOR_PI) / mPeriod;
    // At v = 0 the sine is -1 and the power 1, so both branches give 0.5.
    if (u < 1.0f) {
        return static_cast<float>(-0.5 * (powf(2.0f, 10.0f * v) * sinf(phase)));
    }
    return static_cast<float>(powf(2.0f, -10.0f * v) * sinf(phase) * 0.5 + 1.0);
}

float VXElasticEaseOutInterpolator::curve(float t) const {
    if (t == 0.0f) {
        return 0.0f;
    }
    // Without this the last frame would be about 1.0005, the remainder of the decay.
    if (t == 1.0f) {
        return 1.0f;
    }
    const float shift = mPeriod / 4.0f;
    return powf(2.0f, -10.0f * t) * sinf((t - shift) * (2.0f * VX_INTERPOLATOR_PI) / mPeriod) + 1.0f;
}

float VXExponentialEaseInInterpolator::curve(float t) const {
    // 2^-10 - 0.001 is slightly below zero, so t = 0 is answered directly.
    if (t == 0.0f) {
        return 0.0f;
    }
    return powf(2.0f, 10.0f * (t - 1.0f)) - 0.001f;
}

// The powers never reach zero, so both ends are pinned; just after t = 0 the value is already
// about 0.0005.
float VXExponentialEaseInOutInterpolator::curve(float t) const {
    if (t == 0.0f) {
        return 0.0f;
    }
    if (t == 1.0f) {
        return 1.0f;
    }
    const float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * powf(2.0f, 10.0f * (u - 1.0f));
    }
    return 0.5f * (2.0f - powf(2.0f, -10.0f * (u - 1.0f)));
}

float VXExponentialEaseOutInterpolator::curve(float t) const {
    // The formula would stop at 1 - 2^-10, about 0.999.
    if (t == 1.0f) {
        return 1.0f;
    }
    return 1.0f - powf(2.0f, -10.0f * t);
}

float VXQuadEaseInInterpolator::curve(float t) const { return t * t; }

float VXQuadEaseInOutInterpolator::curve(float t) const {
    const float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * u * u;
    }
    // The shift is 1 here, not 2 as in the cubic curve, so v runs from 0 to 1: 0.5 at v = 0, 1 at
    // v = 1.
    const float v = u - 1.0f;
    return -0.5f * (v * (v - 2.0f) - 1.0f);
}

float VXQuadEaseOutInterpolator::curve(float t) const { return -t * (t - 2.0f); }

float VXQuartEaseInInterpolator::curve(float t) const { return t * t * t * t; }

// An even power loses the sign of v, hence the negative factor and the -2, where the cubic and
// quintic curves add.
float VXQuartEaseInOutInterpolator::curve(float t) const {
    const float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * u * u * u * u;
    }
    const float v = u - 2.0f;
    return -0.5f * (v * v * v * v - 2.0f);
}

float VXQuartEaseOutInterpolator::curve(float t) const {
    const float u = t - 1.0f;
    return -(u * u * u * u - 1.0f);
}

float VXQuintEaseInInterpolator::curve(float t) const { return easeIn(t); }

float VXQuintEaseInInterpolator::easeIn(float t) { return t * t * t * t * t; }

float VXQuintEaseInOutInterpolator::curve(float t) const { return easeInOut(t); }

// For t = 0.25, u = 0.5 and the result is 0.5 / 32 = 0.015625.
float VXQuintEaseInOutInterpolator::easeInOut(float t) {
    const float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * u * u * u * u * u;
    }
    const float v = u - 2.0f;
    return 0.5f * (v * v * v * v * v + 2.0f);
}

float VXQuintEaseOutInterpolator::curve(float t) const { return easeOut(t); }

float VXQuintEaseOutInterpolator::easeOut(float t) {
    const float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}

float VXSineEaseInInterpolator::curve(float t) const { return 1.0f - cosf(t * VX_INTERPOLATOR_PI / 2.0f); }

// Mathematically the same curve as accelerate-decelerate, since cos((t + 1) pi) = -cos(pi t).
float VXSineEaseInOutInterpolator::curve(float t) const { return -0.5f * (cosf(VX_INTERPOLATOR_PI * t) - 1.0f); }

float VXSineEaseOutInterpolator::curve(float t) const { return sinf(t * VX_INTERPOLATOR_PI / 2.0f); }

// The strong curves call the quintic functions, so a change to those alters both families.
float VXStrongEaseInInterpolator::curve(float t) const { return VXQuintEaseInInterpolator::easeIn(t); }

float VXStrongEaseInOutInterpolator::curve(float t) const { return VXQuintEaseInOutInterpolator::easeInOut(t); }

float VXStrongEaseOutInterpolator::curve(float t) const { return VXQuintEaseOutInterpolator::easeOut(t); }

namespace {

// Gives every class a maker of one signature, so the table can hold plain function pointers.
template <typename Curve>
VXInterpolator* makeCurve() {
    return new (std::nothrow) Curve();
}

// The curve classes in id order.
VXInterpolator* (*const kInterpolatorMakers[kInterpolatorCurveCount])() = {
    makeCurve<VXLinearInterpolator>,
    makeCurve<VXAccelerateInterpolator>,
    makeCurve<VXDecelerateInterpolator>,
    makeCurve<VXAccelerateDecelerateInterpolator>,
    makeCurve<VXAnticipateInterpolator>,
    makeCurve<VXAnticipateOvershootInterpolator>,
    makeCurve<VXBounceInterpolator>,
    makeCurve<VXOvershootInterpolator>,
    makeCurve<VXCycleInterpolator>,
    makeCurve<VXBackEaseInInterpolator>,
    makeCurve<VXBackEaseInOutInterpolator>,
    makeCurve<VXBackEaseOutInterpolator>,
    makeCurve<VXBounceEaseInInterpolator>,
    makeCurve<VXBounceEaseInOutInterpolator>,
    makeCurve<VXBounceEaseOutInterpolator>,
    makeCurve<VXCircularEaseInInterpolator>,
    makeCurve<VXCircularEaseInOutInterpolator>,
    makeCurve<VXCircularEaseOutInterpolator>,
    makeCurve<VXCubicEaseInInterpolator>,
    makeCurve<VXCubicEaseInOutInterpolator>,
    makeCurve<VXCubicEaseOutInterpolator>,
    makeCurve<VXElasticEaseInInterpolator>,
    makeCurve<VXElasticEaseInOutInterpolator>,
    makeCurve<VXElasticEaseOutInterpolator>,
    makeCurve<VXExponentialEaseInInterpolator>,
    makeCurve<VXExponentialEaseInOutInterpolator>,
    makeCurve<VXExponentialEaseOutInterpolator>,
    makeCurve<VXQuadEaseInInterpolator>,
    makeCurve<VXQuadEaseInOutInterpolator>,
    makeCurve<VXQuadEaseOutInterpolator>,
    makeCurve<VXQuartEaseInInterpolator>,
    makeCurve<VXQuartEaseInOutInterpolator>,
    makeCurve<VXQuartEaseOutInterpolator>,
    makeCurve<VXQuintEaseInInterpolator>,
    makeCurve<VXQuintEaseInOutInterpolator>,
    makeCurve<VXQuintEaseOutInterpolator>,
    makeCurve<VXSineEaseInInterpolator>,
    makeCurve<VXSineEaseInOutInterpolator>,
    makeCurve<VXSineEaseOutInterpolator>,
    makeCurve<VXStrongEaseInInterpolator>,
    makeCurve<VXStrongEaseInOutInterpolator>,
    makeCurve<VXStrongEaseOutInterpolator>,
};

}  // namespace

VXInterpolator* makeInterpolator(int curveId) {
    // Keeps the table index in bounds: -1 and 42 both become 0.
    const int index = (curveId > 0 && curveId < kInterpolatorCurveCount) ? curveId : 0;
    // Each call allocates, so two animations with the same curve id get separate timelines.
    return kInterpolatorMakers[index]();
}

}  // namespace VorlexaAnimation
