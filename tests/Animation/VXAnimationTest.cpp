// The animation base and sets, without a target slide.
#include <android/log.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Animation/VXAnimationSet.h"
#include "Animation/VXBasicAnimation.h"
#include "Animation/VXKeyFrameAnimation.h"
#include "Animation/VXSpriteAnimation.h"
#include "AnimationTestSupport.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::RecordingListener;
using VorlexaTest::runToEnd;

namespace {

// An opacity fade from 0 to 1. The caller owns the result; tests that put it into a set call
// release() and let the set take the pointer.
std::unique_ptr<VXBasicAnimation> opacityAnimation(unsigned int duration, unsigned int repeatCount) {
    std::unique_ptr<VXBasicAnimation> animation(VXBasicAnimation::create(VXPropertyAnimation::OPACITY));
    animation->mFrom = 0.0f;
    animation->mTo = 1.0f;
    animation->mDuration = duration;
    animation->mRepeatCount = repeatCount;
    return animation;
}

// The repeat count is the total number of cycles, not the extra ones, so a count of 3 gives start,
// repeat, repeat, end and a count of 1 gives no repeat.
std::vector<std::string> expectedReports(unsigned int repeatCount) {
    std::vector<std::string> events = {"start"};
    for (unsigned int i = 1; i < repeatCount; ++i) {
        events.push_back("repeat");
    }
    events.push_back("end");
    return events;
}

}  // namespace

TEST(AnimationListener, ReportsStartRepeatsAndEndInOrder) {
    for (unsigned int repeatCount = 1; repeatCount <= 4; ++repeatCount) {
        RecordingListener listener;
        auto animation = opacityAnimation(100, repeatCount);
        animation->setListener(&listener);
        animation->setID(7);
        // The start at 5000 shows that time counts from the first update, not from zero. Steps of
        // 16 ms are shorter than the 100 ms cycle, so no cycle is skipped and each one gets its
        // own repeat report.
        runToEnd(*animation, 5000, 16);
        EXPECT_EQ(expectedReports(repeatCount), listener.events) << "repeat count " << repeatCount;
        for (VXAnimation* source : listener.sources) {
            EXPECT_EQ(animation.get(), source);
        }
    }
}

// At 50 the animation is in its first cycle, at 370 in its fourth of five. Three cycle ends lie
// between the two frames, yet one repeat is reported, so a listener cannot count cycles by
// counting repeats.
TEST(AnimationListener, FrameGapOverSeveralCyclesReportsOneRepeat) {
    RecordingListener listener;
    auto animation = opacityAnimation(100, 5);
    animation->setListener(&listener);
    unsigned int now = 0;
    animation->update(now);
    now = 50;
    animation->update(now);
    now = 370;  // three cycles later
    animation->update(now);
    EXPECT_EQ((std::vector<std::string>{"start", "repeat"}), listener.events);
}

// The first update at 100 sets the origin, so movement would begin at 600. Start is reported and
// the status is running already at 100, while the fraction waits at 0.
TEST(AnimationListener, StartIsReportedAtTheFirstUpdateEvenDuringTheOffset) {
    RecordingListener listener;
    auto animation = opacityAnimation(1000, 1);
    animation->mStartOffset = 500;
    animation->setListener(&listener);
    unsigned int now = 100;
    animation->update(now);
    EXPECT_EQ(std::vector<std::string>{"start"}, listener.events);
    EXPECT_EQ(VXAnimation::ANIMATION_RUNNING, animation->getStatus());
    EXPECT_EQ(0.0f, animation->getFraction());
}

TEST(AnimationListener, AnimationDeletedWhileRunningReportsNoEnd) {
    RecordingListener listener;
    auto animation = opacityAnimation(1000, 1);
    animation->setListener(&listener);
    unsigned int now = 0;
    animation->update(now);
    // The animation has run 0 of its 1000 ms, so its status is still running. endAnimation reports
    // the end for an animation that has reached ENDED, not for one cut short.
    animation->endAnimation(now);
    EXPECT_EQ(std::vector<std::string>{"start"}, listener.events);
}

TEST(AnimationLifecycle, StatusFollowsTheTimeline) {
    auto animation = opacityAnimation(100, 1);
    EXPECT_EQ(VXAnimation::ANIMATION_NOT_STARTED, animation->getStatus());
    // -1 marks an animation that has had no update yet, which keeps it apart from the 0 of one
    // that has just started.
    EXPECT_EQ(-1.0f, animation->getFraction());
    unsigned int now = 0;
    animation->update(now);
    EXPECT_EQ(VXAnimation::ANIMATION_RUNNING, animation->getStatus());
    // Exactly the duration after the start: the end is inclusive, so this frame already ends the
    // animation at fraction 1 instead of 0.99 or a wrapped 0.
    now = 100;
    animation->update(now);
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, animation->getStatus());
    EXPECT_EQ(1.0f, animation->getFraction());
    // Ended is final: later frames change nothing.
    now = 50;
    animation->update(now);
    EXPECT_EQ(1.0f, animation->getFraction());
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, animation->getStatus());
}

// With no cycles to play, the animation ends on the frame that starts it and stays at fraction 0.
// It does not jump to its end value.
TEST(AnimationLifecycle, RepeatCountZeroEndsAtTheFirstRunningUpdate) {
    auto animation = opacityAnimation(1000, 0);
    unsigned int now = 0;
    animation->update(now);
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, animation->getStatus());
    EXPECT_EQ(0.0f, animation->getFraction());
}

// A forced end is spread over frames: updates at 16, 32 and 48 all give fraction 1, and the status
// turns to ended on the third. Code that forces an end must therefore keep updating the animation
// for three more frames.
TEST(AnimationLifecycle, ForcedEndWritesTheEndOnThreeFramesThenEnds) {
    auto animation = opacityAnimation(1000, 1);
    // Auto-reverse is on to show that it does not alter a forced end: the fraction is still 1.
    animation->mAutoReverse = true;
    animation->forceEnd();  // before the start: nothing to mark yet
    unsigned int now = 0;
    animation->update(now);
    // The fraction is 0, which shows that the earlier forceEnd was not remembered for after the
    // start.
    EXPECT_EQ(0.0f, animation->getFraction());
    animation->forceEnd();
    for (int frame = 1; frame <= 3; ++frame) {
        now += 16;
        animation->update(now);
        EXPECT_EQ(1.0f, animation->getFraction()) << "frame " << frame;
        EXPECT_EQ(frame == 3 ? VXAnimation::ANIMATION_ENDED : VXAnimation::ANIMATION_RUNNING,
                  animation->getStatus())
            << "frame " << frame;
    }
}

// The clone is taken at 300 of 1000 ms and must carry the running state as well as the settings.
// The listener pointer is copied too, so both animations share one listener, which has to outlive
// them.
TEST(AnimationLifecycle, CloneOfARunningAnimationContinuesItsTimeline) {
    RecordingListener listener;
    auto animation = opacityAnimation(1000, 2);
    animation->setInterpolator(VXAnimation::INTERPOLATOR_QUAD_EASE_IN);
    animation->setListener(&listener);
    animation->setID(42);
    unsigned int now = 0;
    animation->update(now);
    now = 300;
    animation->update(now);
    std::unique_ptr<VXAnimation> copied(animation->clone());
    ASSERT_NE(nullptr, copied);
    EXPECT_EQ(ANI_CLASS_BASIC, copied->getClassType());
    EXPECT_EQ(42u, copied->getID());
    EXPECT_EQ(&listener, copied->getListener());
    EXPECT_EQ(VXAnimation::INTERPOLATOR_QUAD_EASE_IN, copied->getInterpolatorType());
    EXPECT_EQ(VXAnimation::ANIMATION_RUNNING, copied->getStatus());
    EXPECT_EQ(animation->getFraction(), copied->getFraction());
    now = 500;
    animation->update(now);
    copied->update(now);
    // Halfway through the first cycle, quadratic ease-in gives 0.5 * 0.5 = 0.25. A clone that
    // restarted its timeline would be at 0 here.
    EXPECT_FLOAT_EQ(0.25f, copied->getFraction());
    EXPECT_EQ(animation->getFraction(), copied->getFraction());
}

// Other tests rely on these tags to check an animation's concrete class before they cast it. A
// basic animation built without a property reports NONE.
TEST(AnimationLifecycle, ClassTags) {
    VXAnimationSet set;
    VXBasicAnimation basic;
    VXKeyFrameAnimation keyFrame;
    VXSpriteAnimation sprite(VXSpriteAnimation::PLAY_ALL_FRAMES);
    EXPECT_EQ(ANI_CLASS_SET, set.getClassType());
    EXPECT_EQ(ANI_CLASS_BASIC, basic.getClassType());
    EXPECT_EQ(ANI_CLASS_KEYFRAME, keyFrame.getClassType());
    EXPECT_EQ(ANI_CLASS_SPRITE, sprite.getClassType());
    EXPECT_EQ(VXPropertyAnimation::NONE, basic.getPropertyType());
}

// The child starts with its own duration, repeat count and interpolator, and all of them are
// overwritten at the set's first update. The id and the listener are not passed on, so the child
// makes no reports of its own to the set's listener.
TEST(AnimationSet, SharesItsTimingWithItsChildrenAtTheFirstUpdate) {
    VXAnimationSet set;
    set.setInterpolator(VXAnimation::INTERPOLATOR_CUBIC_EASE_OUT);
    set.mDuration = 400;
    set.mRepeatCount = 2;
    set.mAutoReverse = true;
    set.mStartOffset = 50;
    set.setID(9);
    RecordingListener setListener;
    set.setListener(&setListener);
    // release() gives up the test's ownership; the raw pointer stays usable for the checks as long
    // as the set holds the child.
    VXBasicAnimation* child = opacityAnimation(1000, 1).release();
    child->setInterpolator(VXAnimation::INTERPOLATOR_BOUNCE);
    ASSERT_TRUE(set.addAnimation(child));
    unsigned int now = 1000;
    set.update(now);
    EXPECT_EQ(VXAnimation::INTERPOLATOR_CUBIC_EASE_OUT, child->getInterpolatorType());
    EXPECT_EQ(400u, child->mDuration);
    EXPECT_EQ(2u, child->mRepeatCount);
    EXPECT_TRUE(child->mAutoReverse);
    EXPECT_EQ(50u, child->mStartOffset);
    EXPECT_EQ(0u, child->getID());
    EXPECT_EQ(nullptr, child->getListener());
    // Same timeline: the child's fraction follows the set's frame by frame.
    for (now = 1016; set.getStatus() != VXAnimation::ANIMATION_ENDED; now += 16) {
        set.update(now);
        EXPECT_EQ(set.getFraction(), child->getFraction()) << "at " << now;
    }
    // The end is 1000 for the start, plus 50 offset, plus 2 * 400 for the cycles, so 1850. Frame
    // 1848 falls just short and 1864 is the next. The loop has already stepped now once more,
    // hence the subtraction.
    EXPECT_EQ(1864u, now - 16);  // the first frame at or past 1850
    set.endAnimation(now);
    // Two cycles give a single repeat, and the end appears once although the set and its child
    // both finish.
    EXPECT_EQ((std::vector<std::string>{"start", "repeat", "end"}), setListener.events);
}

TEST(AnimationSet, EndsOnItsOwnTimeline) {
    VXAnimationSet set;
    // Must be set before the first update, as that is when the timing is handed down. With sharing
    // on, both children would take the set's 200 ms.
    set.shareAnimationInfo(false);
    set.mDuration = 200;
    VXBasicAnimation* longChild = opacityAnimation(1000, 3).release();
    VXBasicAnimation* shortChild = opacityAnimation(100, 1).release();
    set.addAnimation(longChild);
    set.addAnimation(shortChild);
    EXPECT_EQ(14, runToEnd(set, 0, 16));  // 0, 16, ..., 192, 208
    EXPECT_EQ(1000u, longChild->mDuration);
    // The long child needs 3 * 1000 ms and has had 208, so it is still running when the set ends.
    // The set does not wait for its children, nor does it finish them.
    EXPECT_EQ(VXAnimation::ANIMATION_RUNNING, longChild->getStatus());
    // The short child ended at frame 112, the first at or past 100, and held its final fraction
    // while the set went on.
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, shortChild->getStatus());
    EXPECT_EQ(1.0f, shortChild->getFraction());
}

// Without children there is nothing to animate, so the first update logs the error and ends the
// set; a loop that waits for the ended status stops at once.
TEST(AnimationSet, EmptySetLogsAndEndsAtOnce) {
    VorlexaTest::LogCapture log;
    VXAnimationSet set;
    unsigned int now = 0;
    set.update(now);
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "Animation is empty... status is 2"));
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, set.getStatus());
}

// Set and child both last 1000 ms and only 48 pass, so neither can end by time. The child's
// fraction of 1 on every frame comes from the forced end being passed down, over the same three
// frames as for a single animation.
TEST(AnimationSet, ForcedEndReachesEveryChild) {
    VXAnimationSet set;
    set.mDuration = 1000;
    VXBasicAnimation* child = opacityAnimation(1000, 1).release();
    set.addAnimation(child);
    unsigned int now = 0;
    set.update(now);
    set.forceEnd();
    for (int frame = 1; frame <= 3; ++frame) {
        now += 16;
        set.update(now);
        EXPECT_EQ(1.0f, child->getFraction());
    }
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, set.getStatus());
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, child->getStatus());
}

TEST(AnimationSet, RefusesNullItselfDuplicatesAndCycles) {
    VXAnimationSet* outer = new VXAnimationSet();
    VXAnimationSet* middle = new VXAnimationSet();
    VXAnimationSet* inner = new VXAnimationSet();
    VXBasicAnimation* leaf = new VXBasicAnimation(VXPropertyAnimation::OPACITY);
    // Owns the outermost set alone; the other objects are reached through the sets that hold them.
    std::unique_ptr<VXAnimationSet> owner(outer);
    EXPECT_FALSE(outer->addAnimation(nullptr));
    EXPECT_FALSE(outer->addAnimation(outer));
    ASSERT_TRUE(outer->addAnimation(middle));
    ASSERT_TRUE(middle->addAnimation(inner));
    ASSERT_TRUE(inner->addAnimation(leaf));
    EXPECT_FALSE(outer->addAnimation(middle));  // already in the set
    EXPECT_FALSE(middle->addAnimation(outer));  // outer holds middle
    // The check has to follow the holders all the way up, not just one level. If a cycle got in,
    // any walk down the children would never finish.
    EXPECT_FALSE(inner->addAnimation(outer));   // outer holds inner two levels down
    // The refused additions left no trace: outer still holds just middle.
    EXPECT_EQ(1u, outer->getAnimationCount());
    EXPECT_EQ(VXAnimation::ANIMATION_NOT_STARTED, leaf->getStatus());
    EXPECT_TRUE(leaf->isContainedInAniSet());
    EXPECT_TRUE(outer->isExist(middle));
    // isExist looks at direct children only. The leaf sits in inner, two sets further down, so
    // outer does not count it as its own.
    EXPECT_FALSE(outer->isExist(leaf));
}

// Removing and clearing take the children out without deleting them: the unique_ptrs keep
// ownership, and the flags are read after each child has left.
TEST(AnimationSet, ChildrenThatLeaveASetLoseTheirInSetFlag) {
    VXAnimationSet set;
    std::unique_ptr<VXBasicAnimation> removed(new VXBasicAnimation(VXPropertyAnimation::OPACITY));
    std::unique_ptr<VXBasicAnimation> cleared(new VXBasicAnimation(VXPropertyAnimation::OPACITY));
    set.addAnimation(removed.get());
    set.addAnimation(cleared.get());
    EXPECT_TRUE(removed->isContainedInAniSet());
    set.removeAnimation(removed.get());
    EXPECT_FALSE(removed->isContainedInAniSet());
    EXPECT_EQ(1u, set.getAnimationCount());
    set.clearAnimations();
    EXPECT_FALSE(cleared->isContainedInAniSet());
    EXPECT_EQ(0u, set.getAnimationCount());
}

// The copy is deep: its children are new objects in the same order, with their own classes,
// durations and keys. They are flagged as held by a set, because they belong to the copy and not
// to the original.
TEST(AnimationSet, CloneCopiesTimingShareFlagAndChildren) {
    VXAnimationSet set;
    set.shareAnimationInfo(false);
    set.mDuration = 300;
    set.setID(5);
    VXBasicAnimation* child = opacityAnimation(100, 2).release();
    set.addAnimation(child);
    VXKeyFrameAnimation* keys = new VXKeyFrameAnimation(VXPropertyAnimation::ZPOSITION);
    keys->addKeyProperty(VXKeyFrameProperty(0.0f, 1.0f));
    set.addAnimation(keys);
    std::unique_ptr<VXAnimation> copied(set.clone());
    ASSERT_NE(nullptr, copied);
    auto* copiedSet = static_cast<VXAnimationSet*>(copied.get());
    EXPECT_FALSE(copiedSet->isSharingAnimationInfo());
    EXPECT_EQ(300u, copiedSet->mDuration);
    EXPECT_EQ(5u, copiedSet->getID());
    ASSERT_EQ(2u, copiedSet->getAnimationCount());
    VXAnimation* copiedChild = copiedSet->getAnimations()[0];
    EXPECT_NE(child, copiedChild);
    EXPECT_TRUE(copiedChild->isContainedInAniSet());
    EXPECT_EQ(100u, copiedChild->mDuration);
    EXPECT_EQ(ANI_CLASS_KEYFRAME, copiedSet->getAnimations()[1]->getClassType());
    // The cast is valid because the class tag was checked on the line before.
    EXPECT_EQ(1u, static_cast<VXKeyFrameAnimation*>(copiedSet->getAnimations()[1])->getKeys().size());
}

TEST(AnimationSet, PrintLogsTheSetAndEveryChild) {
    VorlexaTest::LogCapture log;
    VXAnimationSet set;
    set.addAnimation(new VXBasicAnimation(VXPropertyAnimation::SCALE));
    set.addAnimation(new VXSpriteAnimation(VXSpriteAnimation::PLAY_INTERVAL));
    set.print();
    EXPECT_TRUE(log.contains(ANDROID_LOG_INFO, "AniClassType AnimationSet count:2"));
    // The property type is logged as the enum's number, so changing the value of SCALE changes
    // this expected text.
    EXPECT_TRUE(log.contains(ANDROID_LOG_INFO, "AniClassType : BasicAnimation, PropertyType : 7"));
    EXPECT_TRUE(log.contains(ANDROID_LOG_INFO, "AniClassType : SpriteAnimation"));
}

TEST(AnimationSet, EachChildKnowsTheSetsThatHoldIt) {
    // A child Java put into two sets: each set finds it without scanning, and
    // leaving one, being cleared from the other, or being copied keeps the
    // child's list of holders exactly the sets that hold it.
    VXAnimationSet first;
    VXAnimationSet second;
    std::unique_ptr<VXBasicAnimation> child(new VXBasicAnimation(VXPropertyAnimation::OPACITY));
    ASSERT_TRUE(first.addAnimation(child.get()));
    ASSERT_TRUE(second.addAnimation(child.get()));
    EXPECT_FALSE(first.addAnimation(child.get())) << "already in the first set";
    // The holders are listed in the order in which the child was added, and this comparison
    // depends on that order.
    EXPECT_EQ((std::vector<VXAnimationSet*>{&first, &second}), child->getHoldingSets());
    EXPECT_TRUE(first.isExist(child.get()));
    EXPECT_TRUE(second.isExist(child.get()));

    std::unique_ptr<VXAnimation> copied(first.clone());
    ASSERT_NE(nullptr, copied);
    VXAnimation* copiedChild = static_cast<VXAnimationSet*>(copied.get())->getAnimations()[0];
    // The copied child lists the new set alone. Taking over the original's list would name first
    // and second, neither of which holds the copy.
    EXPECT_EQ((std::vector<VXAnimationSet*>{static_cast<VXAnimationSet*>(copied.get())}),
              copiedChild->getHoldingSets());

    first.removeAnimation(child.get());
    EXPECT_FALSE(first.isExist(child.get()));
    // Leaving first removes that one entry and keeps second, whose own clear further down must in
    // turn leave first in place.
    EXPECT_EQ((std::vector<VXAnimationSet*>{&second}), child->getHoldingSets());
    EXPECT_TRUE(first.addAnimation(child.get())) << "it may come back";
    second.clearAnimations();
    EXPECT_EQ((std::vector<VXAnimationSet*>{&first}), child->getHoldingSets());
    EXPECT_FALSE(second.isExist(child.get()));
    // The unique_ptr owns the child, so both sets are emptied before the child and the sets go out
    // of scope.
    first.clearAnimations();
    EXPECT_TRUE(child->getHoldingSets().empty());
    // Null is a valid question and is answered with false, even for a set that is empty by now.
    EXPECT_FALSE(first.isExist(nullptr));
}
