// Effects: their status from new to ended on the frame's draw time, the scale
// key frames written into the particles, the render node that owns and retires
// effects, and the manager's draw time and texture names.
#include <android/log.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Animation/VXKeyFrameAnimation.h"
#include "BaseType/VXImage.h"
#include "BaseType/VXTime.h"
#include "Particle/VXParticle.h"
#include "Particle/VXParticleEffect.h"
#include "Particle/VXParticleEffectManager.h"
#include "Particle/VXParticles.h"
#include "Particle/VXPhysicParticleUpdater.h"
#include "Render/VXTexture.h"
#include "Render/VXTextureManager.h"
#include "Slide/VXProjectionSlide.h"
#include "ParticleTestSupport.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::LogCapture;
using VorlexaTest::makeEmitter;

namespace {

// Drives particle effects by hand-picked draw times and checks what they leave in their emitters,
// their particles and the log. An effect takes its start from the first update, steps its emitters
// on later ones and ends once its duration has passed. A render node reads the draw time from the
// shared manager, so the manager has to be updated before the node's pass. Ownership runs
// downwards, from node to effect to emitter to scale animation, and is checked by counting
// destructor log lines. The manager tests also cover texture registration, including eight threads
// competing for the same names.
const uint32_t kDay = VXTime::MILLIS_PER_DAY;

// An effect of one emitter whose particles all live life ms.
std::unique_ptr<VXParticleEffect> effectOfLife(uint32_t life) {
    std::unique_ptr<VXParticleEffect> effect(new VXParticleEffect());
    // The effect takes ownership of the emitter here and derives its duration from the emitter's
    // life.
    effect->addParticles(makeEmitter(2, life, VXVector3(), VXVector3(1, 1, 0)));
    return effect;
}

// Builds a scale animation from keys placed at fractions of the duration: with 1000 ms, a key at
// 0.5 is reached 500 ms after the start. The caller gets a raw pointer and hands it to an emitter,
// which then owns and deletes it.
VXKeyFrameAnimation* scaleAnimation(unsigned int duration, const std::vector<VXKeyFrameProperty>& keys) {
    VXKeyFrameAnimation* animation = VXKeyFrameAnimation::create(VXPropertyAnimation::PARTICLE_SCALE);
    animation->mDuration = duration;
    for (const VXKeyFrameProperty& key : keys) animation->addKeyProperty(key);
    return animation;
}

}  // namespace

TEST(ParticleEffect, StatusRunsFromNewToEndedOnTheDrawTime) {
    struct Row {
        const char* name;
        uint32_t start;
        uint32_t life;
        uint32_t lastRunning;  // the latest time at which the effect still runs
    };
    const Row rows[] = {
        {"a life of 2000 ms ends at the first update after start + 2000", 5000, 2000, 7000},
        {"a life of 0 ends at the first later update", 5000, 0, 5000},
        {"an effect that spans midnight still ends", kDay - 500, 2000, 1500},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<VXParticleEffect> effect = effectOfLife(row.life);
        EXPECT_EQ(row.life, effect->getDuration());
        EXPECT_EQ(VXParticleEffect::STATUS_NEW, effect->getStatus());
        // The first update only starts the effect, whatever the time is, and that time becomes the
        // start. Running is first reported by the second update, even when it carries the same
        // time, as in the row with a life of 0.
        effect->update(row.start);
        EXPECT_EQ(VXParticleEffect::STATUS_STARTED, effect->getStatus());
        EXPECT_EQ(row.start, effect->getStartTime());
        effect->update(row.lastRunning);
        EXPECT_EQ(VXParticleEffect::STATUS_RUNNING, effect->getStatus());
        // The end is exclusive: exactly start + life still runs, one millisecond more ends it. The
        // modulo keeps the time within one day. In the midnight row the start is 500 ms before the
        // wrap, so 1500 is 2000 ms later and 1501 ends the effect.
        effect->update((row.lastRunning + 1) % kDay);
        EXPECT_EQ(VXParticleEffect::STATUS_ENDED, effect->getStatus());
    }
}

TEST(ParticleEffect, AnEndedEffectStepsNoMore) {
    std::unique_ptr<VXParticleEffect> effect = effectOfLife(100);
    VXParticles* emitter = effect->getEmitters()[0];
    // Gravity has to be in place before the first update, because that update already moves the
    // particles.
    for (uint32_t i = 0; i < 2; ++i) emitter->getParticles()[i].gravity = VXVector3(0, 2, 0);
    effect->update(0);
    // Every emitter got the effect's physic updater.
    EXPECT_EQ(effect->getUpdater(), emitter->getUpdater());
    EXPECT_NE(nullptr, dynamic_cast<VXPhysicParticleUpdater*>(effect->getUpdater()));
    // 200 ms is past the life of 100, yet this update still steps the particles once before the
    // effect rests. The step is a fixed 0.5 and does not grow with the 200 ms that went by.
    effect->update(200);
    ASSERT_EQ(VXParticleEffect::STATUS_ENDED, effect->getStatus());
    const VXVector3 position = emitter->getParticles()[0].position;
    EXPECT_FLOAT_EQ(1.5f, position.y);  // steps of 0.5: v 1 then 2, y 0.5 then 1.5
    effect->update(300);
    EXPECT_FLOAT_EQ(position.y, emitter->getParticles()[0].position.y);
}

TEST(ParticleEffect, TheLongestEmitterSetsTheDurationAndDeletionTakesEverything) {
    // Capturing starts outside the inner block, so the log is still readable after the effect has
    // been destroyed at the block's end.
    LogCapture log;
    {
        VXParticleEffect effect;
        effect.addParticles(makeEmitter(1, 300, VXVector3(), VXVector3()));
        effect.addParticles(makeEmitter(1, 900, VXVector3(), VXVector3()));
        effect.addParticles(makeEmitter(1, 500, VXVector3(), VXVector3()));
        // A null emitter is ignored: the list stays at three and the duration at 900.
        effect.addParticles(nullptr);
        EXPECT_EQ(900u, effect.getDuration());
        std::vector<VXParticles*> copy = effect.getParticlesList();
        ASSERT_EQ(3u, copy.size());
        EXPECT_EQ(900u, copy[1]->getDuration());
        effect.getEmitters()[2]->setScaleKeyFrameAnimation(
            scaleAnimation(100, {VXKeyFrameProperty(0, VXVector3(1, 1, 1)), VXKeyFrameProperty(1, VXVector3(2, 2, 2))}));
    }
    // The emitters, their particles and the scale animation go with the effect
    // (the sanitizer build reports anything left).
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "VXParticleEffect::~VXParticleEffect"));
}

TEST(ParticleEffect, ScaleKeyFramesResizeEveryParticleFromItsBaseSize) {
    VXParticleEffect effect;
    VXParticles* emitter = makeEmitter(3, 5000, VXVector3(), VXVector3(10, 4, 2));
    effect.addParticles(emitter);
    // Gives one particle its own base size, so a scale applied from a shared size would show: at
    // scale 3 this one is 6 wide while its neighbour is 30.
    emitter->getParticles()[1].baseSize = VXVector3(2, 2, 2);
    emitter->setScaleKeyFrameAnimation(scaleAnimation(
        1000, {VXKeyFrameProperty(0, VXVector3(1, 1, 1)), VXKeyFrameProperty(0.5f, VXVector3(3, 2, 1)),
               VXKeyFrameProperty(1, VXVector3(0, 0, 0))}));
    // Attaching the animation also points it back at the emitter whose particles it resizes.
    EXPECT_EQ(emitter, emitter->getScaleKeyFrameAnimation()->getParticles());
    struct Frame {
        uint32_t now;
        VXVector3 scale;
    };
    const Frame frames[] = {
        {1000, {1, 1, 1}}, {1250, {2, 1.5f, 1}}, {1500, {3, 2, 1}}, {1750, {1.5f, 1, 0.5f}}, {2000, {0, 0, 0}},
        // The animation has ended: the last sizes stay.
        {2600, {0, 0, 0}},
    };
    // The frames share one effect, so their times must ascend; the first one fixes the start at
    // 1000. At 1250 a quarter of the animation has passed, halfway between the keys at 0 and 0.5,
    // so x scales by 2 and the size is 10 * 2 = 20. The effect lives 5000 ms and is still running
    // at 2600, after its animation is over.
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.now);
        effect.update(frame.now);
        const VXParticle& p = emitter->getParticles()[0];
        EXPECT_NEAR(10 * frame.scale.x, p.size.x, 1e-4f);
        EXPECT_NEAR(4 * frame.scale.y, p.size.y, 1e-4f);
        EXPECT_NEAR(2 * frame.scale.z, p.size.z, 1e-4f);
        EXPECT_NEAR(2 * frame.scale.x, emitter->getParticles()[1].size.x, 1e-4f);
        // The base size never changes.
        EXPECT_FLOAT_EQ(10, p.baseSize.x);
    }
    // Replacing the animation deletes the one held.
    emitter->setScaleKeyFrameAnimation(nullptr);
    EXPECT_EQ(nullptr, emitter->getScaleKeyFrameAnimation());
}

TEST(ParticleEffect, SetChangeScaleWritesBaseSizeTimesScale) {
    std::unique_ptr<VXParticles> emitter(makeEmitter(2, 10, VXVector3(), VXVector3(3, 5, 7)));
    // The sizes are written at once, without an update or an animation: (3, 5, 7) times (2, 0.5,
    // 0) gives (6, 2.5, 0).
    emitter->setChangeScale(VXVector3(2, 0.5f, 0));
    for (uint32_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(6, emitter->getParticles()[i].size.x);
        EXPECT_FLOAT_EQ(2.5f, emitter->getParticles()[i].size.y);
        EXPECT_FLOAT_EQ(0, emitter->getParticles()[i].size.z);
    }
}

// The node's per-frame pass: effects update with the manager's draw time, and
// one that ended is deleted in the following pass.
TEST(ParticleEffectNode, EndedEffectsAreDeletedInTheNextPass) {
    LogCapture log;
    VXParticleEffectManager* manager = VXParticleEffectManager::getInstance();
    std::unique_ptr<VXProjectionSlide> node(new VXProjectionSlide());
    // Released because the node becomes the owner; the raw pointers are kept only to look at the
    // effects while the node still holds them.
    VXParticleEffect* shortEffect = effectOfLife(100).release();
    VXParticleEffect* longEffect = effectOfLife(10000).release();
    node->addParticleEffect(shortEffect);
    node->addParticleEffect(longEffect);
    ASSERT_EQ(2u, node->getParticleEffectList().size());

    manager->update(1000);
    node->updateParticleEffect();
    EXPECT_EQ(VXParticleEffect::STATUS_STARTED, shortEffect->getStatus());
    EXPECT_EQ(1000u, longEffect->getStartTime());

    // 200 ms after the start is past the short life of 100 but well within the long one of 10000.
    manager->update(1200);
    node->updateParticleEffect();
    // Ended in this pass, still listed until the next one.
    EXPECT_EQ(VXParticleEffect::STATUS_ENDED, shortEffect->getStatus());
    ASSERT_EQ(2u, node->getParticleEffectList().size());
    EXPECT_EQ(0u, log.count(ANDROID_LOG_INFO, "VXParticleEffect::~VXParticleEffect"));

    manager->update(1216);
    node->updateParticleEffect();
    // From this pass on shortEffect points at a deleted object and must not be read; the list and
    // the log tell what happened to it.
    const std::vector<VXParticleEffect*> left = node->getParticleEffectList();
    ASSERT_EQ(1u, left.size());
    EXPECT_EQ(longEffect, left[0]);
    EXPECT_EQ(VXParticleEffect::STATUS_RUNNING, longEffect->getStatus());
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "VXParticleEffect::~VXParticleEffect"));

    // The node deletes the effects it still holds.
    node.reset();
    EXPECT_EQ(2u, log.count(ANDROID_LOG_INFO, "VXParticleEffect::~VXParticleEffect"));
}

TEST(ParticleEffectManager, DrawTimeAndTextureNames) {
    VXParticleEffectManager* manager = VXParticleEffectManager::getInstance();
    EXPECT_EQ(manager, VXParticleEffectManager::getInstance());
    // The manager is shared by the whole process, so this holds only when no draw time from
    // another test is left in it.
    EXPECT_EQ(0u, manager->getDrawTime());
    manager->update(86399999);
    EXPECT_EQ(86399999u, manager->getDrawTime());

    VXImage image;
    EXPECT_FALSE(manager->isExistTexture("spark"));
    EXPECT_TRUE(manager->addTexture("spark", &image));
    EXPECT_TRUE(manager->isExistTexture("spark"));
    VXTexture* texture = VXTextureManager::find("spark");
    ASSERT_NE(nullptr, texture);
    // The texture refers to the caller's image itself, not to a copy, so the image has to outlive
    // its use.
    EXPECT_EQ(&image, texture->getImage());

    // A second registration of the name keeps the first texture.
    VXImage other;
    EXPECT_FALSE(manager->addTexture("spark", &other));
    EXPECT_EQ(texture, VXTextureManager::find("spark"));
    EXPECT_EQ(&image, texture->getImage());

    // Capturing begins after the repeated name, so the count below covers just the two null
    // arguments, one error each.
    LogCapture log;
    EXPECT_FALSE(manager->addTexture(nullptr, &image));
    EXPECT_FALSE(manager->addTexture("snow", nullptr));
    EXPECT_EQ(2u, log.count(ANDROID_LOG_ERROR, "VXParticleEffectManager::addTexture"));
    EXPECT_FALSE(manager->isExistTexture("snow"));
    EXPECT_FALSE(manager->isExistTexture(nullptr));
    EXPECT_EQ(std::vector<std::string>{"spark"}, manager->getTextureNames());
}

TEST(ParticleEffectManager, ThreadsAddingOneNameRegisterOneTexture) {
    VXParticleEffectManager* manager = VXParticleEffectManager::getInstance();
    VXImage image;
    std::vector<std::thread> threads;
    // Each thread counts in its own slot, so the counters need no lock.
    std::vector<int> added(8, 0);
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                const std::string name = "confetti" + std::to_string(i);
                if (manager->addTexture(name.c_str(), &image)) ++added[t];
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    int total = 0;
    for (int count : added) total += count;
    // 400 calls compete for 50 names, and exactly one call per name may report success. A check
    // and insert that were not one step could let two threads win the same name and push the total
    // above 50.
    EXPECT_EQ(50, total);
    EXPECT_EQ(50u, manager->getTextureNames().size());
}
