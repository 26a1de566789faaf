/*
 * Probes a slide's property record on its own, without a renderer: the yes/no questions about
 * rounding, border, shadow and lights right at their limits, then the default values, then the
 * local matrix built from rotation, scale and position. Each test makes its own VXSlideOutfit,
 * writes its fields directly and reads the result back, so the tests share no state and can run in
 * any order. The matrix test writes its inputs first and calls calculrate before it reads
 * anything, since the matrix is compared with a product worked out separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Slide/VXSlideOutfit.h"

using namespace VorlexaAnimation;

namespace {

// Compares within a tolerance because turning by a float quarter circle can leave tiny residues
// where exact arithmetic gives 0.
void expectVector(const VXVector4& expected, const VXVector4& actual, float tolerance = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
    EXPECT_NEAR(expected.w, actual.w, tolerance);
}

}  // namespace

TEST(SlideOutfit, PredicateThresholds) {
    struct Row {
        const char* name;
        std::function<void(VXSlideOutfit&)> set;
        std::function<bool(const VXSlideOutfit&)> predicate;
        bool expected;
    };
    const Row rows[] = {
        {"radius 0.01 is not round", [](VXSlideOutfit& o) { o.mCornerRadius = 0.01f; },
         [](const VXSlideOutfit& o) { return o.isRound(); }, false},
        {"radius 0.0101 is round", [](VXSlideOutfit& o) { o.mCornerRadius = 0.0101f; },
         [](const VXSlideOutfit& o) { return o.isRound(); }, true},
        {"border 0.01 is none", [](VXSlideOutfit& o) { o.mBorderWidth = 0.01f; },
         [](const VXSlideOutfit& o) { return o.hasBorder(); }, false},
        {"border 0.011 is a border", [](VXSlideOutfit& o) { o.mBorderWidth = 0.011f; },
         [](const VXSlideOutfit& o) { return o.hasBorder(); }, true},
        {"shadow alpha and radius 0.001 count",
         [](VXSlideOutfit& o) {
             // Both values sit exactly on 0.001 and still count, so the shadow limit is inclusive,
             // while radius and border at 0.01 do not count.
             o.mShadowColor.w = 0.001f;
             o.mShadowRadius = 0.001f;
         },
         [](const VXSlideOutfit& o) { return o.hasShadow(); }, true},
        {"shadow alpha 0.0009 does not",
         [](VXSlideOutfit& o) {
             // The radius is far above its limit, so the alpha alone decides the answer.
             o.mShadowColor.w = 0.0009f;
             o.mShadowRadius = 1.0f;
         },
         [](const VXSlideOutfit& o) { return o.hasShadow(); }, false},
        {"shadow radius 0.0009 does not",
         [](VXSlideOutfit& o) {
             o.mShadowColor.w = 1.0f;
             o.mShadowRadius = 0.0009f;
         },
         [](const VXSlideOutfit& o) { return o.hasShadow(); }, false},
        {"spot light with colour alpha 0 is none",
         [](VXSlideOutfit& o) {
             // Type and radius would make a spot light; only the zero alpha turns it off.
             o.mLightType = 1;
             o.mLightRadius = 1.0f;
             o.mLightColor.w = 0.0f;
         },
         [](const VXSlideOutfit& o) { return o.hasSpotLight(); }, false},
        {"spot light", [](VXSlideOutfit& o) { o.mLightType = 1; },
         [](const VXSlideOutfit& o) { return o.hasSpotLight() && !o.hasLinearLight(); }, true},
        {"spot light radius 0.001 is none",
         [](VXSlideOutfit& o) {
             // Exactly 0.001 is too small here, unlike the shadow radius, which counts at that
             // value.
             o.mLightType = 1;
             o.mLightRadius = 0.001f;
         },
         [](const VXSlideOutfit& o) { return o.hasSpotLight(); }, false},
        {"linear light", [](VXSlideOutfit& o) { o.mLightType = 2; },
         [](const VXSlideOutfit& o) { return o.hasLinearLight() && !o.hasSpotLight(); }, true},
        {"orthogonal off", [](VXSlideOutfit& o) { o.mOrthogonal = false; },
         [](const VXSlideOutfit& o) { return o.isOrthogonal(); }, false},
        {"custom effect on", [](VXSlideOutfit& o) { o.mCustomRTE = true; },
         [](const VXSlideOutfit& o) { return o.isCustomRTE(); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new outfit for each row keeps one row's writes out of the next. Rows also lean on the
        // defaults: the plain spot light row sets the type only and needs the default light radius
        // of 1.
        VXSlideOutfit o;
        row.set(o);
        EXPECT_EQ(row.expected, row.predicate(o));
    }
}

TEST(SlideOutfit, DefaultsAreThoseOfSetIdentity) {
    VXSlideOutfit o;
    EXPECT_EQ(VXMatrix(), o.mLocalMatrix);
    EXPECT_EQ(VXMatrix(), o.mWorldMatrix);
    EXPECT_EQ(VXVector3(0.5f, 0.5f, 0.5f), o.mPivot);
    EXPECT_EQ(VXVector3(1, 1, 1), o.mSize);
    EXPECT_EQ(VXVector3(1, 1, 1), o.mScale);
    EXPECT_EQ(VXVector4(0, 0, 0, 1), o.mColor);
    EXPECT_EQ(1.0f, o.mAbsoluteOpacity);
    EXPECT_EQ(VXVector2(1, 1), o.mTextureScale);
    EXPECT_EQ(VXVector4(0.5f, 0.5f, 0.5f, 1), o.mBorderColor);
    EXPECT_EQ(30.0f, o.mShadowRadius);
    EXPECT_EQ(VXVector4(0, 0, 0, 1), o.mShadowColor);
    EXPECT_EQ(VXVector2(10, 10), o.mShadowOffset);
    EXPECT_EQ(VXQuaternion(), o.mRotation);
    EXPECT_FALSE(o.mNeedUpdate);
    EXPECT_TRUE(o.mOrthogonal);
    EXPECT_FALSE(o.mHoldScale);
    EXPECT_EQ(1.0f, o.mLightRadius);
    EXPECT_EQ(VXVector2(0.5f, 0.5f), o.mLightOffset);
    EXPECT_EQ(VXRect(0, 0, 1, 1), o.mTexturePlacement);
    EXPECT_EQ(0, o.mZOrderType);
    EXPECT_FALSE(o.mDeformRatioChanged);
    EXPECT_FALSE(o.mBackFaceImageFlip);
    EXPECT_FALSE(o.mBackFaceImageClear);

    // setIdentity restores the defaults but keeps the four fields it never writes.
    o.mShadowRadius = 2.0f;
    // These flags are set to the opposite of their defaults, so a false after setIdentity proves
    // it wrote them and a true proves it left them alone.
    o.mNeedUpdate = true;
    o.mHoldScale = true;
    o.mZOrderType = 2;
    o.mDeformRatioChanged = true;
    o.mBackFaceImageFlip = true;
    o.mBackFaceImageClear = true;
    o.setIdentity();
    EXPECT_EQ(30.0f, o.mShadowRadius);
    EXPECT_FALSE(o.mNeedUpdate);
    EXPECT_FALSE(o.mHoldScale);
    // Code that reuses an outfit has to reset this field and the three flags below itself, as
    // setIdentity carries their old values over.
    EXPECT_EQ(2, o.mZOrderType);
    EXPECT_TRUE(o.mDeformRatioChanged);
    EXPECT_TRUE(o.mBackFaceImageFlip);
    EXPECT_TRUE(o.mBackFaceImageClear);
}

// A vertex relative to the pivot is rotated, then scaled along the slide's
// axes, then moved to the pivot's place.
TEST(SlideOutfit, LocalMatrixIsRotationThenScaleThenTranslation) {
    VXSlideOutfit o;
    o.mRotation = VXQuaternion(VXVector3(0, 0, 1), static_cast<float>(M_PI / 2));
    o.mScale = VXVector3(2, 3, 1);
    o.mPosition = VXVector3(100, 50, 7);
    o.calculrate();

    VXMatrix r;
    r.setVXQuaternion(o.mRotation);
    VXMatrix s;
    s.setScaling(o.mScale);
    VXMatrix t;
    t.setPosition(o.mPosition);
    // The leftmost factor acts on the vertex first. With s * r * t, (1, 0) would be scaled to (2,
    // 0), turned to (0, 2) and land at (100, 52) instead of (100, 53).
    const VXMatrix expected = r * s * t;
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(expected.m[i], o.mLocalMatrix.m[i], 1e-5f) << i;

    // (1, 0) turns to (0, 1), is scaled along y to (0, 3) and lands at (100, 53).
    expectVector(VXVector4(100, 53, 7, 1), o.mLocalMatrix.transform(VXVector4(1, 0, 0, 1)));
    // The world matrix is the render node's business.
    EXPECT_EQ(VXMatrix(), o.mWorldMatrix);
}
