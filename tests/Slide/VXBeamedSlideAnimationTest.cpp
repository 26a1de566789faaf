/*
 * Follows an animation from a beamed slide to the frame manager and back, using a probe that only
 * notes what is done to it. Attaching sets the animation's target and queues it as a pending
 * addition; detaching clears the target and queues it as a pending removal. Forcing the end moves
 * the pending additions into the running list and ends them. The tests read the manager's shared
 * lists directly, so their counts rely on those lists being empty when a test starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <android/log.h>

#include "Animation/VXAnimation.h"
#include "Slide/VXSlideTestTrees.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::makeBeamed;
using VorlexaTest::manager;

namespace {

// Records how the slide treats it; builds nothing.
class ProbeAnimation : public VXAnimation {
public:
    ProbeAnimation() : VXAnimation(ANI_CLASS_BASE) {}
    void setBeamedSlide(VXBeamedSlide* slide) override {
        // Noted before forwarding, and for null as well, so a detach shows up as a nullptr entry.
        targets.push_back(slide);
        // The base call keeps getBeamedSlide correct, on which the refusal of a second attach is
        // tested.
        VXAnimation::setBeamedSlide(slide);
    }
    void update(unsigned int&) override {}
    void forceEnd() override { ++forcedEnds; }
    void calculateAndApply(const float&) override {}
    VXAnimation* clone() override { return nullptr; }
    void print() override {}

    std::vector<VXBeamedSlide*> targets;
    int forcedEnds = 0;
};

bool listed(const std::vector<VXAnimation*>& list, const VXAnimation* animation) {
    // Exactly one entry is required, so a list that holds the animation twice fails too.
    return std::count(list.begin(), list.end(), animation) == 1;
}

}  // namespace

TEST(BeamedSlideAnimation, AttachingHandsTheAnimationToTheFrameManager) {
    VXBeamedSlide* slide = makeBeamed(nullptr, VXRect(0, 0, 10, 10));
    ProbeAnimation a;
    EXPECT_FALSE(slide->addAnimation(nullptr));
    ASSERT_TRUE(slide->addAnimation(&a));
    EXPECT_EQ(slide, a.getBeamedSlide());
    EXPECT_EQ(&a, slide->getAnimation());
    EXPECT_TRUE(slide->isAnimating());
    EXPECT_TRUE(listed(manager()->getPendingAdditions(), &a));
    EXPECT_TRUE(manager()->isAnimating()) << "pending counts as animating before the next frame";

    slide->stopAnimation();
    EXPECT_EQ(1, a.forcedEnds);
    delete slide;
    EXPECT_EQ(nullptr, a.getBeamedSlide()) << "a deleted slide leaves no target behind";
    // The delete also queued the removal, although removeAnimation was not called here.
    EXPECT_TRUE(listed(manager()->getPendingRemovals(), &a));
}

TEST(BeamedSlideAnimation, ReplacingDetachesTheOldOneBeforeTheNewOneIsAdded) {
    VXBeamedSlide* slide = makeBeamed(nullptr, VXRect(0, 0, 10, 10));
    ProbeAnimation a, b;
    slide->addAnimation(&a);
    ASSERT_TRUE(slide->addAnimation(&b));
    // One attach and one detach, with no other target in between.
    EXPECT_EQ((std::vector<VXBeamedSlide*>{slide, nullptr}), a.targets) << "a plain detach";
    EXPECT_TRUE(listed(manager()->getPendingRemovals(), &a));
    EXPECT_TRUE(listed(manager()->getPendingAdditions(), &b));
    EXPECT_EQ(&b, slide->getAnimation());
    EXPECT_EQ(slide, b.getBeamedSlide());
    delete slide;
}

// An animation serves one slide at a time and has to be detached before it can be attached again.
// A refusal leaves its target and the manager's queues alone.
TEST(BeamedSlideAnimation, AnAnimationWithATargetIsRefused) {
    VXBeamedSlide* first = makeBeamed(nullptr, VXRect(0, 0, 10, 10));
    VXBeamedSlide* second = makeBeamed(nullptr, VXRect(0, 0, 10, 10));
    ProbeAnimation a;
    first->addAnimation(&a);
    EXPECT_FALSE(second->addAnimation(&a));
    EXPECT_FALSE(first->addAnimation(&a)) << "not even by its own slide";
    EXPECT_EQ(first, a.getBeamedSlide());
    EXPECT_FALSE(second->isAnimating());
    // Still the single entry from the first attach; neither refused call queued anything.
    EXPECT_EQ(1u, manager()->getPendingAdditions().size());
    EXPECT_TRUE(manager()->getPendingRemovals().empty());
    delete second;
    delete first;
}

TEST(BeamedSlideAnimation, RemovalHandsOverOnlyARealAnimationOnce) {
    VXBeamedSlide* slide = makeBeamed(nullptr, VXRect(0, 0, 10, 10));
    ProbeAnimation a;
    slide->addAnimation(&a);
    slide->removeAnimation();
    EXPECT_FALSE(slide->isAnimating());
    EXPECT_EQ(nullptr, a.getBeamedSlide());
    slide->removeAnimation();  // nothing attached: nothing handed over
    slide->stopAnimation();
    // The animation was detached before stopAnimation, so there was nothing left to end.
    EXPECT_EQ(0, a.forcedEnds);
    ASSERT_EQ(1u, manager()->getPendingRemovals().size());
    EXPECT_EQ(&a, manager()->getPendingRemovals()[0]);
    // The frame manager ignores what it already holds.
    manager()->removeAnimation(&a);
    // The pending removal does not block a new addition, so the animation now sits in both queues,
    // once in each.
    manager()->addAnimation(&a);
    manager()->addAnimation(&a);
    EXPECT_EQ(1u, manager()->getPendingRemovals().size());
    EXPECT_EQ(1u, manager()->getPendingAdditions().size());
    delete slide;
}

TEST(BeamedSlideAnimation, ForceEndAdmitsThePendingAndEndsEveryRunningAnimation) {
    VorlexaTest::LogCapture log;
    VXBeamedSlide* first = makeBeamed(nullptr, VXRect(0, 0, 10, 10));
    VXBeamedSlide* second = makeBeamed(nullptr, VXRect(0, 0, 10, 10));
    ProbeAnimation a, b;
    first->addAnimation(&a);
    second->addAnimation(&b);
    manager()->forceEndAllAnimation();
    EXPECT_TRUE(manager()->getPendingAdditions().empty());
    // Admitted in the order in which they were attached.
    EXPECT_EQ((std::vector<VXAnimation*>{&a, &b}), manager()->getAnimations());
    EXPECT_EQ(1, a.forcedEnds);
    EXPECT_EQ(1, b.forcedEnds);
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR,
                            "VXRendarPartManager::forceEndAllAnimation() : 2 animations were ended by force."));
    // An admitted animation is not admitted twice.
    manager()->addAnimation(&a);
    // Already in the running list, so the manager ignores the request instead of queuing it.
    EXPECT_TRUE(manager()->getPendingAdditions().empty());
    delete second;
    delete first;
}
