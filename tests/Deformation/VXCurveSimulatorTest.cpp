/*
 * Checks the curved page of VXCurveSimulator, both at its pivots and in the mesh it builds. The
 * usual path is to set a control target, call update() to place the grid's pivots, then read them
 * with getPivot() or let build() fill a set of buffers. Controls with x of 0, 0.5 and 1 have
 * shapes that can be written as formulas and are compared with them, while sweeps hold wider
 * ranges to general rules such as the greatest length of a row. The parameterised tests use the
 * flat page, where expected texture coordinates and bounds follow directly from the grid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Deformation/DeformationMeshBuffers.h"
#include "Deformation/VXCurveSimulator.h"
#include "Mathematics/MathExpect.h"

using namespace VorlexaAnimation;
using VorlexaTest::DeformationMeshBuffers;
using VorlexaTest::kPi;
using VorlexaTest::near;

namespace {

// The expected counts fix this at 15 pivots a side, so 14 cells. The literal 14.0f in the tests is
// that cell count, and has to change together with the grid size.
constexpr int N = VXCurveSimulator::GRID_SIZE;
const VXVector3 kUnitOffset(0, 0, 0);
const VXVector3 kUnitScale(1, 1, 1);

// Where column m of a flat row lies: the rows' pivots crowd towards both ends.
float flatColumnX(int m) { return (1.0f - std::cos(static_cast<float>(m) * kPi / (N - 1))) * 0.5f; }

// Dereferences without a check, and getPivot() answers null outside the grid, so row and column
// must lie in 0..N-1.
const VXVector3& at(const VXCurveSimulator& curve, int row, int column) {
    return curve.getPivot(row, column)->getPosition();
}

// The target has to be set before update(), which places the pivots from it. The 7.0f is the depth
// that the orthogonal test repeats in its expected formula, so the two must change together.
void shape(VXCurveSimulator& curve, const VXVector3& control, bool orthogonal = false) {
    curve.setControlTarget(control);
    curve.update(orthogonal, 7.0f);
}

// The four flags left off after mirror are, as the tests below use them, back face, flip, clear
// and reverse. They are plain bools in a row, so a swapped pair would still compile.
void buildFront(VXCurveSimulator& curve, DeformationMeshBuffers& mesh, bool transpose = false, bool mirror = false) {
    curve.build(kUnitOffset, kUnitScale, mesh.v(), mesh.i(), mesh.n(), mesh.t(), transpose, mirror, false, false,
                false, false);
}

}  // namespace

TEST(CurveSimulator, MeshSizesAreFourVerticesAndSixIndicesPerCell) {
    const VXCurveSimulator curve;
    // 14 x 14 cells are 196 quads: 196 * 4 = 784 vertices and 196 * 6 = 1176 indices. Neighbouring
    // cells share no vertices.
    EXPECT_EQ(784, curve.getVerticesCount());
    EXPECT_EQ(1176, curve.getIndicesCount());
}

TEST(CurveSimulator, ResetIsTheEvenGridWithTheEdgeOnTheRightColumn) {
    const VXCurveSimulator curve;
    for (int row = 0; row < N; ++row) {
        for (int column = 0; column < N; ++column) {
            // No update() has run, so this is the state the constructor leaves. The columns are
            // evenly spaced here, unlike those of a shaped page, and the zero tolerance asks for
            // exactly these quotients.
            EXPECT_TRUE(near(VXVector3(column / 14.0f, row / 14.0f, 0), at(curve, row, column), 0.0f));
        }
        const VXSectorLine& line = curve.getLine(row);
        EXPECT_EQ(N, line.getPivotCount());
        EXPECT_EQ(curve.getPivot(row, 0), line.getFirst());
        EXPECT_EQ(curve.getPivot(row, N - 1), line.getLast());
        // The edge line runs through the rows' last pivots and holds the same pivot objects, not
        // copies, so moving one moves it in both lines.
        EXPECT_EQ(curve.getPivot(row, N - 1), curve.getEdgeLine().getPivot(row));
    }
    EXPECT_EQ(curve.getPivot(0, N - 1), curve.getEdgeLine().getFirst());
    EXPECT_EQ(curve.getPivot(N - 1, N - 1), curve.getEdgeLine().getLast());
    // One past the last row and one before the first column both give null instead of a
    // neighbouring pivot.
    EXPECT_EQ(nullptr, curve.getPivot(N, 0));
    EXPECT_EQ(nullptr, curve.getPivot(0, -1));
}

TEST(CurveSimulator, TargetSwingsBehindThePageAroundTheSpine) {
    // The control's z of 9 leaves no trace in the target, and y passes through unchanged.
    EXPECT_TRUE(near(VXVector3(1, 0.3f, 0), testMove(VXVector3(0, 0.3f, 9))));
    // Halfway, the target is straight behind the spine at the smallest distance allowed, 0.65. At
    // x = 1 it has come round to -1, on the other side of the spine.
    EXPECT_TRUE(near(VXVector3(0, 0.5f, -0.65f), testMove(VXVector3(0.5f, 0.5f, 0))));
    EXPECT_TRUE(near(VXVector3(-1, 0.7f, 0), testMove(VXVector3(1, 0.7f, 0))));
    // Never closer to the spine than 0.65, and never in front of the page.
    for (int i = 0; i <= 100; ++i) {
        const VXVector3 target = testMove(VXVector3(i / 100.0f, 0, 0));
        // x and z alone give the distance from the spine, which runs along y. The 1e-6 leaves room
        // for rounding at the closest point, where the distance is exactly at the limit.
        EXPECT_GE(std::hypot(target.x, target.z), 0.65f - 1e-6f) << i;
        EXPECT_LE(target.z, 1e-6f) << i;
    }
}

// Control (0, y, z) for any y and z: the flat page, its columns where the
// unbulged rows put them, and the texture's u equal to x.
TEST(CurveSimulator, UnturnedPageIsFlatWithTextureFollowingTheRows) {
    // Two ends and a value between them, combined with a z of 0.9, show that neither y nor z bends
    // the page while x is 0.
    for (const float held : {0.0f, 0.3f, 1.0f}) {
        SCOPED_TRACE(held);
        VXCurveSimulator curve;
        shape(curve, VXVector3(0, held, 0.9f));
        EXPECT_TRUE(near(VXVector3(1, 0, 0), curve.getEdgeLine().getFirst()->getPosition()));
        EXPECT_TRUE(near(VXVector3(1, 1, 0), curve.getEdgeLine().getLast()->getPosition()));
        for (int row = 0; row < N; ++row) {
            for (int column = 0; column < N; ++column) {
                // The middle column lies at 0.5 as on the even grid, but column 1 lies at about
                // 0.0125 and not at 1/14 = 0.071. Comparing with column / 14.0f would fail.
                EXPECT_TRUE(near(VXVector3(flatColumnX(column), row / 14.0f, 0), at(curve, row, column)))
                    << row << ", " << column;
            }
        }
        DeformationMeshBuffers mesh(curve);
        buildFront(curve, mesh);
        ASSERT_TRUE(mesh.wellFormed());
        for (int k = 0; k < mesh.vertexCount; ++k) {
            // The columns are unevenly spaced, so u must follow a vertex's place along the row and
            // not its column number, or the picture would be stretched on a flat page.
            EXPECT_NEAR(mesh.vertices[k].x, mesh.textureCoordinates[k].x, 1e-5f) << k;
            EXPECT_NEAR(mesh.vertices[k].y, mesh.textureCoordinates[k].y, 1e-6f) << k;
            // The front of the flat page looks towards negative z.
            EXPECT_TRUE(near(VXVector3(0, 0, -1), mesh.normals[k])) << k;
        }
    }
}

TEST(CurveSimulator, FullTurnLaysThePageMirroredBeyondTheSpine) {
    VXCurveSimulator curve;
    shape(curve, VXVector3(1, 0.5f, 0));
    for (int row = 0; row < N; ++row) {
        for (int column = 0; column < N; ++column) {
            // Only the sign of x differs from the unturned page, so the columns keep their
            // crowding towards both ends.
            EXPECT_TRUE(near(VXVector3(-flatColumnX(column), row / 14.0f, 0), at(curve, row, column)))
                << row << ", " << column;
        }
    }
}

TEST(CurveSimulator, HalfTurnStandsTheEdgeAboveTheSpineWithRowsBulgingBack) {
    VXCurveSimulator curve;
    shape(curve, VXVector3(0.5f, 0.5f, 0));
    EXPECT_TRUE(near(VXVector3(0, 0, -0.65f), curve.getEdgeLine().getFirst()->getPosition()));
    EXPECT_TRUE(near(VXVector3(0, 1, -0.65f), curve.getEdgeLine().getLast()->getPosition()));
    // Half of a row of length 1 is the slanted side, 0.5, and half the chord is the base, 0.65 / 2
    // = 0.325. The triangle's height is sqrt(0.144375) = 0.380, and 1.5 times that is 0.570. The
    // next line pins the number so that a slip in this formula shows by itself.
    const float height = 1.5f * std::sqrt(0.25f - 0.325f * 0.325f);
    EXPECT_NEAR(0.570f, height, 5e-4f);
    for (int row = 0; row < N; ++row) {
        const float y = row / 14.0f;
        // The chord joins a row's two ends, and here it is as long as the target's distance from
        // the spine, whatever the row.
        EXPECT_NEAR(0.65f, at(curve, row, 0).distance(at(curve, row, N - 1)), 1e-5f) << row;
        // The middle pivot (theta = pi/2, weight 1/2) sits over the chord's
        // middle, pushed along the bulge direction (-1, 0, 0) by half the height.
        EXPECT_TRUE(near(VXVector3(-0.5f * height, y, -0.325f), at(curve, row, 7))) << row;
        // The first and last pivots are left out because both lie at x = 0, where a strict
        // comparison would fail. In between, the whole row has to bulge to the same side.
        for (int column = 1; column < N - 1; ++column) {
            EXPECT_LT(at(curve, row, column).x, 0.0f) << row << ", " << column;
        }
    }
}

// Over a sweep of controls, in range and beyond it: no row is longer than 1
// from spine to edge, and a row pulled back to that length lies straight
// between its spine and its edge, no pivot beyond the edge.
TEST(CurveSimulator, RowsNeverReachPastTheirLength) {
    // One simulator serves the whole sweep, so a shape that kept something of the control before
    // it could show up here too.
    VXCurveSimulator curve;
    int clamped = 0;
    // 21 x 21 controls from -0.5 to 1.5 in steps of 0.1, so both coordinates also go half a page
    // beyond either end of 0..1.
    for (int a = -5; a <= 15; ++a) {
        for (int b = -5; b <= 15; ++b) {
            const VXVector3 control(a / 10.0f, b / 10.0f, 0);
            shape(curve, control);
            for (int row = 0; row < N; ++row) {
                const VXVector3& spine = at(curve, row, 0);
                const float chord = spine.distance(at(curve, row, N - 1));
                ASSERT_LE(chord, 1.0f + 1e-5f) << control.x << ", " << control.y << " row " << row;
                // A shorter chord leaves the row slack to bulge, so the straightness checks below
                // hold only for rows stretched to their full length.
                if (chord < 1.0f - 1e-5f) {
                    continue;
                }
                ++clamped;
                for (int column = 1; column < N - 1; ++column) {
                    ASSERT_LE(spine.distance(at(curve, row, column)), chord + 1e-5f)
                        << control.x << ", " << control.y << " row " << row << " column " << column;
                }
                // The active length is the walk from pivot to pivot. It equals the chord only when
                // the pivots lie in order on a straight line: a bulge or a step back would make
                // the walk longer.
                ASSERT_NEAR(chord, curve.getLine(row).getActiveLength(), 1e-4f)
                    << control.x << ", " << control.y << " row " << row;
            }
        }
    }
    // Without this the checks inside the loop could be skipped for all 441 controls and the test
    // would still pass.
    EXPECT_GT(clamped, 100) << "the sweep should pull rows back";
}

TEST(CurveSimulator, EveryShapeIsFiniteAndEveryIndexNamesAVertex) {
    VXCurveSimulator curve;
    for (int a = -5; a <= 15; a += 2) {
        for (int b = -5; b <= 15; b += 4) {
            // Bits 0 to 4 are the first five flags of build() in order, and bit 5 (32) is
            // update()'s orthogonal flag. For example, 37 = 32 + 4 + 1 is an orthogonal page, back
            // face, transposed. The reverse flag stays off.
            for (int flags = 0; flags < 64; ++flags) {
                const bool orthogonal = flags & 32;
                shape(curve, VXVector3(a / 10.0f, b / 10.0f, 0), orthogonal);
                // Fresh buffers for each combination, so values left by an earlier build cannot
                // make a later one look complete.
                DeformationMeshBuffers mesh(curve);
                curve.build(VXVector3(-100, -50, 0), VXVector3(400, 300, 160), mesh.v(), mesh.i(), mesh.n(),
                            mesh.t(), flags & 1, flags & 2, flags & 4, flags & 8, flags & 16, false);
                ASSERT_TRUE(mesh.wellFormed()) << a << ", " << b << " flags " << flags;
            }
        }
    }
}

TEST(CurveSimulator, ShapeDependsOnTheLastControlOnly) {
    VXCurveSimulator fresh;
    shape(fresh, VXVector3(0.35f, 0.2f, 0), true);
    VXCurveSimulator used;
    // A far-off control first, then the wanted one twice: the first step shows that nothing of the
    // old shape remains, the repeat that the orthogonal pull does not add up.
    shape(used, VXVector3(0.8f, 0.9f, 0), true);
    shape(used, VXVector3(0.35f, 0.2f, 0), true);
    shape(used, VXVector3(0.35f, 0.2f, 0), true);
    for (int p = 0; p < VXCurveSimulator::PIVOT_COUNT; ++p) {
        // p counts row by row: with 15 columns, p = 17 is row 1, column 2.
        const VXPivot* a = fresh.getPivot(p / N, p % N);
        const VXPivot* b = used.getPivot(p / N, p % N);
        // Zero tolerance, since the same control must give the same bits and not merely a similar
        // shape.
        ASSERT_TRUE(near(a->getPosition(), b->getPosition(), 0.0f)) << p;
        ASSERT_EQ(a->getMass(), b->getMass()) << p;
    }
}

TEST(CurveSimulator, OrthogonalPagePullsEachPointByItsDepth) {
    VXCurveSimulator plain;
    shape(plain, VXVector3(0.3f, 0.4f, 0));
    VXCurveSimulator pulled;
    shape(pulled, VXVector3(0.3f, 0.4f, 0), true);
    const VXVector3 centre(0, 0.5f, 0);
    for (int row = 0; row < N; ++row) {
        EXPECT_TRUE(near(at(plain, row, 0), at(pulled, row, 0), 0.0f));  // the spine stays
        for (int column = 1; column < N; ++column) {
            const VXVector3& p = at(plain, row, column);
            // Worked through for p = (0.4, 1, -0.7): the factor is -0.7 / 7 = -0.1, the offset
            // from the centre (0.4, 0.5), so the point goes to (0.44, 1.05, -0.7). Depth itself is
            // kept, and a point at z = 0 does not move.
            const VXVector3 expected = p - VXVector3(p.x - centre.x, p.y - centre.y, 0) * (p.z / 7.0f);
            EXPECT_TRUE(near(expected, at(pulled, row, column))) << row << ", " << column;
        }
    }
    // No depth to divide by: the page is left as it is.
    VXCurveSimulator flatDepth;
    flatDepth.setControlTarget(VXVector3(0.3f, 0.4f, 0));
    // The orthogonal flag is on but the depth is 0, so the result has to match the plain page
    // exactly. A division would give infinities or NaN.
    flatDepth.update(true, 0.0f);
    EXPECT_TRUE(near(at(plain, 3, 9), at(flatDepth, 3, 9), 0.0f));
}

TEST(CurveSimulator, ClearBackFaceShowsOneTexel) {
    VXCurveSimulator curve;
    shape(curve, VXVector3(0.4f, 0.5f, 0));
    DeformationMeshBuffers mesh(curve);
    // Back face, flip and clear are on together. The flip leaves no trace, because clear gives all
    // vertices the same coordinate.
    curve.build(kUnitOffset, kUnitScale, mesh.v(), mesh.i(), mesh.n(), mesh.t(), false, false, true, true, true,
                false);
    ASSERT_TRUE(mesh.wellFormed());
    for (int k = 0; k < mesh.vertexCount; ++k) {
        ASSERT_TRUE(near(VXVector2(0.1f, 0.1f), mesh.textureCoordinates[k], 0.0f)) << k;
    }
}

TEST(CurveSimulator, FacesAreWoundAndLitOppositeWays) {
    VXCurveSimulator curve;
    shape(curve, VXVector3(0, 0.5f, 0));
    DeformationMeshBuffers front(curve);
    DeformationMeshBuffers back(curve);
    buildFront(curve, front);
    curve.build(kUnitOffset, kUnitScale, back.v(), back.i(), back.n(), back.t(), false, false, true, false, false,
                false);
    const uint16_t frontQuad[6] = {2, 1, 0, 3, 1, 2};
    const uint16_t backQuad[6] = {0, 1, 2, 2, 1, 3};
    for (int i = 0; i < 6; ++i) {
        // Indices 6 to 11 belong to the second cell, whose four vertices start at 4. The front
        // therefore reads 6, 5, 4, 7, 5, 6 and the back 4, 5, 6, 6, 5, 7: the same triangles in
        // the opposite winding.
        EXPECT_EQ(frontQuad[i] + 4, front.indices[6 + i]);
        EXPECT_EQ(backQuad[i] + 4, back.indices[6 + i]);
    }
    EXPECT_TRUE(near(VXVector3(0, 0, -1), front.normals[100]));
    EXPECT_TRUE(near(VXVector3(0, 0, 1), back.normals[100]));
}

TEST(CurveSimulator, BuildWithoutArraysWritesNothing) {
    VXCurveSimulator curve;
    shape(curve, VXVector3(0.2f, 0.5f, 0));
    DeformationMeshBuffers mesh(curve);
    // First the normals are missing, then the vertices. The buffers are checked once after both
    // calls, so a build that filled the arrays it did get before noticing the null would fail.
    curve.build(kUnitOffset, kUnitScale, mesh.v(), mesh.i(), nullptr, mesh.t(), false, false, false, false, false,
                false);
    curve.build(kUnitOffset, kUnitScale, nullptr, mesh.i(), mesh.n(), mesh.t(), false, false, false, false, false,
                false);
    EXPECT_TRUE(mesh.untouched());
}

namespace {

// Texture coordinate of a flat page's vertex for (u, v) = where it lies in the
// page, under one combination of the texture flags.
struct TextureCase {
    std::string name;
    bool transpose, flip, reverse;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    VXVector2 (*expected)(float u, float v);
};

class CurveTexture : public ::testing::TestWithParam<TextureCase> {};

}  // namespace

TEST_P(CurveTexture, FlagsTurnThePicture) {
    const TextureCase& c = GetParam();
    VXCurveSimulator curve;
    shape(curve, VXVector3(0, 0.5f, 0));
    DeformationMeshBuffers mesh(curve);
    curve.build(kUnitOffset, kUnitScale, mesh.v(), mesh.i(), mesh.n(), mesh.t(), c.transpose, false, false, c.flip,
                false, c.reverse);
    ASSERT_TRUE(mesh.wellFormed());
    int k = 0;
    for (int q = 0; q < N - 1; ++q) {
        for (int m = 0; m < N - 1; ++m) {
            for (int corner = 0; corner < 4; ++corner, ++k) {
                // Bit 0 of corner steps one column on and bit 1 one row on. Cell q = 2, m = 4,
                // corner 3 is vertex 4 * (2 * 14 + 4) + 3 = 131, with u = flatColumnX(5) and v = 3
                // / 14.
                const float u = flatColumnX(m + (corner & 1));
                const float v = (q + (corner >> 1)) / 14.0f;
                ASSERT_TRUE(near(c.expected(u, v), mesh.textureCoordinates[k])) << "vertex " << k;
            }
        }
    }
}

// The table follows one rule: transposing turns (u, v) into (v, 1 - u), then flip turns the first
// component and reverse turns both. With u = 0.2 and v = 0.7, Transposed gives (0.7, 0.8) and
// TransposedReverse (0.3, 0.2). Flip and reverse together cancel in the first component. gtest
// requires the generated names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Flags, CurveTexture,
    ::testing::Values(
        TextureCase{"Plain", false, false, false, [](float u, float v) { return VXVector2(u, v); }},
        TextureCase{"FlipTurnsU", false, true, false, [](float u, float v) { return VXVector2(1 - u, v); }},
        TextureCase{"ReverseTurnsBoth", false, false, true, [](float u, float v) { return VXVector2(1 - u, 1 - v); }},
        TextureCase{"FlipAndReverseTurnV", false, true, true, [](float u, float v) { return VXVector2(u, 1 - v); }},
        TextureCase{"Transposed", true, false, false, [](float u, float v) { return VXVector2(v, 1 - u); }},
        TextureCase{"TransposedFlip", true, true, false, [](float u, float v) { return VXVector2(1 - v, 1 - u); }},
        TextureCase{"TransposedReverse", true, false, true, [](float u, float v) { return VXVector2(1 - v, u); }},
        TextureCase{"TransposedFlipAndReverse", true, true, true, [](float u, float v) { return VXVector2(v, u); }}),
    VorlexaTest::CaseName());

namespace {

// The page mesh's placement: W x H around the pivot (0, 0.5), for the four
// deformation directions (transpose = 1 or 3, mirror = 2 or 3).
struct DirectionCase {
    std::string name;
    bool transpose, mirror;
    // Expected extent of the mesh after scale and offset, in the units of W and H.
    float lowX, highX, lowY, highY;
};

class CurveDirection : public ::testing::TestWithParam<DirectionCase> {};

constexpr float W = 400.0f;
constexpr float H = 300.0f;

}  // namespace

TEST_P(CurveDirection, FlatPageCoversItsSideOfThePivot) {
    const DirectionCase& c = GetParam();
    VXCurveSimulator curve;
    shape(curve, VXVector3(0, 0.5f, 0));
    DeformationMeshBuffers mesh(curve);
    // The page's y of 0..1 becomes 0..300 by the scale and -150..150 by the offset, which centres
    // it on the pivot. x starts at the pivot itself.
    curve.build(VXVector3(0, -0.5f * H, 0), VXVector3(W, H, 0.4f * W), mesh.v(), mesh.i(), mesh.n(), mesh.t(),
                c.transpose, c.mirror, false, false, false, false);
    ASSERT_TRUE(mesh.wellFormed());
    float low, high;
    // The first argument is the axis, 0 for x and 1 for y. low and high hold nothing until this
    // call has filled them.
    mesh.bounds(0, low, high);
    EXPECT_NEAR(c.lowX, low, 1e-3f);
    EXPECT_NEAR(c.highX, high, 1e-3f);
    mesh.bounds(1, low, high);
    EXPECT_NEAR(c.lowY, low, 1e-3f);
    EXPECT_NEAR(c.highY, high, 1e-3f);
}

// Mirroring reverses the direction that leads away from the spine before the offset is added.
// Untransposed, x runs over -400..0. Transposed, y runs over -300..0 and the offset of -150 makes
// it -450..-150, hence -1.5 * H to -0.5 * H.
INSTANTIATE_TEST_SUITE_P(Directions, CurveDirection,
                         ::testing::Values(DirectionCase{"RightOfThePivot", false, false, 0, W, -0.5f * H, 0.5f * H},
                                           DirectionCase{"MirroredLeftOfThePivot", false, true, -W, 0, -0.5f * H,
                                                         0.5f * H},
                                           DirectionCase{"TransposedBelowTheSpine", true, false, 0, W, -0.5f * H,
                                                         0.5f * H},
                                           DirectionCase{"TransposedMirroredAboveTheSpine", true, true, 0, W,
                                                         -1.5f * H, -0.5f * H}),
                         VorlexaTest::CaseName());
