// The render patch's mesh life and its lit-mesh path, drawn through the
// renderer. A flat lit stand-in (a textured quad with normals, counting its
// steps) takes the page mesh's place through a patch whose mesh factory makes
// it, so the patch's own part is seen apart from the page engine's shape.
#include <GLES2/gl2.h>
#include <android/log.h>
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "Render/VXPoly.h"
#include "Render/VXQuadPolyExt.h"
#include "Render/VXRenderPatch.h"
#include "Render/VXRoundPoly.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using namespace DrawTest;

namespace {

struct LitMeshCounts {
    int made = 0;
    int deleted = 0;
    int updates = 0;
    int frontFaces = 0;
};

// A textured quad facing the viewer, with normals, drawn through its indices.
class LitQuad : public VXPoly {
public:
    explicit LitQuad(LitMeshCounts& counts) : mCounts(counts) {
        mHasTexcoords = true;
        mHasAdditionalUpdate = true;
        mPrimitiveType = VX_PRIMITIVE_LIST;
        ++mCounts.made;
    }
    ~LitQuad() override { ++mCounts.deleted; }

    void setup() override { allocate(4, 6, 4); }
    void buildVertices() override {
        if (mVertices == nullptr) return;
        const float x0 = -mPivot.x * mSize.x;
        const float y0 = -mPivot.y * mSize.y;
        const float x1 = x0 + mSize.x;
        const float y1 = y0 + mSize.y;
        mVertices[0] = VXVector3(x0, y0, 0);
        mVertices[1] = VXVector3(x1, y0, 0);
        mVertices[2] = VXVector3(x0, y1, 0);
        mVertices[3] = VXVector3(x1, y1, 0);
        const uint16_t indices[6] = {0, 1, 2, 1, 3, 2};
        for (int i = 0; i < 4; ++i) mNormals[i] = VXVector3(0, 0, 1);
        for (int i = 0; i < 6; ++i) mIndices[i] = indices[i];
    }
    void buildTextureCoordinates() override {
        mTextureCoordinates[0] = VXVector2(0, 0);
        mTextureCoordinates[1] = VXVector2(1, 0);
        mTextureCoordinates[2] = VXVector2(0, 1);
        mTextureCoordinates[3] = VXVector2(1, 1);
    }
    void additionalUpdate() override { ++mCounts.updates; }
    void prepareFrontFace() override { ++mCounts.frontFaces; }

private:
    LitMeshCounts& mCounts;
};

// Makes the lit stand-in for the page-curl and analytic-page kinds.
class LitPatch : public VXRenderPatch {
public:
    explicit LitPatch(LitMeshCounts& counts) : mCounts(counts) {}

protected:
    VXPoly* createPoly(unsigned int geometryType, bool antiAliased) override {
        if (geometryType == VX_PATCH_PAGE || geometryType == VX_PATCH_MATH_PAGE) return new LitQuad(mCounts);
        return VXRenderPatch::createPoly(geometryType, antiAliased);
    }

private:
    LitMeshCounts& mCounts;
};


class RenderPatchDrawTest : public DrawFixture {
protected:
    RenderPatchDrawTest() : mImage(4, 4) { mImage.fill(0, 0, 4, 4, 255, 0, 0, 255); }

    // A red-textured page under the root, drawn through the lit stand-in.
    VXBeamedSlide* litPage(VXBeamedSlide* parent = nullptr) {
        VXBeamedSlide* page = slide(parent, VXRect(110, 95, 100, 50), kWhite, mImage.image());
        page->getProjectionSlide()->setRenderPatch(new LitPatch(mCounts));
        page->setDeformType(VX_DEFORM_PAGE);
        return page;
    }

    PixelImage mImage;
    LitMeshCounts mCounts;
};

}  // namespace

TEST_F(RenderPatchDrawTest, LitMeshShowsWithAndWithoutPerspectiveInAnyOrder) {
    VXBeamedSlide* page = litPage();
    struct Row {
        const char* proves;
        bool orthogonal;
    } rows[] = {
        // Each first frame after a switch: the depth clear value of the mesh
        // before would otherwise reject every fragment.
        {"with perspective (depth cleared to 0, GL_GREATER)", false},
        {"orthogonal after perspective (depth cleared to 1, GL_LESS)", true},
        {"perspective after orthogonal", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        page->setOrthogonal(row.orthogonal);
        drawFrame();
        expectPixelNear(160, 120, 255, 0, 0, 255, 2);
        expectPixelNear(100, 120, 0, 0, 0, 255);
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
        keepFrameOnFailure(row.orthogonal ? "_orthogonal" : "_perspective");
    }
    // Flat slides drawn after it see no depth test.
    slide(nullptr, VXRect(150, 110, 20, 20), VXColor(0, 0, 1, 1));
    drawFrame();
    expectPixelNear(160, 120, 0, 0, 255, 255);
}

TEST_F(RenderPatchDrawTest, NewDeformationMeshIsPreparedAndSteppedOncePerDrawnFrame) {
    litPage();
    drawFrame();
    ASSERT_EQ(1, mCounts.made);
    // At making: one step and one front-face preparation; then one of each per draw.
    EXPECT_EQ(2, mCounts.updates);
    EXPECT_EQ(2, mCounts.frontFaces);
    drawFrame();
    drawFrame();
    EXPECT_EQ(4, mCounts.updates);
    EXPECT_EQ(1, mCounts.made) << "a rebuild keeps a mesh of the same kind";
}

TEST_F(RenderPatchDrawTest, ClipStencilPassesNeitherStepTheMeshNorDrawItsShadow) {
    VXBeamedSlide* page = litPage();
    page->setClipSubSlide(true);
    page->setShadowRadius(30);
    page->setShadowOffset(VXPoint(10, 10));
    slide(page, VXRect(-50, -50, 200, 200), VXColor(0, 0, 1, 1));
    drawFrame();
    // The page's own draw steps it; its two stencil passes do not.
    EXPECT_EQ(2, mCounts.updates);
    // The child shows only inside the page, not inside its shadow.
    expectPixelNear(160, 120, 0, 0, 255, 255);
    expectPixelNear(100, 120, 0, 0, 0, 255);
    expectPixelNear(220, 150, 0, 0, 0, 255);
}

TEST_F(RenderPatchDrawTest, AnalyticPageToPageCurlReplacesTheMeshWithoutALogLine) {
    VXBeamedSlide* page = litPage();
    page->setDeformType(VX_DEFORM_MATH_PAGE);
    drawFrame();
    ASSERT_EQ(1, mCounts.made);
    VorlexaTest::LogCapture log;
    page->setDeformType(VX_DEFORM_PAGE);
    drawFrame();
    EXPECT_EQ(2, mCounts.made);
    EXPECT_EQ(1, mCounts.deleted) << "the analytic page mesh is deleted like any other";
    EXPECT_EQ(0u, log.count(-1, "Skip polygon deletion"));
    EXPECT_EQ(VX_PATCH_PAGE, page->getProjectionSlide()->getRenderPatch()->getGeometryType());
    expectPixelNear(160, 120, 255, 0, 0, 255, 2);
}

TEST_F(RenderPatchDrawTest, PhysicalAndAnalyticPagesGetTheirMeshesUntilFlatAgain) {
    // Textured: every deformed slide draws through the textured lit program.
    VXBeamedSlide* deformed = slide(nullptr, VXRect(110, 95, 100, 50), kWhite, mImage.image());
    const VXRenderPatch* patch = nullptr;
    const struct {
        SlideDeformType deform;
        unsigned int geometry;
    } kinds[] = {{VX_DEFORM_PHYS_PAGE, VX_PATCH_PHYS_PAGE},
                 {VX_DEFORM_PHYS_PAGE_DOUBLE, VX_PATCH_PHYS_PAGE_DOUBLE},
                 {VX_DEFORM_MATH_BOOK, VX_PATCH_MATH_BOOK}};
    for (const auto& kind : kinds) {
        deformed->setDeformType(kind.deform);
        drawFrame();
        patch = deformed->getProjectionSlide()->getRenderPatch();
        ASSERT_NE(nullptr, patch);
        ASSERT_NE(nullptr, patch->getPoly());
        EXPECT_EQ(kind.geometry, patch->getPoly()->getGeometryType());
        EXPECT_TRUE(patch->getPoly()->hasNormals());
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
        // The physical page lies around the pivot, the analytic book hangs from it: both cover this pixel.
        expectPixelNear(185, 132, 255, 0, 0, 255, 80);
    }
    deformed->setDeformType(VX_DEFORM_NONE);
    drawFrame();
    ASSERT_NE(nullptr, patch->getPoly());
    EXPECT_EQ(VX_PATCH_QUAD, patch->getGeometryType());
    expectPixelNear(160, 120, 255, 0, 0, 255);
}

TEST_F(RenderPatchDrawTest, AntiAliasingSwitchChangesTheMeshClass) {
    VXBeamedSlide* red = slide(nullptr, VXRect(110, 95, 100, 50), kRed);
    drawFrame();
    const VXRenderPatch* patch = red->getProjectionSlide()->getRenderPatch();
    ASSERT_NE(nullptr, patch->getPoly());
    EXPECT_FALSE(patch->getPoly()->getIsAntiAliasing());
    red->setAntiAliasing(true);
    drawFrame();
    ASSERT_NE(nullptr, patch->getPoly());
    EXPECT_TRUE(patch->getPoly()->getIsAntiAliasing());
    EXPECT_NE(nullptr, dynamic_cast<const VXQuadPolyExt*>(patch->getPoly()));
    red->setCornerRadius(12);
    drawFrame();
    EXPECT_EQ(VX_PATCH_ROUND, patch->getGeometryType());
    const VXRoundPoly* round = dynamic_cast<const VXRoundPoly*>(patch->getPoly());
    ASSERT_NE(nullptr, round);
    EXPECT_TRUE(round->getIsAntiAliasing());
    EXPECT_EQ(10, round->getRoundLevel());
    EXPECT_GT(patch->getMemoryUsed(), 0);
}

TEST_F(RenderPatchDrawTest, PatchWithoutOwnerLogsAndDrawsNothing) {
    VXBeamedSlide* red = slide(nullptr, VXRect(110, 95, 100, 50), kRed);
    drawFrame();
    VXRenderPatch* patch = red->getProjectionSlide()->getRenderPatch();
    ASSERT_NE(nullptr, patch);
    patch->setOwner(nullptr);
    glClear(GL_COLOR_BUFFER_BIT);
    VorlexaTest::LogCapture log;
    patch->render();
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "CRITICAL ERROR: mOwerSlide is NULL!"));
    expectPixelNear(160, 120, 0, 0, 0, 255);
}

TEST_F(RenderPatchDrawTest, NodeFinalizeDeletesItsPatch) {
    VXBeamedSlide* page = litPage();
    drawFrame();
    ASSERT_NE(nullptr, page->getProjectionSlide()->getRenderPatch());
    page->getProjectionSlide()->finalize();
    EXPECT_EQ(nullptr, page->getProjectionSlide()->getRenderPatch());
    EXPECT_EQ(1, mCounts.deleted) << "the mesh goes with the patch";
    // The next draw makes a plain patch again.
    VXRenderer::requestRender();
    drawFrame();
    EXPECT_NE(nullptr, page->getProjectionSlide()->getRenderPatch());
}
