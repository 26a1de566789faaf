// Cameras: the view modes of the free camera, the projections, the view matrix
// and the camera's response to its input.
#include <gtest/gtest.h>

#include <cmath>

#include "Mathematics/Util.h"
#include "Model/VX3DCamera.h"
#include "Model/VX3DFreeCamera.h"

using namespace VorlexaAnimation;

namespace {

// Near 25000 neighbouring floats lie about 0.002 apart, so for the orthographic positions the
// default tolerance amounts to exact equality.
void expectNear(const VXVector3& expected, const VXVector3& actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

void expectNear(const VXMatrix& expected, const VXMatrix& actual, float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(expected.m[i], actual.m[i], tolerance) << "element " << i;
}

// Widening p sets w to 1, so the matrix's translation takes part. The result is not divided by w,
// so this suits view matrices but not a perspective projection.
VXVector3 apply(const VXMatrix& m, const VXVector3& p) {
    const VXVector4 v = m.transform(VXVector4(p));
    return VXVector3(v.x, v.y, v.z);
}

// Sixty degrees in radians. It gives a view 2 * tan(30 degrees) = 1.1547 wide, the figure the
// projection test expects.
const float kFovX = 1.0471973f;

}  // namespace

TEST(FreeCamera, StartsInThePerspectiveModeLookingAtTheOrigin) {
    VX3DFreeCamera camera;
    EXPECT_EQ(VX3DFreeCamera::VIEW_PERSPECTIVE, camera.getViewMode());
    EXPECT_EQ(VX3DCamera::VX_PROJECTION_PERSPECTIVE, camera.getProjectionType());
    expectNear(VXVector3(100, 100, -100), camera.getPosition());
    // The camera looks from (100, 100, -100) to the origin, so the direction is the negated
    // position divided by its length.
    expectNear(VXVector3(-0.57735f, -0.57735f, 0.57735f), camera.getDirection());
    // up = d x (d x (0, 1, 0)): perpendicular to the direction.
    EXPECT_NEAR(0.0f, camera.getUp().dot(camera.getDirection()), 1e-6f);
    // With d.y = -0.57735 the double cross product is d * d.y - (0, 1, 0) = (1/3, 1/3 - 1, -1/3).
    // Its y is negative and its length is about 0.816, so this vector is not a unit vector.
    expectNear(VXVector3(1.0f / 3, -2.0f / 3, -1.0f / 3), camera.getUp());
    // The matrix places the camera in the world: its bases are up x direction, up, direction and
    // position. The X and Y bases keep the 0.816 length of up, so the transpose of its upper part
    // is not its inverse.
    const VXMatrix& m = camera.getCameraMatrix();
    expectNear(camera.getUp().Cross(camera.getDirection()), Util::getXBasis(m));
    expectNear(camera.getUp(), Util::getYBasis(m));
    expectNear(camera.getDirection(), Util::getZBasis(m));
    expectNear(camera.getPosition(), Util::getWBasis(m));
    EXPECT_FLOAT_EQ(1.0f, m.m[15]);
    EXPECT_FLOAT_EQ(0.0f, m.m[3]);
    const VX3DFreeCamera::Input& input = camera.getInput();
    EXPECT_EQ(0.0f, input.yaw + input.pitch + input.moveUp + input.moveForward + input.moveRight);
}

TEST(FreeCamera, OrthographicModesPlaceTheCameraFarAlongAnAxis) {
    struct Row {
        int mode;
        VXVector3 position;
        VXVector3 direction;
        VXVector3 up;
    };
    // In the top view +Y is parallel to the direction and cannot serve as up, so +Z takes its
    // place.
    const Row rows[] = {
        {VX3DFreeCamera::VIEW_ORTHO_TOP, VXVector3(0, 25000, 0), VXVector3(0, -1, 0), VXVector3(0, 0, 1)},
        {VX3DFreeCamera::VIEW_ORTHO_SIDE, VXVector3(-25000, 0, 0), VXVector3(1, 0, 0), VXVector3(0, 1, 0)},
        {VX3DFreeCamera::VIEW_ORTHO_FRONT, VXVector3(0, 0, -25000), VXVector3(0, 0, 1), VXVector3(0, 1, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        // Each row needs a fresh camera, so that every switch starts from the perspective mode and
        // none inherits the placement of the row before.
        VX3DFreeCamera camera;
        camera.setViewMode(row.mode);
        EXPECT_EQ(VX3DCamera::VX_PROJECTION_ORTHOGONAL, camera.getProjectionType());
        // The width is 250 as soon as the mode changes, before any update.
        EXPECT_FLOAT_EQ(250.0f, camera.getWidth());
        expectNear(row.position, camera.getPosition());
        expectNear(row.direction, camera.getDirection());
        expectNear(row.up, camera.getUp());
        expectNear(row.position, Util::getWBasis(camera.getCameraMatrix()));
        // The next update makes the window 250 wide at the aspect given.
        camera.updateCamera(2.0f, kFovX, 1, 500);
        EXPECT_FLOAT_EQ(250.0f, camera.getWidth());
        // The height is the width divided by the aspect: 250 / 2 = 125.
        EXPECT_FLOAT_EQ(125.0f, camera.getHeight());
        EXPECT_FLOAT_EQ(1.0f, camera.getNear());
        // The far distance of 500 passed to updateCamera is not used in this mode. The camera
        // stands 25000 from the origin, which 500 would not reach.
        EXPECT_FLOAT_EQ(50000.0f, camera.getFar());
        expectNear(VXMatrix::orthoLH(250, 125, 1, 50000), camera.getProjMatrix());
        expectNear(row.direction, camera.getDirection());
    }
}

TEST(FreeCamera, TheCurrentModeOrAnUnknownOneChangesNothing) {
    VX3DFreeCamera camera;
    camera.setViewMode(VX3DFreeCamera::VIEW_ORTHO_TOP);
    camera.updateCamera(2.0f, kFovX, 1, 500);
    // These are copies on purpose. A reference into the camera would follow its changes, and the
    // comparisons below would compare a matrix with itself.
    const VXMatrix matrix = camera.getCameraMatrix();
    const VXMatrix projection = camera.getProjMatrix();
    camera.setViewMode(VX3DFreeCamera::VIEW_ORTHO_TOP);
    EXPECT_EQ(matrix, camera.getCameraMatrix());
    // An unknown mode is stored although it moves nothing. The mode asked for next therefore
    // differs from the current one and takes effect.
    camera.setViewMode(7);
    EXPECT_EQ(7, camera.getViewMode());
    EXPECT_EQ(matrix, camera.getCameraMatrix());
    EXPECT_EQ(projection, camera.getProjMatrix());
    expectNear(VXVector3(0, 25000, 0), camera.getPosition());
    expectNear(VXVector3(0, -1, 0), camera.getDirection());
    // Returning to the perspective mode restores the starting position and does not keep the
    // orthographic one.
    camera.setViewMode(VX3DFreeCamera::VIEW_PERSPECTIVE);
    EXPECT_EQ(VX3DCamera::VX_PROJECTION_PERSPECTIVE, camera.getProjectionType());
    expectNear(VXVector3(100, 100, -100), camera.getPosition());
}

TEST(Camera, ProjectionFollowsItsType) {
    VX3DCamera camera;
    camera.setFovXAspect(kFovX, 800.0f / 600.0f, 1, 500);
    EXPECT_NEAR(1.1547f, camera.getWidth(), 1e-4f);
    // The height is 1.1547 / (800 / 600) = 0.8660.
    EXPECT_NEAR(0.8660f, camera.getHeight(), 1e-4f);
    expectNear(VXMatrix::perspectiveLH(camera.getWidth(), camera.getHeight(), 1, 500), camera.getProjMatrix());
    // setOrthogonal switches the projection type itself, so no call of setProjectionType is needed
    // first.
    camera.setOrthogonal(300, 200, 1, 1000);
    EXPECT_EQ(VX3DCamera::VX_PROJECTION_ORTHOGONAL, camera.getProjectionType());
    expectNear(VXMatrix::orthoLH(300, 200, 1, 1000), camera.getProjMatrix());
    camera.setProjectionType(2);
    // For this type the projection equals a default-constructed matrix, so the orthographic one
    // set before does not linger.
    EXPECT_EQ(VXMatrix(), camera.getProjMatrix());
}

TEST(Camera, ViewMatrixTurnsTheWorldsZAroundBeforeViewing) {
    VX3DFreeCamera camera;
    const VXMatrix view = camera.getViewMatrix();
    // The origin lies straight ahead, as far as the camera stands from it.
    expectNear(VXVector3(0, 0, std::sqrt(30000.0f)), apply(view, VXVector3(0, 0, 0)), 1e-2f);
    // A world point is seen where its mirror in z would be seen without the turn.
    const VXMatrix plain = camera.getCameraMatrix().inverse();
    expectNear(apply(plain, VXVector3(3, 4, -5)), apply(view, VXVector3(3, 4, 5)), 1e-3f);
    // At z = 0 the mirror changes nothing, so both matrices must agree on the same point.
    expectNear(apply(plain, VXVector3(3, 4, 0)), apply(view, VXVector3(3, 4, 0)), 1e-3f);
}

TEST(FreeCamera, UpdatesWithoutInputLeaveThePlacementAlone) {
    VX3DFreeCamera camera;
    const VXMatrix before = camera.getCameraMatrix();
    // A hundred updates let a tiny drift per call add up, for instance from normalising the axes
    // again each time.
    for (int i = 0; i < 100; ++i) camera.updateCamera(1.5f, kFovX, 1, 500);
    EXPECT_EQ(before, camera.getCameraMatrix());
    EXPECT_FLOAT_EQ(1.5f, camera.getAspect());
    EXPECT_NEAR(2.0f * std::tan(kFovX / 2) / 1.5f, camera.getHeight(), 1e-6f);
}

TEST(FreeCamera, InputTurnsAboutThePivotAndMovesAlongTheAxesOnce) {
    VX3DFreeCamera camera;
    camera.setForwardOffset(50);
    // The pivot lies 50 units ahead of the camera. A turn about it moves the camera as well, but
    // position + direction * 50 must stay the same point.
    const VXVector3 pivot = camera.getPosition() + camera.getDirection() * 50.0f;
    camera.getInput().yaw = 100;
    camera.updateCamera(1, kFovX, 1, 500);
    expectNear(pivot, camera.getPosition() + camera.getDirection() * 50.0f, 1e-3f);
    EXPECT_NE(-0.57735f, camera.getDirection().x);
    EXPECT_NEAR(1.0f, camera.getDirection().getlength(), 1e-5f);
    EXPECT_NEAR(0.0f, camera.getUp().dot(camera.getDirection()), 1e-5f);
    // An update uses up the input. If the yaw stayed at 100, the next update would turn the camera
    // again and spoil the forward move tested below.
    EXPECT_EQ(0.0f, camera.getInput().yaw) << "the input is spent";

    const VXVector3 start = camera.getPosition();
    camera.getInput().moveForward = 0.5f;
    camera.updateCamera(1, kFovX, 1, 500);
    // A forward input of 0.5 moves the camera 50 units. The direction may be read after the update
    // because moving does not turn the camera.
    expectNear(start + camera.getDirection() * 50.0f, camera.getPosition(), 1e-3f);

    // In an orthographic mode the pitch input zooms the window, never below 1 wide.
    camera.setViewMode(VX3DFreeCamera::VIEW_ORTHO_FRONT);
    // A pitch of 1 takes 100 off the width of 250. The pitch of 10 that follows asks for more than
    // the remaining 150, so the width stops at 1; a width of 0 would mean a division by zero in an
    // orthographic projection.
    camera.getInput().pitch = 1;
    camera.updateCamera(1, kFovX, 1, 500);
    EXPECT_FLOAT_EQ(150.0f, camera.getWidth());
    camera.getInput().pitch = 10;
    camera.updateCamera(1, kFovX, 1, 500);
    EXPECT_FLOAT_EQ(1.0f, camera.getWidth());
}
