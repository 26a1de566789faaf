// Application threads build, change and delete slides while the GL thread
// draws: the ThreadSanitizer build runs this and must report no race, and the
// sanitizer build must find nothing leaked.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include "Animation/VXBasicAnimation.h"
#include "VXFrameTestSupport.h"

using namespace VorlexaAnimation;
using VorlexaTest::FrameTest;

namespace {

const int kApplicationThreads = 4;
const int kStepsPerThread = 400;
const int kFrames = 200;

VXBasicAnimation* makeFade(unsigned int duration) {
    VXBasicAnimation* fade = VXBasicAnimation::create(VXPropertyAnimation::OPACITY);
    fade->mFrom = 1.0f;
    fade->mTo = 0.25f;
    fade->mDuration = duration;
    return fade;
}

// One application thread's slides: each a child of the root, some with a child
// of their own. Only this thread touches them until it destroys them.
class Poster {
public:
    Poster(VXSlide* root, unsigned int seed) : mRoot(root), mRandom(seed) {}

    void step() {
        const int choice = static_cast<int>(mRandom() % 10);
        if (mSlides.size() < 4 || choice == 0) {
            create();
        } else if (choice == 1) {
            destroyOne();
        } else {
            change(mSlides[mRandom() % mSlides.size()], choice);
        }
        if (mRandom() % 4 == 0) VXMessageHandler::getInstance()->swapMessage();
    }

    void destroyAll() {
        while (!mSlides.empty()) destroyOne();
    }
    int created() const { return mCreated; }

private:
    struct Owned {
        VXSlide* slide;
        VXSlide* child;
    };

    void create() {
        const float x = static_cast<float>(mRandom() % 48);
        VXSlide* slide = new VXSlide(0);
        slide->initialize(nullptr, VXRect(x, x, 16, 16), VXColor(0.5f, 0.5f, 1, 1), nullptr);
        mRoot->addModelSlide(slide);
        VXSlide* child = nullptr;
        if (mRandom() % 2 == 0) {
            child = new VXSlide(1);
            // Joined through its parent's message, as from any thread but the GL thread.
            child->initialize(slide, VXRect(2, 2, 4, 4), VXColor(1, 0, 0, 1), nullptr);
        }
        mSlides.push_back({slide, child});
        ++mCreated;
    }

    void destroyOne() {
        const size_t index = mRandom() % mSlides.size();
        Owned owned = mSlides[index];
        mSlides.erase(mSlides.begin() + static_cast<long>(index));
        if (mRandom() % 2 == 0) mRoot->removeModelSlide(owned.slide);
        // The child first: its parent's deletion would orphan it under this thread.
        if (owned.child != nullptr) VXSlide::destroySlide(owned.child);
        VXSlide::destroySlide(owned.slide);
    }

    void change(const Owned& owned, int choice) {
        VXSlide* slide = owned.slide;
        const float value = static_cast<float>(mRandom() % 100) / 100.0f;
        switch (choice) {
            case 2:
                slide->setOpacity(value);
                slide->setImplicitAnimation(VXPropertyAnimation::OPACITY, 3, 50 + mRandom() % 200, 1, 0, 0);
                break;
            case 3:
                slide->setPosition(VXPoint(value * 64, 32));
                slide->setScale(VXVector3(1 + value, 1, 1));
                slide->setImplicitAnimation(VXPropertyAnimation::POSITION, 0, 100, 1, 0, 0);
                slide->setImplicitAnimation(VXPropertyAnimation::SCALE, 0, 0, 1, 0, 0);
                break;
            case 4:
                slide->setHidden(value < 0.1f);
                slide->setClipSubSlide(value > 0.5f);
                slide->setBgColor(VXColor(value, 0, 0, 1));
                slide->setImplicitAnimation(VXPropertyAnimation::BG_COLOR, 0, 0, 1, 0, 0);
                break;
            case 5: {
                VXBasicAnimation* fade = makeFade(120);
                slide->setExplicitAnimation(fade);
                delete fade;  // the slide keeps a clone
                break;
            }
            case 6:
                slide->startAnimation(makeFade(80));
                break;
            case 7:
                slide->initOpacity(0.1f);
                slide->setRotation(VXVector4(0, 0, value * 90, 0));
                slide->setImplicitAnimation(VXPropertyAnimation::ROTATION, 0, 150, 2, 10, 1);
                break;
            case 8:
                if (owned.child != nullptr) {
                    owned.child->setOpacity(value);
                    owned.child->setImplicitAnimation(VXPropertyAnimation::OPACITY, 0, 60, 1, 0, 0);
                }
                slide->stopAnimation();
                break;
            default:
                slide->setImplicitAnimationListenerInfo(nullptr, 1);
                slide->setRegion(VXRect(value * 10, 0, 16, 16));
                slide->setImplicitAnimation(VXPropertyAnimation::REGION, 0, 90, 1, 0, 0);
                break;
        }
    }

    VXSlide* mRoot;
    std::minstd_rand mRandom;
    std::vector<Owned> mSlides;
    int mCreated = 0;
};

}  // namespace

TEST_F(FrameTest, StressFourApplicationThreadsChangeSlidesWhileTheGLThreadDraws200Frames) {
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    commitAndDraw();
    std::atomic<int> steps{0};
    std::atomic<int> created{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kApplicationThreads; ++t) {
        threads.emplace_back([root, t, &steps, &created] {
            Poster poster(root, 1234u + static_cast<unsigned int>(t));
            for (int i = 0; i < kStepsPerThread; ++i) {
                poster.step();
                steps.fetch_add(1);
            }
            poster.destroyAll();
            created.fetch_add(poster.created());
        });
    }
    // The frames are spread over the application threads' work, so both run at once.
    const int stepsPerFrame = kApplicationThreads * kStepsPerThread / kFrames;
    for (int frame = 0; frame < kFrames; ++frame) {
        while (steps.load() < frame * stepsPerFrame) std::this_thread::yield();
        commit();
        advance(16);
        // Every third frame draws without applying messages, as flag 2 does.
        manager()->drawFrame(frame % 3 != 2);
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_LE(kApplicationThreads * 20, created.load());

    // Everything posted is applied, and every animation ends and is retired.
    for (int frame = 0; frame < 40; ++frame) {
        advance(16);
        commitAndDraw();
    }
    EXPECT_TRUE(root->getSubSlides()->empty());
    EXPECT_TRUE(drawn(root)->getSubSlides()->empty());
    EXPECT_EQ(0u, drawn(root)->getProjectionSlide()->getSubCount());
    EXPECT_FALSE(manager()->isAnimating());
    EXPECT_TRUE(manager()->getPendingRemovals().empty());
    EXPECT_EQ(0u, manager()->getQueuedStartCount());
    EXPECT_TRUE(manager()->getMessageHandledSlides().empty());
    destroyNow(root);
}
