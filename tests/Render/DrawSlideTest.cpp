// Single slides drawn through the renderer and read back from the frame:
// colour, opacity, blending against a texture, rounded corners, borders, drop
// shadows, lights, texture orientation and a texture without a GL name.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "Render/VXRenderPatch.h"
#include "Render/VXRenderScene.h"
#include "Render/VXTexture.h"
#include "Slide/VXSlideTextureContainer.h"

using namespace VorlexaAnimation;
using namespace DrawTest;

namespace {

// The red 100 x 50 slide spans x 110 ... 210 and y 95 ... 145.
const VXRect kSlide(110, 95, 100, 50);

class DrawSlideTest : public DrawFixture {
protected:
    // A white slide over the whole frame, for what darkens or shows through.
    void whiteBackground() { slide(nullptr, VXRect(0, 0, 320, 240), kWhite); }
};

}  // namespace

TEST_F(DrawSlideTest, OpaqueRedSlideInsideAndClearColourOutside) {
    slide(nullptr, kSlide, kRed);
    drawFrame();
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    expectPixelNear(111, 96, 255, 0, 0, 255);
    expectPixelNear(160, 120, 255, 0, 0, 255);
    expectPixelNear(208, 143, 255, 0, 0, 255);
    expectPixelNear(108, 120, 0, 0, 0, 255);
    expectPixelNear(160, 147, 0, 0, 0, 255);
    expectPixelNear(5, 5, 0, 0, 0, 255);
}

TEST_F(DrawSlideTest, HalfOpacityGivesAboutHalfTheColour) {
    whiteBackground();
    VXBeamedSlide* red = slide(nullptr, kSlide, kRed);
    red->setOpacity(0.5f);
    drawFrame();
    // Red at 0.5 over white.
    expectPixelNear(160, 120, 255, 128, 128, 255, 2);
    expectPixelNear(100, 120, 255, 255, 255, 255);
}

TEST_F(DrawSlideTest, ParentOpacityReachesTheChild) {
    VXBeamedSlide* parent = slide(nullptr, VXRect(100, 80, 120, 80), VXColor(0, 0, 0, 0));
    parent->setOpacity(0.5f);
    slide(parent, VXRect(10, 15, 100, 50), kRed);
    drawFrame();
    expectPixelNear(160, 120, 128, 0, 0, 255, 2);
}

// The texture: opaque blue on its left half, fully transparent on its right half.
TEST_F(DrawSlideTest, AddAndMultiplyBlendAgainstATexture) {
    struct Row {
        const char* proves;
        SlideBlendType blend;
        int left[3];
        int right[3];
    } rows[] = {
        // Multiply: blue times red is black; the transparent half lets the white through.
        {"multiply", VX_BLEND_MULTIPLY, {0, 0, 0}, {255, 255, 255}},
        // Add: the opaque texel replaces the colour; under the transparent one the colour shows.
        {"add", VX_BLEND_ADD, {0, 0, 255}, {255, 0, 0}},
    };
    PixelImage& image = makeImage(8, 8);
    image.fill(0, 0, 4, 8, 0, 0, 255, 255);
    whiteBackground();
    VXBeamedSlide* textured = slide(nullptr, kSlide, kRed, image.image());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        textured->setBlendType(row.blend);
        drawFrame();
        expectPixelNear(125, 120, row.left[0], row.left[1], row.left[2], 255, 2);
        expectPixelNear(195, 120, row.right[0], row.right[1], row.right[2], 255, 2);
        keepFrameOnFailure(row.proves);
    }
}

TEST_F(DrawSlideTest, AddBlendTakesTheOpacityApart) {
    PixelImage& image = makeImage(4, 4);
    image.fill(0, 0, 4, 4, 0, 0, 255, 255);
    whiteBackground();
    VXBeamedSlide* textured = slide(nullptr, kSlide, kRed, image.image());
    textured->setBlendType(VX_BLEND_ADD);
    textured->setOpacity(0.5f);
    drawFrame();
    // Blue at 0.5 over white.
    expectPixelNear(160, 120, 128, 128, 255, 255, 2);
}

TEST_F(DrawSlideTest, RoundedCornerShowsTheClearColourAtTheCorner) {
    for (bool antiAliased : {false, true}) {
        SCOPED_TRACE(antiAliased ? "anti-aliased" : "plain");
        VXBeamedSlide* red = slide(nullptr, kSlide, kRed);
        red->setCornerRadius(20);
        red->setAntiAliasing(antiAliased);
        drawFrame();
        expectPixelNear(111, 96, 0, 0, 0, 255);
        expectPixelNear(208, 143, 0, 0, 0, 255);
        // (r, r) from the corner lies on the corner's centre.
        expectPixelNear(110 + 20, 95 + 20, 255, 0, 0, 255);
        expectPixelNear(160, 97, 255, 0, 0, 255);
        keepFrameOnFailure(antiAliased ? "_aa" : "_plain");
        delete red;
    }
}

TEST_F(DrawSlideTest, BorderRingSquareAndRounded) {
    for (float radius : {0.0f, 20.0f}) {
        SCOPED_TRACE(radius == 0 ? "square" : "rounded");
        VXBeamedSlide* red = slide(nullptr, kSlide, kRed);
        red->setCornerRadius(radius);
        red->setBorderWidth(6);
        red->setBorderColor(kWhite);
        drawFrame();
        expectPixelNear(113, 120, 255, 255, 255, 255);
        expectPixelNear(206, 120, 255, 255, 255, 255);
        expectPixelNear(160, 97, 255, 255, 255, 255);
        expectPixelNear(160, 142, 255, 255, 255, 255);
        expectPixelNear(160, 120, 255, 0, 0, 255);
        expectPixelNear(118, 120, 255, 0, 0, 255);
        expectPixelNear(107, 120, 0, 0, 0, 255);
        keepFrameOnFailure(radius == 0 ? "_square" : "_rounded");
        delete red;
    }
}

TEST_F(DrawSlideTest, BorderAlphaCarriesTheOpacityOnce) {
    whiteBackground();
    VXBeamedSlide* red = slide(nullptr, kSlide, kRed);
    red->setBorderWidth(6);
    red->setBorderColor(kBlack);
    red->setOpacity(0.5f);
    drawFrame();
    // Black at 0.5 over white; squared it would read 191.
    expectPixelNear(113, 120, 128, 128, 128, 255, 2);
}

TEST_F(DrawSlideTest, DropShadowDarkensTheOffsetArea) {
    for (float radius : {0.0f, 20.0f}) {
        SCOPED_TRACE(radius == 0 ? "square" : "rounded");
        VXBeamedSlide* background = slide(nullptr, VXRect(0, 0, 320, 240), kWhite);
        VXBeamedSlide* red = slide(nullptr, kSlide, kRed);
        red->setCornerRadius(radius);
        red->setShadowRadius(30);
        red->setShadowOffset(VXPoint(10, 10));
        red->setShadowOpacity(1);
        red->setShadowColor(VXColor(0, 0, 0, 0.6f));
        drawFrame();
        // The shadow is the shape grown 1.3 times about the centre (160, 120),
        // moved by (10, 10): x 105 ... 235, y 97.5 ... 162.5.
        expectPixelNear(200, 155, 102, 102, 102, 255, 2);
        expectPixelNear(228, 130, 102, 102, 102, 255, 2);
        expectPixelNear(160, 120, 255, 0, 0, 255);
        expectPixelNear(245, 130, 255, 255, 255, 255);
        expectPixelNear(160, 170, 255, 255, 255, 255);
        keepFrameOnFailure(radius == 0 ? "_square" : "_rounded");
        delete red;
        delete background;
    }
}

TEST_F(DrawSlideTest, TexturedSlideShowsItsTexelsTheRightWayUp) {
    PixelImage& image = makeImage(2, 2);
    image.set(0, 0, 255, 0, 0, 255);
    image.set(1, 0, 0, 255, 0, 255);
    image.set(0, 1, 0, 0, 255, 255);
    image.set(1, 1, 255, 255, 255, 255);
    VXBeamedSlide* textured = slide(nullptr, VXRect(100, 80, 120, 80), kWhite, image.image());
    textured->setImageScaleType(VX_IMAGESCALE_STRETCH);
    drawFrame();
    const VXTexture* texture = textured->getProjectionSlide()->getTextureContainer()->getTexture();
    ASSERT_NE(nullptr, texture);
    EXPECT_NE(0u, texture->getTextureId());
    // Quadrant centres: top left red, top right green, bottom left blue, bottom right white.
    expectPixelNear(120, 95, 255, 0, 0, 255, 2);
    expectPixelNear(200, 95, 0, 255, 0, 255, 2);
    expectPixelNear(120, 145, 0, 0, 255, 255, 2);
    expectPixelNear(200, 145, 255, 255, 255, 255, 2);
}

TEST_F(DrawSlideTest, TextureRegionCutsPartOfTheImage) {
    // Columns 0-3 red, 4-5 green, 6-7 white.
    PixelImage& image = makeImage(8, 2);
    image.fill(0, 0, 4, 2, 255, 0, 0, 255);
    image.fill(4, 0, 6, 2, 0, 255, 0, 255);
    image.fill(6, 0, 8, 2, 255, 255, 255, 255);
    VXBeamedSlide* textured = slide(nullptr, VXRect(100, 80, 120, 80), kWhite, image.image());
    // The right half, in pixels of the image.
    textured->setTextureRegion(VXRect(4, 0, 4, 2));
    drawFrame();
    expectPixelNear(125, 120, 0, 255, 0, 255, 3);
    expectPixelNear(205, 120, 255, 255, 255, 255, 3);
}

TEST_F(DrawSlideTest, TextureWithoutGLNameDrawsNothing) {
    for (SlideBlendType blend : {VX_BLEND_MULTIPLY, VX_BLEND_ADD}) {
        SCOPED_TRACE(blend == VX_BLEND_ADD ? "add" : "multiply");
        PixelImage& image = makeImage(4, 4);
        image.fill(0, 0, 4, 4, 255, 0, 0, 255);
        image.dropPixels();
        VXBeamedSlide* background = slide(nullptr, VXRect(0, 0, 320, 240), kWhite);
        VXBeamedSlide* textured = slide(nullptr, kSlide, kRed, image.image());
        textured->setBlendType(blend);
        drawFrame();
        EXPECT_EQ(0u, textured->getProjectionSlide()->getTextureContainer()->getTextureID());
        expectPixelNear(160, 120, 255, 255, 255, 255);
        keepFrameOnFailure(blend == VX_BLEND_ADD ? "_add" : "_multiply");
        delete textured;
        delete background;
    }
}

TEST_F(DrawSlideTest, SpotAndLinearLightsBrightenWhereTheyShine) {
    const VXColor grey(0.2f, 0.2f, 0.2f, 1.0f);
    VXBeamedSlide* lit = slide(nullptr, VXRect(0, 0, 320, 240), grey);
    lit->setLightColor(kWhite);
    lit->setLightPower(1);
    lit->setLightOpacity(1);

    // A spot at the centre of the slide, a quarter of it wide.
    lit->setLightType(1);
    lit->setLightOffset(VXPoint(0.5f, 0.5f));
    lit->setLightRadius(0.25f);
    drawFrame();
    const VorlexaTest::Rgba spotCentre = context().pixel(160, 120);
    const VorlexaTest::Rgba spotCorner = context().pixel(10, 10);
    EXPECT_GT(spotCentre.r, spotCorner.r + 100);
    keepFrameOnFailure("_spot");

    // A linear light from the left edge along x: full at its offset, none one unit on.
    lit->setLightType(2);
    lit->setLightOffset(VXPoint(0, 0.5f));
    lit->setLightAngle(0);
    drawFrame();
    const VorlexaTest::Rgba nearLight = context().pixel(2, 120);
    const VorlexaTest::Rgba farLight = context().pixel(317, 120);
    EXPECT_GT(nearLight.r, farLight.r + 100);
    keepFrameOnFailure("_linear");
}

TEST_F(DrawSlideTest, ZeroSizedSlideDrawsNothing) {
    VXBeamedSlide* flat = slide(nullptr, VXRect(110, 95, 0, 50), kRed);
    slide(nullptr, VXRect(0, 0, 0, 0), kRed);
    drawFrame();
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    expectPixelNear(110, 120, 0, 0, 0, 255);
    ASSERT_NE(nullptr, flat->getProjectionSlide()->getRenderPatch());
}
