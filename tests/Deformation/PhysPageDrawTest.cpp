// The physical and analytic page slides drawn through the renderer on the
// real GL context and read back: at rest each covers its slide's rectangle
// with its picture, under a touch it takes another shape, the page status
// reaches the render patch, and a new deformation type replaces the mesh.
#include <GLES2/gl2.h>
#include <android/log.h>
#include <gtest/gtest.h>

#include <string>

#include "Deformation/PhysPageCoverage.h"
#include "Deformation/VXMathPagePoly.h"
#include "Deformation/VXPaperSimulator.h"
#include "Deformation/VXPhysPagePoly.h"
#include "Render/DrawTestSupport.h"
#include "Render/VXPoly.h"
#include "Render/VXRenderPatch.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using namespace DrawTest;
using VorlexaTest::PageCoverage;
using VorlexaTest::PixelBox;

namespace {

// The page spans x 60 ... 260 and y 40 ... 200 of the 320 x 240 frame.
const VXRect kSlide(60, 40, 200, 160);
// The same rectangle as kSlide, but as edges rather than a position and a size: right is 60 + 200
// = 260 and bottom is 40 + 160 = 200, both exclusive. Its area, 200 * 160 = 32000 pixels, is the
// base of the coverage thresholds below, so the two constants must change together.
const PixelBox kBox{60, 40, 260, 200};

// One deformation type with the geometry its mesh must report. The physical flag picks both the
// pivot in page() and the gesture in drag().
struct Kind {
    const char* name;
    SlideDeformType type;
    unsigned int geometry;
    bool physical;
};

// The order matters: other tests take entry 0 as the single physical page and entry 2 as the
// single analytic one.
const Kind kKinds[] = {
    {"physical page", VX_DEFORM_PHYS_PAGE, VX_PATCH_PHYS_PAGE, true},
    {"physical double page", VX_DEFORM_PHYS_PAGE_DOUBLE, VX_PATCH_PHYS_PAGE_DOUBLE, true},
    {"analytic page", VX_DEFORM_MATH_PAGE, VX_PATCH_MATH_PAGE, false},
    {"analytic book", VX_DEFORM_MATH_BOOK, VX_PATCH_MATH_BOOK, false},
};

class PhysPageDrawTest : public DrawFixture {
protected:
    // One pixel per quadrant. The picture has no symmetry, so a mirrored or turned page shows up
    // as wrong colours in the quadrant probes.
    PhysPageDrawTest() : mQuadrants(2, 2) {
        mQuadrants.set(0, 0, 255, 0, 0, 255);
        mQuadrants.set(1, 0, 0, 255, 0, 255);
        mQuadrants.set(0, 1, 0, 0, 255, 255);
        mQuadrants.set(1, 1, 255, 255, 255, 255);
    }

    // A page showing the quadrant picture (red, green over blue, white).  The
    // physical page lies around the pivot, the analytic one hangs from it.
    VXBeamedSlide* page(const Kind& kind) {
        VXBeamedSlide* s = slide(nullptr, kSlide, kWhite, mQuadrants.image());
        // Stretching makes the 2 x 2 picture fill the whole 200 x 160 slide, so each source pixel
        // covers a 100 x 80 quarter.
        s->setImageScaleType(VX_IMAGESCALE_STRETCH);
        if (!kind.physical) s->setPivotPoint(VXPoint(0, 0));
        s->setDeformType(kind.type);
        return s;
    }

    static const VXRenderPatch* patchOf(VXBeamedSlide* s) { return s->getProjectionSlide()->getRenderPatch(); }

    // The ratio only takes effect when the frame is drawn, so every touch needs a frame of its
    // own; two ratios set before one draw would count as one touch.
    void touchFrame(VXBeamedSlide* s, float x, float y, float code) {
        s->setDeformRatio(VXVector3(x, y, code));
        drawFrame();
    }

    // A drag of the kind: the physical page from its right edge to its left,
    // the analytic one within its left half.
    void drag(VXBeamedSlide* s, const Kind& kind) {
        // Neither branch sends the touch-up code 3, so the page is read back while the finger
        // still holds it. The physical page takes 20 steps of 0.05, from x 1.0 down to x 0.0.
        if (kind.physical) {
            touchFrame(s, 1.0f, 0.5f, 0);
            for (int i = 1; i <= 20; ++i) touchFrame(s, 1.0f - 0.05f * i, 0.5f, 1);
        } else {
            touchFrame(s, 0.1f, 0.5f, 0);
            touchFrame(s, 0.3f, 0.45f, 1);
        }
    }

    // Strong channels above 150, the others below 60.
    ::testing::AssertionResult shows(int x, int y, bool r, bool g, bool b) {
        const VorlexaTest::Rgba p = context().pixel(x, y);
        // Each channel is tested twice, so a value between 60 and 150 fails whether the channel is
        // expected strong or weak. A red of 100 is neither above 150 nor below 60, which keeps
        // blended or dimmed pixels from passing as either.
        const bool ok = (p.r > 150) == r && (p.r < 60) == !r && (p.g > 150) == g && (p.g < 60) == !g &&
                        (p.b > 150) == b && (p.b < 60) == !b;
        if (ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << int(p.r) << ", " << int(p.g)
                                             << ", " << int(p.b);
    }

    PixelImage mQuadrants;
};

}  // namespace

TEST_F(PhysPageDrawTest, RestPageCoversItsSlideAndATouchReshapesIt) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // The simulator is one instance shared by every page in the process, so each kind starts
        // from init() and not from the state the kind before it left.
        VXPaperSimulator::getInstance()->init();
        VXBeamedSlide* s = page(kind);
        drawFrame();
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
        const VXRenderPatch* patch = patchOf(s);
        ASSERT_NE(nullptr, patch);
        ASSERT_NE(nullptr, patch->getPoly());
        EXPECT_EQ(kind.geometry, patch->getPoly()->getGeometryType());
        const PageCoverage rest(context().readPixels());
        // The sheet settles by a pixel or so at its free edge.
        EXPECT_EQ(0, rest.holesIn(kBox.grown(-2)));
        // The margin is two pixels on each side: nothing may be lit outside x 58 ... 262 and y 38
        // ... 202, while the check above wants no dark pixel within x 62 ... 258 and y 42 ... 198.
        EXPECT_EQ(0, rest.litOutside(kBox.grown(2)));
        // The probes sit at the quadrant centres, far from the seams where filtering mixes
        // colours: x is 60 + 50 or 60 + 150, y is 40 + 40 or 40 + 120.
        EXPECT_TRUE(shows(110, 80, true, false, false));
        EXPECT_TRUE(shows(210, 80, false, true, false));
        EXPECT_TRUE(shows(110, 160, false, false, true));
        EXPECT_TRUE(shows(210, 160, true, true, true));
        keepFrameOnFailure((std::string("_rest_") + kind.name).c_str());

        const VXPoly* mesh = patch->getPoly();
        drag(s, kind);
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
        EXPECT_EQ(mesh, patch->getPoly()) << "a touch keeps the mesh";
        const PageCoverage touched(context().readPixels());
        // More than 3200 pixels must change between lit and dark. Coverage ignores colour, so a
        // picture that only slid about within the same outline would not count.
        EXPECT_GT(touched.differences(rest), kBox.area() / 10);
        EXPECT_GT(touched.lit(), kBox.area() / 8) << "the page is still there";
        keepFrameOnFailure((std::string("_touched_") + kind.name).c_str());
        // Coverage is counted over the whole frame, so this slide has to be gone before the next
        // kind is drawn.
        delete s;
    }
}

TEST_F(PhysPageDrawTest, PageStatusReachesTheRenderPatch) {
    VXBeamedSlide* physical = page(kKinds[0]);
    drawFrame();
    const VXRenderPatch* patch = patchOf(physical);
    ASSERT_NE(nullptr, patch);
    EXPECT_EQ(5, patch->getPageStatus()) << "no touch yet: x 0 is the left edge";
    touchFrame(physical, 0.5f, 0.5f, 0);
    EXPECT_EQ(4, patch->getPageStatus());
    touchFrame(physical, 1.0f, 0.5f, 1);
    EXPECT_EQ(5, patch->getPageStatus());
    // Code 3 lifts the finger, so the physical page is no longer held when its slide is deleted.
    touchFrame(physical, 1.0f, 0.5f, 3);
    delete physical;

    VXBeamedSlide* analytic = page(kKinds[2]);
    drawFrame();
    // The patch is fetched again because the earlier pointer belonged to the slide just deleted.
    patch = patchOf(analytic);
    ASSERT_NE(nullptr, patch);
    EXPECT_EQ(MPaperModel::CS_UNDEFINED, patch->getPageStatus());
    touchFrame(analytic, 0.3f, 0.5f, 0);
    EXPECT_EQ(MPaperModel::CS_GOOD, patch->getPageStatus());
    // The same contact moves from 0.3 to 0.7 of the width, and the status goes from good to
    // overcontracted on the way.
    touchFrame(analytic, 0.7f, 0.5f, 1);
    EXPECT_EQ(MPaperModel::CS_OVERCONTRACT, patch->getPageStatus());
    drawFrame();
    EXPECT_EQ(MPaperModel::CS_OVERCONTRACT, patch->getPageStatus()) << "a frame without a touch repeats it";
}

TEST_F(PhysPageDrawTest, NewDeformationTypeReplacesTheMesh) {
    VXBeamedSlide* s = page(kKinds[0]);
    // The steps go between the physical, analytic, plain page and quad meshes, and between the
    // single and double form of one class. The first step repeats the type page() has already set.
    struct Step {
        SlideDeformType type;
        unsigned int geometry;
    } steps[] = {
        {VX_DEFORM_PHYS_PAGE, VX_PATCH_PHYS_PAGE},       {VX_DEFORM_PHYS_PAGE_DOUBLE, VX_PATCH_PHYS_PAGE_DOUBLE},
        {VX_DEFORM_MATH_PAGE, VX_PATCH_MATH_PAGE},       {VX_DEFORM_MATH_BOOK, VX_PATCH_MATH_BOOK},
        {VX_DEFORM_PAGE, VX_PATCH_PAGE},                 {VX_DEFORM_MATH_BOOK, VX_PATCH_MATH_BOOK},
        {VX_DEFORM_PHYS_PAGE, VX_PATCH_PHYS_PAGE},       {VX_DEFORM_NONE, VX_PATCH_QUAD},
        {VX_DEFORM_PHYS_PAGE_DOUBLE, VX_PATCH_PHYS_PAGE_DOUBLE},
    };
    // The capture opens before the first frame is drawn, so the line of the first physical mesh is
    // counted too.
    VorlexaTest::LogCapture log;
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "deformation type " << step.type);
        s->setDeformType(step.type);
        drawFrame();
        // Fetched anew in each step, since a change of type replaces the mesh and leaves the
        // previous pointer dangling.
        const VXPoly* mesh = patchOf(s)->getPoly();
        ASSERT_NE(nullptr, mesh);
        EXPECT_EQ(step.geometry, mesh->getGeometryType());
        const bool physical = step.geometry == VX_PATCH_PHYS_PAGE || step.geometry == VX_PATCH_PHYS_PAGE_DOUBLE;
        const bool analytic = step.geometry == VX_PATCH_MATH_PAGE || step.geometry == VX_PATCH_MATH_BOOK;
        // The class is checked as well as the geometry number, and in both directions: a quad or
        // plain page must be neither of the two classes.
        EXPECT_EQ(physical, dynamic_cast<const VXPhysPagePoly*>(mesh) != nullptr);
        EXPECT_EQ(analytic, dynamic_cast<const VXMathPagePoly*>(mesh) != nullptr);
        if (physical) {
            EXPECT_EQ(step.geometry == VX_PATCH_PHYS_PAGE_DOUBLE,
                      static_cast<const VXPhysPagePoly*>(mesh)->isDoublePage());
            // The mesh reads its touch and size from the slide's own outfit, so a replacement must
            // be tied to that same object.
            EXPECT_EQ(s->getProjectionSlide()->getOutfit(), static_cast<const VXPhysPagePoly*>(mesh)->getOutfit());
        }
        if (analytic) {
            EXPECT_EQ(step.geometry == VX_PATCH_MATH_BOOK, static_cast<const VXMathPagePoly*>(mesh)->isBook());
            EXPECT_EQ(s->getProjectionSlide()->getOutfit(), static_cast<const VXMathPagePoly*>(mesh)->getOutfit());
        }
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
        EXPECT_GT(PageCoverage(context().readPixels()).lit(), kBox.area() / 4);
    }
    // Every replaced mesh was deleted (the sanitizer build checks for leaks).
    EXPECT_EQ(0u, log.count(-1, "Skip polygon deletion"));
    // Single and double meshes log the same text, so the first, second, seventh and ninth steps
    // give the four lines.
    EXPECT_EQ(4u, log.count(ANDROID_LOG_INFO, "PHYS_PAGE_DOUBLE")) << "one line per physical page mesh made";
}
