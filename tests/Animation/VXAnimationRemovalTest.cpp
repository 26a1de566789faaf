// How an ended animation leaves its slide and reaches the frame manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Animation/VXAnimationSet.h"
#include "Animation/VXBasicAnimation.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXRenderPartManager.h"

using namespace VorlexaAnimation;

namespace {

// Returns a raw pointer; the caller must put it in a unique_ptr or give it to a set.
VXBasicAnimation* opacityAnimation(unsigned int duration) {
    VXBasicAnimation* animation = VXBasicAnimation::create(VXPropertyAnimation::OPACITY);
    animation->mTo = 0.5f;
    animation->mDuration = duration;
    return animation;
}

// Compares pointers only, so the animation itself is not touched.
bool queuedForRemoval(VXAnimation* animation) {
    const auto& removals = VXRenderPartManager::getInstance()->getPendingRemovals();
    return std::find(removals.begin(), removals.end(), animation) != removals.end();
}

}  // namespace

// Each case runs in its own process, so the frame manager's lists start empty;
// the animations here are deleted by the test, not by a frame.
TEST(AnimationRemoval, EndedAnimationAsksItsSlideForRemoval) {
    // Locals are destroyed in reverse order, so the animation goes before the slide. That works
    // because the slide has let go of it by the end of the test.
    VXBeamedSlide slide;
    std::unique_ptr<VXBasicAnimation> animation(opacityAnimation(100));
    ASSERT_TRUE(slide.addAnimation(animation.get()));
    unsigned int now = 0;
    animation->update(now);
    EXPECT_FALSE(queuedForRemoval(animation.get()));
    now = 100;
    animation->update(now);
    // The target value must be in place on the slide even though the animation has already left
    // it.
    EXPECT_EQ(0.5f, slide.getOpacity());
    EXPECT_EQ(nullptr, slide.getAnimation());
    EXPECT_EQ(nullptr, animation->getBeamedSlide());
    EXPECT_TRUE(queuedForRemoval(animation.get()));
}

TEST(AnimationRemoval, AnimationThatIsNotTheSlidesCurrentOneLeavesItAlone) {
    std::unique_ptr<VXBasicAnimation> stale(opacityAnimation(100));
    std::unique_ptr<VXBasicAnimation> current(opacityAnimation(1000));
    VXBeamedSlide slide;  // goes first: it still holds current
    // Sets the link in one direction only: stale knows the slide, but the slide's current
    // animation is another one. Ending stale must therefore neither detach current nor queue
    // either of them.
    stale->setBeamedSlide(&slide);
    ASSERT_TRUE(slide.addAnimation(current.get()));
    unsigned int now = 0;
    stale->update(now);
    now = 100;
    stale->update(now);
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, stale->getStatus());
    EXPECT_EQ(current.get(), slide.getAnimation());
    EXPECT_FALSE(queuedForRemoval(current.get()));
    EXPECT_FALSE(queuedForRemoval(stale.get()));
}

TEST(AnimationRemoval, ChildrenOfASetNeverAskTheSetDoes) {
    VXBeamedSlide slide;
    std::unique_ptr<VXAnimationSet> set(new VXAnimationSet());
    // Without sharing, the child keeps its own 100 ms inside the set's 200 ms, so there is a
    // moment when the child has ended and the set still runs.
    set->shareAnimationInfo(false);
    set->mDuration = 200;
    VXBasicAnimation* child = opacityAnimation(100);
    set->addAnimation(child);
    ASSERT_TRUE(slide.addAnimation(set.get()));
    // Adding the set to a slide passes the slide on to children it already holds.
    EXPECT_EQ(&slide, child->getBeamedSlide());
    unsigned int now = 0;
    set->update(now);
    now = 100;
    set->update(now);
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, child->getStatus());
    EXPECT_EQ(set.get(), slide.getAnimation());
    EXPECT_FALSE(queuedForRemoval(child));
    now = 200;
    set->update(now);
    EXPECT_EQ(nullptr, slide.getAnimation());
    EXPECT_TRUE(queuedForRemoval(set.get()));
    // The child's link to the slide is cleared when the set leaves, not when the child itself
    // ends.
    EXPECT_EQ(nullptr, child->getBeamedSlide());
}

TEST(AnimationRemoval, CancelEndsAndHandsTheAnimationBack) {
    VXBeamedSlide slide;
    std::unique_ptr<VXBasicAnimation> animation(opacityAnimation(1000));
    ASSERT_TRUE(slide.addAnimation(animation.get()));
    unsigned int now = 0;
    animation->update(now);
    // No update follows, so cancel alone has to end the animation, detach it from the slide and
    // queue it for removal.
    animation->cancel();
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, animation->getStatus());
    EXPECT_EQ(nullptr, animation->getBeamedSlide());
    EXPECT_EQ(nullptr, slide.getAnimation());
    EXPECT_TRUE(queuedForRemoval(animation.get()));
}

TEST(AnimationRemoval, ForcedEndThroughTheSlideEndsOnTheThirdFrame) {
    VXBeamedSlide slide;
    std::unique_ptr<VXBasicAnimation> animation(opacityAnimation(1000));
    ASSERT_TRUE(slide.addAnimation(animation.get()));
    unsigned int now = 0;
    animation->update(now);
    slide.stopAnimation();
    // The updates at 16 and 32 already show the target opacity while the animation stays attached;
    // the one at 48 ends it. All three lie far below the duration of 1000, so it is the forced
    // stop that ends it and not the elapsed time.
    for (int frame = 1; frame <= 2; ++frame) {
        now += 16;
        animation->update(now);
        EXPECT_EQ(0.5f, slide.getOpacity());
        EXPECT_EQ(animation.get(), slide.getAnimation());
    }
    now += 16;
    animation->update(now);
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, animation->getStatus());
    EXPECT_TRUE(queuedForRemoval(animation.get()));
}
