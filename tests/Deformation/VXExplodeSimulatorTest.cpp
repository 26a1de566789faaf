/*
 * Checks VXExplodeSimulator, which breaks a slide into tiles that fly off and spin, and
 * VXExplodeMolcule, the single tile. The layout is drawn at random when the simulator is built, so
 * the fixture seeds the generator first and each test starts from the same tiles. progress() sets
 * the control target and calls update(): a tile's position follows from its origin and the
 * progress, while its rotation adds up from one update to the next. The later tests use a tile
 * without a simulator, where corners and angles can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Deformation/DeformationMeshBuffers.h"
#include "Deformation/VXExplodeSimulator.h"
#include "Mathematics/MathExpect.h"
#include "Mathematics/VXMatrix.h"

using namespace VorlexaAnimation;
using VorlexaTest::DeformationMeshBuffers;
using VorlexaTest::kPi;
using VorlexaTest::near;

namespace {

constexpr int N = VXExplodeSimulator::GRID_SIZE;
constexpr float W = 400.0f;
constexpr float H = 300.0f;
const VXVector3 kOffset(-0.5f * W, -0.5f * H, 0);
const VXVector3 kScale(W, H, 0.7f * W);

constexpr long kSeed = 20240611;

// Seeds the C library's generator before the engine below draws its layout.
struct Seeded {
    // srand48() sets one state for the whole process, so anything else that draws from it between
    // here and the layout changes the tiles.
    Seeded() { srand48(kSeed); }
};

// A fixed seed, so every run of a test sees the same layout.
class ExplodeSimulator : public ::testing::Test {
protected:

    void progress(float t) {
        explode.setControlTarget(VXVector3(t, 0.5f, 0));
        explode.update();
    }

    // getMolecule() gives null outside the grid and this does not check, so row and column must be
    // in 0..N-1.
    const VXExplodeMolcule& tile(int row, int column) const { return *explode.getMolecule(row, column); }

    // Members are constructed in the order they are declared. If this stood below explode, the
    // layout would be drawn before the generator is seeded.
    Seeded seeded;
    VXExplodeSimulator explode;
};

float wrapped(double angle) {
    const double turn = 2.0 * 3.14159265358979;
    double a = std::fmod(angle, turn);
    // fmod keeps the sign of its first argument, so a negative remainder is lifted by one turn: -1
    // becomes about 5.283.
    return static_cast<float>(a < 0 ? a + turn : a);
}

}  // namespace

TEST_F(ExplodeSimulator, MeshSizesAreOneQuadPerTile) {
    // 40 x 40 = 1600 tiles with 4 vertices and 6 indices each. Tiles share no corners, which lets
    // them part.
    EXPECT_EQ(6400, explode.getVerticesCount());
    EXPECT_EQ(9600, explode.getIndicesCount());
}

TEST_F(ExplodeSimulator, LayoutDrawsEveryValueInItsRange) {
    const float step = 3.141592f / 180.0f;
    int fullPower = 0;
    for (int row = 0; row < N; ++row) {
        for (int column = 0; column < N; ++column) {
            const VXExplodeMolcule& t = tile(row, column);
            EXPECT_TRUE(near(VXVector3(column / 40.0f, row / 40.0f, 0), t.getOrigin(), 0.0f));
            // 1 / 40 of the slide along each axis, so at rest the tiles are one cell in size.
            EXPECT_TRUE(near(VXVector3(0.025f, 0.025f, 0.025f), t.getSize(), 0.0f));
            for (int axis = 0; axis < 3; ++axis) {
                const float spin = t.getAngularVelocity()[axis];
                EXPECT_GE(spin, -3.1415927f);
                EXPECT_LT(spin, 3.1415927f);
                // Whole degrees: spin + pi is a whole number of steps.
                const float degrees = (spin + 3.1415927f) / step;
                EXPECT_NEAR(std::round(degrees), degrees, 1e-3f);
                EXPECT_GE(t.getRotation()[axis], 0.0f);
                EXPECT_LT(t.getRotation()[axis], 2.0f * kPi);
            }
            const float speed = t.getVelocity().getlength();
            // A direction is normalised to length 1, except that a tile whose draws were all zero
            // has no direction and stays at 0.
            EXPECT_TRUE(std::fabs(speed - 1.0f) < 1e-5f || speed == 0.0f) << speed;
            EXPECT_GE(t.getPower(), -0.98f - 1e-6f);
            EXPECT_LE(t.getPower(), 1.0f + 1e-6f);
            // Adds 1 for a tile of full power. The test at progress one relies on the layout
            // holding such a tile.
            fullPower += t.getPower() > 1.0f - 1e-6f;
        }
    }
    EXPECT_GT(fullPower, 0) << "the seeded layout should hold tiles of full power";
}

TEST_F(ExplodeSimulator, SameSeedSameLayoutAndResetDrawsAFreshOne) {
    // The seed has to be set again right before the second simulator, because building the
    // fixture's own has already moved the generator on.
    srand48(kSeed);
    VXExplodeSimulator same;
    EXPECT_TRUE(near(tile(7, 9).getAngularVelocity(), same.getMolecule(7, 9)->getAngularVelocity(), 0.0f));
    EXPECT_TRUE(near(tile(7, 9).getVelocity(), same.getMolecule(7, 9)->getVelocity(), 0.0f));
    EXPECT_EQ(tile(39, 39).getPower(), same.getMolecule(39, 39)->getPower());
    const VXVector3 before = tile(3, 3).getVelocity();
    // No new seed here: reset() goes on from where the generator stands, so the tile gets another
    // direction.
    explode.reset();
    EXPECT_FALSE(near(before, tile(3, 3).getVelocity(), 1e-6f));
    EXPECT_EQ(nullptr, explode.getMolecule(40, 0));
}

TEST_F(ExplodeSimulator, AtProgressZeroEveryTileSitsOnItsCell) {
    progress(0.0f);
    DeformationMeshBuffers mesh(explode);
    explode.build(VXVector3(), VXVector3(1, 1, 1), mesh.v(), mesh.i(), mesh.n(), mesh.t(), false);
    ASSERT_TRUE(mesh.wellFormed());
    for (int row = 0; row < N; ++row) {
        for (int column = 0; column < N; ++column) {
            // Tiles are stored row by row with four vertices each: row 2, column 3 starts at 4 *
            // (40 * 2 + 3) = 332.
            const int k = 4 * (N * row + column);
            // The corners lie in opposite pairs around the tile's centre, so their mean is the
            // centre however the tile is turned. That makes the check independent of the random
            // spin.
            const VXVector3 centre =
                (mesh.vertices[k] + mesh.vertices[k + 1] + mesh.vertices[k + 2] + mesh.vertices[k + 3]) * 0.25f;
            ASSERT_TRUE(near(VXVector3(column / 40.0f, row / 40.0f, 0), centre)) << row << ", " << column;
        }
    }
}

TEST_F(ExplodeSimulator, AtProgressOneEveryTileHasFlownItsPowerAlongItsDirection) {
    progress(1.0f);
    DeformationMeshBuffers mesh(explode);
    explode.build(kOffset, kScale, mesh.v(), mesh.i(), mesh.n(), mesh.t(), false);
    ASSERT_TRUE(mesh.wellFormed());
    bool sawFull = false, sawBackwards = false;
    for (int row = 0; row < N; ++row) {
        for (int column = 0; column < N; ++column) {
            const VXExplodeMolcule& t = tile(row, column);
            // -1 names no corner and gives the tile's centre.
            const VXVector3 flown = t.getPosition(-1) - t.getOrigin();
            ASSERT_TRUE(near(t.getVelocity() * t.getPower(), flown)) << row << ", " << column;
            if (t.getPower() > 1.0f - 1e-6f) {
                sawFull = true;
                EXPECT_NEAR(1.0f, flown.getlength(), 1e-5f);
            }
            if (t.getPower() < 0.0f && t.getVelocity().getlength() > 0.0f) {
                sawBackwards = true;
                // Negative power sends a tile against its own direction. Tiles without a direction
                // are left out, because their dot product is 0 and not below it.
                EXPECT_LT(flown.dot(t.getVelocity()), 0.0f);
            }
            // The mesh places the flown centre by the slide's scale.
            const int k = 4 * (N * row + column);
            const VXVector3 centre =
                (mesh.vertices[k] + mesh.vertices[k + 1] + mesh.vertices[k + 2] + mesh.vertices[k + 3]) * 0.25f;
            // The tolerance is 1e-3 here because the coordinates run into the hundreds.
            ASSERT_TRUE(near(kOffset + t.getPosition(-1) * kScale, centre, 1e-3f)) << row << ", " << column;
        }
    }
    // These two keep the branches above from being skipped unnoticed should the seed or the way of
    // drawing change.
    EXPECT_TRUE(sawFull);
    EXPECT_TRUE(sawBackwards);
}

TEST_F(ExplodeSimulator, RepeatedProgressKeepsPositionsButSpinsOn) {
    progress(0.6f);
    // This has to be a copy: tile() returns a reference, and the two updates below would change it
    // along with the simulator's tile.
    const VXExplodeMolcule before = tile(12, 30);
    progress(0.6f);
    progress(0.6f);
    const VXExplodeMolcule& after = tile(12, 30);
    EXPECT_TRUE(near(before.getPosition(-1), after.getPosition(-1), 0.0f));
    for (int axis = 0; axis < 3; ++axis) {
        // One update turns a tile by 0.01 of its angular velocity, so two updates make 0.02. The
        // progress has no part in it, which is why the spin goes on while the positions stand
        // still.
        EXPECT_NEAR(wrapped(before.getRotation()[axis] + 0.02 * before.getAngularVelocity()[axis]),
                    after.getRotation()[axis], 1e-5f)
            << axis;
    }
    // Every tile's axis is (0, 0, 1) turned by its yaw, pitch and roll.
    for (int p = 0; p < VXExplodeSimulator::PIVOT_COUNT; ++p) {
        const VXExplodeMolcule& t = tile(p / N, p % N);
        VXMatrix turn;
        // The rotation's x, y and z are passed as yaw, pitch and roll, in that order.
        turn.setYawPitchRoll(t.getRotation().x, t.getRotation().y, t.getRotation().z);
        ASSERT_TRUE(near(turn.rotate(VXVector3(0, 0, 1)).normal(), t.getNormal(), 0.0f)) << p;
    }
}

TEST_F(ExplodeSimulator, EachTileShowsOneTexelAndFacesPointOppositeWays) {
    progress(0.4f);
    DeformationMeshBuffers front(explode), back(explode);
    explode.build(kOffset, kScale, front.v(), front.i(), front.n(), front.t(), false);
    explode.build(kOffset, kScale, back.v(), back.i(), back.n(), back.t(), true);
    ASSERT_TRUE(front.wellFormed());
    ASSERT_TRUE(back.wellFormed());
    for (int row = 0; row < N; ++row) {
        for (int column = 0; column < N; ++column) {
            const int k = 4 * (N * row + column);
            const VXVector3 n = tile(row, column).getNormal();
            for (int corner = 0; corner < 4; ++corner) {
                ASSERT_TRUE(near(VXVector2(column / 40.0f, row / 40.0f), front.textureCoordinates[k + corner], 0.0f));
                // Seen from behind, the picture has to be mirrored across the columns. v stays as
                // it is.
                ASSERT_TRUE(near(VXVector2(1 - column / 40.0f, row / 40.0f), back.textureCoordinates[k + corner]));
                ASSERT_TRUE(near(-n, front.normals[k + corner], 0.0f));
                ASSERT_TRUE(near(n, back.normals[k + corner], 0.0f));
                // Building twice without an update() gives the same points: build() does not
                // advance the spin.
                ASSERT_TRUE(near(front.vertices[k + corner], back.vertices[k + corner], 0.0f));
            }
        }
    }
    const uint16_t frontQuad[6] = {2, 1, 0, 3, 1, 2};
    const uint16_t backQuad[6] = {0, 1, 2, 2, 1, 3};
    for (int i = 0; i < 6; ++i) {
        // The last tile is number 1599, so its vertices start at 4 * 1599 = 6396 and its indices
        // at 6 * 1599 = 9594. The highest index is 6399, well within 16 bits.
        EXPECT_EQ(frontQuad[i] + 6396, front.indices[9594 + i]);
        EXPECT_EQ(backQuad[i] + 6396, back.indices[9594 + i]);
    }
}

TEST_F(ExplodeSimulator, EveryProgressIsFinite) {
    // Eleven values from -1 to 2, so tiles also fly backwards past their origin and beyond the
    // end. Even values of a build the back face, odd ones the front.
    for (int a = -10; a <= 20; a += 3) {
        progress(a / 10.0f);
        DeformationMeshBuffers mesh(explode);
        explode.build(kOffset, kScale, mesh.v(), mesh.i(), mesh.n(), mesh.t(), a % 2 == 0);
        ASSERT_TRUE(mesh.wellFormed()) << a;
    }
    DeformationMeshBuffers none(explode);
    explode.build(kOffset, kScale, none.v(), none.i(), none.n(), nullptr, false);
    EXPECT_TRUE(none.untouched());
}

TEST(ExplodeMolcule, CornersSpanTheAxisAndTheSideAcrossTheFlight) {
    VXExplodeMolcule tile;
    // The arguments are power, size, origin, direction and angular velocity. Without spin the axis
    // stays (0, 0, 1), which keeps the corners easy to work out.
    tile.init(0.5f, VXVector3(0.2f, 0.1f, 0.1f), VXVector3(1, 2, 3), VXVector3(1, 0, 0), VXVector3());
    EXPECT_TRUE(near(VXVector3(1, 0, 0), tile.getInitialVelocity(), 0.0f));
    EXPECT_TRUE(near(VXVector3(0, 0, 1), tile.getNormal(), 0.0f));
    // n = (0, 0, 1), side = unit(n x v) = (0, 1, 0); half sizes 0.1 and 0.05.
    EXPECT_TRUE(near(VXVector3(1, 1.95f, 2.9f), tile.getPosition(0)));
    EXPECT_TRUE(near(VXVector3(1, 1.95f, 3.1f), tile.getPosition(1)));
    EXPECT_TRUE(near(VXVector3(1, 2.05f, 2.9f), tile.getPosition(2)));
    EXPECT_TRUE(near(VXVector3(1, 2.05f, 3.1f), tile.getPosition(3)));
    // Numbers outside 0..3, on either side, give the centre.
    EXPECT_TRUE(near(VXVector3(1, 2, 3), tile.getPosition(4), 0.0f));
    EXPECT_TRUE(near(VXVector3(1, 2, 3), tile.getPosition(-1), 0.0f));
    tile.update(2.0f);
    // Progress 2 times power 0.5 moves the tile by 1 along x. The origin stays, so the next update
    // starts from it again.
    EXPECT_TRUE(near(VXVector3(2, 2, 3), tile.getPosition(-1)));
    EXPECT_TRUE(near(VXVector3(1, 2, 3), tile.getOrigin(), 0.0f));
}

// A tile without a flight direction (all three draws 0) has no side vector:
// it degenerates to a line, never to NaN.
TEST(ExplodeMolcule, StillTileStaysFinite) {
    VXExplodeMolcule tile;
    tile.init(1.0f, VXVector3(0.1f, 0.1f, 0.1f), VXVector3(0.5f, 0.5f, 0), VXVector3(), VXVector3(1, 2, 3));
    // The tile has full power and a spin, so it turns, but with a zero direction it cannot leave
    // its place.
    tile.update(1.0f);
    for (int corner = 0; corner < 4; ++corner) {
        const VXVector3 p = tile.getPosition(corner);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << corner;
    }
    EXPECT_TRUE(near(VXVector3(0.5f, 0.5f, 0), tile.getPosition(-1), 0.0f));
}

// Hours of spin (a live wallpaper shows its slide for that long): the angle
// stays within one turn and keeps turning by the right amount.  Left to grow,
// a float angle rounds its steps and is off by more than half a radian after
// four hours.
TEST(ExplodeMolcule, LongSpinKeepsItsPrecision) {
    VXExplodeMolcule tile;
    // Two fast spins in opposite directions test wrapping at both ends of the range. The slow one
    // adds only about 0.00017 per update, the kind of step that is lost when added to a large
    // float.
    const VXVector3 spin(3.1f, 3.141592f / 180.0f, -3.1f);
    tile.init(0.0f, VXVector3(0.1f, 0.1f, 0.1f), VXVector3(), VXVector3(0, 1, 0), spin);
    const int frames = 4 * 60 * 60 * 60;  // four hours at 60 frames a second
    for (int i = 0; i < frames; ++i) {
        tile.update(0.0f);
    }
    for (int axis = 0; axis < 3; ++axis) {
        const float angle = tile.getRotation()[axis];
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 2.0f * kPi);
        // The product is formed in float first, as the size of one step, and only then multiplied
        // in double. The reference therefore has no rounding from adding up 864000 steps, some
        // 4263 turns for the fast axes.
        const float exact = wrapped(frames * static_cast<double>(spin[axis] * 0.01f));
        const float off = std::fabs(angle - exact);
        // Angles on either side of a full turn are close although their numbers are not: 0.01 and
        // 6.27 differ by 6.26, but the shorter way round is only about 0.023.
        EXPECT_LT(std::fmin(off, 2.0f * kPi - off), 0.05f) << axis;
    }
}
