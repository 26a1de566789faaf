// The renderer's life cycle: GPU family detection, the surface calls
// (initialize, resize, finalize, restore), the shader clock, the translucent
// clear, the camera, and a destroyed and re-created GL context.
#include <GLES2/gl2.h>
#include <android/log.h>
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "Render/VXCommonShaderVariables.h"
#include "Render/VXRenderScene.h"
#include "Render/VXTexture.h"
#include "Render/VXViewport.h"
#include "Slide/VXSlideTextureContainer.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using DrawTest::PixelImage;

namespace {

class RendererLifeCycleTest : public DrawTest::DrawFixture {
protected:
    // Red, green, blue and white quadrants.
    RendererLifeCycleTest() : mImage(2, 2) {
        // Column, row, then the colour. Red at (0, 0) is the quadrant that the re-created context
        // test reads back.
        mImage.set(0, 0, 255, 0, 0, 255);
        mImage.set(1, 0, 0, 255, 0, 255);
        mImage.set(0, 1, 0, 0, 255, 255);
        mImage.set(1, 1, 255, 255, 255, 255);
    }

    // A coloured, a rounded and bordered, a textured and a clipping slide.
    void buildTree() {
        // Covers the whole 320 x 240 frame, so every pixel compared before and after comes from a
        // draw, not only from the clear.
        slide(nullptr, VXRect(0, 0, 320, 240), VXColor(0.2f, 0.3f, 0.4f, 1));
        VXBeamedSlide* rounded = slide(nullptr, VXRect(20, 20, 120, 80), VXColor(1, 0.5f, 0, 1));
        rounded->setCornerRadius(16);
        rounded->setBorderWidth(4);
        rounded->setBorderColor(VXColor(1, 1, 1, 1));
        mTextured = slide(nullptr, VXRect(170, 20, 120, 80), VXColor(1, 1, 1, 1), mImage.image());
        VXBeamedSlide* clip = slide(nullptr, VXRect(40, 130, 240, 90), VXColor(0, 0, 0, 0.5f));
        clip->setClipSubSlide(true);
        // In the frame x 20 ... 140, y 170 ... 290, so the clip cuts it on the left at x 40 and at
        // the bottom at y 220.
        slide(clip, VXRect(-20, 40, 120, 120), VXColor(0, 1, 0, 1));
    }

    // Valid only after buildTree, which sets mTextured.
    const VXTexture* texture() const {
        return mTextured->getProjectionSlide()->getTextureContainer()->getTexture();
    }

    // Program objects among the first GL names of the current context.
    static int programCount() {
        int count = 0;
        // GL has no call that lists programs, so names are probed. Zero is never an object, and
        // names from 256 up are not counted.
        for (GLuint name = 1; name < 256; ++name) {
            if (glIsProgram(name)) ++count;
        }
        return count;
    }

    // A member, so the pixels are still there when a new context needs the texture uploaded again.
    PixelImage mImage;
    VXBeamedSlide* mTextured = nullptr;
};

}  // namespace

TEST(RendererGpuFamily, FirstFamilyInSearchOrderWins) {
    // Family names are looked for anywhere in the string, in a fixed order. "NVIDIA Tegra with
    // Adreno" gives Adreno although Tegra stands first in the text.
    struct Row {
        const char* proves;
        const char* renderer;
        VXGPUFamily expected;
    } rows[] = {
        {"Mali alone", "Mali-T628", VX_GPU_MALI},
        {"VideoCore before Mali, wherever they stand", "Mali over VideoCore IV", VX_GPU_VIDEOCORE},
        {"Adreno before Tegra", "NVIDIA Tegra with Adreno", VX_GPU_ADRENO},
        {"Adreno", "Adreno (TM) 330", VX_GPU_ADRENO},
        {"SGX", "PowerVR SGX 544MP", VX_GPU_SGX},
        {"Tegra", "NVIDIA Tegra 3", VX_GPU_TEGRA},
        {"the search is case sensitive", "mali", VX_GPU_UNKNOWN},
        {"Mesa is no known family", "llvmpipe (LLVM 15.0.6, 256 bits)", VX_GPU_UNKNOWN},
        {"an empty string", "", VX_GPU_UNKNOWN},
        {"a null string counts as empty", nullptr, VX_GPU_UNKNOWN},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        EXPECT_EQ(row.expected, VXRenderer::detectGPUFamily(row.renderer));
    }
}

// A plain TEST, because the fixture would bring a current context with it. Building a std::string
// from a null pointer is undefined, so the null answers have to be replaced before they are
// logged.
TEST(RendererWithoutContext, NullGLStringsAreLoggedAsEmpty) {
    // No context is current: the driver answers every glGetString with null.
    VorlexaTest::LogCapture log;
    VXRenderer::initialize();
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "GPU Vendor: "));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "GPU Renderer: "));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "GPU Version: "));
    // An empty renderer string matches no family, so none of the queries may answer true.
    EXPECT_FALSE(VXRenderer::isVideoCore() || VXRenderer::isAdreno() || VXRenderer::isMali() ||
                 VXRenderer::isSGX() || VXRenderer::isTegra());
    EXPECT_NE(nullptr, VXRenderer::getScene());
}

TEST_F(RendererLifeCycleTest, InitializeLogsTheGpuAndMakesAScene) {
    // Starts capturing after the fixture's set-up, so the two separator lines counted below belong
    // to this one call.
    VorlexaTest::LogCapture log;
    VXRenderer::initialize();
    EXPECT_EQ(2u, log.count(ANDROID_LOG_ERROR, "-----------------------------------"));
    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "GPU Renderer: " + renderer));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "GPU Vendor: "));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "GPU Version: OpenGL ES"));
    EXPECT_NE(nullptr, VXRenderer::getScene());
    // A new scene waits for its root.
    EXPECT_EQ(nullptr, VXRenderer::getScene()->getRoot());
}

TEST_F(RendererLifeCycleTest, TranslucentClearGivesAlphaZeroOtherwiseOne) {
    struct Row {
        bool translucent;
        // Opaque comes again after translucent, to show that the setting can be taken back. No
        // slide is added, so the pixel shows the bare clear.
        int alpha;
    } rows[] = {{false, 255}, {true, 0}, {false, 255}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.translucent ? "translucent" : "opaque");
        VorlexaTest::manager()->enableTranslucent(row.translucent);
        drawFrame();
        expectPixelNear(5, 5, 0, 0, 0, row.alpha);
    }
}

TEST_F(RendererLifeCycleTest, ShaderClockAdvancesASixtiethPerFrameAndRestartsAtResize) {
    VXCommonShaderVariables* shared = VXCommonShaderVariables::getInstance();
    const float start = shared->getTime();
    EXPECT_FLOAT_EQ(0.0f, start);
    for (int i = 0; i < 60; ++i) {
        // Whatever the real frame time.
        VXRenderer::updateScene(i % 2 == 0 ? 0.5f : 0.0f);
        VXRenderer::renderScene();
    }
    EXPECT_NEAR(1.0f, shared->getTime(), 1e-5f);
    // The size does not change; the call alone restarts the clock.
    VXRenderer::resize(width(), height());
    EXPECT_EQ(0.0f, shared->getTime());
    EXPECT_FLOAT_EQ(320.0f, VXRenderer::getViewSize().x);
    EXPECT_FLOAT_EQ(240.0f, VXRenderer::getViewSize().y);
    EXPECT_FLOAT_EQ(320.0f, shared->getScreenSize().x);
}

TEST_F(RendererLifeCycleTest, CameraTakesTheCurrentProjectionEveryFrame) {
    drawFrame();
    EXPECT_EQ(VXViewport::getProjection(), VXRenderer::getCameraProjection());
    // A copy, since the camera's projection changes below.
    const VXMatrix before = VXRenderer::getCameraProjection();
    // The aspect ratio stays 4:3, so a projection that differs afterwards depends on the size
    // itself.
    VXRenderer::resize(640, 480);
    drawFrame();
    EXPECT_NE(before, VXRenderer::getCameraProjection());
    EXPECT_EQ(VXViewport::getProjection(), VXRenderer::getCameraProjection());
    // Only the projection follows the surface; the camera's world and view matrices stay as
    // default constructed.
    EXPECT_EQ(VXMatrix(), VXRenderer::getCameraWorld());
    EXPECT_EQ(VXMatrix(), VXRenderer::getCameraView());
}

TEST_F(RendererLifeCycleTest, FinalizeThenFramesDrawNothingAndANewRootMakesANewScene) {
    slide(nullptr, VXRect(100, 80, 100, 80), VXColor(1, 0, 0, 1));
    drawFrame();
    expectPixelNear(150, 120, 255, 0, 0, 255);

    // The scene goes at once, while the request flag stays up until later frames have handled it.
    VXRenderer::finalize();
    EXPECT_EQ(nullptr, VXRenderer::getScene());
    EXPECT_TRUE(VXRenderer::isFinalizeRequested());
    for (int i = 0; i < 3; ++i) drawFrame();
    EXPECT_FALSE(VXRenderer::isFinalizeRequested());
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    expectPixelNear(150, 120, 0, 0, 0, 255);
    // There is no scene at this point, so the request must cope with a null one.
    VXRenderer::requestRender();

    // The slide tree outlived the finalize: its old root is handed over, and red shows again
    // without any slide being rebuilt.
    VXRenderer::setRootSlide(root()->getProjectionSlide());
    ASSERT_NE(nullptr, VXRenderer::getScene());
    EXPECT_EQ(root()->getProjectionSlide(), VXRenderer::getScene()->getRoot());
    drawFrame();
    expectPixelNear(150, 120, 255, 0, 0, 255);
}

TEST_F(RendererLifeCycleTest, NullRootDrawsNothingAndDropsTheLayerLists) {
    VXBeamedSlide* topMost = slide(nullptr, VXRect(100, 80, 100, 80), VXColor(1, 0, 0, 1));
    topMost->setZOrderType(VX_ZORDER_TOPMOST);
    drawFrame();
    ASSERT_EQ(1u, VXRenderer::getScene()->getTopMostList().size());
    VXRenderer::setRootSlide(nullptr);
    // Checked before any frame: the lists point into the tree just let go, so they are emptied by
    // the call itself.
    EXPECT_TRUE(VXRenderer::getScene()->getTopMostList().empty());
    drawFrame();
    expectPixelNear(150, 120, 0, 0, 0, 255);
}

TEST_F(RendererLifeCycleTest, SecondInitializeIsANewContextAndRequestsARestore) {
    // Uses up a restore request that may be left from the set-up, so the one seen below comes from
    // the second initialize.
    VXRenderer::updateScene(0.0f);
    EXPECT_FALSE(VXRenderer::isRestoreRequested());
    VXRenderer::initialize();
    EXPECT_TRUE(VXRenderer::isRestoreRequested());
    VXRenderer::updateScene(0.0f);
    EXPECT_FALSE(VXRenderer::isRestoreRequested());
}

TEST_F(RendererLifeCycleTest, RecreatedContextReadsBackTheSamePixels) {
    buildTree();
    drawFrame();
    ASSERT_TRUE(texture()->getUploaded());
    // Copied out of GL, as the context that drew it is about to go.
    const VorlexaTest::RgbaImage before = context().readPixels();

    // Pause, resume, and the host's new surface in a new context.
    VXRenderer::finalize();
    VXRenderer::restore();
    ASSERT_TRUE(context().recreate()) << context().lastError();
    // No program survives the old context; one kept by its name would be useless from here on.
    EXPECT_EQ(0, programCount());
    VXRenderer::initialize();
    // The particle renderer builds its one program when the renderer starts.
    const int builtAtStart = programCount();
    VXRenderer::resize(width(), height());
    // Initialize made a scene without a root, so the tree has to be given to it again.
    VXRenderer::setRootSlide(root()->getProjectionSlide());

    // The steps of a frame are called one by one, to look at the state between update and render:
    // the update uploads the texture, the render compiles the slide programs.
    VorlexaTest::resolveFrame();
    VXRenderer::updateScene(1.0f / 60.0f);
    EXPECT_FALSE(VXRenderer::isRestoreRequested());
    EXPECT_TRUE(texture()->getUploaded()) << "uploaded again from its image";
    EXPECT_NE(0u, texture()->getTextureId());
    EXPECT_EQ(builtAtStart, programCount()) << "slide programs compile on first use";
    VXRenderer::renderScene();
    EXPECT_GT(programCount(), builtAtStart);
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());

    const VorlexaTest::RgbaImage after = context().readPixels();
    EXPECT_TRUE(DrawTest::sameFrame(before, after));
    // Sameness alone would also hold for two frames that lack the texture. This point lies in its
    // red quadrant, x 170 ... 230, y 20 ... 60.
    expectPixelNear(190, 35, 255, 0, 0, 255, 2);
}

TEST_F(RendererLifeCycleTest, RestoreInTheSameContextReadsBackTheSamePixels) {
    buildTree();
    drawFrame();
    const VorlexaTest::RgbaImage before = context().readPixels();
    // The old GL objects still exist in this context, and the restore must give the same frame
    // with them around. It only sets a request; the next frame carries it out.
    VXRenderer::restore();
    EXPECT_TRUE(VXRenderer::isRestoreRequested());
    drawFrame();
    EXPECT_FALSE(VXRenderer::isRestoreRequested());
    EXPECT_TRUE(DrawTest::sameFrame(before, context().readPixels()));
}
