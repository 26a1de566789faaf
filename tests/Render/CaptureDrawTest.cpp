// Slide subtrees captured into render targets through the renderer and read
// back from the frame: a captured slide shows its subtree with the same pixels,
// targets shared by two containers and deleted at the last release, stop, a
// hidden slide's capture waiting until it shows, the finalize of a lost
// context, a re-created context, a capture taken in the frame that first draws
// its pictures, captures taken again after every loss of the targets while the
// flag is on, 3D scenes drawn through their target every frame, and steady
// frames that allocate nothing.
#include <GLES2/gl2.h>
#include <android/log.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "DrawTestSupport.h"
#include "Model/VX3DScene.h"
#include "Model/VXSceneNode.h"
#include "Render/VXCaptureData.h"
#include "Render/VXPoly.h"
#include "Render/VXRenderPatch.h"
#include "Render/VXRenderScene.h"
#include "Render/VXSlideCapture.h"
#include "Render/VXViewport.h"
#include "Slide/VXSlideTextureContainer.h"
#include "VXAllocationCounter.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using namespace DrawTest;

namespace {

// The captured slide spans x 40 ... 200 and y 30 ... 150.
const VXRect kCaptured(40, 30, 160, 120);

// Fills whatever is bound with one colour, and notes what it was drawn into.
class FillNode : public VXSceneNode {
public:
    explicit FillNode(const VXColor& color) : mColor(color) {}
    void render(int) override {
        ++mRenders;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &mFramebuffer);
        glGetIntegerv(GL_VIEWPORT, mViewport);
        glClearColor(mColor.r, mColor.g, mColor.b, mColor.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    int renders() const { return mRenders; }
    GLint framebuffer() const { return mFramebuffer; }
    const GLint* viewport() const { return mViewport; }

private:
    VXColor mColor;
    int mRenders = 0;
    GLint mFramebuffer = -1;
    GLint mViewport[4] = {-1, -1, -1, -1};
};

class CaptureDrawTest : public DrawFixture {
protected:
    CaptureDrawTest() : mQuadrants(2, 2) {
        mQuadrants.set(0, 0, 255, 0, 0, 255);
        mQuadrants.set(1, 0, 0, 255, 0, 255);
        mQuadrants.set(0, 1, 0, 0, 255, 255);
        mQuadrants.set(1, 1, 255, 255, 255, 255);
    }

    void TearDown() override {
        keepFrameOnFailure();
        DrawFixture::TearDown();
    }

    // A red slide holding a green and a rounded blue slide, a textured one, and
    // a clipping slide whose child would reach past the red slide's right edge:
    // top and bottom, left and right differ, so a flipped capture shows, and
    // the clip needs the target's stencil buffer.
    VXBeamedSlide* capturedTree(const VXRect& region = kCaptured) {
        VXBeamedSlide* parent = slide(nullptr, region, kRed);
        mGreen = slide(parent, VXRect(10, 10, 60, 40), kGreen);
        VXBeamedSlide* blue = slide(parent, VXRect(90, 50, 60, 60), kBlue);
        blue->setCornerRadius(12);
        slide(parent, VXRect(10, 70, 40, 40), kWhite, mQuadrants.image());
        VXBeamedSlide* clip = slide(parent, VXRect(110, 10, 40, 30), kBlack);
        clip->setClipSubSlide(true);
        slide(clip, VXRect(20, 15, 40, 40), kWhite);
        return parent;
    }

    static VXProjectionSlide* node(const VXBeamedSlide* s) { return s->getProjectionSlide(); }
    // Queued as the capture message does, captured and shown in the next frame.
    static VXCaptureData* takeCapture(const VXBeamedSlide* s) {
        VXSlideCapture::getInstance()->start(node(s));
        drawFrame();
        return captureOf(s);
    }
    static VXSlideTextureContainer* container(const VXBeamedSlide* s) { return node(s)->getTextureContainer(); }
    static VXCaptureData* captureOf(const VXBeamedSlide* s) { return container(s)->getCaptureTexture(); }
    static VXSlideCapture* captures() { return VXSlideCapture::getInstance(); }

    static int channelDifference(const VorlexaTest::Rgba& p, const VorlexaTest::Rgba& q) {
        const int d[4] = {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
        int worst = 0;
        for (int c : d) worst = std::max(worst, std::abs(c));
        return worst;
    }

    // The shown frame matches the directly drawn one inside the rectangle. Both
    // draw with the viewer 900 pixels in front, about different centres, so an
    // edge may move by a small fraction of a pixel: pixels next to an edge of
    // the direct frame may differ by a part of the step (a shift of one pixel
    // would show the whole step); every other pixel matches within rounding.
    // A shown pixel is looked for (dx, dy) away from the direct one.
    ::testing::AssertionResult samePixels(const VorlexaTest::RgbaImage& direct, const VorlexaTest::RgbaImage& shown,
                                          const VXRect& r, int dx = 0, int dy = 0) {
        const int kRounding = 2;
        const int kEdgeShift = 32;
        for (int y = static_cast<int>(r.origin.y); y < static_cast<int>(r.origin.y + r.size.height); ++y) {
            for (int x = static_cast<int>(r.origin.x); x < static_cast<int>(r.origin.x + r.size.width); ++x) {
                const VorlexaTest::Rgba p = direct.at(x, y);
                bool edge = false;
                const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const auto& n : around) {
                    if (direct.contains(n[0], n[1]) && channelDifference(p, direct.at(n[0], n[1])) > kRounding) {
                        edge = true;
                    }
                }
                const VorlexaTest::Rgba q = shown.at(x + dx, y + dy);
                if (channelDifference(p, q) > (edge ? kEdgeShift : kRounding)) {
                    return ::testing::AssertionFailure()
                           << "pixel (" << x + dx << ", " << y + dy << ")" << (edge ? " by an edge" : "") << " is ("
                           << int(q.r) << ", " << int(q.g) << ", " << int(q.b) << ", " << int(q.a)
                           << "), drawn directly (" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", "
                           << int(p.a) << ")";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    static VXRect wholeFrame() { return VXRect(0, 0, 320, 240); }

    PixelImage mQuadrants;
    VXBeamedSlide* mGreen = nullptr;
};

}  // namespace

TEST_F(CaptureDrawTest, CapturedSlideShowsItsSubtreeWithTheSamePixels) {
    VXBeamedSlide* captured = capturedTree();
    drawFrame();
    drawFrame();
    const VorlexaTest::RgbaImage direct = context().readPixels();

    ASSERT_NE(nullptr, takeCapture(captured));
    EXPECT_TRUE(node(captured)->isRenderTarget());
    EXPECT_EQ(1, captureOf(captured)->getRefCount());
    EXPECT_TRUE(captures()->getStartQueue().empty());
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    const VorlexaTest::RgbaImage shown = context().readPixels();
    EXPECT_TRUE(samePixels(direct, shown, wholeFrame()));
    // Green at the top left, the blue slide's centre, the texture's outer corners.
    expectPixelNear(40 + 20, 30 + 20, 0, 255, 0, 255, 2);
    expectPixelNear(40 + 120, 30 + 80, 0, 0, 255, 255, 2);
    expectPixelNear(40 + 15, 30 + 75, 255, 0, 0, 255, 2);
    expectPixelNear(40 + 45, 30 + 105, 255, 255, 255, 255, 2);
    // Clipped in the target as on the screen.
    expectPixelNear(40 + 140, 30 + 35, 255, 255, 255, 255, 2);
    expectPixelNear(40 + 155, 30 + 35, 255, 0, 0, 255, 2);
    expectPixelNear(40 + 140, 30 + 45, 255, 0, 0, 255, 2);

    // The children are not drawn in the frame: the target shows them as they were.
    mGreen->setBgColor(kWhite);
    drawFrame();
    expectPixelNear(40 + 20, 30 + 20, 0, 255, 0, 255, 2);
    takeCapture(captured);
    expectPixelNear(40 + 20, 30 + 20, 255, 255, 255, 255, 2);
    EXPECT_EQ(1u, captures()->getCaptures().size()) << "the same size reuses the target";
}

TEST_F(CaptureDrawTest, TargetTextureHoldsTheSlideTopRowFirst) {
    VXBeamedSlide* captured = capturedTree();
    drawFrame();
    VXCaptureData* target = takeCapture(captured);
    ASSERT_NE(nullptr, target);
    EXPECT_FLOAT_EQ(160.0f, target->getSize().x);
    EXPECT_FLOAT_EQ(120.0f, target->getSize().y);
    glBindFramebuffer(GL_FRAMEBUFFER, target->getFramebufferId());
    GLubyte green[4] = {0, 0, 0, 0};
    GLubyte red[4] = {0, 0, 0, 0};
    glReadPixels(20, 20, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, green);
    glReadPixels(20, 120 - 5, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, red);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    EXPECT_EQ(0, green[0]);
    EXPECT_EQ(255, green[1]);
    EXPECT_EQ(255, red[0]);
    EXPECT_EQ(0, red[1]);
}

TEST_F(CaptureDrawTest, TwoCapturesInOneFrameRestoreTheWindowViewportAndProjection) {
    VXBeamedSlide* left = slide(nullptr, VXRect(10, 10, 100, 80), kRed);
    slide(left, VXRect(10, 10, 30, 30), kGreen);
    // Without children: nothing but the capture itself asks to build its patch again.
    VXBeamedSlide* right = slide(nullptr, VXRect(150, 60, 120, 100), kWhite, mQuadrants.image());
    drawFrame();
    const VorlexaTest::RgbaImage direct = context().readPixels();
    const VXMatrix windowProjection = VXViewport::getProjection();

    captures()->start(node(left));
    captures()->start(node(right));
    VorlexaTest::resolveFrame();
    VXRenderer::updateScene(1.0f / 60.0f);
    EXPECT_EQ(2u, captures()->getCaptures().size());
    GLint viewport[4] = {-1, -1, -1, -1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(0, viewport[0]);
    EXPECT_EQ(0, viewport[1]);
    EXPECT_EQ(320, viewport[2]);
    EXPECT_EQ(240, viewport[3]);
    GLint framebuffer = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    EXPECT_EQ(0, framebuffer);
    EXPECT_TRUE(VXViewport::getProjection() == windowProjection);
    VXRenderer::renderScene();
    EXPECT_TRUE(samePixels(direct, context().readPixels(), wholeFrame()));
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(CaptureDrawTest, SharedTargetIsCountedByBothContainersAndDeletedAtTheLastRelease) {
    VXBeamedSlide* source = capturedTree(VXRect(10, 10, 160, 120));
    // Same size, elsewhere: it shows the source's pixels one for one.
    VXBeamedSlide* mirror = slide(nullptr, VXRect(170, 110, 160, 120), kBlack);
    drawFrame();
    const VorlexaTest::RgbaImage direct = context().readPixels();

    captures()->setCaptureSlideToSlide(node(source), node(mirror));
    VXCaptureData* shared = captureOf(source);
    ASSERT_NE(nullptr, shared) << "a source without a capture is captured first";
    EXPECT_EQ(shared, captureOf(mirror));
    EXPECT_EQ(2, shared->getRefCount());
    EXPECT_EQ(2u, captures()->getReferencedSlides().size());
    drawFrame();
    // The part of the mirror inside the frame.
    EXPECT_TRUE(samePixels(direct, context().readPixels(), VXRect(10, 10, 150, 120), 160, 100));

    const GLuint texture = shared->getId();
    captures()->releaseCaptureFromSlide(node(source));
    EXPECT_EQ(1, shared->getRefCount());
    EXPECT_EQ(1u, captures()->getCaptures().size());
    EXPECT_TRUE(glIsTexture(texture));
    drawFrame();
    EXPECT_TRUE(pixelNear(180, 120, 0, 255, 0, 255, 2)) << "the mirror still shows the capture";

    captures()->releaseCaptureFromSlide(node(mirror));
    EXPECT_TRUE(captures()->getCaptures().empty());
    EXPECT_TRUE(captures()->getReferencedSlides().empty());
    EXPECT_FALSE(glIsTexture(texture));
    drawFrame();
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(CaptureDrawTest, SlideCapturedOverABorrowedTargetGetsItsOwnAndTheOldOneGoes) {
    VXBeamedSlide* source = capturedTree();
    VXBeamedSlide* borrower = slide(nullptr, VXRect(220, 160, 60, 60), kBlue);
    drawFrame();
    captures()->setCaptureSlideToSlide(node(source), node(borrower));
    VXCaptureData* borrowed = captureOf(source);
    ASSERT_NE(nullptr, borrowed);
    captures()->releaseCaptureFromSlide(node(source));
    ASSERT_EQ(1, borrowed->getRefCount());
    const GLuint texture = borrowed->getId();

    // Drawing the borrower into the source's target would change what the
    // source's other holders show: it gets a target of its own.
    VXCaptureData* own = takeCapture(borrower);
    ASSERT_NE(nullptr, own);
    EXPECT_NE(borrowed, own);
    EXPECT_EQ(node(borrower), own->getOwner());
    EXPECT_FLOAT_EQ(60.0f, own->getSize().x);
    EXPECT_EQ(1u, captures()->getCaptures().size()) << "the borrowed target went at its last release";
    EXPECT_FALSE(glIsTexture(texture));
    expectPixelNear(250, 190, 0, 0, 255, 255, 2);
}

TEST_F(CaptureDrawTest, BackFaceCaptureIsCountedAndSizesTheBackFaceRegion) {
    VXBeamedSlide* source = capturedTree();
    // A front image keeps the target's container in its patch.
    VXBeamedSlide* target = slide(nullptr, VXRect(250, 20, 40, 40), kWhite, mQuadrants.image());
    target->setBackFaceTextureRegion(VXRect(40, 30, 80, 60));
    drawFrame();

    captures()->setBackFaceCaptureSlideToSlide(node(source), node(target));
    VXCaptureData* capture = captureOf(source);
    ASSERT_NE(nullptr, capture);
    EXPECT_EQ(capture, container(target)->getBackFaceCaptureTexture());
    EXPECT_EQ(capture->getId(), container(target)->getBackFaceCaptureID());
    EXPECT_EQ(2, capture->getRefCount());
    ASSERT_EQ(1u, captures()->getBackFaceReferencedSlides().size());
    drawFrame();
    // The back-face region is in pixels of the 160 x 120 capture.
    const VXPoly* poly = node(target)->getRenderPatch()->getPoly();
    ASSERT_NE(nullptr, poly);
    EXPECT_FLOAT_EQ(0.25f, poly->getBackFaceTextureRegionOffset().x);
    EXPECT_FLOAT_EQ(0.25f, poly->getBackFaceTextureRegionOffset().y);
    EXPECT_FLOAT_EQ(0.5f, poly->getBackFaceTextureRegionSize().x);
    EXPECT_FLOAT_EQ(0.5f, poly->getBackFaceTextureRegionSize().y);

    delete target;
    EXPECT_TRUE(captures()->getBackFaceReferencedSlides().empty()) << "a deleted slide leaves the list";
    EXPECT_EQ(1, capture->getRefCount());
    drawFrame();
}

TEST_F(CaptureDrawTest, SourceOfOneSquarePixelIsRefusedWithTheAreaLine) {
    VXBeamedSlide* tiny = slide(nullptr, VXRect(5, 5, 1, 1), kRed);
    VXBeamedSlide* target = slide(nullptr, VXRect(50, 50, 40, 40), kGreen);
    drawFrame();
    VorlexaTest::LogCapture log;
    captures()->setCaptureSlideToSlide(node(tiny), node(target));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "Capture Size: Area 1.000000, X 1.000000 Y 1.000000"));
    EXPECT_EQ(nullptr, captureOf(target));
    EXPECT_TRUE(captures()->getCaptures().empty());
    drawFrame();
    expectPixelNear(70, 70, 0, 255, 0, 255);
}

TEST_F(CaptureDrawTest, TargetIsMadeAgainOnlyAfterAWholePixelOfChange) {
    struct Row {
        const char* proves;
        float width;
        float scale;
        float expectedWidth;
    } rows[] = {
        {"same size reuses", 160.0f, 1.0f, 160.0f},
        {"less than a pixel wider reuses", 160.6f, 1.0f, 160.0f},
        {"a whole pixel wider remakes", 161.0f, 1.0f, 161.0f},
        {"the scale counts", 161.0f, 1.5f, 241.5f},
    };
    VXBeamedSlide* captured = capturedTree();
    drawFrame();
    VXCaptureData* target = takeCapture(captured);
    ASSERT_NE(nullptr, target);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        captured->setRegion(VXRect(kCaptured.origin.x, kCaptured.origin.y, row.width, kCaptured.size.height));
        captured->setScale(VXVector4(row.scale, 1.0f, 1.0f, 1.0f));
        VorlexaTest::resolveFrame();
        EXPECT_EQ(target, captures()->addCapture(node(captured)));
        EXPECT_FLOAT_EQ(row.expectedWidth, target->getSize().x);
        EXPECT_NE(0u, target->getFramebufferId());
    }
    EXPECT_EQ(1u, captures()->getCaptures().size());
}

TEST_F(CaptureDrawTest, StopShowsTheSubtreeDirectlyAndDropsAWaitingCapture) {
    VXBeamedSlide* captured = capturedTree();
    drawFrame();
    takeCapture(captured);
    ASSERT_TRUE(node(captured)->isRenderTarget());

    captures()->stop(node(captured));
    EXPECT_FALSE(node(captured)->isRenderTarget());
    EXPECT_TRUE(captures()->getCaptures().empty()) << "deleted at its last release";
    EXPECT_TRUE(captures()->getReferencedSlides().empty());
    mGreen->setBgColor(kWhite);
    drawFrame();
    expectPixelNear(40 + 20, 30 + 20, 255, 255, 255, 255, 2);

    // Started and stopped in one batch: nothing is captured.
    captures()->start(node(captured));
    captures()->stop(node(captured));
    EXPECT_TRUE(captures()->getStartQueue().empty());
    drawFrame();
    EXPECT_FALSE(node(captured)->isRenderTarget());
    EXPECT_TRUE(captures()->getCaptures().empty());
}

TEST_F(CaptureDrawTest, AHiddenSlidesCaptureWaitsUntilItShows) {
    // Captured while hidden, the slide would draw nothing into its target and
    // show that empty target once shown.
    VXBeamedSlide* captured = capturedTree();
    drawFrame();
    const VorlexaTest::RgbaImage direct = context().readPixels();
    struct Row {
        const char* proves;
        bool capturedBefore;
    };
    const Row rows[] = {
        {"asked for while hidden", false},
        {"asked for again while hidden: the capture it holds stays until then", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        VXCaptureData* before = row.capturedBefore ? takeCapture(captured) : nullptr;
        captured->setHidden(true);
        drawFrame();
        captures()->start(node(captured));
        for (int frame = 0; frame < 2; ++frame) {
            drawFrame();
            EXPECT_EQ(before, captureOf(captured));
            EXPECT_EQ(std::vector<VXProjectionSlide*>({node(captured)}), captures()->getStartQueue());
        }
        captured->setHidden(false);
        drawFrame();
        ASSERT_TRUE(node(captured)->isRenderTarget());
        EXPECT_TRUE(captures()->getStartQueue().empty());
        EXPECT_TRUE(samePixels(direct, context().readPixels(), kCaptured));
        captures()->stop(node(captured));
    }

    // Stopped while it waits, nothing is captured when it shows.
    captured->setHidden(true);
    drawFrame();
    captures()->start(node(captured));
    drawFrame();
    captures()->stop(node(captured));
    captured->setHidden(false);
    drawFrame();
    EXPECT_FALSE(node(captured)->isRenderTarget());
    EXPECT_TRUE(captures()->getCaptures().empty());
}

TEST_F(CaptureDrawTest, FinalizedSlideLeavesEveryListBeforeItIsDeleted) {
    VXBeamedSlide* queued = slide(nullptr, VXRect(10, 10, 50, 50), kRed);
    VXBeamedSlide* shown = capturedTree();
    VXBeamedSlide* borrower = slide(nullptr, VXRect(220, 160, 60, 60), kBlue);
    drawFrame();
    captures()->start(node(shown));
    drawFrame();
    captures()->setCaptureSlideToSlide(node(shown), node(borrower));
    captures()->start(node(queued));
    VXCaptureData* capture = captureOf(shown);
    ASSERT_EQ(2, capture->getRefCount());

    delete queued;
    delete borrower;
    EXPECT_TRUE(captures()->getStartQueue().empty());
    ASSERT_EQ(1u, captures()->getReferencedSlides().size());
    EXPECT_EQ(node(shown), captures()->getReferencedSlides()[0]);
    EXPECT_EQ(1, capture->getRefCount());
    // The sanitizer build proves that nothing reads the deleted slides.
    drawFrame();
    VorlexaTest::deleteTree(shown);
    EXPECT_TRUE(captures()->getReferencedSlides().empty());
    EXPECT_TRUE(captures()->getCaptures().empty());
    drawFrame();
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(CaptureDrawTest, LostContextTakesEveryTargetBackAndTheNextCaptureMakesANewOne) {
    VXBeamedSlide* captured = capturedTree();
    VXBeamedSlide* back = slide(nullptr, VXRect(250, 20, 40, 40), kWhite, mQuadrants.image());
    drawFrame();
    const VorlexaTest::RgbaImage direct = context().readPixels();
    takeCapture(captured);
    captures()->setBackFaceCaptureSlideToSlide(node(captured), node(back));
    const GLuint staleTexture = captureOf(captured)->getId();

    VXRenderer::restore();
    drawFrame();
    EXPECT_TRUE(captures()->getCaptures().empty());
    EXPECT_TRUE(captures()->getReferencedSlides().empty());
    EXPECT_TRUE(captures()->getBackFaceReferencedSlides().empty());
    EXPECT_EQ(nullptr, captureOf(captured));
    EXPECT_EQ(nullptr, container(back)->getBackFaceCaptureTexture());
    // Same context here: the dropped names were not deleted.
    EXPECT_TRUE(glIsTexture(staleTexture));
    EXPECT_TRUE(samePixels(direct, context().readPixels(), kCaptured));

    ASSERT_NE(nullptr, takeCapture(captured));
    EXPECT_NE(staleTexture, captureOf(captured)->getId());
    EXPECT_TRUE(samePixels(direct, context().readPixels(), kCaptured));
}

TEST_F(CaptureDrawTest, RecreatedContextNeverDeletesAStaleNameAndCapturesAgain) {
    VXBeamedSlide* captured = capturedTree();
    drawFrame();
    const VorlexaTest::RgbaImage direct = context().readPixels();
    ASSERT_NE(nullptr, takeCapture(captured));
    const GLuint staleTexture = captureOf(captured)->getId();

    ASSERT_TRUE(context().recreate()) << context().lastError();
    VXRenderer::initialize();
    // Taken back at once: a release before the next frame must find no stale name to delete.
    EXPECT_TRUE(captures()->getCaptures().empty());
    EXPECT_FALSE(node(captured)->isRenderTarget());
    // A texture of the new context that may well carry the stale name.
    GLuint fresh[8] = {};
    glGenTextures(8, fresh);
    for (GLuint name : fresh) {
        glBindTexture(GL_TEXTURE_2D, name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    captures()->stop(node(captured));
    VXRenderer::resize(width(), height());
    VXRenderer::setRootSlide(root()->getProjectionSlide());
    drawFrame();
    for (GLuint name : fresh) EXPECT_TRUE(glIsTexture(name)) << "texture " << name << " (stale " << staleTexture << ")";
    EXPECT_TRUE(samePixels(direct, context().readPixels(), wholeFrame()));

    ASSERT_NE(nullptr, takeCapture(captured));
    EXPECT_TRUE(node(captured)->isRenderTarget());
    EXPECT_TRUE(samePixels(direct, context().readPixels(), wholeFrame()));
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    glDeleteTextures(8, fresh);
}

TEST_F(CaptureDrawTest, CaptureTakenInTheFrameThatFirstDrawsItsPicturesShowsThem) {
    // The picture's texture is registered and waits for its upload in this very frame.
    VXBeamedSlide* captured = capturedTree();
    ASSERT_NE(nullptr, takeCapture(captured));
    const VorlexaTest::RgbaImage shown = context().readPixels();
    // Turned off as the capture message does it: the flag's change rebuilds the patches.
    captured->setCapture(false);
    captures()->stop(node(captured));
    drawFrame();
    EXPECT_TRUE(samePixels(context().readPixels(), shown, kCaptured));
}

TEST_F(CaptureDrawTest, EveryLossOfTheTargetsRetakesTheCapturesWhoseFlagIsOn) {
    VXBeamedSlide* flagged = capturedTree();
    flagged->setCapture(true);
    // Captured once without the flag, as a transition's source is.
    VXBeamedSlide* unflagged = slide(nullptr, VXRect(220, 160, 60, 60), kBlue);
    slide(unflagged, VXRect(10, 10, 20, 20), kWhite);
    drawFrame();
    drawFrame();
    const VorlexaTest::RgbaImage direct = context().readPixels();

    struct Turn {
        const char* proves;
        std::function<void()> run;
    };
    const Turn turns[] = {
        {"a restore in the same context", [] { VXRenderer::restore(); }},
        {"a pause: the scene deleted, then the resume and the new root",
         [this] {
             VXRenderer::finalize();
             VXRenderer::restore();
             VXRenderer::setRootSlide(root()->getProjectionSlide());
         }},
        {"a frame between the resume and the new root, without a scene",
         [this] {
             VXRenderer::finalize();
             VXRenderer::restore();
             drawFrame();
             VXRenderer::setRootSlide(root()->getProjectionSlide());
         }},
        {"a new context",
         [this] {
             ASSERT_TRUE(context().recreate()) << context().lastError();
             VXRenderer::initialize();
             VXRenderer::resize(width(), height());
             VXRenderer::setRootSlide(root()->getProjectionSlide());
         }},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.proves);
        ASSERT_NE(nullptr, takeCapture(flagged));
        ASSERT_NE(nullptr, takeCapture(unflagged));
        turn.run();
        drawFrame();
        ASSERT_TRUE(node(flagged)->isRenderTarget());
        VXCaptureData* retaken = captureOf(flagged);
        EXPECT_EQ(node(flagged), retaken->getOwner());
        EXPECT_FALSE(node(unflagged)->isRenderTarget());
        // Taken with the pictures uploaded again.
        EXPECT_TRUE(samePixels(direct, context().readPixels(), kCaptured));

        // Taken once: the next frames show it as a snapshot.
        mGreen->setBgColor(kWhite);
        drawFrame();
        EXPECT_EQ(retaken, captureOf(flagged));
        EXPECT_TRUE(captures()->getStartQueue().empty());
        EXPECT_TRUE(samePixels(direct, context().readPixels(), kCaptured));
        mGreen->setBgColor(kGreen);
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    }
}

TEST_F(CaptureDrawTest, SceneIsDrawnThroughItsTargetEveryFrameWhileTheFlagIsOn) {
    VXBeamedSlide* holder = slide(nullptr, VXRect(60, 40, 120, 90), kRed);
    slide(holder, VXRect(10, 10, 30, 30), kGreen);
    VX3DScene* scene = new VX3DScene(10, 10);
    FillNode* fill = new FillNode(VXColor(1, 0, 1, 1));
    scene->addSceneNode(fill);
    node(holder)->set3DScene(scene);
    drawFrame();
    expectPixelNear(100, 100, 255, 0, 0, 255);

    holder->setCapture(true);
    drawFrame();  // asks for the capture
    drawFrame();  // draws it, and shows it
    EXPECT_TRUE(node(holder)->isRenderTarget());
    EXPECT_EQ(1, fill->renders());
    EXPECT_FLOAT_EQ(120.0f, scene->getSize().width);
    EXPECT_FLOAT_EQ(90.0f, scene->getSize().height);
    EXPECT_EQ(static_cast<GLint>(captureOf(holder)->getFramebufferId()), fill->framebuffer());
    EXPECT_EQ(120, fill->viewport()[2]);
    EXPECT_EQ(90, fill->viewport()[3]);
    expectPixelNear(100, 100, 255, 0, 255, 255, 2);
    // The slide's own look and children are not drawn: the scene stands for them.
    expectPixelNear(80, 60, 255, 0, 255, 255, 2);

    for (int i = 0; i < 5; ++i) drawFrame();
    EXPECT_EQ(6, fill->renders()) << "once per frame";
    EXPECT_EQ(1u, captures()->getStartQueue().size());
    EXPECT_EQ(1u, captures()->getCaptures().size());

    holder->setCapture(false);
    drawFrame();
    EXPECT_FALSE(node(holder)->isRenderTarget());
    EXPECT_TRUE(captures()->getCaptures().empty());
    drawFrame();
    expectPixelNear(100, 100, 255, 0, 0, 255);
    expectPixelNear(80, 60, 0, 255, 0, 255);
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(CaptureDrawTest, SteadyFramesAllocateNothing) {
    // A shown target, a subtree captured every frame and a 3D scene captured every frame.
    VXBeamedSlide* shown = capturedTree();
    VXBeamedSlide* live = slide(nullptr, VXRect(210, 20, 100, 80), kBlue);
    slide(live, VXRect(10, 10, 30, 30), kWhite);
    VXBeamedSlide* holder = slide(nullptr, VXRect(210, 140, 100, 80), kRed);
    node(holder)->set3DScene(new VX3DScene(10, 10));
    holder->setCapture(true);
    captures()->start(node(shown));
    auto frame = [&]() {
        captures()->start(node(live));
        drawFrame();
    };
    for (int i = 0; i < 5; ++i) frame();
    ASSERT_TRUE(node(shown)->isRenderTarget());
    ASSERT_TRUE(node(live)->isRenderTarget());
    ASSERT_TRUE(node(holder)->isRenderTarget());

    const VorlexaTest::AllocationCounter probed;
    int* volatile probe = new int(1);
    delete probe;
    ASSERT_EQ(1u, probed.count()) << "the counter sees allocations";
    const VorlexaTest::AllocationCounter frames;
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(0u, frames.count());
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}
