// The GL state cache: a mixed tree draws the same frames with the cache on and
// off; state that a new context or the host's own drawing changed between
// frames is set again; a steady frame makes far fewer GL calls with the cache
// (counted by the benchmark program's counting shim, built into this program);
// uniform values compare bit for bit; and the cases where GL itself changes
// what the cache knows (a deleted texture, released arrays) read back right.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

// Every GL entry point of this program counts its calls and forwards them.
#include "VXGLCallCounter.h"
#include "DrawTestSupport.h"
#include "Render/VXGLState.h"
#include "Render/VXProgram.h"
#include "Render/VXProgramHandler.h"
#include "Render/VXProgramManager.h"
#include "Render/VXProgramParams.h"
#include "Render/VXRenderBatch.h"
#include "Render/VXSlideCapture.h"

using namespace VorlexaAnimation;
using namespace DrawTest;

namespace {

VXGLState* glState() { return VXGLState::getInstance(); }

uint64_t callsSoFar() { return VorlexaTest::glCallCount().calls; }

class GLStateDrawTest : public DrawFixture {
protected:
    void TearDown() override {
        glState()->setCacheEnabled(true);
        VXRenderBatch::getInstance()->setEnabled(true);
        keepFrameOnFailure();
        DrawFixture::TearDown();
    }

    // Every kind of draw the renderer makes, in one frame: opaque and
    // translucent colour, textures with and without alpha, add blend, rounded
    // and bordered meshes with and without anti-aliasing, a drop shadow, a
    // light, nested clips, a captured subtree with a clip of its own, two
    // curled pages (depth test and culling) and flat slides drawn after them.
    void buildMixedTree() {
        slide(nullptr, VXRect(0, 0, 320, 240), VXColor(0.2f, 0.3f, 0.4f, 1));
        VXBeamedSlide* translucent = slide(nullptr, VXRect(5, 5, 60, 40), VXColor(1, 0.5f, 0, 1));
        translucent->setOpacity(0.6f);
        mTextured = slide(nullptr, VXRect(70, 5, 50, 40), kWhite, mQuadrants.image());
        VXBeamedSlide* alpha = slide(nullptr, VXRect(125, 5, 50, 40), VXColor(1, 1, 1, 0.8f), mTranslucent.image());
        alpha->setCornerRadius(6);
        VXBeamedSlide* added = slide(nullptr, VXRect(180, 5, 50, 40), VXColor(1, 0, 0, 0.5f), mTranslucent.image());
        added->setBlendType(VX_BLEND_ADD);
        added->setOpacity(0.7f);
        VXBeamedSlide* bordered = slide(nullptr, VXRect(235, 5, 80, 40), VXColor(0, 0.6f, 0.2f, 1));
        bordered->setCornerRadius(10);
        bordered->setBorderWidth(3);
        bordered->setBorderColor(VXColor(1, 1, 1, 0.7f));
        VXBeamedSlide* smooth = slide(nullptr, VXRect(5, 55, 60, 40), VXColor(0.9f, 0.1f, 0.6f, 1));
        smooth->setAntiAliasing(true);
        smooth->setCornerRadius(12);
        smooth->setBorderWidth(2);
        smooth->setBorderColor(kBlack);
        // Each kind of draw is followed by one that needs what it turned off.
        VXBeamedSlide* over = slide(nullptr, VXRect(50, 80, 30, 20), VXColor(1, 1, 1, 1));
        over->setOpacity(0.5f);
        VXBeamedSlide* smoothQuad = slide(nullptr, VXRect(70, 55, 40, 40), kBlue);
        smoothQuad->setAntiAliasing(true);
        smoothQuad->setRotation(VXVector3(0, 0, 20));
        giveShadow(slide(nullptr, VXRect(125, 55, 50, 35), kWhite), 12, VXPoint(6, 6), VXColor(0, 0, 0, 0.6f));
        giveSpotLight(slide(nullptr, VXRect(190, 55, 50, 40), VXColor(0.3f, 0.3f, 0.3f, 1)));
        VXBeamedSlide* clip = slide(nullptr, VXRect(5, 105, 90, 60), VXColor(0, 0, 0, 0.5f));
        clip->setClipSubSlide(true);
        VXBeamedSlide* inner = slide(clip, VXRect(-20, 20, 80, 80), VXColor(1, 1, 0, 1));
        inner->setClipSubSlide(true);
        slide(inner, VXRect(40, -30, 80, 60), kRed, mQuadrants.image());
        mCaptured = slide(nullptr, VXRect(105, 105, 100, 60), kRed);
        slide(mCaptured, VXRect(10, 10, 40, 40), kGreen);
        VXBeamedSlide* capturedClip = slide(mCaptured, VXRect(55, 10, 30, 30), kBlack);
        capturedClip->setClipSubSlide(true);
        slide(capturedClip, VXRect(10, 10, 40, 40), kWhite, mQuadrants.image());
        VXBeamedSlide* page = slide(nullptr, VXRect(215, 105, 90, 70), kWhite, mQuadrants.image());
        page->setBackFaceImage(mOther.image());
        page->setDeformType(VX_DEFORM_PAGE);
        page->setDeformRatio(VXVector3(0.5f, 0.5f, 0));
        VXBeamedSlide* secondPage = slide(nullptr, VXRect(235, 150, 60, 30), kWhite, mOther.image());
        secondPage->setDeformType(VX_DEFORM_PAGE);
        secondPage->setDeformRatio(VXVector3(0.3f, 0.6f, 0));
        slide(nullptr, VXRect(250, 120, 20, 20), VXColor(0, 1, 1, 0.5f));
        mLast = slide(nullptr, VXRect(5, 180, 310, 50), VXColor(0.5f, 0.5f, 1, 1), mQuadrants.image());
    }

    // One frame, the captured subtree taken again at its start when asked.
    VorlexaTest::RgbaImage frame(bool cacheOn, bool retake = true) {
        glState()->setCacheEnabled(cacheOn);
        if (retake) VXSlideCapture::getInstance()->start(mCaptured->getProjectionSlide());
        drawFrame();
        return context().readPixels();
    }

    SampleImages mImages;
    PixelImage& mQuadrants = mImages.quadrants;
    PixelImage& mTranslucent = mImages.translucent;
    PixelImage& mOther = mImages.other;
    VXBeamedSlide* mTextured = nullptr;
    VXBeamedSlide* mCaptured = nullptr;
    VXBeamedSlide* mLast = nullptr;
};

}  // namespace

TEST_F(GLStateDrawTest, MixedTreeDrawsTheSameFramesWithTheCacheOnAndOff) {
    buildMixedTree();
    glState()->setChecking(true);
    // The page settles into its shape, and every program is built.
    for (int i = 0; i < 3; ++i) frame(false);
    ASSERT_TRUE(sameFrame(frame(false), frame(false))) << "the tree draws a steady frame";
    struct Step {
        const char* proves;
        std::function<void()> change;
    } steps[] = {
        {"the tree as built", [] {}},
        // The old texture's name is deleted and the new picture may get it back.
        {"a picture replaced", [this] { mTextured->setImage(mOther.image()); }},
        {"colours and opacity changed",
         [this] {
             mLast->setBgColor(VXColor(1, 0.2f, 0.2f, 0.5f));
             mTextured->setOpacity(0.5f);
         }},
        {"the picture put back", [this] { mTextured->setImage(mQuadrants.image()); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.proves);
        step.change();
        const VorlexaTest::RgbaImage on = frame(true);
        const VorlexaTest::RgbaImage off = frame(false);
        EXPECT_TRUE(sameFrame(off, on));
        // And the cache's frame after a frame without it.
        EXPECT_TRUE(sameFrame(off, frame(true)));
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    }
    EXPECT_EQ(0u, glState()->getDifferences()) << "GL calls passed by the cache";
}

TEST_F(GLStateDrawTest, StateChangedBetweenFramesIsSetAgain) {
    buildMixedTree();
    glState()->setChecking(true);
    for (int i = 0; i < 3; ++i) frame(true);
    const VorlexaTest::RgbaImage expected = frame(false);
    struct Row {
        const char* proves;
        std::function<void()> change;
        // The capture is made again after a context loss; otherwise the frame
        // shows the one it has, and draws nothing else that sets what the
        // change undid before the slides that need it.
        bool retake;
    } rows[] = {
        {"a new context, with the old names meaning nothing in it",
         [this] { startInANewContext(); },
         true},
        {"the host drawing on its own between frames",
         [] {
             VXProgramParams colour;
             colour.addElement(VX_ELEMENT_COLOR);
             const VXProgram* program = VXProgramManager::getInstance()->getProgram(colour);
             ASSERT_NE(nullptr, program);
             const VXProgramHandler* handler = program->getHandler();
             // A program's values: a frame starts knowing none of them.
             glUseProgram(static_cast<GLuint>(program->getID()));
             const float zero[16] = {};
             glUniformMatrix4fv(handler->getHandle(VX_UNIFORM_PROJECTION), 1, GL_FALSE, zero);
             glUniformMatrix4fv(handler->getHandle(VX_UNIFORM_VIEW), 1, GL_FALSE, zero);
             glUniform4f(handler->getHandle(VX_UNIFORM_COLOR), 0, 0, 0, 0);
             const GLint coverage = handler->getHandle(VX_ATTRIBUTE_AA_COORD);
             ASSERT_NE(-1, coverage);
             glVertexAttrib1f(static_cast<GLuint>(coverage), 0.0f);
             glUseProgram(0);
             glEnable(GL_BLEND);
             glBlendFunc(GL_ZERO, GL_ONE);
             glEnable(GL_DEPTH_TEST);
             glDepthFunc(GL_NEVER);
             glEnable(GL_CULL_FACE);
             glCullFace(GL_FRONT_AND_BACK);
             glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
             glActiveTexture(GL_TEXTURE3);
             for (GLenum unit : {GL_TEXTURE0, GL_TEXTURE1, GL_TEXTURE2}) {
                 glActiveTexture(unit);
                 glBindTexture(GL_TEXTURE_2D, 0);
             }
             glStencilFunc(GL_NEVER, 0, 0);
             glStencilOp(GL_ZERO, GL_ZERO, GL_ZERO);
             glEnableVertexAttribArray(0);
             glDisableVertexAttribArray(0);
             // What the next frame's clear needs, as a host would leave it.
             glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        row.change();
        EXPECT_TRUE(sameFrame(expected, frame(true, row.retake)));
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    }
    EXPECT_EQ(0u, glState()->getDifferences());
}

TEST_F(GLStateDrawTest, SteadyFrameMakesFewerCallsWithTheCache) {
    // The calls of slides drawn one by one: batched, these would be one draw.
    VXRenderBatch::getInstance()->setEnabled(false);
    // Translucent quads of one program, each its own colour and place.
    const int kSlides = 60;
    auto addSlides = [this](int first, int count) {
        for (int i = first; i < first + count; ++i) {
            VXBeamedSlide* s =
                slide(nullptr, VXRect(static_cast<float>(i % 15) * 20, static_cast<float>(i / 15) * 20, 15, 15),
                      VXColor(static_cast<float>(i % 7) / 7.0f, 0.5f, 1, 1));
            s->setOpacity(0.5f + static_cast<float>(i % 5) * 0.1f);
        }
    };
    auto callsOfAFrame = [](bool cacheOn) {
        glState()->setCacheEnabled(cacheOn);
        drawFrame();
        const uint64_t before = callsSoFar();
        drawFrame();
        return callsSoFar() - before;
    };
    addSlides(0, kSlides);
    drawFrame();
    const uint64_t off = callsOfAFrame(false);
    const uint64_t on = callsOfAFrame(true);
    EXPECT_EQ(on, callsOfAFrame(true)) << "identical frames make identical calls";
    addSlides(kSlides, kSlides);
    const uint64_t offDoubled = callsOfAFrame(false);
    const uint64_t onDoubled = callsOfAFrame(true);
    const double offPerSlide = static_cast<double>(offDoubled - off) / kSlides;
    const double onPerSlide = static_cast<double>(onDoubled - on) / kSlides;
    // Without the cache each slide sets its program, blend, depth, culling and
    // colour mask again; with it only what differs: its colour, its matrix, its
    // vertices and the draw.
    EXPECT_GE(offPerSlide, 15.0);
    EXPECT_LE(onPerSlide, 4.0);
    EXPECT_LT(on, off);
    RecordProperty("calls_per_slide_with_cache", std::to_string(onPerSlide));
    RecordProperty("calls_per_slide_without_cache", std::to_string(offPerSlide));
}

namespace {

class GLStateTest : public VorlexaTest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        VXProgramManager::getInstance()->create();
        VXProgramParams colour;
        colour.addElement(VX_ELEMENT_COLOR);
        mProgram = VXProgramManager::getInstance()->getProgram(colour);
    }

    // The GL calls that run makes.
    static uint64_t callsOf(const std::function<void()>& run) {
        const uint64_t before = callsSoFar();
        run();
        return callsSoFar() - before;
    }

    VXProgram* mProgram = nullptr;
};

float bitsToFloat(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

uint32_t floatToBits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

}  // namespace

TEST_F(GLStateTest, UniformValuesCompareBitForBit) {
    ASSERT_NE(nullptr, mProgram);
    VXProgramHandler* handler = mProgram->getHandler();
    const GLint location = handler->getHandle(VX_UNIFORM_COLOR);
    const float quietNaN = bitsToFloat(0x7fc00000u);
    const float otherNaN = bitsToFloat(0x7fc00001u);
    struct Row {
        const char* proves;
        float red;
        uint64_t calls;
    } rows[] = {
        {"a first value goes to GL", 0.0f, 1},
        {"the same value does not", 0.0f, 0},
        {"-0 is not 0", -0.0f, 1},
        {"-0 again is held", -0.0f, 0},
        {"a NaN is no value held", quietNaN, 1},
        {"the same NaN is held", quietNaN, 0},
        {"a NaN of another payload is not", otherNaN, 1},
        {"nor is 0 after it", 0.0f, 1},
    };
    const VXGLState::Frame frame;
    mProgram->use();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        EXPECT_EQ(row.calls, callsOf([&] { handler->setUniform(VX_UNIFORM_COLOR, row.red, 0.5f, 0.25f, 1.0f); }));
        GLfloat held[4] = {1, 1, 1, 1};
        glGetUniformfv(static_cast<GLuint>(mProgram->getID()), location, held);
        if (!std::isnan(row.red)) {
            EXPECT_EQ(floatToBits(row.red), floatToBits(held[0]));
        } else {
            EXPECT_TRUE(std::isnan(held[0]));
        }
        EXPECT_EQ(0.5f, held[1]);
    }
}

TEST_F(GLStateTest, RequestsForWhatGLHoldsMakeNoCallInsideAFrameOnly) {
    VXProgramParams params;
    params.addElement(VX_ELEMENT_TEXTURE);
    params.addElement(VX_ELEMENT_TEX_MLT);
    const VXProgram* textured = VXProgramManager::getInstance()->getProgram(params);
    ASSERT_NE(nullptr, textured);
    const unsigned int program = static_cast<unsigned int>(textured->getID());
    VXProgramHandler* handler = textured->getHandler();
    struct Row {
        const char* proves;
        std::function<void()> request;
        GLenum query;
        GLint expected;
    } rows[] = {
        {"program", [program] { glState()->useProgram(program); }, GL_CURRENT_PROGRAM, static_cast<GLint>(program)},
        {"blend on", [] { glState()->enable(GL_BLEND); }, GL_BLEND, GL_TRUE},
        {"blend factors", [] { glState()->blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }, GL_BLEND_SRC_RGB, GL_ONE},
        {"depth test off", [] { glState()->disable(GL_DEPTH_TEST); }, GL_DEPTH_TEST, GL_FALSE},
        {"depth function", [] { glState()->depthFunc(GL_GREATER); }, GL_DEPTH_FUNC, GL_GREATER},
        {"culling on", [] { glState()->enable(GL_CULL_FACE); }, GL_CULL_FACE, GL_TRUE},
        {"culled face", [] { glState()->cullFace(GL_FRONT); }, GL_CULL_FACE_MODE, GL_FRONT},
        {"stencil test on", [] { glState()->enable(GL_STENCIL_TEST); }, GL_STENCIL_TEST, GL_TRUE},
        {"stencil function", [] { glState()->stencilFunc(GL_LEQUAL, 3, 0xFF); }, GL_STENCIL_REF, 3},
        {"stencil operations", [] { glState()->stencilOp(GL_KEEP, GL_INCR, GL_DECR); }, GL_STENCIL_PASS_DEPTH_PASS,
         GL_DECR},
        {"colour mask", [] { glState()->colorMask(false, true, true, true); }, GL_COLOR_WRITEMASK, GL_FALSE},
        {"active unit", [] { glState()->activeTexture(2); }, GL_ACTIVE_TEXTURE, GL_TEXTURE2},
        {"array buffer", [] { glState()->bindBuffer(GL_ARRAY_BUFFER, 0); }, GL_ARRAY_BUFFER_BINDING, 0},
        {"sampler unit, texture and uniform",
         [program, handler] {
             glState()->useProgram(program);
             handler->setSampler(VX_UNIFORM_SAMPLER0, 0);
         },
         GL_ACTIVE_TEXTURE, GL_TEXTURE0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        // Outside a frame every request goes to GL.
        EXPECT_GE(callsOf(row.request) + callsOf(row.request), 2u);
        {
            const VXGLState::Frame frame;
            // A frame starts knowing nothing: the first request goes to GL.
            EXPECT_GE(callsOf(row.request), 1u);
            EXPECT_EQ(0u, callsOf(row.request));
        }
        // Room for the four values of the colour mask.
        GLint held[4] = {-1, -1, -1, -1};
        glGetIntegerv(row.query, held);
        EXPECT_EQ(row.expected, held[0]);
    }
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(GLStateTest, TexturesAreKnownPerUnitAndADeletedNameIsBoundAgain) {
    GLuint name = 0;
    glGenTextures(1, &name);
    auto bound = [] {
        GLint texture = -1;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        return texture;
    };
    const VXGLState::Frame frame;
    glState()->activeTexture(1);
    glState()->bindTexture(name);
    glState()->activeTexture(0);
    glState()->bindTexture(name);
    EXPECT_EQ(static_cast<GLint>(name), bound()) << "unit 1 holding it says nothing of unit 0";
    glState()->deleteTextures(1, &name);
    EXPECT_EQ(0, bound()) << "GL unbinds a deleted texture";
    // A driver may give a deleted name out again; binding a free name makes a
    // new texture of it.
    glState()->bindTexture(name);
    EXPECT_EQ(static_cast<GLint>(name), bound());
    glState()->deleteTextures(1, &name);
}

TEST_F(GLStateTest, AValueSetWhileAnotherProgramIsCurrentIsNotTakenAsHeld) {
    VXProgramParams params;
    params.addElement(VX_ELEMENT_TEXTURE);
    params.addElement(VX_ELEMENT_TEX_MLT);
    VXProgram* other = VXProgramManager::getInstance()->getProgram(params);
    ASSERT_NE(nullptr, mProgram);
    ASSERT_NE(nullptr, other);
    VXProgramHandler* handler = mProgram->getHandler();
    const VXGLState::Frame frame;
    mProgram->use();
    handler->setUniform(VX_UNIFORM_COLOR, 0.0f, 0.0f, 0.0f, 0.0f);
    other->use();
    // Set without its program in use: GL takes it for the program in use.
    handler->setUniform(VX_UNIFORM_COLOR, 0.25f, 0.5f, 0.75f, 1.0f);
    while (glGetError() != GL_NO_ERROR) {
    }
    mProgram->use();
    handler->setUniform(VX_UNIFORM_COLOR, 0.25f, 0.5f, 0.75f, 1.0f);
    GLfloat held[4] = {0, 0, 0, 0};
    glGetUniformfv(static_cast<GLuint>(mProgram->getID()), handler->getHandle(VX_UNIFORM_COLOR), held);
    EXPECT_EQ(0.25f, held[0]);
    EXPECT_EQ(1.0f, held[3]);
}

TEST_F(GLStateTest, ReleasedArraysStayOnUntilADrawWithoutThemAndTheFramesEnd) {
    auto enabled = [](GLuint location) {
        GLint on = -1;
        glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &on);
        return on == GL_TRUE;
    };
    static const float kPoint[3] = {0, 0, 0};
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, kPoint);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 0, kPoint);
    {
        const VXGLState::Frame frame;
        glState()->enableAttribute(0);
        glState()->enableAttribute(1);
        glState()->releaseAttribute(0);
        glState()->releaseAttribute(1);
        EXPECT_TRUE(enabled(0) && enabled(1)) << "left on for the next draw";
        EXPECT_EQ(0u, callsOf([] { glState()->enableAttribute(1); })) << "still on";
        glState()->drawArrays(GL_POINTS, 0, 0);
        EXPECT_FALSE(enabled(0)) << "the draw does not use it";
        EXPECT_TRUE(enabled(1));
        glState()->releaseAttribute(1);
        EXPECT_TRUE(enabled(1));
    }
    EXPECT_FALSE(enabled(1)) << "a frame leaves no released array on";
    glState()->enableAttribute(2);
    glState()->releaseAttribute(2);
    EXPECT_FALSE(enabled(2)) << "outside a frame an array goes off at its release";
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}
