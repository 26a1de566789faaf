/*
 * Pins down the plain float behaviour of the colour, point, size and rectangle records:
 * component-wise arithmetic, exact comparison and accessors that write through.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BaseType/VXColor.h"
#include "BaseType/VXRect.h"

using namespace VorlexaAnimation;

TEST(ValueRecords, Defaults) {
    VXColor c;
    EXPECT_EQ(0.0f, c.r);
    EXPECT_EQ(0.0f, c.g);
    EXPECT_EQ(0.0f, c.b);
    EXPECT_EQ(1.0f, c.a);
    EXPECT_EQ(VXPoint(0, 0), VXPoint());
    EXPECT_EQ(VXSize(0, 0), VXSize());
    EXPECT_EQ(VXRect(0, 0, 0, 0), VXRect());
}

// Results may leave the range 0 to 1, alpha included: 0.8 + 0.5 stays 1.3, so any limiting is left
// to the caller.
TEST(ValueRecords, ColourArithmeticNeverClamps) {
    VXColor sum = VXColor(0.8f, 0.8f, 0.8f, 1.0f) + VXColor(0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(1.3f, sum.r);
    EXPECT_FLOAT_EQ(2.0f, sum.a);
    VXColor negated = VXColor(1, 1, 1, 1) * -1.0f;
    EXPECT_EQ(-1.0f, negated.r);
    EXPECT_EQ(-1.0f, negated.a);
    VXColor diff = VXColor(0.2f, 0.2f, 0.2f, 0.5f) - VXColor(0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(-0.3f, diff.g);
    EXPECT_FLOAT_EQ(-0.5f, diff.a);
}

// Equality follows IEEE rules, not bit patterns: the two zeros match, and a point holding NaN
// differs even from an identical one.
TEST(ValueRecords, PointComparisonIsPlainFloat) {
    EXPECT_TRUE(VXPoint(0.0f, 0.0f) == VXPoint(-0.0f, 0.0f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(VXPoint(nan, 1.0f) == VXPoint(nan, 1.0f));
    EXPECT_TRUE(VXPoint(nan, 1.0f) != VXPoint(nan, 1.0f));
    EXPECT_EQ(VXPoint(4, 6), (VXPoint(1, 2) + VXPoint(3, 4)));
    EXPECT_EQ(VXPoint(-2, -2), (VXPoint(1, 2) - VXPoint(3, 4)));
    EXPECT_EQ(VXPoint(2, 4), VXPoint(1, 2) * 2.0f);
}

TEST(ValueRecords, RectAccessorsAlias) {
    VXRect r(1, 2, 3, 4);
    // The getters return references, so these assignments change r itself: (1, 2, 3, 4) becomes
    // (1, 20, 30, 4).
    r.getSize().width = 30;
    r.getOrigin().y = 20;
    EXPECT_EQ(VXRect(1, 20, 30, 4), r);
    r.setOrigin(VXPoint(5, 6));
    r.setSize(VXSize(7, 8));
    EXPECT_EQ(VXRect(VXPoint(5, 6), VXSize(7, 8)), r);
    EXPECT_FALSE(r == VXRect(5, 6, 7, 9));
}
