// The 42 easing curves, read through the timeline as an animation reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Animation/VXAnimation.h"
#include "Animation/VXInterpolator.h"
#include "Animation/VXInterpolators.h"

using namespace VorlexaAnimation;

namespace {

// Reference formulas in double precision, written from the curve definitions.
double bounceOut(double x) {
    if (x < 1 / 2.75) return 7.5625 * x * x;
    if (x < 2 / 2.75) { x -= 1.5 / 2.75; return 7.5625 * x * x + 0.75; }
    if (x < 2.5 / 2.75) { x -= 2.25 / 2.75; return 7.5625 * x * x + 0.9375; }
    x -= 2.625 / 2.75;
    return 7.5625 * x * x + 0.984375;
}
double quintIn(double t) { return std::pow(t, 5); }
double quintInOut(double t) {
    const double u = 2 * t;
    return u < 1 ? 0.5 * std::pow(u, 5) : 0.5 * (std::pow(u - 2, 5) + 2);
}
double quintOut(double t) { return std::pow(t - 1, 5) + 1; }

const double kPi = M_PI;

const std::vector<std::function<double(double)>> kFormulas = {
    /* 0 linear */ [](double t) { return t; },
    /* 1 accelerate */ [](double t) { return t * t; },
    /* 2 decelerate */ [](double t) { return 1 - (1 - t) * (1 - t); },
    /* 3 accelerate-decelerate */ [](double t) { return std::cos((t + 1) * kPi) / 2 + 0.5; },
    /* 4 anticipate */ [](double t) { return t * t * (3 * t - 2); },
    /* 5 anticipate-overshoot */
    [](double t) {
        auto a = [](double x) { return x * x * (4 * x - 3); };
        auto o = [](double x) { return x * x * (4 * x + 3); };
        return t < 0.5 ? 0.5 * a(2 * t) : 0.5 * (o(2 * t - 2) + 2);
    },
    /* 6 bounce */
    [](double t) {
        auto b = [](double y) { return 8 * y * y; };
        const double x = 1.1226 * t;
        if (x < 0.3535) return b(x);
        if (x < 0.7408) return b(x - 0.54719) + 0.7;
        if (x < 0.9644) return b(x - 0.8526) + 0.9;
        return b(x - 1.0435) + 0.95;
    },
    /* 7 overshoot */ [](double t) { const double u = t - 1; return u * u * (3 * u + 2) + 1; },
    /* 8 cycle */ [](double t) { return std::sin(2 * kPi * t); },
    /* 9 back in */ [](double t) { return t * t * (2.5 * t - 1.5); },
    /* 10 back in-out */
    [](double t) {
        const double s = 1.5 * 1.525, u = 2 * t;
        if (u < 1) return 0.5 * u * u * ((s + 1) * u - s);
        const double v = u - 2;
        return 0.5 * (v * v * ((s + 1) * v + s) + 2);
    },
    /* 11 back out */ [](double t) { const double u = t - 1; return u * u * (2.5 * u + 1.5) + 1; },
    /* 12 bounce in */ [](double t) { return 1 - bounceOut(1 - t); },
    /* 13 bounce in-out */
    [](double t) { return t < 0.5 ? 0.5 * (1 - bounceOut(1 - 2 * t)) : 0.5 * bounceOut(2 * t - 1) + 0.5; },
    /* 14 bounce out */ [](double t) { return bounceOut(t); },
    /* 15 circular in */ [](double t) { return -(std::sqrt(1 - t * t) - 1); },
    /* 16 circular in-out */
    [](double t) {
        const double u = 2 * t;
        if (u < 1) return -0.5 * (std::sqrt(1 - u * u) - 1);
        const double v = u - 2;
        return 0.5 * (std::sqrt(1 - v * v) + 1);
    },
    /* 17 circular out */ [](double t) { const double u = t - 1; return std::sqrt(1 - u * u); },
    /* 18 cubic in */ [](double t) { return t * t * t; },
    /* 19 cubic in-out */
    [](double t) { const double u = 2 * t; return u < 1 ? 0.5 * u * u * u : 0.5 * (std::pow(u - 2, 3) + 2); },
    /* 20 cubic out */ [](double t) { return std::pow(t - 1, 3) + 1; },
    /* 21 elastic in */
    [](double t) {
        if (t == 0) return 0.0;
        if (t == 1) return 1.0;
        const double p = 0.3, u = t - 1;
        return -(std::pow(2, 10 * u) * std::sin((u - p / 4) * 2 * kPi / p));
    },
    /* 22 elastic in-out */
    [](double t) {
        if (t == 0) return 0.0;
        const double p = 0.45, u = 2 * t;
        if (u == 2) return 1.0;
        const double v = u - 1, phase = (v - p / 4) * 2 * kPi / p;
        return u < 1 ? -0.5 * std::pow(2, 10 * v) * std::sin(phase) : 0.5 * std::pow(2, -10 * v) * std::sin(phase) + 1;
    },
    /* 23 elastic out */
    [](double t) {
        if (t == 0) return 0.0;
        if (t == 1) return 1.0;
        const double p = 0.3;
        return std::pow(2, -10 * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1;
    },
    /* 24 exponential in */ [](double t) { return t == 0 ? 0.0 : std::pow(2, 10 * (t - 1)) - 0.001; },
    /* 25 exponential in-out */
    [](double t) {
        if (t == 0) return 0.0;
        if (t == 1) return 1.0;
        const double u = 2 * t;
        return u < 1 ? 0.5 * std::pow(2, 10 * (u - 1)) : 0.5 * (2 - std::pow(2, -10 * (u - 1)));
    },
    /* 26 exponential out */ [](double t) { return t == 1 ? 1.0 : 1 - std::pow(2, -10 * t); },
    /* 27 quad in */ [](double t) { return t * t; },
    /* 28 quad in-out */
    [](double t) { const double u = 2 * t; return u < 1 ? 0.5 * u * u : -0.5 * ((u - 1) * (u - 3) - 1); },
    /* 29 quad out */ [](double t) { return -t * (t - 2); },
    /* 30 quart in */ [](double t) { return std::pow(t, 4); },
    /* 31 quart in-out */
    [](double t) { const double u = 2 * t; return u < 1 ? 0.5 * std::pow(u, 4) : -0.5 * (std::pow(u - 2, 4) - 2); },
    /* 32 quart out */ [](double t) { return -(std::pow(t - 1, 4) - 1); },
    /* 33 quint in */ quintIn,
    /* 34 quint in-out */ quintInOut,
    /* 35 quint out */ quintOut,
    /* 36 sine in */ [](double t) { return 1 - std::cos(t * kPi / 2); },
    /* 37 sine in-out */ [](double t) { return -0.5 * (std::cos(kPi * t) - 1); },
    /* 38 sine out */ [](double t) { return std::sin(t * kPi / 2); },
    /* 39 strong in */ quintIn,
    /* 40 strong in-out */ quintInOut,
    /* 41 strong out */ quintOut,
};

std::unique_ptr<VXInterpolator> makeCurve(int type, unsigned int duration) {
    std::unique_ptr<VXInterpolator> curve(
        VXAnimation::createInterpolator(static_cast<VXAnimation::InterpolatorType>(type)));
    curve->setStartTime(0, duration, 0);
    return curve;
}

// The fraction at timeline fraction t, on a fresh one-cycle timeline.
float curveAt(int type, float t) {
    auto curve = makeCurve(type, 1000);
    unsigned int now = static_cast<unsigned int>(t * 1000.0f);
    return curve->getTimeInterpolation(now);
}

}  // namespace

TEST(InterpolatorCurves, TableMatchesFormulasAtQuarterSteps) {
    ASSERT_EQ(42u, kFormulas.size());
    const float steps[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int type = 0; type < 42; ++type) {
        auto curve = makeCurve(type, 1000);
        for (float t : steps) {
            unsigned int now = static_cast<unsigned int>(t * 1000.0f);
            const float value = curve->getTimeInterpolation(now);
            EXPECT_NEAR(kFormulas[type](t), value, 2e-6) << "curve " << type << " at t = " << t;
        }
    }
}

TEST(InterpolatorCurves, EndpointsAreZeroAndOneExceptTheThreeThatDoNotLand) {
    for (int type = 0; type < 42; ++type) {
        EXPECT_EQ(0.0f, curveAt(type, 0.0f)) << "curve " << type;
        if (type == 6 || type == 8 || type == 24) {
            continue;
        }
        EXPECT_EQ(1.0f, curveAt(type, 1.0f)) << "curve " << type;
    }
    // Pinned as designed: the bounce lands a little high, the exponential ease
    // in stops short, and the cycle comes back to its start.
    EXPECT_NEAR(1.0000545f, curveAt(6, 1.0f), 1e-6);
    EXPECT_FLOAT_EQ(0.999f, curveAt(24, 1.0f));
    EXPECT_NEAR(0.0f, curveAt(8, 1.0f), 1e-6);
    EXPECT_FLOAT_EQ(0.5f, curveAt(10, 0.5f));
}

TEST(InterpolatorCurves, CurvesLeaveZeroToOneWhereTheirFormulasDo) {
    EXPECT_LT(curveAt(4, 0.3f), 0.0f);    // anticipate draws back
    EXPECT_GT(curveAt(7, 0.7f), 1.0f);    // overshoot
    EXPECT_LT(curveAt(9, 0.2f), 0.0f);    // back ease in
    EXPECT_GT(curveAt(23, 0.15f), 1.0f);  // elastic out
}

TEST(InterpolatorCurves, IdsOutsideTheTableAreLinear) {
    for (int type : {0, -1, 42, 1000, -2147483647 - 1}) {
        std::unique_ptr<VXInterpolator> curve(
            VXAnimation::createInterpolator(static_cast<VXAnimation::InterpolatorType>(type)));
        ASSERT_NE(nullptr, curve);
        EXPECT_NE(nullptr, dynamic_cast<VXLinearInterpolator*>(curve.get())) << "id " << type;
        EXPECT_FLOAT_EQ(0.25f, curveAt(type, 0.25f)) << "id " << type;
    }
}

// A fixed-step sweep cannot tell a jump from a steep slope (the circular
// curves are vertical at their ends), so every large step is narrowed down to
// neighbouring times: only a difference that survives is a jump.
TEST(InterpolatorCurves, SweepFindsNoJumps) {
    const unsigned int duration = 1u << 24;  // one timeline step is one float step near 1
    const unsigned int step = duration / 100000;
    for (int type = 0; type < 42; ++type) {
        auto curve = makeCurve(type, duration);
        const float atEnd = curveAt(type, 1.0f);
        // Times below the duration keep the cycle count at 0, so they can be read in any order.
        auto at = [&](unsigned int e) { return e >= duration ? atEnd : curve->getTimeInterpolation(e); };
        unsigned int previous = 0;
        float previousValue = at(0);
        for (unsigned int e = step; previous < duration; e += step) {
            if (e > duration) e = duration;
            const float value = at(e);
            if (std::fabs(value - previousValue) > 1e-3f) {
                unsigned int lo = previous, hi = e;
                float loValue = previousValue, hiValue = value;
                while (hi - lo > 1) {
                    const unsigned int mid = lo + (hi - lo) / 2;
                    const float midValue = at(mid);
                    if (std::fabs(midValue - loValue) >= std::fabs(hiValue - midValue)) {
                        hi = mid;
                        hiValue = midValue;
                    } else {
                        lo = mid;
                        loValue = midValue;
                    }
                }
                EXPECT_LE(std::fabs(hiValue - loValue), 1e-3f)
                    << "curve " << type << " jumps at t = " << static_cast<double>(lo) / duration;
            }
            previous = e;
            previousValue = value;
        }
    }
}
