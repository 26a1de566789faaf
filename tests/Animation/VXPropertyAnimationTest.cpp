// Property animations write through the slide setters of their type.
#include <android/log.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "Animation/VXBasicAnimation.h"
#include "AnimationTestSupport.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::RecordingListener;

namespace {

typedef VXPropertyAnimation::PropertyAnimationType Type;

// One row of the tables below. The animation is given from and to, and read fetches the result
// back through the slide's getter, so a type wired to the wrong setter shows up as a value that
// did not move.
struct PropertyCase {
    const char* name;
    Type type;
    VXUnionProperty from;
    VXUnionProperty to;
    // Wraps the getter's result in a VXUnionProperty, so that floats, points, vectors, rects and
    // colors can all be compared as plain float arrays.
    std::function<VXUnionProperty(const VXBeamedSlide&)> read;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name when a case fails,
// instead of a dump of its bytes.
void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name; }

// The components of a value differ from one another, so swapped components cannot pass. A quarter
// of the way from kRectA to kRectB is (5, 10, 125, 75).
const VXRect kRectA(0, 0, 100, 50), kRectB(20, 40, 200, 150);
const VXPoint kPointA(10, 20), kPointB(30, 60);
// The first three channels rise while the last falls from 1 to 0.5, so interpolation is checked in
// both directions within one value.
const VXColor kColorA(0.0f, 0.2f, 0.4f, 1.0f), kColorB(1.0f, 0.6f, 0.8f, 0.5f);
const VXVector3 kVectorA(1, 2, 3), kVectorB(3, 6, 9);

// Builds a lambda without captures around one getter. It serves only the two tables and is
// undefined after them.
#define READ(getter) [](const VXBeamedSlide& s) { return VXUnionProperty(s.getter()); }

// GoogleTest uses the names as test name suffixes, so they must be unique and hold only letters,
// digits and underscores. The order matters too: BackFaceRegionTracesEveryFrameWithTheSlideAddress
// picks its row by index 16. The constants above must stay above, since objects in one source file
// are initialised in the order of their definitions.
const std::vector<PropertyCase> kLinearCases = {
    {"Region", VXPropertyAnimation::REGION, kRectA, kRectB, READ(getRegion)},
    {"Bound", VXPropertyAnimation::BOUND, kRectA, kRectB, READ(getBounds)},
    {"Position", VXPropertyAnimation::POSITION, kPointA, kPointB, READ(getPosition)},
    {"PivotPoint", VXPropertyAnimation::PIVOT_POINT, kPointA, kPointB, READ(getPivotPoint)},
    {"ZPosition", VXPropertyAnimation::ZPOSITION, 2.0f, 10.0f, READ(getZPosition)},
    {"Scale", VXPropertyAnimation::SCALE, kVectorA, kVectorB, READ(getScale)},
    {"BgColor", VXPropertyAnimation::BG_COLOR, kColorA, kColorB, READ(getBgColor)},
    {"Opacity", VXPropertyAnimation::OPACITY, 2.0f, 10.0f, READ(getOpacity)},
    {"CornerRadius", VXPropertyAnimation::CORNER_RADIUS, 2.0f, 10.0f, READ(getCornerRadius)},
    {"BorderWidth", VXPropertyAnimation::BORDER_WIDTH, 2.0f, 10.0f, READ(getBorderWidth)},
    {"BorderColor", VXPropertyAnimation::BORDER_COLOR, kColorA, kColorB, READ(getBorderColor)},
    {"ShadowRadius", VXPropertyAnimation::SHADOW_RADIUS, 2.0f, 10.0f, READ(getShadowRadius)},
    {"ShadowColor", VXPropertyAnimation::SHADOW_COLOR, kColorA, kColorB, READ(getShadowColor)},
    {"ShadowOpacity", VXPropertyAnimation::SHADOW_OPACITY, 2.0f, 10.0f, READ(getShadowOpacity)},
    {"ShadowOffset", VXPropertyAnimation::SHADOW_OFFSET, kPointA, kPointB, READ(getShadowOffset)},
    {"TextureRegion", VXPropertyAnimation::TEXTURE_REGION, kRectA, kRectB, READ(getTextureRegion)},
    {"BackFaceTextureRegion", VXPropertyAnimation::BACKFACE_TEXTURE_REGION, kRectA, kRectB,
     READ(getBackFaceTextureRegion)},
    {"LightRadius", VXPropertyAnimation::LIGHT_RADIUS, 2.0f, 10.0f, READ(getLightRadius)},
    {"LightColor", VXPropertyAnimation::LIGHT_COLOR, kColorA, kColorB, READ(getLightColor)},
    {"LightOpacity", VXPropertyAnimation::LIGHT_OPACITY, 2.0f, 10.0f, READ(getLightOpacity)},
    {"LightAngle", VXPropertyAnimation::LIGHT_ANGLE, 2.0f, 10.0f, READ(getLightAngle)},
    {"LightOffset", VXPropertyAnimation::LIGHT_OFFSET, kPointA, kPointB, READ(getLightOffset)},
    {"LightPower", VXPropertyAnimation::LIGHT_POWER, 2.0f, 10.0f, READ(getLightPower)},
    {"TextureScaleFitRegion", VXPropertyAnimation::TEXTURE_SCALEFIT_REGION, kRectA, kRectB,
     READ(getTextureScaleFitRegion)},
    {"DeformRatio", VXPropertyAnimation::DEFORM_RATIO, kVectorA, kVectorB, READ(getDeformRatio)},
    {"RTERatio", VXPropertyAnimation::RTE_RATIO, kVectorA, kVectorB, READ(getRTERatio)},
    {"ModelPosition", VXPropertyAnimation::MODEL_POSITION, kVectorA, kVectorB, READ(getModelPosition)},
    {"ModelScale", VXPropertyAnimation::MODEL_SCALE, kVectorA, kVectorB, READ(getModelScale)},
};

// Quaternions from no rotation to a half turn about z. They have their own table because the
// linear formula does not hold for them: blending each component would give (0, 0, 0.5, 0.5)
// halfway, while slerp gives about (0, 0, 0.7071, 0.7071).
const std::vector<PropertyCase> kRotationCases = {
    {"Rotation", VXPropertyAnimation::ROTATION, VXVector4(0, 0, 0, 1), VXVector4(0, 0, 1, 0), READ(getRotation)},
    {"ModelRotation", VXPropertyAnimation::MODEL_ROTATION, VXVector4(0, 0, 0, 1), VXVector4(0, 0, 1, 0),
     READ(getModelRotation)},
};

#undef READ

// The used floats of a value of the type's kind.
int valueCount(Type type) {
    // Limits the comparison to the floats the type really uses: 1 for ZPosition, 2 for Position, 3
    // for Scale. Rects and colors fall to the default of 4, and so would any kind not listed here.
    switch (VXPropertyAnimation::getValueType(type)) {
        case VXUnionProperty::TYPE_FLOAT: return 1;
        case VXUnionProperty::TYPE_POINT:
        case VXUnionProperty::TYPE_SIZE: return 2;
        case VXUnionProperty::TYPE_VECTOR3: return 3;
        default: return 4;
    }
}

// A linear one-second animation on the slide (as its target, not handed to
// the frame manager), updated at 0, 250, 500 and 1000 ms.
class PropertyRun {
public:
    // All values are set before the first update, because the animation takes its working copies
    // of from and to there.
    PropertyRun(const PropertyCase& c) : animation(VXBasicAnimation::create(c.type)) {
        animation->mFrom = c.from;
        animation->mTo = c.to;
        animation->mDuration = 1000;
        animation->setBeamedSlide(&slide);
    }
    // Advances the animation to now and reads the slide straight after. The animation keeps its
    // state between calls, so the times passed must rise. update takes its time by non-const
    // reference; now is a by-value parameter, so it can be bound without touching the caller.
    VXUnionProperty at(unsigned int now, const PropertyCase& c) {
        animation->update(now);
        return c.read(slide);
    }

    // Declared before the animation and therefore destroyed after it, so the target outlives the
    // animation that points to it.
    VXBeamedSlide slide;
    std::unique_ptr<VXBasicAnimation> animation;
};

// Two empty fixtures keep the tables apart: each row runs only through the test whose formula fits
// its type.
class LinearProperty : public testing::TestWithParam<PropertyCase> {};
class RotationProperty : public testing::TestWithParam<PropertyCase> {};

}  // namespace

// The quarter point is checked as well as the half because a symmetric ease curve also passes
// through the middle at half time. For 2 to 10 the expected values are 2, 4, 6 and 10. The ends
// are compared exactly, since they must be the given values themselves, and the points between
// with the few units of float rounding that EXPECT_FLOAT_EQ allows.
TEST_P(LinearProperty, ExactEndsAndInterpolatedMidpoints) {
    const PropertyCase& c = GetParam();
    PropertyRun run(c);
    const int n = valueCount(c.type);
    // The samples are taken in rising time order and kept as separate values, so the later updates
    // do not disturb the earlier ones before the loop compares them.
    const VXUnionProperty atStart = run.at(0, c);
    const VXUnionProperty atQuarter = run.at(250, c);
    const VXUnionProperty atHalf = run.at(500, c);
    const VXUnionProperty atEnd = run.at(1000, c);
    for (int i = 0; i < n; ++i) {
        const float a = c.from.getData()[i], b = c.to.getData()[i];
        EXPECT_EQ(a, atStart.getData()[i]) << "component " << i;
        EXPECT_FLOAT_EQ(a + 0.25f * (b - a), atQuarter.getData()[i]) << "component " << i;
        EXPECT_FLOAT_EQ(a + 0.5f * (b - a), atHalf.getData()[i]) << "component " << i;
        EXPECT_EQ(b, atEnd.getData()[i]) << "component " << i;
    }
    // The update at exactly the duration already ends the animation; no further frame is needed.
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, run.animation->getStatus());
}

// The last argument names each case after its row, which gives test names such as
// Types/LinearProperty.ExactEndsAndInterpolatedMidpoints/Opacity.
INSTANTIATE_TEST_SUITE_P(Types, LinearProperty, testing::ValuesIn(kLinearCases),
                         [](const testing::TestParamInfo<PropertyCase>& info) { return info.param.name; });

// Halfway through the half turn lies a quarter turn, whose quaternion is (0, 0, sin 45°, cos 45°),
// about 0.7071 for both. The ends have a tolerance here too, unlike in the linear test, as slerp
// may round even there.
TEST_P(RotationProperty, SlerpsTheShorterArc) {
    const PropertyCase& c = GetParam();
    PropertyRun run(c);
    const VXUnionProperty atStart = run.at(0, c);
    const VXUnionProperty atHalf = run.at(500, c);
    const VXUnionProperty atEnd = run.at(1000, c);
    const float half[] = {0.0f, 0.0f, 0.70710677f, 0.70710677f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(c.from.getData()[i], atStart.getData()[i], 1e-6) << "component " << i;
        EXPECT_NEAR(half[i], atHalf.getData()[i], 1e-6) << "component " << i;
        EXPECT_NEAR(c.to.getData()[i], atEnd.getData()[i], 1e-6) << "component " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Types, RotationProperty, testing::ValuesIn(kRotationCases),
                         [](const testing::TestParamInfo<PropertyCase>& info) { return info.param.name; });

// Covers types without a slide property to write as well as the numbers 34 and -1, which are cast
// to the enum. None of them may queue a change on the slide, yet the listener must still see the
// whole timeline.
TEST(PropertyAnimation, TypesThatWriteNothingStillRunTheirTimeline) {
    const int types[] = {VXPropertyAnimation::NONE, VXPropertyAnimation::ROTATION_FROM,
                         VXPropertyAnimation::PARTICLE_SCALE, VXPropertyAnimation::PROPERTY_ANI_COUNT, 34, -1};
    for (int type : types) {
        // A fresh slide, listener and animation for each type, so that changes and events of one
        // type cannot count for the next.
        VXBeamedSlide slide;
        RecordingListener listener;
        std::unique_ptr<VXBasicAnimation> animation(VXBasicAnimation::create(static_cast<Type>(type)));
        animation->mFrom = VXVector3(1, 1, 1);
        animation->mTo = VXVector3(2, 2, 2);
        animation->mDuration = 100;
        // A repeat count of 2 is expected to give a single repeat event between start and end.
        animation->mRepeatCount = 2;
        animation->setListener(&listener);
        animation->setBeamedSlide(&slide);
        // Plays the animation from time 0 in steps of 16 ms until it has ended.
        VorlexaTest::runToEnd(*animation, 0, 16);
        EXPECT_EQ(0, slide.getChangePropertyListSize()) << "type " << type;
        EXPECT_EQ((std::vector<std::string>{"start", "repeat", "end"}), listener.events) << "type " << type;
    }
}

// With no slide set, the timeline must still run to its end without touching a target. Frames fall
// at 0, 16, ..., 96, 112; 96 is still short of the 100 ms duration, so the eighth frame, at 112,
// is the last.
TEST(PropertyAnimation, ValuesWithoutATargetAreComputedAndDropped) {
    std::unique_ptr<VXBasicAnimation> animation(VXBasicAnimation::create(VXPropertyAnimation::OPACITY));
    animation->mTo = 1.0f;
    animation->mDuration = 100;
    EXPECT_EQ(8, VorlexaTest::runToEnd(*animation, 0, 16));
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, animation->getStatus());
}

TEST(PropertyAnimation, FromAndToAreReadAtTheFirstUpdate) {
    VXBeamedSlide slide;
    std::unique_ptr<VXBasicAnimation> animation(VXBasicAnimation::create(VXPropertyAnimation::OPACITY));
    animation->mDuration = 1000;
    animation->setBeamedSlide(&slide);
    animation->mFrom = 0.5f;  // after construction, before the first update
    animation->mTo = 1.5f;
    // A named variable, because update takes the time by non-const reference and a literal would
    // not bind to it.
    unsigned int now = 0;
    animation->update(now);
    EXPECT_EQ(0.5f, slide.getOpacity());
    // Halfway from 0.5 to 1.5 is 1.0. If the new TO were picked up, the second update would give
    // 50.25 instead.
    animation->mTo = 100.0f;  // a running animation keeps its working copies
    now = 500;
    animation->update(now);
    EXPECT_FLOAT_EQ(1.0f, slide.getOpacity());
}

// The value must be allowed to leave the range from FROM to TO while the curve runs, and must
// still land exactly on TO.
TEST(PropertyAnimation, OvershootingCurvesAreNotClamped) {
    VXBeamedSlide slide;
    std::unique_ptr<VXBasicAnimation> animation(VXBasicAnimation::create(VXPropertyAnimation::OPACITY));
    animation->setInterpolator(VXAnimation::INTERPOLATOR_BACK_EASE_IN_OUT);
    animation->mFrom = 0.0f;
    animation->mTo = 1.0f;
    animation->mDuration = 1000;
    animation->setBeamedSlide(&slide);
    float lowest = 0.0f, highest = 0.0f;
    // Samples every 10 ms to catch the dip and the peak. 1000 is included, so the last update is
    // the final frame and the opacity left on the slide is the end value.
    for (unsigned int now = 0; now <= 1000; now += 10) {
        animation->update(now);
        lowest = std::min(lowest, slide.getOpacity());
        highest = std::max(highest, slide.getOpacity());
    }
    // The margin of 0.05 on each side asks for a real overshoot, not one produced by rounding.
    EXPECT_LT(lowest, -0.05f);
    EXPECT_GT(highest, 1.05f);
    EXPECT_EQ(1.0f, slide.getOpacity());
}

TEST(PropertyAnimation, BackFaceRegionTracesEveryFrameWithTheSlideAddress) {
    VorlexaTest::LogCapture log;
    PropertyRun run(kLinearCases[16]);
    // Guards the index: if a row is inserted above this one in the table, the test stops here
    // rather than checking the log for another type.
    ASSERT_EQ(VXPropertyAnimation::BACKFACE_TEXTURE_REGION, kLinearCases[16].type);
    run.at(0, kLinearCases[16]);
    run.at(500, kLinearCases[16]);
    // One line for each of the two updates. The address itself changes from run to run, so only
    // its 0x prefix is matched.
    EXPECT_EQ(2u, log.count(ANDROID_LOG_INFO, "VXPropertyAnimation::calculateBackFaceTextureRegion slide:0x"));
    // Halfway from kRectA to kRectB: 0 + 0.5 x 20 = 10, 0 + 0.5 x 40 = 20, 100 + 0.5 x 100 = 150
    // and 50 + 0.5 x 100 = 100.
    EXPECT_TRUE(log.contains(ANDROID_LOG_INFO, "ratio:0.500000, dx: 10.000000, dy:20.000000, dw:150.000000, dh:100.000000"));
}

TEST(PropertyAnimation, PlainPropertyAnimationCannotBeCloned) {
    // Overrides update and print but not clone, so the call below reaches the inherited clone,
    // which must return null and log an error.
    struct PlainProperty : VXPropertyAnimation {
        PlainProperty() : VXPropertyAnimation(ANI_CLASS_BASE, OPACITY) {}
        void update(unsigned int&) override {}
        void print() override {}
    } plain;
    VorlexaTest::LogCapture log;
    EXPECT_EQ(nullptr, plain.clone());
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "Critical error!!! this function should not be called!!!"));
}

TEST(PropertyAnimation, CloneCarriesTypeValuesAndTiming) {
    std::unique_ptr<VXBasicAnimation> animation(VXBasicAnimation::create(VXPropertyAnimation::LIGHT_COLOR));
    animation->mFrom = kColorA;
    animation->mTo = kColorB;
    animation->mDuration = 700;
    std::unique_ptr<VXAnimation> copied(animation->clone());
    // clone returns the base pointer. The downcast relies on a VXBasicAnimation cloning to its own
    // class; copied keeps the ownership, basic only looks.
    auto* basic = static_cast<VXBasicAnimation*>(copied.get());
    EXPECT_EQ(VXPropertyAnimation::LIGHT_COLOR, basic->getPropertyType());
    EXPECT_EQ(700u, basic->mDuration);
    EXPECT_EQ(VXUnionProperty::TYPE_COLOR, basic->mTo.getType());
    // Index 1 is the green channel: 0.6 in kColorB but 0.2 in kColorA, so a clone that mixed up
    // from and to would fail.
    EXPECT_EQ(kColorB.g, basic->getToValue().getData()[1]);
}

// Timelines that once ended at FROM or never: each must end on TO.
TEST(PropertyAnimation, EdgeTimelinesEndOnTo) {
    struct Row {
        const char* name;
        unsigned int duration;
        unsigned int startOffset;
        unsigned int firstFrame;
        int expectedFrames;
    };
    // For the row across midnight, the last frame before the wrap is 86399500 + 31 x 16 = 86399996
    // and the next one is at 12. The end comes with the first frame at or past 1000 ms: 63 x 16 =
    // 1008, which is the 64th frame.
    const Row rows[] = {
        {"duration 0", 0, 0, 5000, 1},
        {"duration 0 with an offset", 0, 300, 5000, 20},  // 5000, 5016, ..., 5304
        {"across midnight", 1000, 0, 86400000 - 500, 64},   // the clock wraps after the 32nd frame
    };
    for (const Row& row : rows) {
        VXBeamedSlide slide;
        std::unique_ptr<VXBasicAnimation> animation(VXBasicAnimation::create(VXPropertyAnimation::OPACITY));
        animation->mFrom = 0.25f;
        animation->mTo = 0.75f;
        animation->mDuration = row.duration;
        animation->mStartOffset = row.startOffset;
        animation->setBeamedSlide(&slide);
        unsigned int now = row.firstFrame;
        int frames = 0;
        // The limit of 1000 frames turns a timeline that never ends into a failed count instead of
        // a hanging test.
        while (animation->getStatus() != VXAnimation::ANIMATION_ENDED && frames < 1000) {
            animation->update(now);
            ++frames;
            // The clock counts milliseconds within a day and starts again at 0 after 86400000.
            now = (now + 16) % 86400000;
        }
        EXPECT_EQ(row.expectedFrames, frames) << row.name;
        EXPECT_EQ(0.75f, slide.getOpacity()) << row.name;
    }
}
