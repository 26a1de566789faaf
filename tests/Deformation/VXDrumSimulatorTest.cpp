/*
 * Checks VXDrumSimulator, which blends a flat slide into a drum. The simulator holds two grids,
 * one flat and one wound around a cylinder, and build() mixes them point by point with the x of
 * the control target as the blend. The tests first look at the interpolation and at both grids,
 * then at the meshes for blends 0, 1 and one half, and last at texture layout and odd input. Most
 * expected numbers come from the unit drum, whose radius is 0.5, scaled by the slide's width.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Deformation/DeformationMeshBuffers.h"
#include "Deformation/VXDrumSimulator.h"
#include "Mathematics/MathExpect.h"

using namespace VorlexaAnimation;
using VorlexaTest::DeformationMeshBuffers;
using VorlexaTest::near;

namespace {

// 20 columns, so 19 cells across. The literal 19.0f in the tests is that cell count and must
// follow the grid size.
constexpr int N = VXDrumSimulator::GRID_SIZE;
constexpr float W = 400.0f;
constexpr float H = 300.0f;

// The drum mesh's placement around the pivot (0.5, 0.5), the cylinder pushed
// back by half the width times the blend so that, closed, its axis lies in
// the slide's plane.
void buildDrum(VXDrumSimulator& drum, float blend, DeformationMeshBuffers& mesh, bool transpose = false,
               bool mirror = false, bool backFace = false) {
    drum.setControlTarget(VXVector3(blend, 0.5f, 0));
    drum.update();
    // The unit drum reaches from z = 0 to 1, so 0 to 400 after scaling. At blend 1 the offset of
    // -200 centres it on z = 0, at blend 0.5 it is -100, and at blend 0 the flat slide is not
    // moved at all.
    drum.build(VXVector3(-0.5f * W, -0.5f * H, -0.5f * W * blend), VXVector3(W, H, W), mesh.v(), mesh.i(), mesh.n(),
               mesh.t(), transpose, mirror, backFace);
}

}  // namespace

TEST(DrumSimulator, InterpolatesComponentByComponent) {
    const VXVector3 a(1, 2, 3), b(3, -2, 5);
    VXVector3 out;
    getIntPosition(0.25f, &a, &b, &out);
    // 1 + 0.25 * 2 = 1.5, 2 - 0.25 * 4 = 1 and 3 + 0.25 * 2 = 3.5. The second component falls, so
    // a blend with its ends swapped would not pass.
    EXPECT_TRUE(near(VXVector3(1.5f, 1, 3.5f), out));
    getIntPosition(0.5f, &a, nullptr, &out);  // left as it was
    EXPECT_TRUE(near(VXVector3(1.5f, 1, 3.5f), out));
    // Nothing can be compared without an output: the call only has to return.
    getIntPosition(0.5f, &a, &b, nullptr);
}

TEST(DrumSimulator, DrumGridWindsTheColumnsAroundAUnitCylinderWithAGap) {
    const VXDrumSimulator drum;
    for (int row = 0; row < VXDrumSimulator::ROW_COUNT; ++row) {
        for (int column = 0; column < N; ++column) {
            const VXVector3& p = drum.getDrumPivot(row, column)->getPosition();
            // The cylinder stands upright with its axis at x = z = 0.5. y is left out of the
            // distance.
            EXPECT_NEAR(0.5f, std::hypot(p.x - 0.5f, p.z - 0.5f), 1e-5f);
            // The helix climbs from -0.03 at the left edge to +0.027 at the right.
            EXPECT_NEAR(row / 19.0f + (column / 20.0f - 0.5f) * 0.06f, p.y, 1e-6f);
            // The flat grid is compared exactly, since building blends must start from an
            // untouched slide.
            EXPECT_TRUE(near(VXVector3(column / 19.0f, row / 19.0f, 0), drum.getFlatPivot(row, column)->getPosition(),
                             0.0f));
        }
        // The left column sits at z = 0, where the drum touches the flat slide's plane.
        EXPECT_TRUE(near(VXVector3(0.5f, row / 19.0f - 0.03f, 0), drum.getDrumPivot(row, 0)->getPosition()));
    }
    // Neighbouring columns are 1/20 of the turn less the gap apart.
    const VXVector3& first = drum.getDrumPivot(0, 0)->getPosition();
    const VXVector3& second = drum.getDrumPivot(0, 1)->getPosition();
    // On a circle of radius 0.5 a chord is as long as the sine of half its angle, so twice the
    // arcsine gives the angle back. The expected step is 6.1261 / 20 = 0.3063. Twenty columns make
    // only 19 such steps, 5.820 in all, which leaves about 0.463 of the turn open.
    const float step = 2.0f * std::asin(std::hypot(second.x - first.x, second.z - first.z));
    EXPECT_NEAR((6.2831853f - 0.15707964f) / 20.0f, step, 1e-4f);
    EXPECT_EQ(nullptr, drum.getDrumPivot(0, 20));
}

TEST(DrumSimulator, NoBlendIsTheFlatSlide) {
    VXDrumSimulator drum;
    DeformationMeshBuffers mesh(drum);
    buildDrum(drum, 0.0f, mesh);
    ASSERT_TRUE(mesh.wellFormed());
    float low, high;
    mesh.bounds(0, low, high);
    EXPECT_NEAR(-0.5f * W, low, 1e-3f);
    EXPECT_NEAR(0.5f * W, high, 1e-3f);
    mesh.bounds(2, low, high);
    // Exact zeros: with no blend, nothing of the drum's depth may leak into the slide.
    EXPECT_EQ(0.0f, low);
    EXPECT_EQ(0.0f, high);
    EXPECT_TRUE(near(VXVector3(0, 0, -1), mesh.normals[0]));
}

TEST(DrumSimulator, FullBlendClosesACylinderOfTheSlideWidthAroundThePlane) {
    VXDrumSimulator drum;
    DeformationMeshBuffers mesh(drum);
    buildDrum(drum, 1.0f, mesh);
    ASSERT_TRUE(mesh.wellFormed());
    // The axis runs upright through x = 0 (the pivot) and z = 0 (the plane).
    for (int k = 0; k < mesh.vertexCount; ++k) {
        // The radius is half of W, 200. The tolerance of 0.01 fits coordinates in the hundreds,
        // where float rounding is coarser than on the unit drum.
        ASSERT_NEAR(0.5f * W, std::hypot(mesh.vertices[k].x, mesh.vertices[k].z), 1e-2f) << k;
    }
    float low, high;
    mesh.bounds(2, low, high);
    EXPECT_NEAR(-0.5f * W, low, 1e-2f);
    // The tolerance is wide because no column lies exactly opposite the first. The nearest, column
    // 10, is at 3.0631 radians, which gives 200 * cos(0.0785) = 199.38, about 0.6 short of the
    // full radius. The near side has column 0 on it and can be tested tightly.
    EXPECT_NEAR(0.5f * W, high, 1.0f);
}

TEST(DrumSimulator, HalfBlendLiesHalfwayPointByPointAndDoesNotDrift) {
    VXDrumSimulator drum;
    DeformationMeshBuffers flat(drum), closed(drum), half(drum), again(drum);
    // One placement for all three, so the points compare directly.
    const VXVector3 offset(0, 0, 0), scale(1, 1, 1);
    drum.setControlTarget(VXVector3(0, 0.5f, 0));
    // The blend is taken from the target at this call: there is no update() between setting it and
    // building.
    drum.build(offset, scale, flat.v(), flat.i(), flat.n(), flat.t(), false, false, false);
    drum.setControlTarget(VXVector3(1, 0.5f, 0));
    drum.build(offset, scale, closed.v(), closed.i(), closed.n(), closed.t(), false, false, false);
    drum.setControlTarget(VXVector3(0.5f, 0.5f, 0));
    drum.build(offset, scale, half.v(), half.i(), half.n(), half.t(), false, false, false);
    // Building the same blend again gives the same points, not a blend of the last blend.
    drum.build(offset, scale, again.v(), again.i(), again.n(), again.t(), false, false, false);
    ASSERT_TRUE(half.wellFormed());
    for (int k = 0; k < half.vertexCount; ++k) {
        ASSERT_TRUE(near((flat.vertices[k] + closed.vertices[k]) * 0.5f, half.vertices[k])) << k;
        // Exact equality, because the second build starts from the same two grids and the same
        // blend.
        ASSERT_TRUE(near(half.vertices[k], again.vertices[k], 0.0f)) << k;
    }
}

namespace {

struct TextureCase {
    std::string name;
    bool transpose, backFace;
    VXVector2 (*expected)(float u, float v);
};

class DrumTexture : public ::testing::TestWithParam<TextureCase> {};

}  // namespace

// The twist and drum meshes share this layout: u across the columns, v down the rows.
TEST_P(DrumTexture, TextureFollowsTheGrid) {
    const TextureCase& c = GetParam();
    VXDrumSimulator drum;
    DeformationMeshBuffers mesh(drum);
    // A blend between the two ends, to show that the picture stays tied to the grid while the
    // shape changes.
    buildDrum(drum, 0.3f, mesh, c.transpose, false, c.backFace);
    ASSERT_TRUE(mesh.wellFormed());
    int k = 0;
    for (int row = 0; row < N - 1; ++row) {
        for (int column = 0; column < N - 1; ++column) {
            for (int corner = 0; corner < 4; ++corner, ++k) {
                // u and v come from the grid position alone, not from the bent points. Cell row 2,
                // column 4, corner 3 is vertex 4 * (2 * 19 + 4) + 3 = 171, with u = 5 / 19 and v =
                // 3 / 19.
                const float u = (column + (corner & 1)) / 19.0f;
                const float v = (row + (corner >> 1)) / 19.0f;
                ASSERT_TRUE(near(c.expected(u, v), mesh.textureCoordinates[k])) << k;
            }
        }
    }
}

// The back face turns v round, and transposing then swaps the two. With u = 0.2 and v = 0.7,
// TransposedBack gives (0.3, 0.2).
INSTANTIATE_TEST_SUITE_P(
    Faces, DrumTexture,
    ::testing::Values(TextureCase{"Front", false, false, [](float u, float v) { return VXVector2(u, v); }},
                      TextureCase{"BackUpsideDown", false, true, [](float u, float v) { return VXVector2(u, 1 - v); }},
                      TextureCase{"Transposed", true, false, [](float u, float v) { return VXVector2(v, u); }},
                      TextureCase{"TransposedBack", true, true, [](float u, float v) { return VXVector2(1 - v, u); }}),
    VorlexaTest::CaseName());

TEST(DrumSimulator, EveryBlendIsFiniteAndTheMeshSizeNeverChanges) {
    VXDrumSimulator drum;
    // Blends from -1 to 2, so the points are also carried beyond the flat slide and beyond the
    // closed drum.
    for (int a = -10; a <= 20; ++a) {
        // Bit 0 is transpose, bit 1 mirror and bit 2 the back face.
        for (int flags = 0; flags < 8; ++flags) {
            // 19 * 19 = 361 cells, times 4 and times 6. Asking inside the loop shows that earlier
            // blends have not changed the counts.
            ASSERT_EQ(1444, drum.getVerticesCount());
            ASSERT_EQ(2166, drum.getIndicesCount());
            DeformationMeshBuffers mesh(drum);
            buildDrum(drum, a / 10.0f, mesh, flags & 1, flags & 2, flags & 4);
            ASSERT_TRUE(mesh.wellFormed()) << a << " flags " << flags;
        }
    }
}

TEST(DrumSimulator, BuildWithoutArraysWritesNothing) {
    VXDrumSimulator drum;
    DeformationMeshBuffers mesh(drum);
    drum.build(VXVector3(), VXVector3(1, 1, 1), mesh.v(), mesh.i(), mesh.n(), nullptr, false, false, false);
    // The missing array is the last one, so the check for null has to come before the first vertex
    // is written.
    EXPECT_TRUE(mesh.untouched());
}
