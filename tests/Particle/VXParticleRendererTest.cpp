// The particle renderer: the quads a batch writes and their order, and the
// additive billboards drawn on the real GL context, read back where they
// should land.
#include <GLES2/gl2.h>
#include <android/log.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "BaseType/VXImage.h"
#include "Particle/VXParticle.h"
#include "Particle/VXParticleEffect.h"
#include "Particle/VXParticleEffectArrays.h"
#include "Particle/VXParticleEffectCache.h"
#include "Particle/VXParticleEffectManager.h"
#include "Particle/VXParticleRenderer.h"
#include "Particle/VXParticles.h"
#include "Render/VXTextureManager.h"
#include "Render/VXViewport.h"
#include "Slide/VXProjectionSlide.h"
#include "ParticleTestSupport.h"
#include "VXGLTest.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::LogCapture;
using VorlexaTest::makeEmitter;

namespace {

// Arrays for a few quads, filled with a marker so untouched slots show.
struct Arrays {
    explicit Arrays(uint32_t quads)
        : positions(4 * quads, VXVector3(-1, -1, -1)), colors(4 * quads), texcoords(4 * quads),
          indices(6 * quads, 0xFFFF), capacity(quads) {}
    void lend(VXParticleEffectCache& batch) {
        batch.setBuffers(positions.data(), colors.data(), texcoords.data(), indices.data(), capacity);
    }
    std::vector<VXVector3> positions;
    std::vector<VXVector4> colors;
    std::vector<VXVector2> texcoords;
    std::vector<uint16_t> indices;
    uint32_t capacity;
};

VXParticle particleAt(const VXVector3& position, const VXVector3& size = VXVector3(1, 1, 0)) {
    VXParticle p;
    p.position = position;
    p.size = size;
    return p;
}

void expectVector(const VXVector3& expected, const VXVector3& actual) {
    EXPECT_FLOAT_EQ(expected.x, actual.x);
    EXPECT_FLOAT_EQ(expected.y, actual.y);
    EXPECT_FLOAT_EQ(expected.z, actual.z);
}

}  // namespace

TEST(ParticleBatch, AQuadSpansTheHalfSizesAroundTheParticle) {
    VXParticle p = particleAt(VXVector3(100, 100, 0), VXVector3(10, 5, 0));
    p.color = VXColor(0.25f, 0.5f, 0.75f, 0.125f);
    VXParticleEffectCache batch;
    batch.reset(7);
    batch.addParticle(p, 0);
    Arrays arrays(2);
    arrays.lend(batch);
    batch.sort();
    ASSERT_EQ(1u, batch.build(0));
    EXPECT_EQ(7u, batch.getTextureName());
    EXPECT_TRUE(batch.isAddBlend());
    const VXVector3 corners[] = {{90, 105, 0}, {110, 105, 0}, {110, 95, 0}, {90, 95, 0}};
    const VXVector2 texcoords[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(v);
        expectVector(corners[v], arrays.positions[v]);
        EXPECT_FLOAT_EQ(texcoords[v].x, arrays.texcoords[v].x);
        EXPECT_FLOAT_EQ(texcoords[v].y, arrays.texcoords[v].y);
        EXPECT_FLOAT_EQ(0.5f, arrays.colors[v].y);
        EXPECT_FLOAT_EQ(0.125f, arrays.colors[v].w);
    }
    const uint16_t indices[] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(indices[i], arrays.indices[i]);
    // The second slot was not written.
    expectVector(VXVector3(-1, -1, -1), arrays.positions[4]);
    EXPECT_EQ(0xFFFF, arrays.indices[6]);
}

TEST(ParticleBatch, FartherParticlesComeFirstAndRunsFillFromSlotZero) {
    std::vector<VXParticle> particles = {particleAt(VXVector3(1, 0, 5)), particleAt(VXVector3(2, 0, -5)),
                                         particleAt(VXVector3(3, 0, 0)), particleAt(VXVector3(4, 0, 0))};
    VXParticleEffectCache batch;
    batch.reset(0);
    for (uint32_t i = 0; i < particles.size(); ++i) batch.addParticle(particles[i], i);
    Arrays arrays(3);
    arrays.lend(batch);
    batch.sort();
    // z = -5 is 5 away, z = 5 is -5 away: drawn first and last; the two at
    // z = 0 keep their emitter order.
    const float expectedX[] = {2, 3, 4, 1};
    for (uint32_t k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(expectedX[k], batch.getSortedParticle(k).position->x);
    ASSERT_EQ(3u, batch.build(0));
    EXPECT_FLOAT_EQ(2 - 1, arrays.positions[0].x);
    EXPECT_FLOAT_EQ(4 - 1, arrays.positions[8].x);
    // The next run holds the one particle left, written from slot 0 with
    // indices from 0.
    ASSERT_EQ(1u, batch.build(3));
    EXPECT_FLOAT_EQ(1 - 1, arrays.positions[0].x);
    EXPECT_EQ(0, arrays.indices[0]);
    EXPECT_EQ(3, arrays.indices[5]);
    EXPECT_EQ(0u, batch.build(4));
}

TEST(ParticleBatch, NaNDepthsSortLastAndKeepTheOrderStrict) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    srand48(VorlexaTest::kSeed);
    std::vector<VXParticle> particles;
    for (int i = 0; i < 300; ++i) {
        const float z = (lrand48() % 4 == 0) ? nan : static_cast<float>(lrand48() % 50) - 25.0f;
        particles.push_back(particleAt(VXVector3(static_cast<float>(i), 0, z)));
    }
    particles[10].position.z = std::numeric_limits<float>::infinity();
    VXParticleEffectCache batch;
    batch.reset(0);
    for (uint32_t i = 0; i < particles.size(); ++i) batch.addParticle(particles[i], i);
    batch.sort();
    std::vector<VXParticleCache> sorted;
    for (uint32_t k = 0; k < batch.getParticleCount(); ++k) sorted.push_back(batch.getSortedParticle(k));
    ASSERT_EQ(300u, sorted.size());
    bool inNaN = false;
    for (size_t k = 0; k < sorted.size(); ++k) {
        const bool isNaN = std::isnan(sorted[k].distance);
        EXPECT_FALSE(inNaN && !isNaN) << "a number after a NaN at " << k;
        inNaN = inNaN || isNaN;
        if (k == 0) continue;
        const VXParticleCache& before = sorted[k - 1];
        const bool beforeNaN = std::isnan(before.distance);
        if (isNaN && beforeNaN) {
            EXPECT_LT(before.order, sorted[k].order);
        }
        if (!isNaN && !beforeNaN) {
            EXPECT_GE(before.distance, sorted[k].distance);
            if (before.distance == sorted[k].distance) {
                EXPECT_LT(before.order, sorted[k].order);
            }
        }
    }
    // z = +inf is the nearest number: the last before the NaNs.
    ASSERT_TRUE(inNaN);
    size_t lastNumber = 0;
    while (lastNumber + 1 < sorted.size() && !std::isnan(sorted[lastNumber + 1].distance)) ++lastNumber;
    EXPECT_FLOAT_EQ(10, sorted[lastNumber].position->x);
}

TEST(ParticleBatch, WithoutArraysNothingIsWritten) {
    VXParticle p = particleAt(VXVector3());
    VXParticleEffectCache batch;
    batch.reset(0);
    batch.addParticle(p, 0);
    LogCapture log;
    EXPECT_EQ(0u, batch.build(0));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "m_pVertexBuffer is NULL"));
    // An empty batch builds nothing.
    Arrays arrays(1);
    batch.reset(0);
    arrays.lend(batch);
    EXPECT_EQ(0u, batch.build(0));
}

namespace {

const int kWidth = 200;
const int kHeight = 160;
const VXColor kBackground(0, 0, 0.25f, 1);

class ParticleRendererTest : public VorlexaTest::GLTest {
protected:
    ParticleRendererTest() : GLTest(kWidth, kHeight) {}

    void SetUp() override {
        GLTest::SetUp();
        VXViewport::initialize();
        VXViewport::resize(kWidth, kHeight);
        VXTextureManager::initialize();
        renderer = VXParticleRenderer::getInstance();
        ASSERT_TRUE(renderer->initialize(VXParticleRenderer::kDefaultQuadCount));
        renderer->setWorldMatrix(&identity);
        renderer->setViewMatrix(&identity);
        renderer->setProjectionMatrix(&VXViewport::getProjection());
        renderer->update();
        clear();
    }

    void TearDown() override {
        renderer->finalize();
        GLTest::TearDown();
    }

    void clear() {
        glClearColor(kBackground.r, kBackground.g, kBackground.b, kBackground.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // A texture of the given RGBA rows (top row first), registered under name
    // and uploaded.
    void addTexture(const char* name, uint32_t width, uint32_t height, const std::vector<uint8_t>& rgba) {
        texturePixels.emplace_back(new std::vector<uint8_t>(rgba));
        images.emplace_back(new VXImage());
        VXImage& image = *images.back();
        image.setWidth(width);
        image.setHeight(height);
        image.setStride(width * 4);
        image.setFormat(VX_IMAGE_FORMAT_RGBA8888);
        image.setPixels(texturePixels.back()->data());
        ASSERT_TRUE(VXParticleEffectManager::getInstance()->addTexture(name, &image));
        VXTextureManager::update();
    }

    void addWhiteTexture(const char* name) { addTexture(name, 2, 2, std::vector<uint8_t>(16, 255)); }

    // An effect of one emitter of count particles at position, drawing with texture.
    std::unique_ptr<VXParticleEffect> effectAt(const char* texture, uint32_t count, const VXVector3& position,
                                               const VXVector3& size, const VXColor& color) {
        std::unique_ptr<VXParticleEffect> effect(new VXParticleEffect());
        VXParticles* emitter = makeEmitter(count, 1000, position, size, color);
        emitter->setTextureFileName(texture);
        effect->addParticles(emitter);
        return effect;
    }

    VXMatrix identity;
    VXParticleRenderer* renderer = nullptr;
    std::vector<std::unique_ptr<std::vector<uint8_t>>> texturePixels;
    std::vector<std::unique_ptr<VXImage>> images;
};

}  // namespace

TEST_F(ParticleRendererTest, TheProgramBuildsWithItsArrays) {
    EXPECT_NE(0u, renderer->getProgram());
    EXPECT_EQ(GL_TRUE, glIsProgram(renderer->getProgram()));
    EXPECT_EQ(500u, renderer->getQuadCapacity());
    EXPECT_NE(nullptr, renderer->getPositions());
    EXPECT_EQ(0u, renderer->getDrawnCount());

    LogCapture log;
    EXPECT_FALSE(renderer->initialize(0));
    EXPECT_FALSE(renderer->initialize(VXParticleRenderer::kMaxQuadCount + 1));
    EXPECT_EQ(2u, log.count(ANDROID_LOG_ERROR, "out of range"));
    EXPECT_EQ(nullptr, renderer->getPositions());
    EXPECT_EQ(0u, renderer->getQuadCapacity());
    // Without arrays a batch logs and draws nothing.
    std::unique_ptr<VXParticleEffect> effect = effectAt("none", 1, VXVector3(50, 50, 0), VXVector3(5, 5, 0),
                                                        VXColor(1, 1, 1, 1));
    renderer->immediateRender(effect.get());
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "m_pVertexBuffer is NULL"));
    EXPECT_EQ(0u, renderer->getDrawnCount());
    expectPixelNear(50, 50, 0, 0, 64, 255, 1);
}

TEST_F(ParticleRendererTest, ABillboardAddsItsColourWhereItStands) {
    addWhiteTexture("white");
    // Half alpha: with GL_ONE, GL_ONE the colour is added whatever the alpha.
    std::unique_ptr<VXParticleEffect> effect =
        effectAt("white", 1, VXVector3(100, 80, 0), VXVector3(10, 5, 0), VXColor(1, 0, 0.25f, 0.5f));
    renderer->immediateRender(effect.get());
    EXPECT_EQ(1u, renderer->getDrawnCount());
    // x 90 .. 110, y 75 .. 85 (y down).
    expectPixelNear(100, 80, 255, 0, 128, 255, 1);
    expectPixelNear(91, 76, 255, 0, 128, 255, 1);
    expectPixelNear(108, 84, 255, 0, 128, 255, 1);
    const int outside[][2] = {{88, 80}, {112, 80}, {100, 73}, {100, 87}};
    for (const auto& xy : outside) expectPixelNear(xy[0], xy[1], 0, 0, 64, 255, 1);
    // The renderer leaves blending off and texture unit 0 active.
    EXPECT_EQ(GL_FALSE, glIsEnabled(GL_BLEND));
    GLint unit = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    EXPECT_EQ(GL_TEXTURE0, unit);
    // update starts the count again.
    renderer->update();
    EXPECT_EQ(0u, renderer->getDrawnCount());
}

TEST_F(ParticleRendererTest, OverlappingParticlesAddUp) {
    addWhiteTexture("white");
    std::unique_ptr<VXParticleEffect> effect =
        effectAt("white", 3, VXVector3(60, 60, 0), VXVector3(8, 8, 0), VXColor(0.25f, 0.125f, 0, 0));
    renderer->immediateRender(effect.get());
    EXPECT_EQ(3u, renderer->getDrawnCount());
    expectPixelNear(60, 60, 191, 96, 64, 255, 2);
}

TEST_F(ParticleRendererTest, TheTextureRunsFromTheQuadsFirstCorner) {
    // Row 0 red, row 1 green: texture coordinate (0, 0) sits at the corner
    // p - R s.x + U s.y, the bottom left on a y-down surface.
    addTexture("rows", 1, 2, {255, 0, 0, 255, 0, 255, 0, 255});
    std::unique_ptr<VXParticleEffect> effect =
        effectAt("rows", 1, VXVector3(100, 80, 0), VXVector3(20, 20, 0), VXColor(1, 1, 1, 1));
    renderer->immediateRender(effect.get());
    expectPixelNear(100, 98, 255, 0, 64, 255, 2);
    expectPixelNear(100, 62, 0, 255, 64, 255, 2);
}

TEST_F(ParticleRendererTest, AnUnregisteredTextureDrawsWithTextureZero) {
    std::unique_ptr<VXParticleEffect> effect =
        effectAt("not registered", 1, VXVector3(100, 80, 0), VXVector3(10, 10, 0), VXColor(1, 1, 1, 1));
    renderer->immediateRender(effect.get());
    // Drawn, but texture 0 samples as black: the frame keeps its colour.
    EXPECT_EQ(1u, renderer->getDrawnCount());
    expectPixelNear(100, 80, 0, 0, 64, 255, 1);
    // Null effects and null emitters are ignored.
    renderer->immediateRender(nullptr);
    renderer->renderCache(renderer->generateRenderCache(nullptr));
    renderer->defferedRender();
    renderer->reset();
    EXPECT_EQ(1u, renderer->getDrawnCount());
}

// 1200 particles on a grid: more than one run of 500, and every one is drawn.
TEST_F(ParticleRendererTest, EmittersBeyondTheArraysDrawInRuns) {
    addWhiteTexture("white");
    const int columns = 40;
    const int rows = 30;
    std::unique_ptr<VXParticleEffect> effect(new VXParticleEffect());
    VXParticles* emitter = makeEmitter(columns * rows, 1000, VXVector3(), VXVector3(1, 1, 0), VXColor(0, 1, 0, 1));
    emitter->setTextureFileName("white");
    for (int i = 0; i < columns * rows; ++i) {
        emitter->getParticles()[i].position = VXVector3(5.0f * (i % columns) + 2.0f, 5.0f * (i / columns) + 2.0f, 0);
    }
    // Inactive particles are left out.
    emitter->getParticles()[0].active = false;
    effect->addParticles(emitter);
    renderer->immediateRender(effect.get());
    EXPECT_EQ(static_cast<uint32_t>(columns * rows - 1), renderer->getDrawnCount());
    const VorlexaTest::RgbaImage frame = context().readPixels();
    int lit = 0;
    for (int i = 1; i < columns * rows; ++i) {
        const VorlexaTest::Rgba texel = frame.at(5 * (i % columns) + 2, 5 * (i / columns) + 2);
        lit += texel.g == 255 ? 1 : 0;
    }
    EXPECT_EQ(columns * rows - 1, lit);
    EXPECT_EQ(0, frame.at(2, 2).g);
    EXPECT_EQ(0, frame.at(4, 4).g);  // between particles
}

TEST_F(ParticleRendererTest, AfterAContextLossTheRendererBuildsAgain) {
    addWhiteTexture("white");
    ASSERT_TRUE(context().recreate());
    VXViewport::initialize();
    VXViewport::resize(kWidth, kHeight);
    // A program of the new context, which may carry a name the old one used.
    const GLuint other = glCreateProgram();
    // Surface creation in the new context: the old names are dropped, not deleted.
    ASSERT_TRUE(renderer->initialize(VXParticleRenderer::kDefaultQuadCount));
    EXPECT_EQ(GL_TRUE, glIsProgram(other));
    // The restore pass of the next update: finalize, then initialize.
    renderer->finalize();
    EXPECT_EQ(0u, renderer->getProgram());
    EXPECT_EQ(nullptr, renderer->getPositions());
    EXPECT_EQ(GL_TRUE, glIsProgram(other));
    renderer->initialize();
    ASSERT_NE(0u, renderer->getProgram());
    VXTextureManager::restore();
    VXTextureManager::update();
    clear();
    std::unique_ptr<VXParticleEffect> effect =
        effectAt("white", 1, VXVector3(40, 40, 0), VXVector3(4, 4, 0), VXColor(1, 1, 1, 1));
    renderer->immediateRender(effect.get());
    expectPixelNear(40, 40, 255, 255, 255, 255, 1);
    glDeleteProgram(other);
}

// The whole road: packed arrays make an effect, a render node owns and
// updates it with the frame's draw time, and the renderer draws it.
TEST_F(ParticleRendererTest, AnEffectFromPackedArraysMovesAndEnds) {
    addWhiteTexture("spark");
    const char* names[] = {"spark"};
    const int32_t ints[] = {1, 100, 0, 0, 0};
    float floats[34] = {};
    floats[0] = 50;       // position x
    floats[1] = 40;       // position y
    floats[6] = 1;        // colour r
    floats[9] = 1;        // colour a
    floats[14] = 40;      // gravity x
    floats[26] = 1;       // mass
    floats[28] = 5;       // size x
    floats[29] = 5;       // size y
    const int32_t keyCounts[] = {0};
    VXParticleEffectArrays arrays;
    arrays.emitterCount = 1;
    arrays.names = names;
    arrays.nameCount = 1;
    arrays.ints = ints;
    arrays.intCount = 5;
    arrays.floats = floats;
    arrays.floatCount = 34;
    arrays.keyCounts = keyCounts;
    arrays.keyCountCount = 1;
    VXParticleEffect* effect = arrays.build();
    ASSERT_NE(nullptr, effect);
    VXProjectionSlide node;
    node.addParticleEffect(effect);

    // Frame 1 at t = 1000: v = 20, x = 50 + 10.
    VXParticleEffectManager::getInstance()->update(1000);
    node.updateParticleEffect();
    for (VXParticleEffect* listed : node.getParticleEffectList()) renderer->immediateRender(listed);
    expectPixelNear(60, 40, 255, 0, 64, 255, 1);
    expectPixelNear(50, 40, 0, 0, 64, 255, 1);

    // Frame 2 at t = 1101: v = 40, x = 60 + 20, and the effect has ended.
    clear();
    VXParticleEffectManager::getInstance()->update(1101);
    node.updateParticleEffect();
    ASSERT_EQ(VXParticleEffect::STATUS_ENDED, effect->getStatus());
    for (VXParticleEffect* listed : node.getParticleEffectList()) renderer->immediateRender(listed);
    expectPixelNear(80, 40, 255, 0, 64, 255, 1);

    // Frame 3: the ended effect is gone.
    clear();
    VXParticleEffectManager::getInstance()->update(1117);
    node.updateParticleEffect();
    EXPECT_TRUE(node.getParticleEffectList().empty());
}
