// Particle effects drawn by the render scene: over their slide's own patch,
// advanced each drawn frame, and not drawn for a node without a patch.
#include <gtest/gtest.h>

#include <vector>

#include "DrawTestSupport.h"
#include "Particle/ParticleTestSupport.h"
#include "Particle/VXParticleEffect.h"
#include "Particle/VXParticleEffectManager.h"
#include "Particle/VXParticles.h"

using namespace VorlexaAnimation;
using DrawTest::DrawFixture;

namespace {

class DrawParticlesTest : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        DrawTest::PixelImage& white = makeImage(2, 2);
        white.fill(0, 0, 2, 2, 255, 255, 255, 255);
        ASSERT_TRUE(VXParticleEffectManager::getInstance()->addTexture("spark", white.image()));
    }

    // One emitter of one particle at (x, y) in surface pixels, 10 x 10, of that colour.
    static VXParticleEffect* spark(float x, float y, const VXColor& color) {
        VXParticles* emitter =
            VorlexaTest::makeEmitter(1, 100000, VXVector3(x, y, 0), VXVector3(5, 5, 0), color);
        emitter->setTextureFileName("spark");
        VXParticleEffect* effect = new VXParticleEffect();
        effect->addParticles(emitter);
        return effect;
    }
};

TEST_F(DrawParticlesTest, AnEffectIsAddedOverItsSlide) {
    VXBeamedSlide* red = slide(nullptr, VXRect(40, 40, 100, 60), DrawTest::kRed);
    red->getProjectionSlide()->addParticleEffect(spark(60, 60, VXColor(0, 0, 1, 1)));
    drawFrame();
    expectPixelNear(60, 60, 255, 0, 255, 255, 2);  // red patch + blue particle, added
    expectPixelNear(120, 80, 255, 0, 0, 255, 2);   // the patch alone
    expectPixelNear(20, 20, 0, 0, 0, 255, 2);      // the clear colour
    keepFrameOnFailure();
}

TEST_F(DrawParticlesTest, ANodeWithoutAPatchAdvancesButDoesNotDrawItsEffects) {
    VXBeamedSlide* clear = slide(nullptr, VXRect(40, 40, 100, 60), DrawTest::kNone);
    VXParticleEffect* effect = spark(60, 60, VXColor(0, 0, 1, 1));
    clear->getProjectionSlide()->addParticleEffect(effect);
    VXParticleEffectManager::getInstance()->update(1000);
    drawFrame();
    expectPixelNear(60, 60, 0, 0, 0, 255, 2);
    EXPECT_NE(VXParticleEffect::STATUS_ENDED, effect->getStatus());
    keepFrameOnFailure();
}

}  // namespace
