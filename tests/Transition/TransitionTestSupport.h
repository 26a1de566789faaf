// Transitions attached to beamed slides the way a frame attaches them, with
// no GL context and no render scene (nothing is captured or drawn), and cell
// sets played by hand at chosen times.
#ifndef VORLEXA_TESTS_TRANSITION_TRANSITIONTESTSUPPORT_H
#define VORLEXA_TESTS_TRANSITION_TRANSITIONTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Animation/VXAnimationSet.h"
#include "Animation/VXKeyFrameAnimation.h"
#include "Animation/VXPropertyAnimation.h"
#include "Mathematics/VXQuaternion.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlideTestTrees.h"
#include "Transition/VXTransitionAnimation.h"
#include "Transition/VXTransitionEffector.h"

namespace TransitionTest {

using VorlexaAnimation::VXAnimation;
using VorlexaAnimation::VXAnimationSet;
using VorlexaAnimation::VXBeamedSlide;
using VorlexaAnimation::VXKeyFrameAnimation;
using VorlexaAnimation::VXPropertyAnimation;
using VorlexaAnimation::VXRect;
using VorlexaAnimation::VXTransitionAnimation;
using VorlexaAnimation::VXTransitionEffector;

// A frame time far from midnight.
constexpr unsigned int kT0 = 36000000;

// The rotation value of Euler angles in degrees, as the effects compute it.
inline VorlexaAnimation::VXVector4 degrees(float x, float y, float z) {
    VorlexaAnimation::VXQuaternion q;
    q.setEuler(VorlexaAnimation::VXVector3(x * 3.141592f / 180.0f, y * 3.141592f / 180.0f, z * 3.141592f / 180.0f));
    return VorlexaAnimation::VXVector4(q);
}

// What a cell shows of one property, as up to four floats.
inline std::vector<float> readProperty(const VXBeamedSlide* cell, VXPropertyAnimation::PropertyAnimationType type) {
    switch (type) {
        case VXPropertyAnimation::POSITION: {
            const VorlexaAnimation::VXPoint p = cell->getPosition();
            return {p.x, p.y};
        }
        case VXPropertyAnimation::ROTATION: {
            const VorlexaAnimation::VXVector4 r = cell->getRotation();
            return {r.x, r.y, r.z, r.w};
        }
        case VXPropertyAnimation::SCALE: {
            const VorlexaAnimation::VXVector3 s = cell->getScale();
            return {s.x, s.y, s.z};
        }
        case VXPropertyAnimation::OPACITY:
            return {cell->getOpacity()};
        case VXPropertyAnimation::ZPOSITION:
            return {cell->getZPosition()};
        case VXPropertyAnimation::LIGHT_POWER:
            return {cell->getLightPower()};
        case VXPropertyAnimation::REGION: {
            const VXRect r = cell->getRegion();
            return {r.origin.x, r.origin.y, r.size.width, r.size.height};
        }
        case VXPropertyAnimation::TEXTURE_SCALEFIT_REGION: {
            const VXRect r = cell->getTextureScaleFitRegion();
            return {r.origin.x, r.origin.y, r.size.width, r.size.height};
        }
        case VXPropertyAnimation::DEFORM_RATIO: {
            const VorlexaAnimation::VXVector3 d = cell->getDeformRatio();
            return {d.x, d.y, d.z};
        }
        case VXPropertyAnimation::RTE_RATIO: {
            const VorlexaAnimation::VXVector3 d = cell->getRTERatio();
            return {d.x, d.y, d.z};
        }
        default:
            return {};
    }
}

inline ::testing::AssertionResult near(const std::vector<float>& actual, const std::vector<float>& expected,
                                       float tolerance) {
    if (actual.size() != expected.size()) return ::testing::AssertionFailure() << "size " << actual.size();
    for (size_t i = 0; i < actual.size(); ++i) {
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
            ::testing::AssertionResult failure = ::testing::AssertionFailure();
            for (size_t j = 0; j < actual.size(); ++j) failure << actual[j] << " ";
            return failure << "differs at " << i << " from " << expected[i];
        }
    }
    return ::testing::AssertionSuccess();
}

// q and -q are one rotation: a rotation read back is compared with the
// expected one turned to the same hemisphere.
inline std::vector<float> sameHemisphere(const std::vector<float>& expected, const std::vector<float>& actual) {
    if (expected.size() != 4 || actual.size() != 4) return expected;
    float dot = 0.0f;
    for (size_t i = 0; i < 4; ++i) dot += expected[i] * actual[i];
    if (dot >= 0.0f) return expected;
    return {-expected[0], -expected[1], -expected[2], -expected[3]};
}

// A parent covering 400 x 300 with the target slide in it, and a transition
// prepared on the target and attached to it.
class AttachedTransition : public ::testing::Test {
protected:
    void TearDown() override { release(); }

    // The transition goes as the frame manager retires it; its cells' sets
    // follow in the next retirement; then the slides.
    void release() {
        if (mTarget != nullptr && mTarget->getAnimation() != nullptr) mTarget->removeAnimation();
        manager()->retireAnimations();
        manager()->retireAnimations();
        VorlexaTest::deleteTree(mParent);
        mParent = nullptr;
        mTarget = nullptr;
        mTransition = nullptr;
    }

    static VorlexaAnimation::VXRenderPartManager* manager() {
        return VorlexaAnimation::VXRenderPartManager::getInstance();
    }

    // Returns the effector, null when the transition did not start.
    VXTransitionEffector* attach(int type, int direction = 0, const VXRect& region = VXRect(0, 0, 400, 300),
                                 unsigned int duration = 1000, unsigned int offset = 0) {
        release();
        mParent = VorlexaTest::makeBeamed(nullptr, VXRect(0, 0, 1000, 1000));
        mTarget = VorlexaTest::makeBeamed(mParent, region);
        mTransition = VXTransitionAnimation::createAnimation(type, VorlexaAnimation::VXSize(),
                                                             VorlexaAnimation::VXSize(), direction);
        mTransition->mDuration = duration;
        mTransition->mStartOffset = offset;
        mTransition->prepareTransitionAnimation(mTarget);
        EXPECT_TRUE(mTarget->addAnimation(mTransition));
        return mTransition->getEffector();
    }

    static VXAnimationSet* setOf(const VXBeamedSlide* cell) {
        VXAnimation* animation = cell != nullptr ? cell->getAnimation() : nullptr;
        return animation != nullptr && animation->getClassType() == VorlexaAnimation::ANI_CLASS_SET
                   ? static_cast<VXAnimationSet*>(animation)
                   : nullptr;
    }

    // The cell's animation, started at kT0 by its first call, updated at kT0 + at.
    static void playTo(VXBeamedSlide* cell, unsigned int at) {
        VXAnimation* animation = cell->getAnimation();
        ASSERT_NE(nullptr, animation);
        unsigned int now = kT0;
        if (animation->getStatus() == VXAnimation::ANIMATION_NOT_STARTED) animation->update(now);
        now = kT0 + at;
        animation->update(now);
    }

    VXBeamedSlide* mParent = nullptr;
    VXBeamedSlide* mTarget = nullptr;
    VXTransitionAnimation* mTransition = nullptr;
};

}  // namespace TransitionTest

#endif
