// Emitters: the spawn of validate (ranges, draw order, clamps) and the fixed
// step of every drawn frame through the updaters.
#include <android/log.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "Particle/VXLinearParticleUpdater.h"
#include "Particle/VXParticle.h"
#include "Particle/VXParticleUpdater.h"
#include "Particle/VXParticles.h"
#include "Particle/VXPhysicParticleUpdater.h"
#include "ParticleTestSupport.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::expectedOffset;
using VorlexaTest::kSeed;

namespace {

// The EXPECT checks are non-fatal, so one call reports each component that differs. The comparison
// allows a few units in the last place, and a NaN on either side fails it.
void expectVector(const VXVector3& expected, const VXVector3& actual) {
    EXPECT_FLOAT_EQ(expected.x, actual.x);
    EXPECT_FLOAT_EQ(expected.y, actual.y);
    EXPECT_FLOAT_EQ(expected.z, actual.z);
}

// An emitter with every range set, spreads 0 unless a test sets one.
struct Ranges {
    // The base values differ from component to component in most fields, so a spawn that mixes up
    // two axes or channels shows up in the checks.
    uint32_t count = 4;
    uint32_t lifeBase = 1000;
    uint32_t lifeSpread = 0;
    VXVector3 position{10, 20, 30};
    VXVector3 positionSpread;
    VXColor color{0.2f, 0.4f, 0.6f, 0.8f};
    // All four channels are spelled out as 0: a channel with a usable spread would take random
    // draws and shift every later number of the sequence.
    VXColor colorSpread{0, 0, 0, 0};
    VXVector3 gravity{0, 1, 0};
    VXVector3 gravitySpread;
    VXVector3 force{2, 0, 0};
    VXVector3 forceSpread;
    float mass = 2;
    float massSpread = 0;
    VXVector3 size{8, 4, 0};
    VXVector3 sizeSpread;

    // Only hands the settings over. The particles appear in validate, so a test may call srand48
    // before or after this, as long as it comes before validate.
    void apply(VXParticles& emitter) const {
        emitter.setParticleCount(count);
        emitter.setDuration(lifeBase, lifeSpread);
        emitter.setPosition(position, positionSpread);
        emitter.setColor(color, colorSpread);
        emitter.setGravity(gravity, gravitySpread);
        emitter.setForce(force, forceSpread);
        emitter.setMass(mass, massSpread);
        emitter.setParticleSize(size, sizeSpread);
    }
};

}  // namespace

TEST(ParticleSpawn, WithoutSpreadEveryParticleStartsAtTheBaseValues) {
    srand48(kSeed);
    // Peeks at the first number of the seeded sequence, then rewinds by seeding again. If validate
    // draws nothing, the next lrand48 after it still returns this same number.
    const long firstDraw = lrand48();
    srand48(kSeed);
    Ranges ranges;
    VXParticles emitter;
    ranges.apply(emitter);
    ASSERT_TRUE(emitter.validate());
    ASSERT_EQ(4u, emitter.getSpawnedCount());
    for (uint32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const VXParticle& p = emitter.getParticles()[i];
        EXPECT_TRUE(p.active);
        EXPECT_EQ(1000u, p.life);
        expectVector(ranges.position, p.position);
        // No range exists for velocity: particles start at rest, and gravity and force set them
        // moving.
        expectVector(VXVector3(), p.velocity);
        EXPECT_FLOAT_EQ(0.2f, p.color.r);
        EXPECT_FLOAT_EQ(0.4f, p.color.g);
        EXPECT_FLOAT_EQ(0.6f, p.color.b);
        EXPECT_FLOAT_EQ(0.8f, p.color.a);
        expectVector(ranges.gravity, p.gravity);
        expectVector(ranges.force, p.force);
        EXPECT_FLOAT_EQ(2.0f, p.mass);
        expectVector(ranges.size, p.size);
        expectVector(ranges.size, p.baseSize);
    }
    EXPECT_EQ(1000u, emitter.getDuration());
    // No spread draws no random number.
    EXPECT_EQ(firstDraw, lrand48());
}

// Each spread takes two fresh draws, in the order life, position x y z, colour
// r g b a, gravity, force, mass, size; a zero spread takes none.
TEST(ParticleSpawn, DrawsFollowTheFieldOrderWithTwoDrawsPerSpread) {
    Ranges ranges;
    ranges.count = 2;
    // k is half the life spread in whole units. K is half the spread in thousandths, so a spread
    // of 10 gives 10 * 1000 / 2 = 5000, and two draws below 5000 subtracted from each other give
    // an offset of at most 4.999.
    ranges.lifeSpread = 400;                         // k = 200
    ranges.positionSpread = VXVector3(10, 0, 0);     // K = 5000
    ranges.colorSpread = VXColor(0, 0, 0.2f, 0);     // K = 100
    ranges.gravitySpread = VXVector3(0, 0, 4);       // K = 2000
    ranges.massSpread = 1;                           // K = 500
    ranges.sizeSpread = VXVector3(0, 6, 0);          // K = 3000
    srand48(kSeed);
    VXParticles emitter;
    ranges.apply(emitter);
    ASSERT_TRUE(emitter.validate());

    // Replays the sequence that validate consumed. From here the lines must draw in exactly the
    // spawn order; swapping two of them would hand each field the other's numbers.
    srand48(kSeed);
    uint32_t longest = 0;
    for (uint32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The two draws are separate statements because C++ does not fix which operand of a
        // subtraction is evaluated first. In a single expression the sign of the offset could flip
        // between compilers.
        const int32_t lifeFirst = static_cast<int32_t>(lrand48()) % 200;
        const int32_t lifeSecond = static_cast<int32_t>(lrand48()) % 200;
        // Each draw is 0 to 199, so the life lies between 801 and 1199 and cannot go negative
        // here.
        const uint32_t life = 1000 + lifeFirst - lifeSecond;
        const float x = 10 + expectedOffset(5000);
        const float b = 0.6f + expectedOffset(100);
        const float gz = 0 + expectedOffset(2000);
        const float mass = 2 + expectedOffset(500);
        const float sy = 4 + expectedOffset(3000);
        const VXParticle& p = emitter.getParticles()[i];
        EXPECT_EQ(life, p.life);
        EXPECT_FLOAT_EQ(x, p.position.x);
        EXPECT_FLOAT_EQ(20, p.position.y);
        EXPECT_FLOAT_EQ(b, p.color.b);
        EXPECT_FLOAT_EQ(gz, p.gravity.z);
        EXPECT_FLOAT_EQ(mass, p.mass);
        // Mirrors the clamp of sizes at 0. With a base of 4 and an offset above -3 it does not
        // come into play in this test; the table of clamps below reaches it.
        EXPECT_FLOAT_EQ(std::max(sy, 0.0f), p.size.y);
        EXPECT_FLOAT_EQ(p.size.y, p.baseSize.y);
        longest = std::max(longest, life);
    }
    // The emitter's duration is the longest life that was actually spawned, not the base of 1000.
    EXPECT_EQ(longest, emitter.getDuration());
}

TEST(ParticleSpawn, RangesAndClamps) {
    // The lambdas capture nothing, so they convert to plain function pointers: set changes a fresh
    // Ranges, read picks the one value to check.
    struct Row {
        const char* name;
        void (*set)(Ranges&);
        float (*read)(const VXParticle&);
        float low, high;  // every value lies in [low, high]
        bool varies;      // and not all 200 are the same
    };
    // The bounds follow from the halved spread. Life 600 gives draws below 300, so 1000 - 299 =
    // 701 up to 1299. The spread of 1e30 is held at 2147483647 thousandths, half of which is
    // 1073741823, or about 1073741.8. A spread of 0.0019 is 1 thousandth and halves to 0, as does
    // a life spread of 1; such a spread has to be skipped, since a remainder by 0 is undefined.
    const Row rows[] = {
        {"a position spread of 10 stays strictly inside +-5",
         [](Ranges& r) { r.position = VXVector3(); r.positionSpread = VXVector3(10, 0, 0); },
         [](const VXParticle& p) { return p.position.x; }, -4.999f, 4.999f, true},
        {"a colour of 0.95 with a spread of 0.2 never exceeds 1",
         [](Ranges& r) { r.color = VXColor(0.95f, 0, 0, 1); r.colorSpread = VXColor(0.2f, 0, 0, 0); },
         [](const VXParticle& p) { return p.color.r; }, 0.85f, 1.0f, true},
        {"a colour below 0 is clamped to 0",
         [](Ranges& r) { r.color = VXColor(0, 0, 0.05f, 1); r.colorSpread = VXColor(0, 0, 0.2f, 0); },
         [](const VXParticle& p) { return p.color.b; }, 0.0f, 0.15f, true},
        {"a size below 0 becomes 0",
         [](Ranges& r) { r.size = VXVector3(1, 1, 1); r.sizeSpread = VXVector3(6, 0, 0); },
         [](const VXParticle& p) { return p.size.x; }, 0.0f, 4.0f, true},
        {"a spread below 0.002 counts as none",
         [](Ranges& r) { r.positionSpread = VXVector3(0.0019f, 0, 0); },
         [](const VXParticle& p) { return p.position.x; }, 10.0f, 10.0f, false},
        {"a negative spread counts as none",
         [](Ranges& r) { r.mass = 3; r.massSpread = -4; },
         [](const VXParticle& p) { return p.mass; }, 3.0f, 3.0f, false},
        {"a NaN spread counts as none",
         [](Ranges& r) { r.positionSpread = VXVector3(0, std::numeric_limits<float>::quiet_NaN(), 0); },
         [](const VXParticle& p) { return p.position.y; }, 20.0f, 20.0f, false},
        {"a spread too large for an int is held to the int range",
         [](Ranges& r) { r.position = VXVector3(); r.positionSpread = VXVector3(0, 0, 1e30f); },
         [](const VXParticle& p) { return p.position.z; }, -1073741.9f, 1073741.9f, true},
        {"a life spread of 1 counts as none",
         [](Ranges& r) { r.lifeSpread = 1; },
         [](const VXParticle& p) { return static_cast<float>(p.life); }, 1000.0f, 1000.0f, false},
        {"a life spread of 600 stays strictly inside +-300",
         [](Ranges& r) { r.lifeSpread = 600; },
         [](const VXParticle& p) { return static_cast<float>(p.life); }, 701.0f, 1299.0f, true},
        {"a life that would fall below 0 is 0, not a wrap to 2^32",
         [](Ranges& r) { r.lifeBase = 10; r.lifeSpread = 1000; },
         [](const VXParticle& p) { return static_cast<float>(p.life); }, 0.0f, 509.0f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Seeding per row keeps a row's values independent of the rows before it, so rows can be
        // added or reordered freely.
        srand48(kSeed);
        Ranges ranges;
        ranges.count = 200;
        row.set(ranges);
        VXParticles emitter;
        ranges.apply(emitter);
        ASSERT_TRUE(emitter.validate());
        std::set<float> seen;
        for (uint32_t i = 0; i < 200; ++i) {
            // A NaN would fail both bounds, because every ordered comparison with NaN is false.
            const float value = row.read(emitter.getParticles()[i]);
            EXPECT_GE(value, row.low) << "particle " << i;
            EXPECT_LE(value, row.high) << "particle " << i;
            seen.insert(value);
        }
        // Works in both directions: a row with a spread must not collapse to one value, and a row
        // whose spread counts as none must give the same value 200 times.
        EXPECT_EQ(row.varies, seen.size() > 1);
    }
}

TEST(ParticleSpawn, LivesBelowZeroClampSoTheLongestLifeStaysShort) {
    srand48(kSeed);
    Ranges ranges;
    ranges.count = 500;
    ranges.lifeBase = 10;
    ranges.lifeSpread = 1000;
    VXParticles emitter;
    ranges.apply(emitter);
    ASSERT_TRUE(emitter.validate());
    uint32_t zeros = 0;
    // Counting the zeros proves that the clamp was reached. Without it, a life of 10 - 11 = -1
    // would become 4294967295 as an unsigned number and turn into the emitter's duration; with it
    // the longest possible life is 10 + 499 = 509.
    for (uint32_t i = 0; i < 500; ++i) zeros += emitter.getParticles()[i].life == 0 ? 1 : 0;
    EXPECT_GT(zeros, 0u);
    EXPECT_LE(emitter.getDuration(), 509u);
}

TEST(ParticleSpawn, ValidateSpawnsAgainAndSeedsReproduceTheSpawn) {
    Ranges ranges;
    ranges.positionSpread = VXVector3(3, 3, 3);
    VXParticles first;
    ranges.apply(first);
    srand48(kSeed);
    ASSERT_TRUE(first.validate());
    // Copied by value on purpose: the next validate frees the array, and a reference into it would
    // dangle.
    const VXVector3 spawned = first.getParticles()[3].position;

    // A second validate replaces the particles (the old array is freed) and
    // follows a count changed in between.
    first.setParticleCount(7);
    // A different seed here means the final comparison can only succeed through the second
    // emitter's own seeding.
    srand48(kSeed + 1);
    ASSERT_TRUE(first.validate());
    EXPECT_EQ(7u, first.getSpawnedCount());

    VXParticles second;
    ranges.apply(second);
    srand48(kSeed);
    ASSERT_TRUE(second.validate());
    expectVector(spawned, second.getParticles()[3].position);

    // No particles: nothing to draw, nothing to step.
    VXParticles empty;
    // An empty emitter is valid, not an error: validate returns true with a null array, and update
    // must step nothing yet still move the state on.
    EXPECT_TRUE(empty.validate());
    EXPECT_EQ(nullptr, empty.getParticles());
    EXPECT_EQ(0u, empty.getDuration());
    VXPhysicParticleUpdater updater;
    empty.setUpdater(&updater);
    empty.update(5);
    EXPECT_EQ(1, empty.getState());
}

// One past the bound an emitter spawns nothing, whoever set the count, and says
// why; at the bound it spawns them all.
TEST(ParticleSpawn, AnEmitterAboveTheBoundSpawnsNothing) {
    Ranges ranges;
    ranges.count = VXParticles::kMaxParticleCount;
    VXParticles emitter;
    ranges.apply(emitter);
    ASSERT_TRUE(emitter.validate());
    // Written as a number so that a change of the constant is noticed here.
    EXPECT_EQ(16384u, emitter.getSpawnedCount());
    // The first pass starts with 16384 live particles, so it also shows that a refused validate
    // drops the old array instead of leaving it beside the new count.
    for (uint32_t count : {16385u, 20000000u, 0xffffffffu}) {
        SCOPED_TRACE(count);
        emitter.setParticleCount(count);
        // A new capture for each count, opened before validate, lets the check demand exactly one
        // message.
        VorlexaTest::LogCapture log;
        EXPECT_FALSE(emitter.validate());
        EXPECT_EQ(0u, emitter.getSpawnedCount());
        EXPECT_EQ(nullptr, emitter.getParticles());
        EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, std::to_string(count) +
                                                       " particles are above the bound of 16384 per emitter"));
    }
}

TEST(ParticleUpdater, OneStepOfEachUpdater) {
    struct Row {
        const char* name;
        VXParticleUpdater* updater;
        VXVector3 gravity, force;
        float mass;
        VXVector3 velocity, position;  // after one step of 0.5
        float alpha;
    };
    // The rows keep plain pointers to these updaters, so they must be declared first and outlive
    // the table.
    VXPhysicParticleUpdater physic;
    VXLinearParticleUpdater linear;
    VXParticleUpdater still;
    // Velocity changes first and the new velocity moves the particle. In the second row the force
    // (4, 0, -2) over mass 2 is (2, 0, -1); times 0.5 that is velocity (1, 0, -0.5), and times 0.5
    // again a move of (0.5, 0, -0.25). Moving by the old velocity would give 0.
    const Row rows[] = {
        {"gravity (0, 1, 0) from rest gives velocity 0.5 and a move of 0.25", &physic, {0, 1, 0}, {}, 1,
         {0, 0.5f, 0}, {0, 0.25f, 0}, 0.9f},
        {"force over mass, and the new velocity moves", &physic, {}, {4, 0, -2}, 2, {1, 0, -0.5f},
         {0.5f, 0, -0.25f}, 0.9f},
        {"a massless particle feels no force instead of turning NaN", &physic, {0, 2, 0}, {0, 0, 0}, 0,
         {0, 1, 0}, {0, 0.5f, 0}, 0.9f},
        {"the linear updater has no gravity and no fade", &linear, {0, 1, 0}, {4, 0, 0}, 2, {1, 0, 0},
         {0.5f, 0, 0}, 1.0f},
        {"the base updater leaves the particle alone", &still, {0, 1, 0}, {4, 0, 0}, 2, {}, {}, 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A default particle rests at the origin with alpha 1, which the base updater's row relies
        // on.
        VXParticle p;
        p.gravity = row.gravity;
        p.force = row.force;
        p.mass = row.mass;
        row.updater->update(&p, VXParticles::kStep);
        expectVector(row.velocity, p.velocity);
        expectVector(row.position, p.position);
        EXPECT_FLOAT_EQ(row.alpha, p.color.a);
        // Each updater must also accept a null particle.
        row.updater->update(nullptr, VXParticles::kStep);
    }
}

TEST(ParticleUpdater, AlphaFallsByOnePerTenStepsAndGoesBelowZero) {
    VXPhysicParticleUpdater physic;
    VXParticle p;
    p.color.a = 0.8f;
    for (int i = 0; i < 10; ++i) physic.update(&p, VXParticles::kStep);
    // Each step takes 0.1, so 0.8 - 10 * 0.1 = -0.2 with no clamp at 0. The wider tolerance leaves
    // room for the rounding of ten steps.
    EXPECT_NEAR(-0.2f, p.color.a, 1e-5f);
}

TEST(ParticleEmitter, EveryUpdateStepsEachParticleByHalfWhateverTheTime) {
    srand48(kSeed);
    std::unique_ptr<VXParticles> emitter(
        VorlexaTest::makeEmitter(3, 1000, VXVector3(0, 0, 0), VXVector3(1, 1, 0)));
    // The emitter arrives already spawned, so gravity is written into the particles themselves;
    // setGravity would only count at the next validate.
    for (uint32_t i = 0; i < 3; ++i) emitter->getParticles()[i].gravity = VXVector3(0, 1, 0);
    EXPECT_EQ(0, emitter->getState());

    // Without an updater the particles stand still, but the state moves on.
    emitter->update(100);
    EXPECT_EQ(1, emitter->getState());
    // The first update fixes the start time, and later ones must leave it at 100.
    EXPECT_EQ(100u, emitter->getStartTime());
    expectVector(VXVector3(), emitter->getParticles()[0].position);

    VXPhysicParticleUpdater physic;
    // The emitter borrows the updater, which lives on the stack here, and must not delete it.
    emitter->setUpdater(&physic);
    EXPECT_EQ(&physic, emitter->getUpdater());
    // Two frames far apart in time make the same two steps as two close ones.
    emitter->update(101);
    // This is far beyond the start of 100 plus the life of 1000, so the state reaches 2, yet the
    // particles still take their step in this last update.
    emitter->update(90000);
    EXPECT_EQ(2, emitter->getState());
    EXPECT_EQ(100u, emitter->getStartTime());
    for (uint32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // v = 0.5 then 1; y = 0.25 then 0.75.
        expectVector(VXVector3(0, 1, 0), emitter->getParticles()[i].velocity);
        expectVector(VXVector3(0, 0.75f, 0), emitter->getParticles()[i].position);
    }
}
