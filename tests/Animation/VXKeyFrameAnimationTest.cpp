// Key-frame animations between pairs of keys.
#include <android/log.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Animation/VXKeyFrameAnimation.h"
#include "AnimationTestSupport.h"
#include "Slide/VXBeamedSlide.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;

namespace {

// Runs the real timeline but hands the key search a chosen eased fraction,
// as an overshooting curve would.
class ChosenFractionKeyFrames : public VXKeyFrameAnimation {
public:
    explicit ChosenFractionKeyFrames(PropertyAnimationType type) : VXKeyFrameAnimation(type) {}
    // The base call must come first, since it sets the status tested here and would overwrite the
    // chosen fraction. Once the animation has ended, the real fraction stays, so the end behaves
    // as in the base class.
    void updateInfo(unsigned int now) override {
        VXKeyFrameAnimation::updateInfo(now);
        if (mStatus == ANIMATION_RUNNING) {
            mFraction = chosen;
        }
    }
    float chosen = 0.0f;
};

// Opacity keys A = 0 at 0, B = 10 at 0.5, C = 4 at 1.
struct ThreeKeys : testing::Test {
    // Keys are added in time order. The values go up and then down, so a value taken from the
    // wrong pair shows.
    ThreeKeys() : animation(VXPropertyAnimation::OPACITY) {
        animation.addKeyProperty(VXKeyFrameProperty(0.0f, 0.0f));
        animation.addKeyProperty(VXKeyFrameProperty(0.5f, 10.0f));
        animation.addKeyProperty(VXKeyFrameProperty(1.0f, 4.0f));
        animation.mDuration = 1000;
        animation.setBeamedSlide(&slide);
    }
    // Each call updates at the same time, 100. The first one starts the timeline there and the
    // later ones see no time pass, so the animation never leaves the running state and always uses
    // the chosen fraction.
    float at(float fraction) {
        animation.chosen = fraction;
        unsigned int now = 100;
        animation.update(now);
        return slide.getOpacity();
    }
    // Declared before the animation, which keeps a pointer to it, so that the slide is destroyed
    // last.
    VXBeamedSlide slide;
    ChosenFractionKeyFrames animation;
};

}  // namespace

// Between keys the fraction is rescaled to its pair: 0.75 is halfway from B to C, so 10 + 0.5 * (4
// - 10) = 7. From 1 upwards the pair is the first and last key, which skips B. Below 0 the first
// pair is extended: -0.05 / 0.5 = -0.1, times 10 gives -1.
TEST_F(ThreeKeys, ValuesBetweenThePairAroundTheFraction) {
    EXPECT_EQ(0.0f, at(0.0f));
    EXPECT_FLOAT_EQ(5.0f, at(0.25f));
    EXPECT_EQ(0, animation.getFromKeyIndex());
    EXPECT_FLOAT_EQ(7.0f, at(0.75f));
    EXPECT_EQ(1, animation.getFromKeyIndex());
    EXPECT_EQ(4.0f, at(1.0f));  // the first and the last key, local fraction 1
    EXPECT_EQ(0, animation.getFromKeyIndex());
    EXPECT_EQ(2, animation.getToKeyIndex());
    EXPECT_FLOAT_EQ(4.4f, at(1.1f));  // A + 1.1 (C - A)
    EXPECT_FLOAT_EQ(-1.0f, at(-0.05f));  // before A along the first pair
}

// The first call selects a pair, then 100 more keys make the list reallocate, so a pair kept as
// pointers would dangle. The new keys repeat C and leave the curve as it is: 0.8 is 0.6 of the way
// from B to C, 10 - 0.6 * 6 = 6.4.
TEST_F(ThreeKeys, KeysAddedWhileRunningStayValid) {
    at(0.75f);
    for (int i = 0; i < 100; ++i) {
        animation.addKeyProperty(VXKeyFrameProperty(1.0f, 4.0f));  // the list moves
    }
    EXPECT_FLOAT_EQ(6.4f, at(0.8f));
}

// At 400 the fraction 0.4 is half of the first span of 0.8, giving (40, 4). At 900 it is half of
// the last span of 0.2, giving (90, 4), with float rounding allowed. The end must match the last
// key exactly, so that no rounding error stays on the slide.
TEST(KeyFrameAnimation, LinearTimelineEndsExactlyOnTheLastKey) {
    VXBeamedSlide slide;
    VXKeyFrameAnimation animation(VXPropertyAnimation::POSITION);
    animation.addKeyProperty(VXKeyFrameProperty(0.0f, VXPoint(0, 0)));
    animation.addKeyProperty(VXKeyFrameProperty(0.8f, VXPoint(80, 8)));
    animation.addKeyProperty(VXKeyFrameProperty(1.0f, VXPoint(100, 0)));
    animation.mDuration = 1000;
    animation.setBeamedSlide(&slide);
    unsigned int now = 0;
    animation.update(now);
    now = 400;
    animation.update(now);
    EXPECT_EQ(VXPoint(40, 4), slide.getPosition());
    now = 900;
    animation.update(now);
    EXPECT_FLOAT_EQ(90.0f, slide.getPosition().x);
    EXPECT_FLOAT_EQ(4.0f, slide.getPosition().y);
    now = 1000;
    animation.update(now);
    EXPECT_EQ(VXPoint(100, 0), slide.getPosition());
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, animation.getStatus());
}

// A pair needs two keys, so each update logs the error and leaves the slide's change list empty.
// The timeline runs on regardless: frames 0, 16, ..., 96, 112 make 8 updates and 8 errors.
TEST(KeyFrameAnimation, OneKeyWritesNothingButEnds) {
    VorlexaTest::LogCapture log;
    VXBeamedSlide slide;
    VXKeyFrameAnimation animation(VXPropertyAnimation::OPACITY);
    animation.addKeyProperty(VXKeyFrameProperty(0.0f, 0.3f));
    animation.mDuration = 100;
    animation.setBeamedSlide(&slide);
    EXPECT_EQ(8, VorlexaTest::runToEnd(animation, 0, 16));
    EXPECT_EQ(8u, log.count(ANDROID_LOG_ERROR, "Can not find out key-frame!!!"));
    EXPECT_EQ(0, slide.getChangePropertyListSize());
}

// The early exit for a missing pair must not skip the forced end. Three frames are enough here,
// against 100000 ms for the natural end, and no slide is set at all.
TEST(KeyFrameAnimation, OneKeyEndsWhenForced) {
    VXKeyFrameAnimation animation(VXPropertyAnimation::OPACITY);
    animation.addKeyProperty(VXKeyFrameProperty(0.0f, 0.3f));
    animation.mDuration = 100000;
    unsigned int now = 0;
    animation.update(now);
    animation.forceEnd();
    EXPECT_EQ(3, VorlexaTest::runToEnd(animation, 16, 16));
}

// The first pair spans no time, so rescaling the fraction would divide by zero. Before the shared
// time the first key's 2 is used, and from it on the second key's 8.
TEST(KeyFrameAnimation, KeysAtOneTimeGiveTheSecondKeyOnceReachedAndNeverNaN) {
    VXBeamedSlide slide;
    ChosenFractionKeyFrames animation(VXPropertyAnimation::OPACITY);
    animation.addKeyProperty(VXKeyFrameProperty(0.0f, 2.0f));
    animation.addKeyProperty(VXKeyFrameProperty(0.0f, 8.0f));
    animation.addKeyProperty(VXKeyFrameProperty(1.0f, 10.0f));
    animation.mDuration = 1000;
    animation.setBeamedSlide(&slide);
    unsigned int now = 0;
    animation.chosen = -0.1f;
    animation.update(now);
    EXPECT_EQ(2.0f, slide.getOpacity());
    animation.chosen = 0.0f;
    animation.update(now);
    EXPECT_EQ(8.0f, slide.getOpacity());
}

TEST(KeyFrameAnimation, FractionBeforeTheFirstKeyWritesNothingButStillEnds) {
    VorlexaTest::LogCapture log;
    VXBeamedSlide slide;
    VXKeyFrameAnimation animation(VXPropertyAnimation::OPACITY);
    animation.addKeyProperty(VXKeyFrameProperty(0.5f, 0.2f));
    animation.addKeyProperty(VXKeyFrameProperty(1.0f, 0.4f));
    animation.mDuration = 100;
    animation.setBeamedSlide(&slide);
    unsigned int now = 0;
    animation.update(now);  // f = 0 takes the first pair
    EXPECT_EQ(0.0f, slide.getOpacity());  // local fraction -1 before the first key
    // A fraction of 0.25 lies strictly between 0 and 1 but before the first key at 0.5, so the
    // search finds no pair and resets the index to -1. At fraction 1 the first and last keys are
    // taken without a search, and the last value still arrives.
    now = 25;
    animation.update(now);
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "FromKey or ToKey is not defined!!!"));
    EXPECT_EQ(-1, animation.getFromKeyIndex());
    now = 100;
    animation.update(now);
    EXPECT_EQ(0.4f, slide.getOpacity());
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, animation.getStatus());
}

// The step of 50 gives three updates, at 0, 50 and 100, yet each message may appear only once: the
// check of the kinds must not run again on every frame. Only the key at index 1 is named.
TEST(KeyFrameAnimation, WrongKindsAreReportedOnceAndStillPlay) {
    VorlexaTest::LogCapture log;
    VXBeamedSlide slide;
    VXKeyFrameAnimation animation(VXPropertyAnimation::OPACITY);
    animation.addKeyProperty(VXKeyFrameProperty(0.0f, 0.0f));
    animation.addKeyProperty(VXKeyFrameProperty(1.0f, VXPoint(1.0f, 5.0f)));
    animation.mDuration = 100;
    animation.setBeamedSlide(&slide);
    VorlexaTest::runToEnd(animation, 0, 50);
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "KeyFrameList 1th is wrong type!!!"));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "One of KeyFrameList is wrong type!!! please check it!!! "));
    EXPECT_EQ(0u, log.count(ANDROID_LOG_ERROR, "KeyFrameList 0th"));
    EXPECT_EQ(1.0f, slide.getOpacity());  // the point's x read as the float
}

// The source is updated first so that it has already chosen a pair. The clone gets the keys and
// the property type, but its index is back at -1 until its own first update.
TEST(KeyFrameAnimation, CloneCopiesTheKeysAndStartsThePairAfresh) {
    VXKeyFrameAnimation animation(VXPropertyAnimation::ZPOSITION);
    animation.addKeyProperty(VXKeyFrameProperty(0.0f, 1.0f));
    animation.addKeyProperty(VXKeyFrameProperty(1.0f, 3.0f));
    animation.mDuration = 100;
    unsigned int now = 0;
    animation.update(now);
    std::unique_ptr<VXAnimation> copied(animation.clone());
    auto* keys = static_cast<VXKeyFrameAnimation*>(copied.get());
    EXPECT_EQ(2u, keys->getKeys().size());
    EXPECT_EQ(-1, keys->getFromKeyIndex());
    EXPECT_EQ(VXPropertyAnimation::ZPOSITION, keys->getPropertyType());
}
