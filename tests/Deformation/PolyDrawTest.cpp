// Deformed slides drawn through the renderer on the real GL context and read
// back: at rest each deformation covers the slide's rectangle with its front
// face the right way round, part way through it covers something else; the
// page status reaches the render patch; a new deformation type replaces the
// mesh, and a slide without a size draws nothing until it has one.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Deformation/VXDrumPoly.h"
#include "Deformation/VXExplodePoly.h"
#include "Deformation/VXPagePoly.h"
#include "Deformation/VXTwistPoly.h"
#include "Render/DrawTestSupport.h"
#include "Render/VXPoly.h"
#include "Render/VXRenderPatch.h"

using namespace VorlexaAnimation;
using namespace DrawTest;

namespace {

// The deformed slide spans x 60 ... 260 and y 40 ... 200 of the 320 x 240 frame.
const VXRect kSlide(60, 40, 200, 160);

// Where the frame shows anything but the clear colour.
class Coverage {
public:
    explicit Coverage(const VorlexaTest::RgbaImage& frame) : mWidth(frame.width()), mHeight(frame.height()) {
        mCovered.resize(static_cast<size_t>(mWidth) * mHeight);
        for (int y = 0; y < mHeight; ++y) {
            for (int x = 0; x < mWidth; ++x) {
                const VorlexaTest::Rgba p = frame.at(x, y);
                mCovered[index(x, y)] = std::max({p.r, p.g, p.b}) > 60;
            }
        }
    }

    bool at(int x, int y) const { return mCovered[index(x, y)]; }
    int count() const { return static_cast<int>(std::count(mCovered.begin(), mCovered.end(), true)); }

    // Pixels inside the rectangle shrunk by `inset` that are not covered, and
    // covered pixels outside it grown by `margin`.
    int holesInside(const VXRect& r, int inset) const {
        int holes = 0;
        for (int y = top(r) + inset; y < bottom(r) - inset; ++y) {
            for (int x = left(r) + inset; x < right(r) - inset; ++x) holes += at(x, y) ? 0 : 1;
        }
        return holes;
    }
    int coveredOutside(const VXRect& r, int margin) const {
        int covered = 0;
        for (int y = 0; y < mHeight; ++y) {
            for (int x = 0; x < mWidth; ++x) {
                const bool outside = x < left(r) - margin || x >= right(r) + margin || y < top(r) - margin ||
                                     y >= bottom(r) + margin;
                covered += outside && at(x, y) ? 1 : 0;
            }
        }
        return covered;
    }
    int differences(const Coverage& other) const {
        int count = 0;
        for (size_t i = 0; i < mCovered.size(); ++i) count += mCovered[i] != other.mCovered[i] ? 1 : 0;
        return count;
    }

private:
    static int left(const VXRect& r) { return static_cast<int>(r.origin.x); }
    static int top(const VXRect& r) { return static_cast<int>(r.origin.y); }
    static int right(const VXRect& r) { return static_cast<int>(r.origin.x + r.size.width); }
    static int bottom(const VXRect& r) { return static_cast<int>(r.origin.y + r.size.height); }
    size_t index(int x, int y) const { return static_cast<size_t>(y) * mWidth + x; }

    int mWidth;
    int mHeight;
    std::vector<bool> mCovered;
};

struct Deformation {
    const char* name;
    SlideDeformType type;
    VXVector3 rest;
    VXVector3 midway;
    bool orthogonal;
};

const Deformation kDeformations[] = {
    {"page", VX_DEFORM_PAGE, VXVector3(0, 0.5f, 0), VXVector3(0.5f, 0.5f, 0), true},
    {"page in perspective", VX_DEFORM_PAGE, VXVector3(0, 0.5f, 0), VXVector3(0.5f, 0.5f, 0), false},
    {"twist", VX_DEFORM_TWIST, VXVector3(-0.5f, 0.5f, 0.25f), VXVector3(0.5f, 0.5f, 0.25f), true},
    {"drum", VX_DEFORM_DRUM, VXVector3(0, 0.5f, 0), VXVector3(0.5f, 0.5f, 0), true},
    {"explode", VX_DEFORM_EXPLODE, VXVector3(0, 0.5f, 0), VXVector3(0.5f, 0.5f, 0), true},
};

class PolyDrawTest : public DrawFixture {
protected:
    PolyDrawTest() : mQuadrants(2, 2) {
        mQuadrants.set(0, 0, 255, 0, 0, 255);
        mQuadrants.set(1, 0, 0, 255, 0, 255);
        mQuadrants.set(0, 1, 0, 0, 255, 255);
        mQuadrants.set(1, 1, 255, 255, 255, 255);
    }

    // A slide showing the quadrant texture (red, green over blue, white) under that deformation.
    VXBeamedSlide* deformedSlide(const Deformation& d, const VXRect& region = kSlide) {
        VXBeamedSlide* s = slide(nullptr, region, kWhite, mQuadrants.image());
        s->setImageScaleType(VX_IMAGESCALE_STRETCH);
        s->setOrthogonal(d.orthogonal);
        s->setDeformType(d.type);
        s->setDeformRatio(d.rest);
        return s;
    }

    static VXPoly* meshOf(VXBeamedSlide* s) {
        const VXRenderPatch* patch = s->getProjectionSlide()->getRenderPatch();
        return patch != nullptr ? patch->getPoly() : nullptr;
    }

    // The quadrant colour at (x, y): its strong channels above 150, the others below 60.
    ::testing::AssertionResult shows(int x, int y, bool r, bool g, bool b) {
        const VorlexaTest::Rgba p = context().pixel(x, y);
        const bool ok = (p.r > 150) == r && (p.r < 60) == !r && (p.g > 150) == g && (p.g < 60) == !g &&
                        (p.b > 150) == b && (p.b < 60) == !b;
        if (ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << int(p.r) << ", " << int(p.g) << ", "
                                             << int(p.b);
    }

    PixelImage mQuadrants;
};

}  // namespace

TEST_F(PolyDrawTest, RestShapeCoversTheSlideAndMidwayShapeDiffers) {
    for (const Deformation& d : kDeformations) {
        SCOPED_TRACE(d.name);
        VXBeamedSlide* s = deformedSlide(d);
        drawFrame();
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
        const VXPoly* mesh = meshOf(s);
        ASSERT_NE(nullptr, mesh);
        const Coverage rest(context().readPixels());
        if (d.type == VX_DEFORM_EXPLODE) {
            // Tiles in any orientation, centred on their cells' corners: holes
            // between them, and nothing farther out than a tile.
            EXPECT_LT(rest.holesInside(kSlide, 6), 200 * 160 * 7 / 10);
            EXPECT_EQ(0, rest.coveredOutside(kSlide, 200 / 40 + 2));
        } else {
            EXPECT_EQ(0, rest.holesInside(kSlide, 1));
            EXPECT_EQ(0, rest.coveredOutside(kSlide, 1));
            // The front face shows, the picture the right way round.
            EXPECT_TRUE(shows(110, 80, true, false, false));
            EXPECT_TRUE(shows(210, 80, false, true, false));
            EXPECT_TRUE(shows(110, 160, false, false, true));
            EXPECT_TRUE(shows(210, 160, true, true, true));
        }
        keepFrameOnFailure((std::string("_rest_") + d.name).c_str());

        s->setDeformRatio(d.midway);
        drawFrame();
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
        EXPECT_EQ(mesh, meshOf(s)) << "a new deformation vector keeps the mesh";
        const Coverage midway(context().readPixels());
        EXPECT_GT(midway.differences(rest), 200 * 160 / 10);
        if (d.type == VX_DEFORM_EXPLODE) {
            EXPECT_GT(midway.coveredOutside(kSlide, 200 / 40 + 2), 0);
        }
        keepFrameOnFailure((std::string("_midway_") + d.name).c_str());

        // Back at rest, the slide is covered as before: nothing is kept from the deformed frames.
        s->setDeformRatio(d.rest);
        drawFrame();
        if (d.type != VX_DEFORM_EXPLODE) {
            EXPECT_EQ(0, Coverage(context().readPixels()).differences(rest));
        }
        delete s;
    }
}

TEST_F(PolyDrawTest, PageStatusReachesTheRenderPatchEachFrame) {
    VXBeamedSlide* first = deformedSlide(kDeformations[0], VXRect(20, 40, 120, 80));
    VXBeamedSlide* second = deformedSlide(kDeformations[0], VXRect(180, 40, 120, 80));
    VXBeamedSlide* twisted = deformedSlide(kDeformations[2], VXRect(20, 140, 120, 80));
    drawFrame();
    const VXRenderPatch* a = first->getProjectionSlide()->getRenderPatch();
    const VXRenderPatch* b = second->getProjectionSlide()->getRenderPatch();
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    // Each new page mesh took one value when it was made (10 and 11, or 10
    // and 12) and one when it was drawn: the last drawn holds 13.
    EXPECT_EQ(14, g_PageStatusCounter);
    EXPECT_EQ(13, std::max(a->getPageStatus(), b->getPageStatus()));
    EXPECT_GE(std::min(a->getPageStatus(), b->getPageStatus()), 11);
    for (int frame = 0; frame < 3; ++frame) {
        drawFrame();
        // Both pages drawn in one frame report consecutive values.
        EXPECT_EQ(1, std::abs(a->getPageStatus() - b->getPageStatus()));
        EXPECT_EQ(std::max(a->getPageStatus(), b->getPageStatus()) + 1, g_PageStatusCounter);
    }
    EXPECT_EQ(-1, twisted->getProjectionSlide()->getRenderPatch()->getPageStatus());
}

TEST_F(PolyDrawTest, NewDeformationTypeReplacesTheMesh) {
    VXBeamedSlide* s = deformedSlide(kDeformations[0]);
    struct Step {
        SlideDeformType type;
        unsigned int geometry;
        bool (*isClass)(const VXPoly*);
    } steps[] = {
        {VX_DEFORM_PAGE, VX_PATCH_PAGE, [](const VXPoly* p) { return dynamic_cast<const VXPagePoly*>(p) != nullptr; }},
        {VX_DEFORM_TWIST, VX_PATCH_TWIST,
         [](const VXPoly* p) { return dynamic_cast<const VXTwistPoly*>(p) != nullptr; }},
        {VX_DEFORM_DRUM, VX_PATCH_DRUM, [](const VXPoly* p) { return dynamic_cast<const VXDrumPoly*>(p) != nullptr; }},
        {VX_DEFORM_EXPLODE, VX_PATCH_EXPLODE,
         [](const VXPoly* p) { return dynamic_cast<const VXExplodePoly*>(p) != nullptr; }},
        {VX_DEFORM_NONE, VX_PATCH_QUAD, [](const VXPoly* p) { return !p->hasNormals(); }},
        {VX_DEFORM_DRUM, VX_PATCH_DRUM, [](const VXPoly* p) { return dynamic_cast<const VXDrumPoly*>(p) != nullptr; }},
        {VX_DEFORM_PAGE, VX_PATCH_PAGE, [](const VXPoly* p) { return dynamic_cast<const VXPagePoly*>(p) != nullptr; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "deformation type " << step.type);
        s->setDeformType(step.type);
        drawFrame();
        const VXRenderPatch* patch = s->getProjectionSlide()->getRenderPatch();
        ASSERT_NE(nullptr, patch);
        const VXPoly* mesh = patch->getPoly();
        ASSERT_NE(nullptr, mesh);
        EXPECT_EQ(step.geometry, mesh->getGeometryType());
        EXPECT_TRUE(step.isClass(mesh));
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
        // Every kind draws at rest (the explode tiles with holes between them).
        EXPECT_GT(Coverage(context().readPixels()).count(), 200 * 160 / 4);
    }
    // The mesh reads the render state of its own slide.
    const VXRenderPatch* patch = s->getProjectionSlide()->getRenderPatch();
    EXPECT_EQ(s->getProjectionSlide()->getOutfit(), static_cast<const VXPagePoly*>(patch->getPoly())->getOutfit());
}

TEST_F(PolyDrawTest, SlideWithoutSizeDrawsOnceItHasOne) {
    for (const Deformation& d : kDeformations) {
        SCOPED_TRACE(d.name);
        VXBeamedSlide* s = deformedSlide(d, VXRect(60, 40, 0, 160));
        drawFrame();
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
        const VXPoly* mesh = meshOf(s);
        ASSERT_NE(nullptr, mesh);
        EXPECT_FALSE(mesh->isValid());
        EXPECT_EQ(0, Coverage(context().readPixels()).count());

        s->setRegion(kSlide);
        drawFrame();
        EXPECT_EQ(mesh, meshOf(s)) << "the mesh of the same kind is kept";
        ASSERT_NE(nullptr, mesh->getVertices());
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
        EXPECT_GT(Coverage(context().readPixels()).count(), 200 * 160 / 4);
        keepFrameOnFailure(d.name);
        delete s;
    }
}
