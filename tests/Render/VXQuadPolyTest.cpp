// Square-cornered meshes, plain and anti-aliased: positions, counts, the border
// tiling the slide, coverage, and what a colour change does not rebuild.
#include <gtest/gtest.h>

#include <cmath>

#include "Render/VXQuadPoly.h"
#include "Render/VXQuadPolyExt.h"
#include "VXMeshGeometry.h"

using namespace VorlexaAnimation;
using RenderTest::coverage;

namespace {

// Sets up and builds a mesh, and may be called again on the same one. The ASSERT leaves only this
// helper when build fails; the calling test carries on.
template <typename Mesh>
void shape(Mesh& mesh, float w, float h, float px, float py, float border) {
    mesh.releaseUpdate();
    mesh.setSize(VXVector3(w, h, 0));
    mesh.setPivot(VXVector3(px, py, 0));
    mesh.setBorderWidth(border);
    ASSERT_TRUE(mesh.build());
}

// Compares within float rounding of four units in the last place, and requires the mesh to stay in
// the plane z = 0.
void expectVertex(const VXVector3& v, float x, float y, const char* what) {
    EXPECT_FLOAT_EQ(x, v.x) << what;
    EXPECT_FLOAT_EQ(y, v.y) << what;
    EXPECT_FLOAT_EQ(0.0f, v.z) << what;
}

}  // namespace

TEST(QuadPoly, PlainSlideIsAFanOfFourAroundThePivot) {
    VXQuadPoly mesh;
    shape(mesh, 100, 50, 0.5f, 0.5f, 0);
    EXPECT_EQ(4, mesh.getVerticeCount());
    EXPECT_EQ(2u, mesh.getPrimitiveType());
    EXPECT_FALSE(mesh.hasIndices());
    EXPECT_FALSE(mesh.hasBorder());
    EXPECT_TRUE(mesh.hasAdditionalRender());
    // The pivot is the origin, so a pivot of 0.5 on a 100 x 50 slide gives x = -50 to 50 and y =
    // -25 to 25. The order starts at the corner with the largest x and y and goes round the
    // outline.
    expectVertex(mesh.getVertices()[0], 50, 25, "P0");
    expectVertex(mesh.getVertices()[1], 50, -25, "P1");
    expectVertex(mesh.getVertices()[2], -50, -25, "P2");
    expectVertex(mesh.getVertices()[3], -50, 25, "P3");
    EXPECT_EQ(nullptr, mesh.getShadowVertices()) << "made only for a border";
    EXPECT_EQ(64, mesh.getMemoryUsed());
}

TEST(QuadPoly, BorderInsetsTheSlideAndItsBandsTileTheRest) {
    VXQuadPoly mesh;
    shape(mesh, 100, 50, 0.5f, 0.5f, 4);
    ASSERT_TRUE(mesh.hasBorder());
    // Each side moves in by the border width: 50 - 4 = 46 and 25 - 4 = 21.
    expectVertex(mesh.getVertices()[0], 46, 21, "P0");
    expectVertex(mesh.getVertices()[1], 46, -21, "P1");
    expectVertex(mesh.getVertices()[2], -46, -21, "P2");
    expectVertex(mesh.getVertices()[3], -46, 21, "P3");
    ASSERT_NE(nullptr, mesh.getShadowVertices());
    // The shadow keeps the full outline, so it also covers the border around the inset slide.
    expectVertex(mesh.getShadowVertices()[0], 50, 25, "shadow 0");
    expectVertex(mesh.getShadowVertices()[2], -50, -25, "shadow 2");
    ASSERT_EQ(24, mesh.getBorderVerticeCount());
    // The extra 288 bytes are 24 border vertices of three 4-byte floats.
    EXPECT_EQ(64 + 288, mesh.getMemoryUsed());
    // The bottom band spans the full width between y 21 and 25.
    const VXVector3* bottom = mesh.getBorderVertices();
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(bottom[i].y == 21.0f || bottom[i].y == 25.0f) << i;
        EXPECT_TRUE(bottom[i].x == 50.0f || bottom[i].x == -50.0f) << i;
    }
    const auto inner = RenderTest::fanTriangles(mesh.getVertices(), mesh.getVerticeCount());
    const auto border = RenderTest::listTriangles(mesh.getBorderVertices(), mesh.getBorderVerticeCount());
    // The slide covers 92 * 42 = 3864 and the border the remaining 1136 of 5000. Equal areas could
    // still hide a gap cancelled by an overlap, which is why the points are also counted one by
    // one below.
    EXPECT_FLOAT_EQ(100.0f * 50.0f, RenderTest::area(inner) + RenderTest::area(border));
    // The start and step keep the samples off the lines x = 46 and y = 21 and their mirror images,
    // where slide and border share an edge and a point could count twice.
    for (float y = -24.7f; y < 25; y += 1.3f) {
        for (float x = -49.8f; x < 50; x += 1.7f) {
            EXPECT_EQ(1, coverage(inner, x, y) + coverage(border, x, y)) << "(" << x << ", " << y << ")";
        }
    }
}

// A width must exceed 0.01 to count as a border. At exactly 0.01 there is no border, yet the slide
// is still inset, to 49.99; a negative width insets nothing.
TEST(QuadPoly, BorderWidthThresholdAndNegativeWidth) {
    struct Case {
        float width;
        bool border;
        float insetX;  // of P0 on a 100 x 50 slide centred on its pivot
    } cases[] = {{0.0f, false, 50}, {0.01f, false, 49.99f}, {0.011f, true, 49.989f}, {-3.0f, false, 50}};
    for (const Case& c : cases) {
        VXQuadPoly mesh;
        shape(mesh, 100, 50, 0.5f, 0.5f, c.width);
        EXPECT_EQ(c.border, mesh.hasBorder()) << c.width;
        EXPECT_FLOAT_EQ(c.insetX, mesh.getVertices()[0].x) << c.width;
    }
}

TEST(QuadPoly, ColourChangeDoesNotRebuild) {
    VXQuadPoly mesh;
    shape(mesh, 100, 50, 0.5f, 0.5f, 4);
    // Used as a marker: it survives as long as build leaves the vertices alone.
    mesh.getVertices()[0].x = 1234.0f;  // a rebuild would write it again
    mesh.releaseUpdate();
    mesh.setBorderColor(0.2f, 0.3f, 0.4f, 0.5f);
    mesh.setColor(VXVector4(1, 0, 0, 1));
    // Setting the width it already has must not cause a rebuild either.
    mesh.setBorderWidth(4);
    ASSERT_TRUE(mesh.build());
    EXPECT_FLOAT_EQ(1234.0f, mesh.getVertices()[0].x);
    // The colour itself has to arrive even though the geometry was not built again.
    EXPECT_FLOAT_EQ(0.5f, mesh.getBorderColor().w);
    mesh.releaseUpdate();
    mesh.setBorderWidth(5);
    ASSERT_TRUE(mesh.build());
    EXPECT_FLOAT_EQ(45.0f, mesh.getVertices()[0].x) << "a width change rebuilds";
}

TEST(QuadPoly, RemovedBorderKeepsItsArraysButStopsInsetting) {
    VXQuadPoly mesh;
    shape(mesh, 100, 50, 0.5f, 0.5f, 4);
    // Held to show that the same array is still there after the border goes. A non-null border
    // array therefore does not mean there is a border to draw; hasBorder tells that.
    VXVector3* held = mesh.getBorderVertices();
    shape(mesh, 100, 50, 0.5f, 0.5f, 0);
    EXPECT_FALSE(mesh.hasBorder());
    EXPECT_EQ(held, mesh.getBorderVertices());
    EXPECT_FLOAT_EQ(50.0f, mesh.getVertices()[0].x);
}

TEST(QuadPolyExt, BorderlessSlideHasAOneUnitFeather) {
    VXQuadPolyExt mesh;
    shape(mesh, 100, 50, 0, 0, 0);
    EXPECT_TRUE(mesh.getIsAntiAliasing());
    EXPECT_EQ(1u, mesh.getPrimitiveType());
    EXPECT_TRUE(mesh.hasIndices());
    EXPECT_EQ(4, mesh.getVerticeCount());
    // Six indices for the solid rectangle and 24 for the feather, two triangles on each of its
    // four sides.
    EXPECT_EQ(30, mesh.getIndicesCount());
    EXPECT_EQ(4, mesh.getOriginalVerticeCount()) << "the shadow pass sees the plain shape";
    EXPECT_EQ(6, mesh.getOriginalIndiceCount());
    // Columns are x, y and coverage. With pivot 0 the slide spans 0 to 100 and 0 to 50; the solid
    // corners sit half a unit inside it and the feather corners half a unit outside, so coverage
    // falls over one unit centred on the true edge.
    const float expected[8][3] = {{99.5f, 49.5f, 1},  {99.5f, 0.5f, 1},  {0.5f, 0.5f, 1},   {0.5f, 49.5f, 1},
                                  {100.5f, 50.5f, 0}, {100.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 50.5f, 0}};
    for (int i = 0; i < 8; ++i) {
        expectVertex(mesh.getVertices()[i], expected[i][0], expected[i][1], "vertex");
        EXPECT_FLOAT_EQ(expected[i][2], mesh.getAAcoords()[i]) << "coverage of vertex " << i;
    }
    // Checked against the allocated count because getVerticeCount reports 4 while the indices also
    // reach the four feather vertices.
    for (int i = 0; i < mesh.getIndicesCount(); ++i) {
        EXPECT_LT(mesh.getIndices()[i], mesh.getAllocatedVerticeCount()) << "index " << i;
    }
    // The plain rectangle and its feather ring cover the feathered box once each.
    const auto triangles =
        RenderTest::indexedTriangles(mesh.getVertices(), mesh.getIndices(), mesh.getIndicesCount());
    EXPECT_FLOAT_EQ(101.0f * 51.0f, RenderTest::area(triangles));
    for (float y = -0.4f; y < 50.5f; y += 0.9f) {
        for (float x = -0.45f; x < 100.5f; x += 1.3f) {
            EXPECT_EQ(1, coverage(triangles, x, y)) << "(" << x << ", " << y << ")";
        }
    }
}

TEST(QuadPolyExt, BorderRingHasFeathersOnBothEdges) {
    VXQuadPolyExt mesh;
    shape(mesh, 100, 50, 0, 0, 4);
    ASSERT_TRUE(mesh.hasBorder());
    // The solid slide is inset by w + 0.5.
    expectVertex(mesh.getVertices()[0], 95.5f, 45.5f, "P0");
    expectVertex(mesh.getVertices()[2], 4.5f, 4.5f, "P2");
    ASSERT_EQ(32, mesh.getBorderVerticeCount());
    // 24 indices for the solid ring and 24 for each of its two feathers.
    ASSERT_EQ(72, mesh.getBorderIndicesCount());
    const VXVector3* b = mesh.getBorderVertices();
    expectVertex(b[16], 0.5f, 0.5f, "outer top left");
    expectVertex(b[15], 99.5f, 0.5f, "outer top right");
    expectVertex(b[4], 0.5f, 49.5f, "outer bottom left");
    expectVertex(b[3], 99.5f, 49.5f, "outer bottom right");
    // The ring's solid part ends one unit beyond the border width, at 5, and its inner feather
    // runs on to 6, which is 94 and 44 measured from the far corner.
    expectVertex(b[19], 5, 5, "inner top left");
    expectVertex(b[7], 95, 5, "inner top right");
    expectVertex(b[18], 5, 45, "inner bottom left");
    expectVertex(b[6], 95, 45, "inner bottom right");
    expectVertex(b[24], -0.5f, -0.5f, "outer feather");
    expectVertex(b[31], 94, 44, "inner feather, one unit towards the centre");
    // The eight feather vertices come last, so the first 24 have full coverage and the rest none.
    for (int i = 0; i < 32; ++i) {
        EXPECT_FLOAT_EQ(i < 24 ? 1.0f : 0.0f, mesh.getBorderAAcoords()[i]) << "border vertex " << i;
    }
    for (int i = 0; i < 72; ++i) {
        EXPECT_LT(mesh.getBorderIndices()[i], 32) << "border index " << i;
    }
    EXPECT_EQ(16 * 8 + 2 * 30 + 32 * 12 + 72, mesh.getMemoryUsed());
    // The solid ring covers its band once.
    const auto ring = RenderTest::indexedTriangles(b, mesh.getBorderIndices(), 24);
    EXPECT_EQ(1, coverage(ring, 2.0f, 25.3f));
    EXPECT_EQ(1, coverage(ring, 50.3f, 2.1f));
    EXPECT_EQ(0, coverage(ring, 50.3f, 25.2f)) << "the slide itself";
}
