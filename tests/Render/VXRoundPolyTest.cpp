// Rounded meshes, plain and anti-aliased: counts and positions, the radius
// clamp, the border ring tiling the slide's edge, coverage, indices that stay
// inside their arrays (the shadow pass too), and level changes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Render/VXRoundPoly.h"
#include "Render/VXRoundPolyExt.h"
#include "VXMeshGeometry.h"

using namespace VorlexaAnimation;
using RenderTest::coverage;

namespace {

// As the render patch sets a rounded mesh up before every build.
template <typename Mesh>
void shape(Mesh& mesh, float w, float h, float radius, float border, float px = 0.5f, float py = 0.5f,
           int level = 10) {
    // The same sequence is used for a first build and for a rebuild of an existing mesh. If build
    // fails, the ASSERT at the end leaves this helper but not the calling test.
    mesh.releaseUpdate();
    mesh.setSize(VXVector3(w, h, 0));
    mesh.setPivot(VXVector3(px, py, 0));
    mesh.setScale(VXVector3(1, 1, 0));
    mesh.setBorderWidth(border);
    mesh.setRoundRadius(radius);
    mesh.setRoundLevel(level);
    ASSERT_TRUE(mesh.build());
}

float distance(const VXVector3& a, float x, float y) { return std::hypot(a.x - x, a.y - y); }

// Every drawn index lies inside the array it indexes, the shadow pass included.
void expectIndicesInside(const VXRoundPoly& mesh) {
    for (int i = 0; i < mesh.getIndicesCount(); ++i) {
        ASSERT_LT(mesh.getIndices()[i], mesh.getAllocatedVerticeCount()) << "index " << i;
    }
    // The shadow pass draws from the separate shadow vertices when there are any and from the
    // slide's own otherwise, so the limit depends on which array is in use.
    const int shadowLimit = mesh.getShadowVertices() != nullptr ? mesh.getShadowVerticeCount()
                                                                : mesh.getAllocatedVerticeCount();
    // The shadow pass reuses the leading part of the slide's index array. The same indices
    // therefore have to be valid for two vertex arrays that can differ in length.
    for (int i = 0; i < mesh.getOriginalIndiceCount(); ++i) {
        ASSERT_LT(mesh.getIndices()[i], shadowLimit) << "shadow index " << i;
    }
    for (int i = 0; i < mesh.getBorderIndicesCount(); ++i) {
        ASSERT_LT(mesh.getBorderIndices()[i], mesh.getBorderAllocatedVerticeCount()) << "border index " << i;
    }
}

}  // namespace

TEST(RoundPoly, CountsAndFirstCornerOfThePlainShape) {
    VXRoundPoly mesh;
    shape(mesh, 200, 100, 20, 0);
    EXPECT_EQ(1u, mesh.getPrimitiveType());
    EXPECT_TRUE(mesh.hasIndices());
    // At level 10 each corner has 11 arc points and a centre, 48 vertices for four corners. The
    // other 20 belong to the rectangles between them.
    EXPECT_EQ(68, mesh.getVerticeCount());
    // Four fans of 10 triangles take 120 indices, and the rectangles the other 30.
    EXPECT_EQ(150, mesh.getIndicesCount());
    EXPECT_EQ(150, mesh.getOriginalIndiceCount());
    // Corner 0 starts on the left edge, level with its centre: x = -100 and y = -50 + 20 = -30.
    EXPECT_FLOAT_EQ(-100.0f, mesh.getVertices()[0].x);
    EXPECT_FLOAT_EQ(-30.0f, mesh.getVertices()[0].y);
    EXPECT_FLOAT_EQ(-80.0f, mesh.getVertices()[11].x) << "corner 0's centre";
    EXPECT_FLOAT_EQ(-30.0f, mesh.getVertices()[11].y);
    // The arc's end is compared with a tolerance, unlike its start, to allow for rounding in the
    // computed curve.
    EXPECT_NEAR(-80.0f, mesh.getVertices()[10].x, 1e-4) << "corner 0's last arc point is its top point";
    EXPECT_NEAR(-50.0f, mesh.getVertices()[10].y, 1e-4);
    expectIndicesInside(mesh);
}

// The limit is min(w, h) / 2 whichever side is shorter: 100 x 80 turns 60 into 40 and leaves 30 as
// it is. When the radius reaches the limit some rectangles become flat, but the counts stay the
// same.
TEST(RoundPoly, RadiusIsClampedToHalfTheShorterSide) {
    struct Case {
        float w, h, radius;
        float clamped;
    } cases[] = {
        {100, 200, 60, 50}, {200, 100, 60, 50}, {100, 80, 60, 40}, {100, 80, 30, 30}, {40, 40, 20, 20},
    };
    for (const Case& c : cases) {
        VXRoundPoly mesh;
        shape(mesh, c.w, c.h, c.radius, 0);
        EXPECT_FLOAT_EQ(c.clamped, mesh.getRoundRadius()) << c.w << " x " << c.h << " radius " << c.radius;
        EXPECT_EQ(68, mesh.getVerticeCount()) << "no rectangle is dropped";
        EXPECT_EQ(150, mesh.getIndicesCount());
        // The corner fans meet but never overlap, and the shape fills its box less the corners.
        const auto triangles =
            RenderTest::indexedTriangles(mesh.getVertices(), mesh.getIndices(), mesh.getIndicesCount());
        for (float y = -c.h / 2 + 0.37f; y < c.h / 2; y += 2.3f) {
            for (float x = -c.w / 2 + 0.29f; x < c.w / 2; x += 2.1f) {
                // At most one, not exactly one, because samples near the box corners lie outside
                // the rounded shape.
                EXPECT_LE(coverage(triangles, x, y), 1) << "(" << x << ", " << y << ")";
            }
        }
        EXPECT_EQ(1, coverage(triangles, 0.31f, 0.17f)) << "the centre";
        expectIndicesInside(mesh);
    }
}

TEST(RoundPoly, BorderRingLiesBetweenTheSlideAndItsOutline) {
    VXRoundPoly mesh;
    shape(mesh, 200, 100, 20, 4);
    ASSERT_TRUE(mesh.hasBorder());
    // Two vertices for each of 44 arc points make 88, and four straight bands of four vertices add
    // 16.
    EXPECT_EQ(104, mesh.getBorderVerticeCount());
    // 40 arc segments of two triangles take 240 indices, and the four bands 24.
    EXPECT_EQ(264, mesh.getBorderIndicesCount());
    const VXVector3 c0 = VXVector3(-80, -30, 0);
    for (int j = 0; j <= 10; ++j) {
        // Slide, shadow and ring share the corner centre, so the border keeps an even width of 20
        // - 4 = 16 to 20 round the curve. The ring stores its points in pairs, outside at 2j and
        // inside at 2j + 1.
        EXPECT_NEAR(16.0f, distance(mesh.getVertices()[j], c0.x, c0.y), 1e-4) << "slide arc at r - w";
        EXPECT_NEAR(20.0f, distance(mesh.getShadowVertices()[j], c0.x, c0.y), 1e-4) << "shadow outline at r";
        EXPECT_NEAR(20.0f, distance(mesh.getBorderVertices()[2 * j], c0.x, c0.y), 1e-4) << "ring outside";
        EXPECT_NEAR(16.0f, distance(mesh.getBorderVertices()[2 * j + 1], c0.x, c0.y), 1e-4) << "ring inside";
    }
    // Slide and border cover every point of the rounded outline once.
    const auto slide = RenderTest::indexedTriangles(mesh.getVertices(), mesh.getIndices(), mesh.getIndicesCount());
    const auto ring =
        RenderTest::indexedTriangles(mesh.getBorderVertices(), mesh.getBorderIndices(), mesh.getBorderIndicesCount());
    // The full outline is the shadow's vertices drawn with the slide's own indices, just as the
    // shadow pass combines them.
    const auto outline =
        RenderTest::indexedTriangles(mesh.getShadowVertices(), mesh.getIndices(), mesh.getOriginalIndiceCount());
    for (float y = -49.7f; y < 50; y += 0.9f) {
        for (float x = -99.8f; x < 100; x += 1.1f) {
            // Comparing with the outline instead of 1 makes the check hold beyond the rounded
            // corners too, where both sides are 0.
            EXPECT_EQ(coverage(outline, x, y), coverage(slide, x, y) + coverage(ring, x, y))
                << "(" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(0, coverage(outline, -99.5f, -49.5f)) << "outside the rounded corner";
    EXPECT_EQ(1, coverage(outline, -99.5f, 0.3f)) << "the left edge";
    expectIndicesInside(mesh);
}

TEST(RoundPoly, NegativeBorderWidthInsetsNothing) {
    VXRoundPoly mesh;
    shape(mesh, 200, 100, 20, -5);
    EXPECT_FALSE(mesh.hasBorder());
    EXPECT_FLOAT_EQ(-100.0f, mesh.getVertices()[0].x);
}

TEST(RoundPoly, ScaledDownSlideDropsRectanglesAndTheShadowPassDrawsOnlyWrittenIndices) {
    VXRoundPoly mesh;
    // Scale 0.5 turns the 100 x 80 slide into 50 x 40 for the check on the rectangles.
    mesh.setScale(VXVector3(0.5f, 0.5f, 0));
    mesh.setSize(VXVector3(100, 80, 0));
    mesh.setPivot(VXVector3(0.5f, 0.5f, 0));
    mesh.setBorderWidth(4);
    mesh.setRoundRadius(40);
    mesh.setRoundLevel(10);
    ASSERT_TRUE(mesh.build());
    // 2r = 80 exceeds both scaled sides: only the four fans remain.
    EXPECT_EQ(48, mesh.getVerticeCount());
    EXPECT_EQ(120, mesh.getIndicesCount());
    // The shadow count has to shrink along with the index count. Otherwise the shadow pass would
    // read past the indices this build wrote.
    EXPECT_EQ(120, mesh.getOriginalIndiceCount());
    expectIndicesInside(mesh);
    VXRoundPolyExt aa;
    aa.setScale(VXVector3(0.5f, 0.5f, 0));
    aa.setSize(VXVector3(100, 80, 0));
    aa.setBorderWidth(4);
    aa.setRoundRadius(40);
    aa.setRoundLevel(10);
    ASSERT_TRUE(aa.build());
    EXPECT_EQ(120, aa.getOriginalIndiceCount()) << "the feather indices are not part of the plain shape";
    expectIndicesInside(aa);
}

TEST(RoundPoly, ColourChangeDoesNotRebuildAndLevelIsClamped) {
    VXRoundPoly mesh;
    shape(mesh, 200, 100, 20, 4);
    // A marker that a rebuild would overwrite, since the real value is near -96.
    mesh.getVertices()[0].x = 999.0f;
    mesh.releaseUpdate();
    mesh.setBorderColor(VXVector4(0, 1, 0, 0.5f));
    mesh.setColor(VXVector4(0, 0, 1, 1));
    // Width, radius and level are given the values they already have, which must not count as a
    // change.
    mesh.setBorderWidth(4);
    mesh.setRoundRadius(20);
    mesh.setRoundLevel(10);
    ASSERT_TRUE(mesh.build());
    EXPECT_FLOAT_EQ(999.0f, mesh.getVertices()[0].x);
    EXPECT_FLOAT_EQ(0.5f, mesh.getBorderColor().w);

    // The level is limited in the setter itself, to the range from 1 to MAX_ROUND_LEVEL, so the
    // getter shows it without a build.
    mesh.setRoundLevel(0);
    EXPECT_EQ(1, mesh.getRoundLevel());
    mesh.setRoundLevel(40);
    EXPECT_EQ(VXRoundPoly::MAX_ROUND_LEVEL, mesh.getRoundLevel());
}

TEST(RoundPolyExt, FeatherReachesHalfAUnitBeyondTheSlide) {
    VXRoundPolyExt mesh;
    shape(mesh, 200, 100, 20, 0);
    EXPECT_TRUE(mesh.getIsAntiAliasing());
    // The 68 solid vertices are followed by one feather point for each of the 44 arc points.
    EXPECT_EQ(112, mesh.getVerticeCount());
    // The feather is a closed band of 44 segments with six indices each, 264 on top of the 150 of
    // the plain shape.
    EXPECT_EQ(414, mesh.getIndicesCount());
    EXPECT_EQ(68, mesh.getOriginalVerticeCount());
    EXPECT_EQ(150, mesh.getOriginalIndiceCount());
    EXPECT_FLOAT_EQ(-99.5f, mesh.getVertices()[0].x) << "solid part inset by 0.5";
    EXPECT_FLOAT_EQ(-100.5f, mesh.getVertices()[68].x) << "corner 0's first feather point";
    EXPECT_FLOAT_EQ(-30.0f, mesh.getVertices()[68].y);
    // Pairs a solid arc point with its feather point: 0 with 68 at the start of corner 0, and 10
    // with 78 at its end. The feather points keep the order of the arc, offset by 68.
    const uint8_t* ends = mesh.getCornerAAIndex();
    EXPECT_EQ(0, ends[0]);
    EXPECT_EQ(68, ends[1]);
    EXPECT_EQ(10, ends[8]);
    EXPECT_EQ(78, ends[9]);
    for (int i = 0; i < mesh.getAllocatedVerticeCount(); ++i) {
        const bool feather = i >= 68;
        EXPECT_FLOAT_EQ(feather ? 0.0f : 1.0f, mesh.getAAcoords()[i]) << "vertex " << i;
    }
    // Solid shape and feather cover each point of the feathered outline once.
    const auto triangles =
        RenderTest::indexedTriangles(mesh.getVertices(), mesh.getIndices(), mesh.getIndicesCount());
    for (float y = -50.4f; y < 50.5f; y += 0.9f) {
        for (float x = -100.45f; x < 100.5f; x += 1.7f) {
            // Samples beyond the rounded corners are covered by nothing, so the count may be 0 but
            // never 2.
            EXPECT_LE(coverage(triangles, x, y), 1) << "(" << x << ", " << y << ")";
        }
    }
    // Lies between the solid edge at -99.5 and the feather's end at -100.5, so only the feather
    // can cover it.
    EXPECT_EQ(1, coverage(triangles, -100.3f, 0.1f)) << "the left feather";
    EXPECT_EQ(1, coverage(triangles, 0.1f, 50.3f)) << "the bottom feather";
    EXPECT_EQ(0, coverage(triangles, -100.3f, -50.3f)) << "outside the rounded corner";
    expectIndicesInside(mesh);
}

TEST(RoundPolyExt, FeatheredBorderCountsAndCoverage) {
    VXRoundPolyExt mesh;
    shape(mesh, 200, 100, 20, 4);
    // 104 solid ring vertices and 88 feather vertices, one for each solid arc point on either side
    // of the ring.
    EXPECT_EQ(16 * 10 + 32, mesh.getBorderVerticeCount());
    // 264 indices for the solid ring and 264 for each of its two feathers, 792 in all.
    EXPECT_EQ(72 * 10 + 72, mesh.getBorderIndicesCount());
    EXPECT_EQ(8 * 10 + 24, mesh.getBorderPlainVerticeCount());
    const VXVector3 c0 = VXVector3(-80, -30, 0);
    const VXVector3* b = mesh.getBorderVertices();
    // The radii from outside in are 20.5 and 19.5 for the outer feather, then 16 and 15 for the
    // inner one. The slide's solid arc at 15.5 lies halfway through that inner feather.
    EXPECT_NEAR(19.5f, distance(b[0], c0.x, c0.y), 1e-4) << "ring outside, half a unit in";
    EXPECT_NEAR(16.0f, distance(b[1], c0.x, c0.y), 1e-4) << "ring inside at r - w";
    EXPECT_NEAR(20.5f, distance(b[104], c0.x, c0.y), 1e-4) << "outer feather";
    EXPECT_NEAR(15.0f, distance(b[105], c0.x, c0.y), 1e-4) << "inner feather";
    EXPECT_NEAR(15.5f, distance(mesh.getVertices()[0], c0.x, c0.y), 1e-4) << "the slide's arc";
    // Solid vertices come before feather vertices, so coverage switches from 1 to 0 at index 8 *
    // 10 + 24 = 104.
    for (int i = 0; i < mesh.getBorderAllocatedVerticeCount(); ++i) {
        EXPECT_FLOAT_EQ(i >= 104 ? 0.0f : 1.0f, mesh.getBorderAAcoords()[i]) << "border vertex " << i;
    }
    expectIndicesInside(mesh);
}

TEST(RoundPolyExt, LevelChangeRemakesTheArraysWithTheirCoverage) {
    VXRoundPolyExt mesh;
    shape(mesh, 200, 100, 20, 4, 0.5f, 0.5f, 6);
    // Memory at level 6, compared again once the mesh has been to level 14 and back.
    const int before = mesh.getMemoryUsed();
    shape(mesh, 200, 100, 20, 4, 0.5f, 0.5f, 14);
    EXPECT_EQ(14 * 16 + 32, mesh.getBorderVerticeCount());
    // 84 solid vertices and 60 feather points, 144 in all: one feather point for each of the 15
    // arc points of the four corners.
    EXPECT_EQ(4 * 14 + 28 + 4 * 14 + 4, mesh.getAllocatedVerticeCount());
    for (int i = 0; i < mesh.getBorderAllocatedVerticeCount(); ++i) {
        // The split between solid and feather moves with the level, here to index 136, so coverage
        // values left over from level 6 would show up as mismatches.
        EXPECT_FLOAT_EQ(i >= 8 * 14 + 24 ? 0.0f : 1.0f, mesh.getBorderAAcoords()[i]) << "border vertex " << i;
    }
    for (int i = 0; i < mesh.getAllocatedVerticeCount(); ++i) {
        EXPECT_FLOAT_EQ(i >= 4 * 14 + 28 ? 0.0f : 1.0f, mesh.getAAcoords()[i]) << "vertex " << i;
    }
    expectIndicesInside(mesh);
    // Going back to a smaller level has to give the same total as the first build. A replaced
    // array still counted, or uncounted at the wrong size, would make the two differ.
    shape(mesh, 200, 100, 20, 4, 0.5f, 0.5f, 6);
    EXPECT_EQ(before, mesh.getMemoryUsed()) << "replaced arrays are uncounted exactly";
    expectIndicesInside(mesh);
}
