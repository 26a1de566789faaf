// The packed arrays the JNI layer hands over: what each value becomes, where
// each emitter's keys come from, and the refusal of arrays too short for the
// emitter count or carrying negative counts.
#include <android/log.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Animation/VXKeyFrameAnimation.h"
#include "Particle/VXParticle.h"
#include "Particle/VXParticleEffect.h"
#include "Particle/VXParticleEffectArrays.h"
#include "Particle/VXParticles.h"
#include "ParticleTestSupport.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::LogCapture;

namespace {

// The arrays of a Java call, owned here; view() lends them as the natives would.
struct Packed {
    // Only the pointers are stored, so the strings must outlive this object; the tests pass
    // literals, or null for an emitter without a texture.
    std::vector<const char*> names;
    std::vector<int32_t> ints;
    std::vector<float> floats;
    // One entry per emitter, saying how many keys it takes from the shared keys array, where a key
    // is four floats: its time, then x, y and z of the scale.
    std::vector<int32_t> keyCounts;
    std::vector<float> keys;
    int32_t n = 0;

    // Emitter with particle count, life base and spread, scale duration and
    // interpolator; its floats are 100 * emitter + index, so every value is
    // traceable, with spreads and the mass spread 0.
    void addEmitter(const char* name, int32_t count, int32_t life, int32_t scaleDuration, int32_t interpolator,
                    const std::vector<float>& emitterKeys) {
        names.push_back(name);
        // Five ints per emitter, in the order particle count, life, life spread, scale duration
        // and interpolator. Emitter e therefore starts at ints[5 * e], which the malformed rows
        // below index by hand.
        ints.insert(ints.end(), {count, life, 0, scaleDuration, interpolator});
        // Each emitter has 34 floats. The slots missing from the list below are the spreads, and
        // their zeros make each spawned value equal its base.
        std::vector<float> f(34, 0.0f);
        const float base = 100.0f * static_cast<float>(n);
        // Position starts at 0, colour at 6, gravity at 14, force at 20, mass is at 26 and size
        // starts at 28. In the second emitter the size x becomes 100 + 28 = 128.
        const int bases[] = {0, 1, 2, 6, 7, 8, 9, 14, 15, 16, 20, 21, 22, 26, 28, 29, 30};
        for (int index : bases) f[index] = base + static_cast<float>(index);
        // Colours in 0..1, so the clamp leaves them as they are.
        for (int c = 6; c <= 9; ++c) f[c] = 0.1f * static_cast<float>(c - 5) + 0.01f * static_cast<float>(n);
        floats.insert(floats.end(), f.begin(), f.end());
        // Eight floats make two keys; a list whose length is not a multiple of four would leave a
        // remainder that no count covers.
        keyCounts.push_back(static_cast<int32_t>(emitterKeys.size() / 4));
        keys.insert(keys.end(), emitterKeys.begin(), emitterKeys.end());
        ++n;
    }

    // The view borrows the vectors' storage, so it is valid only while this object lives and its
    // vectors do not grow. The sizes are copied, but a value changed in place afterwards is seen
    // through the view.
    VXParticleEffectArrays view() const {
        VXParticleEffectArrays arrays;
        arrays.emitterCount = n;
        arrays.names = names.data();
        arrays.nameCount = names.size();
        arrays.ints = ints.data();
        arrays.intCount = ints.size();
        arrays.floats = floats.data();
        arrays.floatCount = floats.size();
        arrays.keyCounts = keyCounts.data();
        arrays.keyCountCount = keyCounts.size();
        arrays.keys = keys.data();
        arrays.keyFloatCount = keys.size();
        return arrays;
    }
};

}  // namespace

TEST(ParticleEffectArrays, EachValueReachesItsEmitter) {
    // Spawning draws random numbers, so the generator is seeded to make the run repeatable.
    srand48(VorlexaTest::kSeed);
    Packed packed;
    packed.addEmitter("spark", 3, 1500, 800, 6, {0, 1, 1, 1, 1, 2, 3, 4});
    packed.addEmitter(nullptr, 2, 2500, 400, 9, {0.5f, 9, 8, 7});
    std::unique_ptr<VXParticleEffect> effect(packed.view().build());
    ASSERT_NE(nullptr, effect);
    EXPECT_EQ(VXParticleEffect::STATUS_NEW, effect->getStatus());
    // The effect lasts as long as its longest emitter: the larger of 1500 and 2500.
    EXPECT_EQ(2500u, effect->getDuration());
    const std::vector<VXParticles*>& emitters = effect->getEmitters();
    ASSERT_EQ(2u, emitters.size());

    const VXParticles* spark = emitters[0];
    EXPECT_EQ("spark", spark->getTextureFileName());
    EXPECT_EQ(3u, spark->getSpawnedCount());
    EXPECT_EQ(1500u, spark->getDuration());
    // The last of the three particles is checked, so the values must have reached more than the
    // first one.
    const VXParticle& p = spark->getParticles()[2];
    // Emitter 0 has base 0, so outside the colours each expected number is simply the index of the
    // float it came from.
    EXPECT_FLOAT_EQ(0, p.position.x);
    EXPECT_FLOAT_EQ(1, p.position.y);
    EXPECT_FLOAT_EQ(2, p.position.z);
    EXPECT_FLOAT_EQ(0.1f, p.color.r);
    EXPECT_FLOAT_EQ(0.4f, p.color.a);
    EXPECT_FLOAT_EQ(14, p.gravity.x);
    EXPECT_FLOAT_EQ(16, p.gravity.z);
    EXPECT_FLOAT_EQ(20, p.force.x);
    EXPECT_FLOAT_EQ(22, p.force.z);
    EXPECT_FLOAT_EQ(26, p.mass);
    EXPECT_FLOAT_EQ(28, p.size.x);
    EXPECT_FLOAT_EQ(30, p.size.z);
    EXPECT_FLOAT_EQ(30, p.baseSize.z);

    const VXParticles* plain = emitters[1];
    // A null name becomes an empty file name and does not cause a refusal.
    EXPECT_EQ("", plain->getTextureFileName());
    EXPECT_FLOAT_EQ(100, plain->getParticles()[0].position.x);
    EXPECT_FLOAT_EQ(0.11f, plain->getParticles()[0].color.r);
    EXPECT_FLOAT_EQ(128, plain->getParticles()[1].size.x);

    // Key counts [2, 1]: keys 0..7 go to the first emitter, 8..11 to the second.
    struct Expect {
        const VXParticles* emitter;
        unsigned int duration;
        VXAnimation::InterpolatorType interpolator;
        std::vector<float> keys;
    };
    // The interpolator ints 6 and 9 passed above must arrive as these two enumerators, and the
    // duration is the scale duration, 800, not the emitter's life of 1500.
    const Expect expects[] = {
        {spark, 800, VXAnimation::INTERPOLATOR_BOUNCE, {0, 1, 1, 1, 1, 2, 3, 4}},
        {plain, 400, VXAnimation::INTERPOLATOR_BACK_EASE_IN, {0.5f, 9, 8, 7}},
    };
    for (const Expect& expect : expects) {
        const VXKeyFrameAnimation* animation = expect.emitter->getScaleKeyFrameAnimation();
        ASSERT_NE(nullptr, animation);
        EXPECT_EQ(VXPropertyAnimation::PARTICLE_SCALE, animation->getPropertyType());
        // The animation must act on the emitter that owns it; a mix-up would let one emitter's
        // keys scale the other's particles.
        EXPECT_EQ(expect.emitter, animation->getParticles());
        EXPECT_EQ(expect.duration, animation->mDuration);
        EXPECT_EQ(expect.interpolator, animation->getInterpolatorType());
        const std::vector<VXKeyFrameProperty>& keys = animation->getKeys();
        ASSERT_EQ(expect.keys.size() / 4, keys.size());
        for (size_t k = 0; k < keys.size(); ++k) {
            VXVector3 scale;
            keys[k].mValue.get(scale);
            // Key k starts at float 4 * k. For the second key of spark that is float 4: time 1,
            // then x at float 5, which is 2, and z at float 7, which is 4.
            EXPECT_FLOAT_EQ(expect.keys[4 * k], keys[k].mKeyTime);
            EXPECT_FLOAT_EQ(expect.keys[4 * k + 1], scale.x);
            EXPECT_FLOAT_EQ(expect.keys[4 * k + 3], scale.z);
        }
    }
}

TEST(ParticleEffectArrays, NoKeysNoAnimationAndNoEmittersAnEmptyEffect) {
    Packed packed;
    // The scale duration is negative on purpose: without keys there is no animation to use it, and
    // the emitter is accepted. With keys, the next test has a negative duration refused.
    packed.addEmitter("snow", 1, 100, -5, 0, {});
    packed.keyCounts[0] = -3;  // counts as none, like 0
    packed.keys.clear();
    std::unique_ptr<VXParticleEffect> effect(packed.view().build());
    ASSERT_NE(nullptr, effect);
    EXPECT_EQ(nullptr, effect->getEmitters()[0]->getScaleKeyFrameAnimation());

    // Zero emitters is a valid call with empty arrays. The result is an effect with no emitters,
    // not null, so a caller can tell it from a refusal.
    Packed none;
    std::unique_ptr<VXParticleEffect> empty(none.view().build());
    ASSERT_NE(nullptr, empty);
    EXPECT_TRUE(empty->getEmitters().empty());
}

TEST(ParticleEffectArrays, MalformedArraysAreRefusedWhole) {
    struct Row {
        const char* name;
        // A row can change what the view claims, such as a size or a null pointer, or a value
        // inside the lent arrays. The lambdas capture nothing, which lets them convert to plain
        // function pointers.
        void (*spoil)(Packed&, VXParticleEffectArrays&);
        const char* logged;
    };
    // With two emitters the arrays need 2 names, 10 ints, 68 floats, 2 key counts and 12 key
    // floats, and each short row claims one less. Raising the second key count to 3 asks for (2 +
    // 3) * 4 = 20 floats. Ints 5 to 7 are the second emitter's count, life and life spread; int 3
    // is the first one's scale duration.
    const Row rows[] = {
        {"negative emitter count", [](Packed&, VXParticleEffectArrays& a) { a.emitterCount = -1; },
         "negative emitter count"},
        {"one name short", [](Packed&, VXParticleEffectArrays& a) { a.nameCount = 1; }, "too few names"},
        {"no names at all", [](Packed&, VXParticleEffectArrays& a) { a.names = nullptr; }, "too few names"},
        {"5n - 1 ints", [](Packed&, VXParticleEffectArrays& a) { a.intCount = 9; }, "too few ints"},
        {"34n - 1 floats", [](Packed&, VXParticleEffectArrays& a) { a.floatCount = 67; }, "too few floats"},
        {"n - 1 key counts", [](Packed&, VXParticleEffectArrays& a) { a.keyCountCount = 1; }, "too few key counts"},
        {"a key float short", [](Packed&, VXParticleEffectArrays& a) { a.keyFloatCount = 11; },
         "too few key floats"},
        {"a key count larger than the keys",
         [](Packed& p, VXParticleEffectArrays&) { p.keyCounts[1] = 3; }, "too few key floats (12, needs 20)"},
        {"a negative particle count", [](Packed& p, VXParticleEffectArrays&) { p.ints[5] = -1; },
         "negative particle count"},
        {"a negative life", [](Packed& p, VXParticleEffectArrays&) { p.ints[6] = -1; }, "negative life"},
        {"a negative life spread", [](Packed& p, VXParticleEffectArrays&) { p.ints[7] = -1; },
         "negative life spread"},
        {"a negative scale duration", [](Packed& p, VXParticleEffectArrays&) { p.ints[3] = -1; },
         "negative scale duration"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Packed packed;
        packed.addEmitter("spark", 3, 1500, 800, 6, {0, 1, 1, 1, 1, 2, 3, 4});
        packed.addEmitter("snow", 2, 2500, 400, 9, {0.5f, 9, 8, 7});
        // The view is taken before the row spoils it, so edits to the packed values must be made
        // in place and must not resize a vector.
        VXParticleEffectArrays arrays = packed.view();
        row.spoil(packed, arrays);
        LogCapture log;
        EXPECT_FALSE(arrays.check());
        EXPECT_EQ(nullptr, arrays.build());
        // One line comes from check() and one from build(), which refuses the same arrays on its
        // own; a caller that skips check() still gets null.
        EXPECT_EQ(2u, log.count(ANDROID_LOG_ERROR, row.logged));
        // Nothing was made, so nothing was deleted either.
        EXPECT_EQ(0u, log.count(ANDROID_LOG_INFO, "~VXParticleEffect"));
    }
}

// Each bound is refused one past it, with an ERROR line that names it, before
// anything is made; at the bound itself the effect is taken.
TEST(ParticleEffectArrays, CountsAboveTheirBoundsAreRefusedNamingTheBound) {
    // The bounds are converted to int32_t, the type of the packed counts, so that the rows can add
    // one to them.
    const int32_t kEmitter = static_cast<int32_t>(VXParticles::kMaxParticleCount);
    const int32_t kEffect = static_cast<int32_t>(VXParticleEffectArrays::kMaxParticlesPerEffect);
    const int32_t kKeys = VXParticleEffectArrays::kMaxKeysPerEmitter;
    // The expected log texts below spell these numbers out, so a changed bound stops the test here
    // and not in a dozen mismatched messages.
    ASSERT_EQ(16384, kEmitter);
    ASSERT_EQ(16384, kEffect);
    ASSERT_EQ(64, VXParticleEffectArrays::kMaxEmitters);
    ASSERT_EQ(256, kKeys);
    struct Row {
        const char* name;
        std::vector<int32_t> counts;  // particles per emitter
        int32_t keys;                 // scale keys of the first emitter
        const char* logged;           // null: taken
    };
    // The bounds are tested apart. In the row one past the effect, the emitters hold 8192 and 8193
    // particles, each well within its own bound, and only their sum of 16385 is too large.
    const Row rows[] = {
        {"64 emitters", std::vector<int32_t>(64, 1), 0, nullptr},
        {"65 emitters", std::vector<int32_t>(65, 1), 0, "emitters in an effect (65) are above the bound of 64"},
        {"a full emitter", {kEmitter}, 0, nullptr},
        {"one particle past a full emitter", {kEmitter + 1}, 0,
         "particles in an emitter (16385) are above the bound of 16384"},
        {"twenty million particles (2 GB)", {20000000}, 0,
         "particles in an emitter (20000000) are above the bound of 16384"},
        {"the largest count Java can give", {0x7fffffff}, 0,
         "particles in an emitter (2147483647) are above the bound of 16384"},
        {"two emitters that fill the effect", {kEffect / 2, kEffect / 2}, 0, nullptr},
        {"two emitters one past the effect", {kEffect / 2, kEffect / 2 + 1}, 0,
         "particles in an effect (16385) are above the bound of 16384"},
        {"256 scale keys", {1}, kKeys, nullptr},
        {"257 scale keys", {1}, kKeys + 1, "scale keys of an emitter (257) are above the bound of 256"},
        {"the most keys Java can count", {1}, 0x7fffffff,
         "scale keys of an emitter (2147483647) are above the bound of 256"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Packed packed;
        for (int32_t count : row.counts) packed.addEmitter("spark", count, 100, 100, 0, {});
        // addEmitter was given no keys, so the first emitter's count is set by hand here.
        packed.keyCounts[0] = row.keys;
        // At most 257 keys are really stored. The row that claims 2147483647 would otherwise need
        // about 32 GB of floats, while the row with 257 has all its floats, so only the bound can
        // refuse it.
        packed.keys.assign(4 * static_cast<size_t>(std::min(row.keys, kKeys + 1)), 1.0f);
        const VXParticleEffectArrays arrays = packed.view();
        LogCapture log;
        const bool taken = arrays.check();
        EXPECT_EQ(row.logged == nullptr, taken);
        if (row.logged == nullptr) {
            std::unique_ptr<VXParticleEffect> effect(arrays.build());
            EXPECT_NE(nullptr, effect);
            EXPECT_EQ(0u, log.count(ANDROID_LOG_ERROR, ""));
        } else if (!taken) {
            // build() is called here only after check() has refused. Were a huge count taken by
            // mistake, the test would fail above without also trying to spawn millions of
            // particles.
            EXPECT_EQ(nullptr, arrays.build());
            EXPECT_EQ(2u, log.count(ANDROID_LOG_ERROR, row.logged)) << "once for check, once for build";
            EXPECT_EQ(0u, log.count(ANDROID_LOG_INFO, "~VXParticleEffect")) << "nothing was made";
        }
    }
}
