// Drawing slide trees through the renderer on a 320 x 240 pbuffer: a root
// slide covering the frame (the absolute root draws nothing of its own),
// slides under it built as the frame manager's slides are, and whole frames
// (resolve pass, update, draw).
#ifndef VORLEXA_TESTS_RENDER_DRAWTESTSUPPORT_H
#define VORLEXA_TESTS_RENDER_DRAWTESTSUPPORT_H

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BaseType/VXColor.h"
#include "BaseType/VXImage.h"
#include "BaseType/VXRect.h"
#include "Deformation/VXDeformationPolys.h"
#include "Render/VXRenderer.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXSlideTestTrees.h"
#include "VXGLTest.h"

namespace DrawTest {

// Slide colours; kNone makes a slide transparent, so it draws nothing of its own.
const VorlexaAnimation::VXColor kRed(1, 0, 0, 1);
const VorlexaAnimation::VXColor kGreen(0, 1, 0, 1);
const VorlexaAnimation::VXColor kBlue(0, 0, 1, 1);
const VorlexaAnimation::VXColor kWhite(1, 1, 1, 1);
const VorlexaAnimation::VXColor kBlack(0, 0, 0, 1);
const VorlexaAnimation::VXColor kNone(0, 0, 0, 0);

// An RGBA 8888 image whose pixels live as long as it does.
class PixelImage {
public:
    PixelImage(int width, int height) : mPixels(static_cast<size_t>(width) * height * 4, 0) {
        mImage.setWidth(static_cast<uint32_t>(width));
        mImage.setHeight(static_cast<uint32_t>(height));
        mImage.setStride(static_cast<uint32_t>(width) * 4);
        mImage.setFormat(VorlexaAnimation::VX_IMAGE_FORMAT_RGBA8888);
        mImage.setPixels(mPixels.data());
    }
    // Premultiplied, as Android bitmaps are; row 0 is the top.
    void set(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        uint8_t* p = &mPixels[(static_cast<size_t>(y) * mImage.getWidth() + x) * 4];
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = a;
    }
    void fill(int x0, int y0, int x1, int y1, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) set(x, y, r, g, b, a);
        }
    }
    // The image forgets its pixels: its texture cannot upload and keeps GL name 0.
    void dropPixels() { mImage.setPixels(nullptr); }
    VorlexaAnimation::VXImage* image() { return &mImage; }

private:
    std::vector<uint8_t> mPixels;
    VorlexaAnimation::VXImage mImage;
};

// Whether two frames are equal byte for byte; on failure, how many pixels
// differ and the first of them.
inline ::testing::AssertionResult sameFrame(const VorlexaTest::RgbaImage& expected,
                                            const VorlexaTest::RgbaImage& actual) {
    if (expected.width() != actual.width() || expected.height() != actual.height() ||
        expected.byteSize() != actual.byteSize()) {
        return ::testing::AssertionFailure() << "the frames differ in size";
    }
    if (std::memcmp(expected.data(), actual.data(), expected.byteSize()) == 0) return ::testing::AssertionSuccess();
    int differing = 0;
    std::string first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const VorlexaTest::Rgba p = expected.at(x, y);
            const VorlexaTest::Rgba q = actual.at(x, y);
            if (p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a) continue;
            if (differing++ == 0) {
                first = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is (" + std::to_string(q.r) +
                        ", " + std::to_string(q.g) + ", " + std::to_string(q.b) + ", " + std::to_string(q.a) +
                        "), expected (" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " +
                        std::to_string(p.b) + ", " + std::to_string(p.a) + ")";
            }
        }
    }
    return ::testing::AssertionFailure() << differing << " pixels differ; the first: " << first;
}

// Small images of the mixed trees: four opaque quadrants (red, green / blue,
// white), opaque green beside half-transparent blue, and plain yellow.
struct SampleImages {
    SampleImages() : quadrants(2, 2), translucent(4, 4), other(2, 2) {
        quadrants.set(0, 0, 255, 0, 0, 255);
        quadrants.set(1, 0, 0, 255, 0, 255);
        quadrants.set(0, 1, 0, 0, 255, 255);
        quadrants.set(1, 1, 255, 255, 255, 255);
        // Premultiplied.
        translucent.fill(0, 0, 2, 4, 0, 255, 0, 255);
        translucent.fill(2, 0, 4, 4, 0, 0, 128, 128);
        other.fill(0, 0, 2, 2, 255, 255, 0, 255);
    }
    PixelImage quadrants;
    PixelImage translucent;
    PixelImage other;
};

// A drop shadow of that radius, offset and colour, fully shown.
inline void giveShadow(VorlexaAnimation::VXBeamedSlide* s, float radius, const VorlexaAnimation::VXPoint& offset,
                       const VorlexaAnimation::VXColor& color) {
    s->setShadowRadius(radius);
    s->setShadowOffset(offset);
    s->setShadowOpacity(1);
    s->setShadowColor(color);
}

// A white spot light at the slide's centre.
inline void giveSpotLight(VorlexaAnimation::VXBeamedSlide* s) {
    s->setLightColor(kWhite);
    s->setLightPower(1);
    s->setLightOpacity(1);
    s->setLightType(1);
    s->setLightOffset(VorlexaAnimation::VXPoint(0.5f, 0.5f));
    s->setLightRadius(0.4f);
}

class DrawFixture : public VorlexaTest::GLTest {
protected:
    explicit DrawFixture(int width = 320, int height = 240) : GLTest(width, height) {}

    void SetUp() override {
        GLTest::SetUp();
        // As the surface init does: deformed slides get their meshes.
        VorlexaAnimation::VXDeformationPolys::registerAll();
        VorlexaAnimation::VXRenderer::initialize();
        VorlexaAnimation::VXRenderer::resize(width(), height());
        mRoot = VorlexaTest::makeBeamed(nullptr,
                                        VorlexaAnimation::VXRect(0, 0, static_cast<float>(width()),
                                                                 static_cast<float>(height())));
        VorlexaAnimation::VXRenderer::setRootSlide(mRoot->getProjectionSlide());
    }

    void TearDown() override {
        VorlexaAnimation::VXRenderer::setRootSlide(nullptr);
        VorlexaTest::deleteTree(mRoot);
        mRoot = nullptr;
        GLTest::TearDown();
    }

    VorlexaAnimation::VXBeamedSlide* root() const { return mRoot; }

    // Pause, resume, and the host's new surface in a new context, whose names
    // start again, as the surface callbacks drive the renderer.
    void startInANewContext() {
        VorlexaAnimation::VXRenderer::finalize();
        VorlexaAnimation::VXRenderer::restore();
        ASSERT_TRUE(context().recreate()) << context().lastError();
        VorlexaAnimation::VXRenderer::initialize();
        VorlexaAnimation::VXRenderer::resize(width(), height());
        VorlexaAnimation::VXRenderer::setRootSlide(mRoot->getProjectionSlide());
    }

    // An image that lives until the tree is gone (slides read their image's size while they are resolved).
    PixelImage& makeImage(int width, int height) {
        mImages.emplace_back(new PixelImage(width, height));
        return *mImages.back();
    }

    // A slide of that colour under parent (the root when null), region in the parent's pixels.
    VorlexaAnimation::VXBeamedSlide* slide(VorlexaAnimation::VXBeamedSlide* parent,
                                           const VorlexaAnimation::VXRect& region,
                                           const VorlexaAnimation::VXColor& color,
                                           VorlexaAnimation::VXImage* image = nullptr) {
        VorlexaTest::ModelSlide model;
        model.setRegion(region);
        model.setBgColor(color);
        VorlexaAnimation::VXBeamedSlide* s = new VorlexaAnimation::VXBeamedSlide();
        s->initialize(parent != nullptr ? parent : mRoot, &model, image,
                      image != nullptr ? VorlexaAnimation::VXBeamedSlide::VX_SLIDE_TEXTURED
                                       : VorlexaAnimation::VXBeamedSlide::VX_SLIDE_COLORED);
        return s;
    }

    // One frame as the frame manager runs it: changed slides resolved, then update and draw.
    static void drawFrame() {
        VorlexaTest::resolveFrame();
        VorlexaAnimation::VXRenderer::updateScene(1.0f / 60.0f);
        VorlexaAnimation::VXRenderer::renderScene();
    }

    // Writes the frame as a PNG when the test has failed so far.
    void keepFrameOnFailure(const char* suffix = "") {
        if (HasFailure()) writeFrame(suffix);
    }

private:
    std::vector<std::unique_ptr<PixelImage>> mImages;
    VorlexaAnimation::VXBeamedSlide* mRoot = nullptr;
};

}  // namespace DrawTest

#endif
