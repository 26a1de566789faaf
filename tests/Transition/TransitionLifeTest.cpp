// A transition's life as a host drives it: handed to a slide as an explicit
// animation with the slide's new look in the same batch, prepared while the
// batch is applied, attached by the frame, ended by its own timeline, and
// deleted with its old-look copy and its cells by the frame after.
#include <gtest/gtest.h>

#include <android/log.h>

#include <functional>

#include "BaseType/VXImage.h"
#include "Render/VXSlideCapture.h"
#include "Render/VXTexture.h"
#include "Slide/VXMessage.h"
#include "Slide/VXSlideTestTrees.h"
#include "Slide/VXSlideTextureContainer.h"
#include "Slide/VXFrameTestSupport.h"
#include "Transition/VXTransitionAnimation.h"
#include "Transition/VXTransitionEffector.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::FrameTest;
using VorlexaTest::CountedImage;
using VorlexaTest::LogCapture;
using VorlexaTest::RecordingListener;

namespace {

const VXRect kScreen(0, 0, 64, 64);
const VXColor kRed(1, 0, 0, 1);
const VXColor kGreen(0, 1, 0, 1);
const VXColor kBlue(0, 0, 1, 1);

// A root, a parent covering it and the slide that changes its look.
class TransitionLife : public FrameTest {
protected:
    // The closing commit and draw give the three slides their drawn counterparts before a test
    // body runs, so the red slide is the old look that the first transition of a test finds.
    void SetUp() override {
        FrameTest::SetUp();
        root = makeRoot(kScreen);
        parent = makeSlide(root, kScreen, VXColor(0, 0, 0, 0));
        slide = makeSlide(parent, VXRect(8, 8, 48, 32), kRed);
        commitAndDraw();
    }
    // A test that deletes the slide must set the member to null, because it is skipped here only
    // then. The parent has no such check, so a test that deletes it must put another in its place.
    // The slides go children first, and one more 16 ms frame runs before the check that nothing is
    // still animating.
    void TearDown() override {
        if (manager()->isPaused()) {
            manager()->resume();
            manager()->resize(width(), height(), 0);
        }
        if (slide != nullptr) destroyNow(slide);
        destroyNow(parent);
        destroyNow(root);
        drawAfter(16);
        EXPECT_FALSE(manager()->isAnimating()) << "nothing of the transition is left running";
        FrameTest::TearDown();
    }

    // Java's transition handed to the slide; Java keeps and deletes its own object.
    void handOver(int type, unsigned int duration, int direction = 0, unsigned int offset = 0,
                  VXAnimationListener* listener = nullptr) {
        // The object made here is deleted as soon as the slide has been given it, so it is not the
        // one that plays. Tests fetch the playing transition with running() after a commit.
        VXTransitionAnimation* java = VXTransitionAnimation::createAnimation(type, VXSize(), VXSize(), direction);
        java->mDuration = duration;
        java->mStartOffset = offset;
        java->setListener(listener);
        slide->setExplicitAnimation(java);
        delete java;
    }

    // The class type is tested before the cast because another kind of animation can take the
    // transition's place on the slide. A null result therefore means that no transition is
    // attached, not that the slide has no animation.
    VXTransitionAnimation* running() const {
        VXAnimation* animation = drawn(slide)->getAnimation();
        return animation != nullptr && animation->getClassType() == ANI_CLASS_TRANSITION
                   ? static_cast<VXTransitionAnimation*>(animation)
                   : nullptr;
    }

    // A new colour committed as the object API commits a property: set, then
    // posted through its implicit-animation request (here without a duration).
    static void recolor(VXSlide* target, const VXColor& color) {
        target->setBgColor(color);
        // The third argument is the duration: 0 here, against 800 or 500 where the tests ask for
        // an opacity change that takes time.
        target->setImplicitAnimation(VXPropertyAnimation::BG_COLOR, 0, 0, 1, 0, 0);
    }

    // Counts what a transition adds beside the slide: one copy of the old look and two cells per
    // grid position. One pair gives 1 + 1 + 2 = 4, and 135 pairs give 1 + 1 + 270 = 272. Without a
    // transition the count is 1.
    size_t parentChildren() const { return drawn(parent)->getSubSlides()->size(); }

    VXSlide* root = nullptr;
    VXSlide* parent = nullptr;
    VXSlide* slide = nullptr;
};

}  // namespace

TEST_F(TransitionLife, PreparedBeforeTheBatchAttachedByTheFrameEndedByItsDurationDeletedTheFrameAfter) {
    RecordingListener listener;
    handOver(VXTransitionAnimation::TRANSITION_FLIP, 500, 0, 200, &listener);
    // The new look, in the same batch: applied at once, not animated.
    recolor(slide, kGreen);
    slide->setOpacity(0.5f);
    // The 800 ms would leave the opacity near 1 in the next frame if it were animated, so reading
    // exactly 0.5 there shows that the transition in this batch made the change immediate.
    slide->setImplicitAnimation(VXPropertyAnimation::OPACITY, 0, 800, 1, 0, 0);
    advance(16);
    commitAndDraw();

    VXTransitionAnimation* transition = running();
    ASSERT_NE(nullptr, transition);
    EXPECT_TRUE(transition->isStarted());
    VXBeamedSlide* copy = transition->getFromSlide();
    ASSERT_NE(nullptr, copy);
    // Comparing green alone is enough: it is 0 in the red look and 1 in the green one.
    EXPECT_EQ(kRed.g, copy->getBgColor().g) << "the old look was taken before the colour message";
    EXPECT_EQ(1.0f, copy->getOpacity());
    EXPECT_EQ(kGreen.g, drawn(slide)->getBgColor().g);
    EXPECT_EQ(0.5f, drawn(slide)->getOpacity()) << "copied at once, not animated";
    // Slide and copy are both hidden while the transition plays, since the cells stand in for the
    // two looks. Showing either would draw a look a second time over the cells.
    EXPECT_TRUE(drawn(slide)->getHidden());
    EXPECT_TRUE(copy->getHidden());
    EXPECT_TRUE(drawn(slide)->getProjectionSlide()->isHidden());
    // The slide, its copy and one cell pair under the parent.
    ASSERT_EQ(4u, parentChildren());
    VXTransitionEffector* effector = transition->getEffector();
    ASSERT_NE(nullptr, effector);
    EXPECT_EQ(drawn(parent), effector->getFromCell(0, 0)->getParent());
    EXPECT_EQ(drawn(parent), effector->getToCell(0, 0)->getParent());
    // The start event comes with the first update, although the 200 ms start offset has not yet
    // passed.
    EXPECT_EQ(std::vector<char>({'s'}), listener.events);
    // One capture per look, held by the cells alone.
    const VXSlideCapture* captures = VXSlideCapture::getInstance();
    EXPECT_EQ(2u, captures->getCaptures().size());
    // The vectors are compared in order, so this also fixes that the new look's cell comes before
    // the old look's cell in the list.
    EXPECT_EQ(std::vector<VXProjectionSlide*>({effector->getToCell(0, 0)->getProjectionSlide(),
                                               effector->getFromCell(0, 0)->getProjectionSlide()}),
              captures->getReferencedSlides());
    EXPECT_FALSE(drawn(slide)->getProjectionSlide()->isRenderTarget()) << "the slide gave its capture up";
    EXPECT_FALSE(copy->getProjectionSlide()->isRenderTarget());

    // Its own duration after its start offset ends it: 700 ms from the first update.
    drawAfter(600);
    // At 600 of 200 + 500 = 700 ms the same object is still attached. The next 100 ms land exactly
    // on the end.
    EXPECT_EQ(transition, running());
    EXPECT_TRUE(drawn(slide)->getHidden());
    // The end takes two frames. This one detaches the transition and shows the slide; the next
    // deletes the transition and reports the end to the listener. Showing the slide while the
    // cells still hold their final state leaves no frame without the new look.
    drawAfter(100);
    EXPECT_EQ(nullptr, drawn(slide)->getAnimation()) << "the ended transition leaves its slide";
    EXPECT_FALSE(drawn(slide)->getHidden()) << "and shows it again";
    EXPECT_FALSE(drawn(slide)->getProjectionSlide()->isHidden());
    EXPECT_EQ(4u, parentChildren()) << "the cells keep their last state for one frame";
    EXPECT_EQ(std::vector<char>({'s'}), listener.events);

    // From this frame on the transition, copy and effector pointers are dangling, so the checks
    // below go through the slides and the capture list.
    drawAfter(16);
    EXPECT_EQ(std::vector<char>({'s', 'e'}), listener.events);
    ASSERT_EQ(1u, parentChildren()) << "copy and cells went with the transition";
    EXPECT_EQ(drawn(slide), drawn(parent)->getSubSlides()->front());
    // The projection slides keep a child list of their own, which has to shrink along with the
    // beamed slides' list.
    EXPECT_EQ(1u, drawn(parent)->getProjectionSlide()->getSubCount());
    EXPECT_TRUE(captures->getCaptures().empty()) << "the last cell to let a capture go deleted it";
    EXPECT_TRUE(captures->getReferencedSlides().empty());
}

TEST_F(TransitionLife, ASecondTransitionTakesTheSlideOverFromTheFirst) {
    handOver(VXTransitionAnimation::TRANSITION_CURTAIN, 1000);
    recolor(slide, kGreen);
    commitAndDraw();
    VXTransitionAnimation* first = running();
    ASSERT_NE(nullptr, first);
    // The slide and the copy make 2; 135 cells for the old look and 135 for the new make the other
    // 270.
    EXPECT_EQ(2u + 2u * 135u, parentChildren());

    // With 300 of its 1000 ms played, the first transition is still running when the second
    // arrives.
    drawAfter(300);
    handOver(VXTransitionAnimation::TRANSITION_SMOOTH, 400);
    recolor(slide, kBlue);
    advance(16);
    commitAndDraw();
    VXTransitionAnimation* second = running();
    ASSERT_NE(nullptr, second);
    // Compares addresses and nothing more: the first transition has already been deleted in the
    // frame just drawn.
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->isStarted());
    // Green is 1 only in the middle look. The original red and the incoming blue both have 0, so a
    // copy taken too early or too late would fail here.
    EXPECT_EQ(kGreen.g, second->getFromSlide()->getBgColor().g) << "the slide as it stood when the second was prepared";
    // A transition that loses its slide shows it again, so the first must let go before the second
    // hides the slide. In the other order the new look would be visible beside the cells.
    EXPECT_TRUE(drawn(slide)->getHidden()) << "hidden by the second";
    // The first went in this frame's retirement, with its copy and its 270 cells.
    EXPECT_EQ(4u, parentChildren());

    // These 400 ms are the second transition's whole duration, counted from its own first update
    // and not from the first transition's.
    drawAfter(400);
    EXPECT_FALSE(drawn(slide)->getHidden());
    drawAfter(16);
    EXPECT_EQ(1u, parentChildren());
}

TEST_F(TransitionLife, StartedDirectlyItHasNoOldLookAndNeverOccursUntilPauseEndsIt) {
    LogCapture log;
    VXTransitionAnimation* transition = VXTransitionAnimation::createAnimation(VXTransitionAnimation::TRANSITION_FLIP);
    transition->mDuration = 100;
    // Going straight to startAnimation() skips the preparation that takes the old look, which is
    // why the from-slide is missing. Unlike in handOver(), the test goes on using its own pointer
    // to follow the status.
    slide->startAnimation(transition);
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "mFromSlide pointer is null!!! VXTransitionAnimation::setBeamedSlide()"));
    EXPECT_EQ(nullptr, transition->getBeamedSlide()) << "no slide recorded";
    // The three frames cover 300 ms, three times the duration, and the error is logged in each of
    // them: without an old look, time alone does not end the transition.
    for (int frame = 0; frame < 3; ++frame) drawAfter(100);
    EXPECT_EQ(3u, log.count(ANDROID_LOG_ERROR, "transition didn't occur!!!"));
    EXPECT_FALSE(drawn(slide)->getHidden()) << "the slide stays visible throughout";
    EXPECT_EQ(1u, parentChildren());

    manager()->pause();
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, transition->getStatus()) << "ended without touching any slide";
    EXPECT_FALSE(drawn(slide)->getHidden());
    manager()->resume();
    manager()->resize(width(), height(), 0);
    drawAfter(16);
    // The count runs from the start of the capture, so a total that is still 3 means the frame
    // after the resume added no message.
    EXPECT_EQ(3u, log.count(ANDROID_LOG_ERROR, "transition didn't occur!!!")) << "an ended transition is silent";
}

TEST_F(TransitionLife, ATransitionThatCannotPlayEndsAtOnceAndLeavesTheNewLookShown) {
    struct Row {
        const char* name;
        int type;
        // Chooses the root as the target. It has no parent, and the cells need one because they
        // are placed beside the slide as its siblings.
        bool onRoot;
        const char* error;
    };
    // The first message spells out the value of TRANSITION_TYPE_COUNT, so a change to the number
    // of types has to be followed in that text.
    const Row rows[] = {
        {"a type without an effector", VXTransitionAnimation::TRANSITION_TYPE_COUNT, false, "no effector for transition type 22"},
        {"a negative type", -1, false, "no effector for transition type -1"},
        {"a slide without a parent", VXTransitionAnimation::TRANSITION_FLIP, true, "has no room for the cells"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new capture per row starts the counts at 0, so the errors of earlier rows do not add
        // to the expected 1.
        LogCapture log;
        VXSlide* target = row.onRoot ? root : slide;
        VXTransitionAnimation* java = VXTransitionAnimation::createAnimation(row.type);
        java->mDuration = 1000;
        target->setExplicitAnimation(java);
        delete java;
        recolor(target, kGreen);
        advance(16);
        commitAndDraw();
        EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, row.error));
        // The duration is 1000 ms, yet a single frame both logs the failure and detaches the
        // transition, so the slide is not held for the rest of that time.
        EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "transition didn't occur!!!")) << "its first update lets it go";
        EXPECT_EQ(nullptr, drawn(target)->getAnimation());
        EXPECT_FALSE(drawn(target)->getHidden());
        EXPECT_EQ(kGreen.g, drawn(target)->getBgColor().g);
        EXPECT_EQ(1u, parentChildren()) << "the old look is gone with the refusal";
        // The root's list is checked as well, since in the last row the root is the target and its
        // one child must still be the parent slide.
        EXPECT_EQ(1u, drawn(root)->getSubSlides()->size());
        drawAfter(16);
        EXPECT_FALSE(manager()->isAnimating());
    }
}

TEST_F(TransitionLife, DeletingTheSlideMidwayTakesTheTransitionItsCopyAndCellsOffEveryList) {
    // No new colour is sent: this test is about lifetimes, and the transition builds its copy and
    // cells even when both looks are the same.
    handOver(VXTransitionAnimation::TRANSITION_SNAIL, 1000);
    commitAndDraw();
    ASSERT_NE(nullptr, running());
    EXPECT_EQ(272u, parentChildren());
    drawAfter(200);
    destroyNow(slide);
    // Tells TearDown() that the slide is already gone.
    slide = nullptr;
    // The transition was let go with its slide and retired in the same frame.
    EXPECT_EQ(0u, parentChildren());
    EXPECT_EQ(0u, drawn(parent)->getProjectionSlide()->getSubCount());
    EXPECT_TRUE(VXSlideCapture::getInstance()->getReferencedSlides().empty());
    EXPECT_TRUE(VXSlideCapture::getInstance()->getCaptures().empty());
    drawAfter(16);
    drawAfter(16);
    EXPECT_FALSE(manager()->isAnimating());
}

TEST_F(TransitionLife, DeletingTheParentMidwayLeavesTheCellsOrphanedUntilTheTransitionGoes) {
    handOver(VXTransitionAnimation::TRANSITION_SIDE_WINDOW, 300);
    commitAndDraw();
    VXTransitionAnimation* transition = running();
    ASSERT_NE(nullptr, transition);
    // Fetched while the transition is attached. It stays usable after the parent is deleted,
    // because the transition that owns the cells is still running on the slide.
    VXTransitionEffector* effector = transition->getEffector();
    destroyNow(parent);
    parent = nullptr;
    // Deleting the parent must clear the cells' link to it; otherwise they would point at a
    // deleted slide for the rest of the 300 ms.
    EXPECT_EQ(nullptr, effector->getFromCell(0, 1)->getParent());
    drawAfter(150);
    drawAfter(150);
    EXPECT_EQ(nullptr, drawn(slide)->getAnimation());
    EXPECT_FALSE(drawn(slide)->getHidden());
    drawAfter(16);
    drawAfter(16);
    EXPECT_FALSE(manager()->isAnimating());
    // The fixture's parent is gone: put a new one in its place for the tear-down.
    parent = makeSlide(root, kScreen);
    // Commits the replacement so that the parent has a drawn counterpart by the time TearDown()
    // destroys it. The slide is not moved under it.
    commitAndDraw();
}

TEST_F(TransitionLife, AnImplicitAnimationReplacingARunningTransitionShowsTheSlideAgain) {
    handOver(VXTransitionAnimation::TRANSITION_TUMBLE, 1000);
    commitAndDraw();
    ASSERT_NE(nullptr, running());
    drawAfter(100);
    slide->setOpacity(0.25f);
    // This request comes in a later batch than the transition, and so replaces it. In the
    // transition's own batch the same kind of request is applied at once and the transition stays.
    slide->setImplicitAnimation(VXPropertyAnimation::OPACITY, 0, 500, 1, 0, 0);
    advance(16);
    commitAndDraw();
    EXPECT_EQ(nullptr, running());
    EXPECT_FALSE(drawn(slide)->getHidden()) << "not left hidden by the transition it lost";
    // Here the copy and cells go in the very frame of the replacement, whereas a transition that
    // runs out keeps them for one frame more.
    EXPECT_EQ(1u, parentChildren()) << "the transition went with its copy and cells";
    // 600 ms outlasts the 500 ms of the opacity animation, so its final value can be compared
    // exactly.
    drawAfter(600);
    EXPECT_EQ(0.25f, drawn(slide)->getOpacity());
}

TEST_F(TransitionLife, PauseForceEndsTheTransitionAndTheSlideShowsAgain) {
    handOver(VXTransitionAnimation::TRANSITION_DOMINO_FLIP, 1000);
    commitAndDraw();
    VXTransitionAnimation* transition = running();
    ASSERT_NE(nullptr, transition);
    drawAfter(100);
    manager()->pause();
    // The transition is detached but not yet deleted while the manager is paused, so its pointer
    // can still be read and ended again below. The frame after the resume removes it.
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, transition->getStatus());
    EXPECT_FALSE(drawn(slide)->getHidden());
    EXPECT_EQ(nullptr, drawn(slide)->getAnimation());
    // Ending once more, as a stop message after the end would: still visible, still detached.
    transition->forceEnd();
    EXPECT_FALSE(drawn(slide)->getHidden());
    EXPECT_EQ(nullptr, drawn(slide)->getAnimation());
    manager()->resume();
    manager()->resize(width(), height(), 0);
    drawAfter(16);
    EXPECT_EQ(1u, parentChildren());
}

// Needs neither slide nor frame. The four size values all differ, so swapped sizes or swapped
// width and height would show in the checks.
TEST(TransitionAnimation, CloneCopiesTheJavaSettingsOnly) {
    VXTransitionAnimation* java = VXTransitionAnimation::createAnimation(
        VXTransitionAnimation::TRANSITION_TORNADO, VXSize(10, 20), VXSize(30, 40), VXTransitionAnimation::DIRECTION_DOWN);
    java->mDuration = 700;
    java->mStartOffset = 30;
    java->mRepeatCount = 2;
    java->setInterpolator(VXAnimation::INTERPOLATOR_BOUNCE);
    java->setID(9);
    VXAnimation* copied = java->clone();
    ASSERT_NE(nullptr, copied);
    ASSERT_EQ(ANI_CLASS_TRANSITION, copied->getClassType());
    VXTransitionAnimation* clone = static_cast<VXTransitionAnimation*>(copied);
    EXPECT_EQ(VXTransitionAnimation::TRANSITION_TORNADO, clone->getTransitionType());
    EXPECT_EQ(20.0f, clone->getFromSize().height);
    EXPECT_EQ(30.0f, clone->getToSize().width);
    EXPECT_EQ(VXTransitionAnimation::DIRECTION_DOWN, clone->getDirectionType());
    EXPECT_EQ(700u, clone->mDuration);
    EXPECT_EQ(30u, clone->mStartOffset);
    EXPECT_EQ(2u, clone->mRepeatCount);
    EXPECT_EQ(VXAnimation::INTERPOLATOR_BOUNCE, clone->getInterpolatorType());
    EXPECT_EQ(9u, clone->getID());
    // What a run builds up, namely the old look, the cells and the started flag, must be empty in
    // a clone, so that it can be prepared for a slide of its own.
    EXPECT_EQ(nullptr, clone->getFromSlide());
    EXPECT_EQ(nullptr, clone->getEffector());
    EXPECT_FALSE(clone->isStarted());
    java->setDirectionType(7);
    EXPECT_EQ(7, java->getDirectionType()) << "stored unchecked";
    delete clone;
    delete java;
}

namespace {

// Gives null when the slide has no front texture. The projection slide and its texture container
// must exist. Callers compare the returned address and do not look into the image.
const VXImage* frontImageOf(const VXBeamedSlide* slide) {
    const VXTexture* texture = slide->getProjectionSlide()->getTextureContainer()->getTexture();
    return texture != nullptr ? texture->getImage() : nullptr;
}

const VXImage* backFaceImageOf(const VXBeamedSlide* slide) {
    const VXTexture* texture = slide->getProjectionSlide()->getTextureContainer()->getBackFaceTexture();
    return texture != nullptr ? texture->getImage() : nullptr;
}

}  // namespace

TEST_F(TransitionLife, AnImageFreedInTheTransitionsBatchWaitsUntilTheOldLooksCopyIsDeleted) {
    // The batch replaces a picture of the old look and frees it, as the slide
    // natives free a slide's own bitmap image: the copy keeps showing it until
    // the transition goes with its copy, and only then is it deleted.
    struct Row {
        const char* name;
        // Called three times per row: with the old image, with its replacement, and with null to
        // take the replacement away again.
        std::function<void(VXSlide* slide, VXSlide* child, VXImage* image)> give;
        std::function<const VXImage*(const VXBeamedSlide* copy)> shown;
    };
    const Row rows[] = {
        {"the slide's picture", [](VXSlide* s, VXSlide*, VXImage* i) { s->setImage(i); },
         [](const VXBeamedSlide* copy) { return frontImageOf(copy); }},
        {"the slide's back face", [](VXSlide* s, VXSlide*, VXImage* i) { s->setBackFaceImage(i); },
         [](const VXBeamedSlide* copy) { return backFaceImageOf(copy); }},
        {"a child's picture", [](VXSlide*, VXSlide* c, VXImage* i) { c->setImage(i); },
         [](const VXBeamedSlide* copy) {
             // The copy includes the slide's children. Each row makes one child and destroys it at
             // its end, so the front entry is the copy of that child.
             return frontImageOf(static_cast<const VXBeamedSlide*>(copy->getSubSlides()->front()));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VXSlide* child = makeSlide(slide, VXRect(0, 0, 24, 16), kBlue);
        int deletions = 0;
        VXImage* old = new CountedImage(&deletions);
        // Lives on the stack of this iteration, so the slide or child must be told to drop it
        // before the iteration ends.
        VXImage next;
        row.give(slide, child, old);
        // Committed on its own first, so that the old image already belongs to the look the
        // transition will copy.
        commitAndDraw();

        handOver(VXTransitionAnimation::TRANSITION_SLIDE, 300);
        row.give(slide, child, &next);
        VXMessage freeOld(nullptr, SM_FREE_IMAGE, VXMessage::fromPointer(old));
        // Sent after the replacement and before the commit, so the image is freed in the same
        // batch that starts the transition. From here on the test must not delete it itself.
        VXMessageHandler::getInstance()->sendMessage(freeOld);
        advance(16);
        commitAndDraw();
        VXTransitionAnimation* transition = running();
        ASSERT_NE(nullptr, transition);
        ASSERT_TRUE(transition->isStarted());
        EXPECT_EQ(old, row.shown(transition->getFromSlide())) << "the old look still shows it";
        EXPECT_EQ(0, deletions);

        drawAfter(300);
        EXPECT_EQ(nullptr, running()) << "ended";
        EXPECT_EQ(0, deletions) << "the copy lives until the transition is deleted";
        // Exactly 1 rules out both a leak and a second deletion, since the free request and the
        // copy's release concern the same image.
        drawAfter(16);
        EXPECT_EQ(1, deletions) << "deleted once, with the copy";
        row.give(slide, child, nullptr);
        destroyNow(child);
    }
}
