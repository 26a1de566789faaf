// The physical page mesh and the process's paper simulator without GL: the
// mesh's arrays and faces, the page laid around the pivot, the touch mapped
// onto the sheet and its actions, the page status and the turned report, the
// simulator's log lines and its refusals.  Each case runs in its own process,
// so the simulator starts fresh and VXPaper::SIDE is 400.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <android/log.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BaseType/VXTime.h"
#include "Deformation/VXPaper.h"
#include "Deformation/VXPaperSimulator.h"
#include "Deformation/PhysPageDriver.h"
#include "Deformation/VXPhysPagePoly.h"
#include "Render/VXRenderPatch.h"
#include "Slide/VXSlideOutfit.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;

namespace {

// Width and height differ on purpose: the sheet is scaled to the width, so an axis mix-up or a
// missing 160 / 200 = 0.8 factor changes the expected numbers.
const float kWidth = 200.0f;
const float kHeight = 160.0f;

// A clock that moves 16 ms per frame, as a phone's does: the page keeps
// turning by itself after a fling only at such a pace.
int64_t gFakeMillis = 0;
// Splits the milliseconds into the two timeval fields: 36000016 becomes 36000 seconds and 16000
// microseconds. The time stands still until a test moves gFakeMillis.
void fakeClock(struct timeval* now) {
    now->tv_sec = static_cast<time_t>(gFakeMillis / 1000);
    now->tv_usec = static_cast<suseconds_t>((gFakeMillis % 1000) * 1000);
}

// One physical page slide as its render patch makes and drives it, 16 ms a frame.
class PhysPage : public VorlexaTest::DeformedPatch {
public:
    // Type 6 is the double page and 5 the single one. The base constructor already makes the mesh
    // and steps it once, so a new PhysPage has its rest vertices before any touch, and the clock
    // has not moved yet.
    explicit PhysPage(bool doublePage = false, const VXVector3& pivot = VXVector3(0.5f, 0.5f, 0.0f),
                      const VXVector3& size = VXVector3(kWidth, kHeight, 0.0f))
        : DeformedPatch(doublePage ? 6 : 5, size, pivot) {}

    // Null if the patch holds a mesh of another class. The patch keeps the ownership.
    VXPhysPagePoly* mesh() const { return meshAs<VXPhysPagePoly>(); }
    // Hides the base method rather than overriding it, so it must be called on a PhysPage. The
    // clock moves before the step so that the simulator sees 16 ms since the previous frame.
    void touch(float x, float y, float code, int direction = 0) {
        gFakeMillis += 16;
        DeformedPatch::touch(x, y, code, direction);
    }
    // Steps without raising mDeformRatioChanged, so the mesh sees a frame with no new touch.
    void frame() {
        gFakeMillis += 16;
        step();
    }
};

VXPaperSimulator* simulator() { return VXPaperSimulator::getInstance(); }

// Lowest and highest value of one coordinate, where axis 0 is x, 1 is y and 2 is z. The vector
// must not be empty, because the search starts from its first point.
void bounds(const std::vector<VXVector3>& v, int axis, float& low, float& high) {
    low = v[0][axis];
    high = low;
    for (const VXVector3& p : v) {
        low = std::fmin(low, p[axis]);
        high = std::fmax(high, p[axis]);
    }
}

class PhysPagePolyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Ten hours into a day, so cases do not meet the day change by accident;
        // FrameDeltaSpansMidnight sets up that moment itself.
        gFakeMillis = 36000000;
        VXTime::setClockSource(&fakeClock);
    }
    // The clock source is process-wide, so the fake one is withdrawn at the end of each case.
    void TearDown() override { VXTime::setClockSource(nullptr); }
};

}  // namespace

TEST_F(PhysPagePolyTest, BothKindsAnnounceThemselvesAndDrawLitIndexedTriangles) {
    for (bool doublePage : {false, true}) {
        SCOPED_TRACE(doublePage ? "double page" : "single page");
        // The capture has to exist before the mesh does, since the line is written while the mesh
        // is constructed.
        VorlexaTest::LogCapture log;
        VXPhysPagePoly mesh(doublePage);
        const std::vector<VorlexaTest::LogLine> lines = log.lines();
        ASSERT_EQ(1u, lines.size());
        EXPECT_EQ(ANDROID_LOG_INFO, lines[0].priority);
        EXPECT_EQ("POLYYY", lines[0].tag);
        // The text is the same for both kinds, so the log cannot tell them apart; isDoublePage()
        // can.
        EXPECT_EQ("PHYS_PAGE_DOUBLE", lines[0].text);
        EXPECT_EQ(doublePage, mesh.isDoublePage());
        EXPECT_TRUE(mesh.hasAdditionalUpdate());
        EXPECT_TRUE(mesh.hasBackFace());
        EXPECT_TRUE(mesh.hasTexcoords());
        EXPECT_TRUE(mesh.hasNormals());
        EXPECT_TRUE(mesh.hasIndices());
        EXPECT_EQ(static_cast<unsigned>(VX_PRIMITIVE_LIST), mesh.getPrimitiveType());
        EXPECT_EQ(5, mesh.getColumns());
        EXPECT_EQ(5, mesh.getRows());
        // The sheet's side when the mesh was made.
        EXPECT_EQ(400, mesh.getSideWidth());
        EXPECT_EQ(400, mesh.getSideHeight());
    }
    // Without an argument the mesh is a single page.
    VXPhysPagePoly plain;
    EXPECT_FALSE(plain.isDoublePage());
}

TEST_F(PhysPagePolyTest, BuildMakesTheGridAndThePageOfTheSlidesSize) {
    VXPhysPagePoly mesh;
    // The size must be set before build(), which hands it on to the simulator as the size of the
    // page.
    mesh.setSize(VXVector3(kWidth, kHeight, 0));
    ASSERT_TRUE(mesh.build());
    ASSERT_EQ(25, mesh.getVerticeCount());
    // Four by four cells, each of two triangles with three indices: 16 * 6 = 96.
    ASSERT_EQ(96, mesh.getIndicesCount());
    ASSERT_NE(nullptr, mesh.getNormals());
    // The flat start grid spans the sheet's side at the mesh's making, in whole pixels.
    for (int j = 0; j < 5; ++j) {
        for (int k = 0; k < 5; ++k) {
            const int i = j * 5 + k;
            // Vertices run row by row. For j = 2 and k = 3 the index is 13 and the point is (300,
            // 200, 0), with u = 1 - 0.75 = 0.25 and v = 0.5. The spacing is still 400 / 4 = 100
            // although the slide is 200 wide, because the mesh took its side before the page was
            // made.
            EXPECT_EQ(VXVector3(100.0f * k, 100.0f * j, 0), mesh.getVertices()[i]) << i;
            EXPECT_FLOAT_EQ(1.0f - k / 4.0f, mesh.getTextureCoordinates()[i].x) << i;
            EXPECT_FLOAT_EQ(j / 4.0f, mesh.getTextureCoordinates()[i].y) << i;
        }
    }
    // The page is the slide's: its side is the slide's width from now on.
    EXPECT_FLOAT_EQ(kWidth, VXPaper::SIDE);
    EXPECT_TRUE(simulator()->hasPage());
    EXPECT_FLOAT_EQ(kWidth, simulator()->getSizeWidth());
    EXPECT_FLOAT_EQ(kHeight, simulator()->getSizeHeight());
    // This must equal the mesh's own vertex count: update() leaves a mesh unwritten when the
    // sheet's output grid is larger.
    EXPECT_EQ(25, simulator()->getVertexCountOut());
    EXPECT_FLOAT_EQ(2.0f, simulator()->getMass());
    EXPECT_FLOAT_EQ(-10.3f, simulator()->getGravity());
    EXPECT_FLOAT_EQ(0.0f, simulator()->getGround());
}

TEST_F(PhysPagePolyTest, FacesWindTheCellsOppositeWaysAndTurnThePicture) {
    VXPhysPagePoly mesh;
    mesh.setSize(VXVector3(kWidth, kHeight, 0));
    ASSERT_TRUE(mesh.build());
    struct Face {
        const char* name;
        bool back;
        // Two triangles for the cell. The back list holds the same corners with two of them
        // swapped in each triangle, (6, 5, 0) against (6, 0, 5), which reverses the winding.
        uint16_t firstCell[6];
    } faces[] = {
        // Cell (0, 0): b = 0 and a = 5 above it.
        {"front", false, {6, 5, 0, 0, 1, 6}},
        {"back", true, {6, 0, 5, 0, 6, 1}},
    };
    for (const Face& face : faces) {
        SCOPED_TRACE(face.name);
        face.back ? mesh.prepareBackFace() : mesh.prepareFrontFace();
        // Read after the prepare call, since the contents of the index array depend on the face
        // prepared last.
        const uint16_t* indices = mesh.getIndices();
        for (int i = 0; i < 6; ++i) EXPECT_EQ(face.firstCell[i], indices[i]) << i;
        // The last cell, (3, 3): b = 18, a = 23.
        EXPECT_EQ(24, indices[90]);
        // An index of 25 or more would make the draw read past the 25 vertices.
        for (int i = 0; i < 96; ++i) ASSERT_LT(indices[i], 25) << i;
        for (int j = 0; j < 5; ++j) {
            for (int k = 0; k < 5; ++k) {
                const VXVector2& t = mesh.getTextureCoordinates()[j * 5 + k];
                // Only u is mirrored: column 0 has u = 1 on the front and u = 0 on the back. The
                // value is set outright for each face and not flipped from what was there.
                EXPECT_FLOAT_EQ(face.back ? k / 4.0f : 1.0f - k / 4.0f, t.x);
                EXPECT_FLOAT_EQ(j / 4.0f, t.y) << "v stays as the grid wrote it";
            }
        }
    }
}

TEST_F(PhysPagePolyTest, HeldPageIsNotRebuiltButANewMeshIsMade) {
    PhysPage held;
    held.touch(1.0f, 0.5f, 0);
    VXPhysPagePoly* mesh = held.mesh();
    // The new size is set on the mesh directly, so that build() has a real change to refuse.
    mesh->setSize(VXVector3(kWidth + 10, kHeight, 0));
    EXPECT_FALSE(mesh->build()) << "no rebuild (and no new sheet) under the finger";
    EXPECT_TRUE(simulator()->getTouchItem(0).isActive);

    // Another physical page shown meanwhile still gets its arrays, and takes the page over.
    PhysPage other(false, VXVector3(0.5f, 0.5f, 0), VXVector3(120, 90, 0));
    // The new mesh has no arrays to fall back on, so the refusal that protects a held page must
    // not apply to it. The simulator has only one sheet, which is why making this page also ends
    // the hold of the first one.
    ASSERT_NE(nullptr, other.mesh()->getVertices());
    EXPECT_EQ(25, other.mesh()->getVerticeCount());
    EXPECT_FLOAT_EQ(120.0f, VXPaper::SIDE);
    EXPECT_TRUE(simulator()->isNeedBuild()) << "no finger holds the new page";
    EXPECT_FALSE(simulator()->getTouchItem(0).isActive);

    // Let go: the first mesh rebuilds at its new size, and its page is the simulator's again.
    held.touch(1.0f, 0.5f, 3);
    EXPECT_TRUE(mesh->build());
    EXPECT_FLOAT_EQ(kWidth + 10, VXPaper::SIDE);
}

TEST_F(PhysPagePolyTest, SlideWithoutSizeGetsArraysButNoPage) {
    VorlexaTest::LogCapture log;
    VXPhysPagePoly mesh;
    // One zero dimension is enough to leave the slide without a page. The arrays are still made,
    // so the mesh has vertices to draw from.
    mesh.setSize(VXVector3(0, kHeight, 0));
    mesh.build();
    EXPECT_NE(nullptr, mesh.getVertices());
    EXPECT_FALSE(simulator()->hasPage());
    EXPECT_FLOAT_EQ(400.0f, VXPaper::SIDE) << "a side of 0 would turn every later frame into NaN";
    EXPECT_EQ(0u, log.count(ANDROID_LOG_ERROR, ""));
    // Once it has a size, the next build makes its page.
    mesh.releaseUpdate();
    mesh.setSize(VXVector3(kWidth, kHeight, 0));
    mesh.build();
    EXPECT_TRUE(simulator()->hasPage());
    EXPECT_FLOAT_EQ(kWidth, VXPaper::SIDE);
}

TEST_F(PhysPagePolyTest, PageStatusIsFiveExactlyOnAnEdge) {
    struct Row {
        const char* proves;
        // The comparison with the edges is exact: 0.0001 and 1.01 both give 4, so the status tells
        // neither nearness to an edge nor a position outside the slide.
        float ratioX;
        int status;
    } rows[] = {
        {"the left edge", 0.0f, 5},
        {"the right edge", 1.0f, 5},
        {"the middle", 0.5f, 4},
        {"just inside the left edge", 0.0001f, 4},
        {"just inside the right edge", 0.9999f, 4},
        {"beyond the right edge", 1.01f, 4},
    };
    PhysPage page;
    EXPECT_EQ(5, page.patch().getPageStatus()) << "a new page is leaned (touch at x 0)";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        // Touch-down, move and touch-up. The status depends on the position alone, so all three
        // codes must give the same value.
        for (float code : {0.0f, 1.0f, 3.0f}) {
            page.touch(row.ratioX, 0.5f, code);
            EXPECT_EQ(row.status, page.patch().getPageStatus()) << "code " << code;
            // The patch passes on what the simulator reports, so both have to agree after each
            // touch.
            EXPECT_EQ(row.status, simulator()->pageLeanedStatus());
        }
        // A frame without a new touch keeps the status of the touch it has.
        page.frame();
        EXPECT_EQ(row.status, page.patch().getPageStatus());
    }
}

TEST_F(PhysPagePolyTest, RestPageCoversTheSlideAroundItsPivot) {
    struct Row {
        const char* proves;
        VXVector3 pivot;
        // The expected corner is minus pivot times size: a centred pivot gives -0.5 * 200 = -100
        // and -0.5 * 160 = -80, and the page then runs to 100 and 80.
        float left;
        float top;
    } rows[] = {
        {"centred pivot", VXVector3(0.5f, 0.5f, 0), -kWidth / 2, -kHeight / 2},
        {"top-left pivot", VXVector3(0, 0, 0), 0, 0},
        {"bottom-right pivot", VXVector3(1, 1, 0), -kWidth, -kHeight},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        PhysPage page(false, row.pivot);
        // No touch is sent; these are the vertices left by the single step in the constructor.
        const std::vector<VXVector3> v = page.vertices();
        float low = 0;
        float high = 0;
        bounds(v, 0, low, high);
        EXPECT_NEAR(row.left, low, 0.5f);
        EXPECT_NEAR(row.left + kWidth, high, 0.5f);
        bounds(v, 1, low, high);
        EXPECT_NEAR(row.top, low, 0.5f);
        EXPECT_NEAR(row.top + kHeight, high, 0.5f);
        bounds(v, 2, low, high);
        EXPECT_NEAR(0, low, 1e-3f);
        EXPECT_NEAR(0, high, 1e-3f);
        // The held edge is column 4, on the left; the picture's u starts there.
        EXPECT_NEAR(row.left, v[4].x, 0.5f);
        // Column 0 is the right-hand side, so x falls as the index grows along a row. Code that
        // expects vertex 0 at the top left would mirror the page.
        EXPECT_NEAR(row.left + kWidth, v[0].x, 0.5f);
        EXPECT_NEAR(row.top, v[0].y, 0.5f);
        for (int i = 0; i < 25; ++i) {
            const VXVector3& n = page.mesh()->getNormals()[i];
            // Only the length along z is checked, since the normals may point either way.
            EXPECT_NEAR(1.0f, std::fabs(n.z), 1e-3f) << "a flat page faces the viewer at " << i;
        }
    }
}

TEST_F(PhysPagePolyTest, DirectionOtherThanZeroMirrorsEveryRow) {
    for (bool doublePage : {false, true}) {
        SCOPED_TRACE(doublePage ? "double page" : "single page");
        // The same input from the same rest page, once per direction.
        std::vector<VXVector3> plain;
        std::vector<VXVector3> mirrored;
        // Each direction gets its own page so that both start at rest. Neither sends a touch-up,
        // which is harmless here because a new mesh gets a new sheet even if a finger was still
        // down.
        for (int direction : {0, 1}) {
            PhysPage page(doublePage);
            page.touch(0.9f, 0.4f, 0, direction);
            page.touch(0.7f, 0.45f, 1, direction);
            (direction == 0 ? plain : mirrored) = page.vertices();
        }
        for (int r = 0; r < 5; ++r) {
            for (int m = 0; m < 5; ++m) {
                // The source is the same row read from its end: for r = 1 and m = 0 it is vertex
                // 9, for m = 4 it is vertex 5. Rows are not exchanged.
                const VXVector3& source = plain[(r + 1) * 5 - 1 - m];
                const VXVector3& out = mirrored[r * 5 + m];
                // A single page takes x from the width and a double page takes it from 0, so a
                // source x of 30 becomes 170 or -30. Only x changes sign or offset; y and z are
                // copied.
                EXPECT_FLOAT_EQ(doublePage ? -source.x : kWidth - source.x, out.x) << r << ", " << m;
                EXPECT_FLOAT_EQ(source.y, out.y);
                EXPECT_FLOAT_EQ(source.z, out.z);
            }
        }
    }
}

TEST_F(PhysPagePolyTest, TouchDownMapsTheFingerOntoTheSheet) {
    // SIDE becomes the width (200); sheet y = -ratio y * height * SIDE / height.
    struct Row {
        const char* proves;
        bool doublePage;
        float ratioX;
        // Distance from the held edge, whichever side that is. A single page touched at 0.25 is
        // held on the right, so 200 - 0.25 * 200 = 150. A double page at 0.875 is 75 pixels right
        // of its middle, and 75 / 100 * 200 = 150.
        float sheetX;
        // True when the touch lands in the left half. The exact middle counts as left, because
        // only a position beyond half the width picks the other side.
        bool rightSideFixed;
        // Row times 5 plus column of the sheet point nearest the finger. Points are 200 / 4 = 50
        // apart, so sheet x 150 is column 3, and y -100 is row 2.
        int forcePoint;
    } rows[] = {
        {"single page, right edge: the free edge", false, 1.0f, 200.0f, false, 2 * 5 + 4},
        {"single page, left edge: the free edge of the mirrored page", false, 0.0f, 200.0f, true, 2 * 5 + 4},
        {"single page, a quarter in from the left", false, 0.25f, 150.0f, true, 2 * 5 + 3},
        {"single page, the middle: the middle of the sheet", false, 0.5f, 100.0f, true, 2 * 5 + 2},
        // Each half of a double page maps from its middle (the held edge) to its outer edge.
        {"double page, right edge", true, 1.0f, 200.0f, false, 2 * 5 + 4},
        {"double page, seven eighths", true, 0.875f, 150.0f, false, 2 * 5 + 3},
        {"double page, just right of the middle", true, 0.5001f, 0.04f, false, 2 * 5 + 0},
        // u = -1 puts the finger on the held edge, which is taken as x = 1.
        {"double page, the middle: sheet x 0 counts as 1", true, 0.5f, 1.0f, true, 2 * 5 + 0},
        {"double page, a quarter: u = 0", true, 0.25f, 100.0f, true, 2 * 5 + 2},
        {"double page, left edge", true, 0.0f, 200.0f, true, 2 * 5 + 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        // The simulator outlives each page, so a finger left down by the previous row must not
        // carry over.
        simulator()->init();
        PhysPage page(row.doublePage);
        page.touch(row.ratioX, 0.5f, 0);
        const VXPaper* paper = simulator()->getPaper();
        ASSERT_NE(nullptr, paper);
        EXPECT_NEAR(row.sheetX, paper->GetRelativePointOfForce().x, 1e-3f);
        // Half of SIDE and not half of the height: 0.5 * 160 * 200 / 160 = 100, negative because
        // the sheet runs downwards from 0.
        EXPECT_FLOAT_EQ(-100.0f, paper->GetRelativePointOfForce().y);
        EXPECT_EQ(row.rightSideFixed, simulator()->getRightSideFixed());
        EXPECT_EQ(row.forcePoint, paper->GetForcePointIndex());
        const VXTouchItem& item = simulator()->getTouchItem(0);
        EXPECT_TRUE(item.isActive);
        EXPECT_FALSE(simulator()->isNeedBuild()) << "no rebuild while the finger holds the page";
        EXPECT_TRUE(simulator()->getTouchDownStarted());
        // The flag marks a touch that has not been used yet. The mesh clears it, so a following
        // frame without a new ratio does not repeat the touch-down.
        EXPECT_FALSE(page.outfit().mDeformRatioChanged) << "the mesh takes the touch";
    }
}

TEST_F(PhysPagePolyTest, DoublePageRightHalfIsHeldWhereItsMovesHoldIt) {
    // Every touch-down on the right half of a double page grabs the sheet, at the
    // very sheet x that a move at the same place gives: mapped half a page
    // nearer the held edge, the inner quarter would grab nothing and the first
    // move would jump by half a page.
    for (float ratioX : {0.51f, 0.6f, 0.7f, 0.75f, 0.9f}) {
        SCOPED_TRACE(ratioX);
        simulator()->init();
        PhysPage page(true);
        page.touch(ratioX, 0.5f, 0);
        ASSERT_TRUE(simulator()->getTouchItem(0).isActive) << "the finger is on the page";
        const VXVector2 down = simulator()->getTouchItem(0).currentPos;
        page.touch(ratioX + 0.01f, 0.5f, 1);
        page.touch(ratioX, 0.5f, 1);
        EXPECT_NEAR(down.x, simulator()->getTouchItem(0).newPos.x, 1e-3f) << "no jump at the first move";
    }
}

TEST_F(PhysPagePolyTest, TouchOffThePageStillLetsItFollowItsSlide) {
    // A finger that came down below the page holds nothing; when it lifts, the
    // page must follow its slide's size again, not wait for a later grab.
    PhysPage page;
    page.touch(0.5f, 1.5f, 0);
    ASSERT_FALSE(simulator()->getTouchItem(0).isActive);
    page.touch(0.5f, 1.5f, 3);
    VXPhysPagePoly* mesh = page.mesh();
    mesh->setSize(VXVector3(kWidth + 10, kHeight, 0));
    EXPECT_TRUE(mesh->build());
    EXPECT_FLOAT_EQ(kWidth + 10, VXPaper::SIDE);
}

TEST_F(PhysPagePolyTest, TouchDownFindsTheGrabbedCell) {
    // Needed for its sheet of side 200; the actions below are then sent straight to the simulator
    // in sheet coordinates, past the ratio mapping.
    PhysPage page;
    VXPaperSimulator* s = simulator();
    struct Row {
        const char* proves;
        float x;
        float y;
        bool active;
        // Lowest of the four corner indices, or -1 for a miss. For (120, -80) the column is (200 -
        // 120) / 50 = 1 and the row is (200 - 80) / 50 = 2, both rounded down, so 2 * 5 + 1 = 11.
        // A point on the line between two rows goes to the lower one, so y -100 gives 5 and not
        // 10.
        int firstCorner;
    } rows[] = {
        // Points are numbered from the last sheet point: index 0 is (200, -200).
        {"inside the first cell", 190.0f, -190.0f, true, 0},
        {"inside the middle", 120.0f, -80.0f, true, 2 * 5 + 1},
        {"on a corner of the sheet's edge", 200.0f, -100.0f, true, 5},
        // On the line through cell edges, but off the sheet.
        {"right of the sheet", 260.0f, -100.0f, false, -1},
        {"below the sheet", 100.0f, -260.0f, false, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        s->TouchDownAction(0, row.x, row.y, 1.0f);
        const VXTouchItem& item = s->getTouchItem(0);
        EXPECT_EQ(row.active, item.isActive);
        EXPECT_EQ(row.firstCorner, item.pointIndices[0]);
        if (row.active) {
            // The corners go round the cell, first, next column, diagonal, next row, and not in
            // index order.
            EXPECT_EQ(row.firstCorner + 1, item.pointIndices[1]);
            EXPECT_EQ(row.firstCorner + 6, item.pointIndices[2]);
            EXPECT_EQ(row.firstCorner + 5, item.pointIndices[3]);
        }
        // The position is stored even when the touch misses the sheet; only isActive tells whether
        // anything is held.
        EXPECT_EQ(VXVector2(row.x, row.y), item.currentPos);
    }
    // Only finger 0 is driven.
    s->TouchDownAction(1, 120.0f, -80.0f, 1.0f);
    EXPECT_FALSE(s->getTouchItem(1).isActive);
    s->TouchDownAction(-1, 120.0f, -80.0f, 1.0f);
    // Neither index 1 nor -1 may reach finger 0, so it still shows the miss of the last table row.
    EXPECT_FALSE(s->getTouchItem(0).isActive) << "the last touch-down of finger 0 missed the page";
}

TEST_F(PhysPagePolyTest, MovesFollowOnlyAFingerThatHoldsThePage) {
    VXPaperSimulator* s = simulator();
    PhysPage page;
    // Off the page: the finger holds nothing, so its moves do nothing.
    s->TouchDownAction(0, 300.0f, -100.0f, 1.0f);
    s->TouchMoveAction(0, 150.0f, -100.0f);
    EXPECT_EQ(VXVector2(300.0f, -100.0f), s->getTouchItem(0).currentPos);
    EXPECT_FLOAT_EQ(0.0f, s->getLastMoveX());
    // The moved flag is set even though nothing is held. That is why the touch-up below must also
    // look at whether the finger was active before it lets the page go on.
    EXPECT_TRUE(s->getTouchMoved());
    // Its touch-up still ends the hold.
    s->TouchUpAction(0, 150.0f, -100.0f);
    EXPECT_TRUE(s->isNeedBuild());
    EXPECT_FALSE(s->getPaper()->IsApplyLastForce());

    s->TouchDownAction(0, 190.0f, -100.0f, 1.0f);
    ASSERT_TRUE(s->getTouchItem(0).isActive);
    s->TouchMoveAction(0, 150.0f, -100.0f);
    EXPECT_EQ(VXVector2(150.0f, -100.0f), s->getTouchItem(0).newPos);
    // The delta is the new x minus the last move's x, which is still 0 because the ignored move
    // did not store its position: 150 - 0 = 150.
    EXPECT_FLOAT_EQ(150.0f, s->getPaper()->GetDragDeltaX()) << "the first move counts from x 0";
    // The same sheet position again changes only the drag delta.
    s->TouchMoveAction(0, 150.0f, -100.0f);
    EXPECT_FLOAT_EQ(0.0f, s->getPaper()->GetDragDeltaX());
    EXPECT_EQ(VXVector2(150.0f, -100.0f), s->getTouchItem(0).currentPos);
    // Beyond the page the finger is held at one page size from the origin.
    s->TouchMoveAction(0, 900.0f, 50.0f);
    // x is limited to -200 ... 200 and y to -160 ... 0, so (900, 50) becomes (200, 0) and (-900,
    // -900) becomes (-200, -160).
    EXPECT_EQ(VXVector2(kWidth, 0.0f), s->getTouchItem(0).newPos);
    // The last move position keeps the unlimited 900; only the target of the held cell is limited.
    EXPECT_FLOAT_EQ(900.0f, s->getLastMoveX());
    s->TouchMoveAction(0, -900.0f, -900.0f);
    EXPECT_EQ(VXVector2(-kWidth, -kHeight), s->getTouchItem(0).newPos);

    // Let go after moving: the page goes on by itself.
    s->TouchUpAction(0, 0.0f, 0.0f);
    // A reference into the simulator, read after the touch-up has cleared the slot: the corners
    // are back at -1 and the target at zero.
    const VXTouchItem& item = s->getTouchItem(0);
    EXPECT_FALSE(item.isActive);
    EXPECT_EQ(-1, item.pointIndices[0]);
    EXPECT_EQ(VXVector2(), item.newPos);
    EXPECT_TRUE(s->isNeedBuild());
    EXPECT_TRUE(s->getPaper()->IsApplyLastForce());
    EXPECT_EQ(VXVector3(), s->getPaper()->GetLastForce()) << "the zero force was applied once";

    // A touch-up without a move in between leaves the page where it is.
    s->getPaper()->SetApplyLastForce(false);
    s->TouchDownAction(0, 190.0f, -100.0f, 1.0f);
    s->TouchUpAction(0, 190.0f, -100.0f);
    // The moves of the earlier contact do not count. Only a move between this touch-down and its
    // touch-up would set the page going.
    EXPECT_FALSE(s->getPaper()->IsApplyLastForce());
}

TEST_F(PhysPagePolyTest, TouchCodesOutsideTheActionsOnlyStepTheSheet) {
    PhysPage page;
    page.touch(1.0f, 0.5f, 0);
    page.touch(0.8f, 0.5f, 1);
    // The move to 0.8 put the target at sheet x 160. The touches below are at 0.2, so if one of
    // these codes were taken as a move, the target would change.
    const VXVector2 held = simulator()->getTouchItem(0).newPos;
    // 1e20 and NaN have no int value, and converting them is undefined in C++, so the code has to
    // be checked as a float before it becomes an action number.
    for (float code : {6.0f, -1.0f, 1e20f, NAN}) {
        SCOPED_TRACE(code);
        VorlexaTest::LogCapture log;
        const std::vector<VXVector3> before = page.vertices();
        page.touch(0.2f, 0.5f, code);
        EXPECT_TRUE(simulator()->getTouchItem(0).isActive);
        EXPECT_EQ(held, simulator()->getTouchItem(0).newPos);
        EXPECT_FALSE(simulator()->isNeedBuild());
        // The physics still runs exactly once, so an unknown code costs the touch but not the
        // frame.
        EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "QZ: VXPaperSimulator::SimulatePhysicsStep() is called"));
        EXPECT_EQ(0u, log.count(-1, "action:"));
        EXPECT_EQ(0u, log.count(-1, "touch_count"));
        EXPECT_NE(before[0], page.vertices()[0]) << "the held page still moves";
    }
}

TEST_F(PhysPagePolyTest, FlungPageTurnsAndTheReportFollowsIt) {
    VXPaperSimulator* s = simulator();
    // Reading the report clears the stop, so without this call the recorded list would begin with
    // 4.
    EXPECT_EQ(4, s->requestIfPageTurned()) << "a new simulator reports its stop once";
    PhysPage page;
    std::vector<int> reports;
    const auto report = [&] {
        const int value = s->requestIfPageTurned();
        // Only changes are recorded, so the list shows the order of the states and does not depend
        // on how many frames each one lasts.
        if (reports.empty() || reports.back() != value) reports.push_back(value);
    };
    report();
    // Down at the right edge, a quick drag to the left edge, let go.
    page.touch(1.0f, 0.5f, 0);
    report();
    // Twenty moves at 16 ms each cross the page in 320 ms, fast enough for the page to keep
    // turning after the touch-up.
    for (int i = 1; i <= 20; ++i) {
        page.touch(1.0f - 0.05f * i, 0.5f, 1);
        report();
    }
    EXPECT_TRUE(s->getIsPageVisible()) << "lifted by the drag";
    page.touch(0.0f, 0.5f, 3);
    report();
    EXPECT_TRUE(s->getPaper()->IsApplyLastForce());
    // 60 frames give the released page 960 ms to finish the turn with no finger on it.
    for (int i = 0; i < 60; ++i) {
        page.frame();
        report();
    }
    // Flat, lifted, lifted over the spine, lying turned.
    EXPECT_EQ((std::vector<int>{0, 2, 3, 1}), reports);
    EXPECT_FALSE(s->getPaper()->IsApplyLastForce()) << "a page out of sight stops moving";
    EXPECT_EQ(32u, s->getFrameDelta()) << "twice the 16 ms between the touch frames";
}

TEST_F(PhysPagePolyTest, FrameDeltaSpansMidnight) {
    PhysPage page;
    // Each touch frame moves the clock on by 16 ms first.
    gFakeMillis = 86400000LL * 3 - 20;
    // This touch lands 4 ms before midnight and the next one 12 ms after it. Taken as times of
    // day, 12 - 86399996 is negative, so the difference has to wrap around the day to give 16,
    // which is then doubled to 32.
    page.touch(1.0f, 0.5f, 0);
    page.touch(0.9f, 0.5f, 1);
    EXPECT_EQ(32u, simulator()->getFrameDelta()) << "the day's last and first milliseconds are 16 ms apart";
    page.touch(0.8f, 0.5f, 1);
    EXPECT_EQ(32u, simulator()->getFrameDelta());
}

TEST_F(PhysPagePolyTest, StopReportsOnceAndTheNextFrameStartsFlat) {
    VXPaperSimulator* s = simulator();
    // Uses up the stop that a new simulator reports, so the 4 further down can only come from
    // requestStop().
    s->requestIfPageTurned();
    PhysPage page;
    const std::vector<VXVector3> rest = page.vertices();
    page.touch(1.0f, 0.5f, 0);
    for (int i = 1; i <= 10; ++i) page.touch(1.0f - 0.05f * i, 0.5f, 1);
    ASSERT_EQ(2, s->requestIfPageTurned());
    // Kept only to compare addresses. The next frame may release the sheet, so the pointer must
    // not be followed after that.
    const VXPaper* held = s->getPaper();

    s->requestStop();
    // A stop takes precedence over the lifted state that was reported just before, and reading it
    // clears both.
    EXPECT_EQ(4, s->requestIfPageTurned());
    EXPECT_EQ(0, s->requestIfPageTurned()) << "the flags are cleared with the stop";
    EXPECT_EQ(held, s->getPaper()) << "the GL thread releases the sheet, not the caller";
    EXPECT_FALSE(s->getIsStopped());

    // The frame carries out the stop: it drops the bent sheet and makes a flat one, so the page is
    // back at rest although no touch-up was sent.
    page.frame();
    EXPECT_TRUE(s->hasPage());
    EXPECT_TRUE(s->isNeedBuild());
    EXPECT_FALSE(s->getTouchItem(0).isActive);
    const std::vector<VXVector3> after = page.vertices();
    for (int i = 0; i < 25; ++i) {
        // The new sheet has already been stepped once, hence the tolerance in place of an exact
        // match.
        EXPECT_NEAR(rest[i].x, after[i].x, 1.0f) << i;
        EXPECT_NEAR(rest[i].y, after[i].y, 1.0f) << i;
        EXPECT_NEAR(0.0f, after[i].z, 0.5f) << i;
    }
    EXPECT_EQ(0, s->requestIfPageTurned());
}

TEST_F(PhysPagePolyTest, EveryFrameWritesItsDiagnostics) {
    PhysPage page;
    struct Row {
        const char* proves;
        float code;
        // Chooses between touch() and frame(); the code above is not used when this is false.
        bool changed;
        // Each text must appear exactly once in its frame, in no checked order. The rows share one
        // page and build on each other: the move and the touch-up need the touch-down before them.
        std::vector<const char*> lines;
    } rows[] = {
        {"a frame without a touch",
         0,
         false,
         {"QZ: VXPaperSimulator::update: xScreenRatio = 1.000000, yScreenRatio = 0.800000",
          "QZ: VXPaperSimulator::update: width = 200.000000, height = 160.000000, VXPaper::SIDE = 200.000000",
          "QZ: VXPaperSimulator::update: ratio.x upper touch = 0.000000, rightSideFixed = false",
          "QZ: VXPaperSimulator::SimulatePhysicsStep() is called",
          "QZ: VXPaperSimulator::update: rightSideFixed at the end of update = false",
          "QZ: VXPaperSimulator::update: isPageLeaned = true"}},
        {"a touch-down",
         0,
         true,
         {"QZ: VXPaperSimulator::update: ratio.x upper touch = 180.000000, rightSideFixed = false",
          "QZ: VXPaperSimulator::update: ratio.x = 180.000000", "QZ: VXPaperSimulator::update: isPageLeaned = true",
          "QZ: VXPaperSimulator::update: z = 0.000000, int z = 0",
          "QZ: VXPaperSimulator::update: action: touch_down: ratio.x = 180.000000",
          "QZ: VXPaperSimulator::update: ratio.x > width/2.f", "SetRelativePointOfForce 180.000000 -100.000000",
          "QZ: VXPaperSimulator::SimulatePhysicsStep() is called",
          "QZ: VXPaperSimulator::update: isPageLeaned = false"}},
        {"a move",
         1,
         true,
         {"QZ: VXPaperSimulator::update: z = 1.000000, int z = 1",
          "QZ: VXPaperSimulator::update: action: ACTION_MOVE: x = 180.000000, y = -100.000000, ratio.x = 180.000000",
          "QZ: VXPaperSimulator::TouchMoveAction: X = 180.000000 Y = -100.000000"}},
        {"a touch-up", 3, true, {"QZ: VXPaperSimulator::update: z = 3.000000, int z = 3", "QZ: touch_count = 1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        VorlexaTest::LogCapture log;
        if (row.changed) {
            // Always the same spot: 0.9 * 200 = 180 across, and 0.5 of the side, 100, downwards.
            // In the touch-down row isPageLeaned is logged as true first, which is the state
            // before the touch, and as false at the end of the frame.
            page.touch(0.9f, 0.5f, row.code);
        } else {
            page.frame();
        }
        for (const char* line : row.lines) {
            EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, line)) << line;
        }
        // Goes through the whole log and not just the expected texts, so a stray line with another
        // tag or priority also fails.
        for (const VorlexaTest::LogLine& line : log.lines()) {
            EXPECT_EQ("VorlexaAnimation", line.tag);
            EXPECT_EQ(ANDROID_LOG_INFO, line.priority) << line.text;
        }
    }
}

TEST_F(PhysPagePolyTest, DoublePageLogsItsMappingAndRisesTheOtherWay) {
    PhysPage page(true);
    // Opened after the page is made, since the constructor's own step already writes to the log.
    VorlexaTest::LogCapture log;
    // Near the left edge: the free edge of the page on the left.
    page.touch(0.05f, 0.5f, 0);
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "QZ: VXPaperSimulator::update: touch_down with ratio.x = 10.000000, "
                                             "width = 200.000000"));
    // In the left half the logged x falls from 1 at the outer edge to -1 at the middle. At 10
    // pixels it is 1 - 10 / 50 = 0.8, which maps to sheet x (0.8 + 1) / 2 * 200 = 180.
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "QZ: VXPaperSimulator::update: touch_down with x = 0.800000"));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "QZ: VXPaperSimulator::update: ratio.x < width/2.f"));
    EXPECT_TRUE(simulator()->getRightSideFixed());
    for (int i = 1; i <= 8; ++i) page.touch(0.05f + 0.03f * i, 0.5f, 1);
    EXPECT_EQ(8u, log.count(ANDROID_LOG_INFO, "QZ: VXPaperSimulator::update: move: right side"));
    EXPECT_EQ(8u, log.count(ANDROID_LOG_INFO, "QZ: VXPaperSimulator::update: move: rightSideFixed = true"));
    // The last move is at 0.05 + 0.24 = 0.29 of the width, or 58 pixels, and 1 - 58 / 50 = -0.16.
    // The other seven moves log other values, hence the count of one.
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "QZ: VXPaperSimulator::update: touch_move(up) with x = -0.160000"));
    // The sheet rises towards negative z and the double page is drawn as the sheet lies.
    float low = 0;
    float high = 0;
    bounds(page.vertices(), 2, low, high);
    EXPECT_LT(low, -1.0f);
    EXPECT_LE(high, 0.0f);
}

TEST_F(PhysPagePolyTest, ConstraintsKeepEveryRowAtItsRestSpacing) {
    struct Pair {
        const char* proves;
        VXVector3 p;
        VXVector3 q;
        VXVector3 expected;
    } pairs[] = {
        {"too far: pulled in", VXVector3(0, 0, 0), VXVector3(30, 40, 0), VXVector3(6, 8, 0)},
        {"too near: pushed out", VXVector3(1, 1, 1), VXVector3(1, 1, 2), VXVector3(1, 1, 11)},
        {"coinciding points stay", VXVector3(5, 5, 5), VXVector3(5, 5, 5), VXVector3(5, 5, 5)},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.proves);
        // A copy, because the function moves its second point in place and leaves the first where
        // it is.
        VXVector3 q = pair.q;
        // The second point slides along the line between the two until it is 10 away: (30, 40, 0)
        // is 50 away, so it is scaled by 10 / 50 to (6, 8, 0). Coinciding points give no
        // direction, and dividing by their zero distance would produce NaN.
        _match_two_points(pair.p, q, 10.0f);
        EXPECT_NEAR(pair.expected.x, q.x, 1e-4f);
        EXPECT_NEAR(pair.expected.y, q.y, 1e-4f);
        EXPECT_NEAR(pair.expected.z, q.z, 1e-4f);
    }

    // Two rows of three points, in the sheet's order, with uneven spacing.
    const float positions[] = {0, 0, 0, 7, 0, 0, 20, 0, 0, 0, -10, 0, 3, -10, 4, 30, -10, 0};
    VXVector3 control[6];
    // Six points as two column sections and one row section, so two rows of three. In the first
    // row x 20 stays, 7 goes to 10, and 0 is then already 10 away from its neighbour.
    MatchConstraints(positions, 6, control, 2, 1, 10.0f);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(VXVector3(positions + 3 * (r * 3 + 2)), control[r * 3 + 2]) << "the last column stays";
        // Goes from the last column towards the first, since each point is placed relative to the
        // neighbour on its right.
        for (int c = 2; c >= 1; --c) {
            EXPECT_NEAR(10.0f, control[r * 3 + c].distance(control[r * 3 + c - 1]), 1e-4f) << r << ", " << c;
        }
    }
    // A sheet with fewer points than the grid fills the rest with zeros.
    VXVector3 partial[6] = {VXVector3(9, 9, 9), VXVector3(9, 9, 9), VXVector3(9, 9, 9),
                            VXVector3(9, 9, 9), VXVector3(9, 9, 9), VXVector3(9, 9, 9)};
    MatchConstraints(positions, 3, partial, 2, 1, 10.0f);
    EXPECT_EQ(VXVector3(), partial[5]);

    // The cosine of the angle between two plane vectors, given as x and y of each: right angle 0,
    // same direction 1, opposite -1, whatever their lengths. A zero vector on either side gives 0
    // in place of 0 / 0.
    EXPECT_FLOAT_EQ(0.0f, cosinus(1, 0, 0, 3));
    EXPECT_FLOAT_EQ(1.0f, cosinus(2, 0, 5, 0));
    EXPECT_FLOAT_EQ(-1.0f, cosinus(0, 1, 0, -2));
    EXPECT_FLOAT_EQ(0.0f, cosinus(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(0.0f, cosinus(1, 1, 0, 0));
}

TEST_F(PhysPagePolyTest, CreatePageRefusesWhatCannotMakeASheet) {
    VXPaperSimulator* s = simulator();
    struct Row {
        const char* proves;
        float width;
        float height;
        uint32_t sections;
        uint32_t detail;
    } rows[] = {
        {"zero width", 0, 100, 4, 4},
        {"negative height", 100, -1, 4, 4},
        {"infinite width", INFINITY, 100, 4, 4},
        {"no sections", 100, 100, 0, 4},
        {"too many sections", 100, 100, 33, 4},
        {"no detail", 100, 100, 4, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        VorlexaTest::LogCapture log;
        // The setters accept bad values and return the simulator for chaining; nothing is refused
        // until CreatePage().
        s->SetInitialCoordinates(0, 0, 0)->SetSize(row.width, row.height);
        s->SetSections(row.sections, row.sections)->SetDetailSections(row.detail, row.detail);
        EXPECT_FALSE(s->CreatePage());
        EXPECT_FALSE(s->hasPage());
        EXPECT_EQ(nullptr, s->CoordsArray());
        EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "VXPaperSimulator::CreatePage"));
        // The global side must survive a refusal, because other meshes take their size from it.
        EXPECT_FLOAT_EQ(400.0f, VXPaper::SIDE);
        // A frame without a page leaves the mesh as it is.
        VXVector3 vertices[25];
        VXVector3 normals[25];
        // This runs on every row with no sheet behind it, so update() has to return before it
        // reads any sheet point.
        s->update(VXVector3(10, 10, 0), vertices, nullptr, normals, 100, 100, 5, 5, 25, true, false, 0.5f, 0.5f, 0);
        EXPECT_EQ(VXVector3(), vertices[0]);
    }
    // A larger output grid than the mesh: the page is made, the mesh is not written.
    s->SetSize(100, 100)->SetSections(4, 4)->SetDetailSections(8, 8);
    ASSERT_TRUE(s->CreatePage());
    // The output grid has one point more than sections in each direction: (8 + 1) * (8 + 1) = 81.
    EXPECT_EQ(81, s->getVertexCountOut());
    VXVector3 vertices[25];
    VXVector3 normals[25];
    // Writing 81 points into these arrays of 25 would overrun them, so update() has to compare the
    // counts first.
    s->update(VXVector3(10, 10, 0), vertices, nullptr, normals, 100, 100, 5, 5, 25, false, false, 0.5f, 0.5f, 1);
    EXPECT_EQ(VXVector3(), vertices[24]);
    // The configuration it was made with rebuilds in place; another one makes a new page.
    const VXPaper* paper = s->getPaper();
    EXPECT_TRUE(s->reCreatePage());
    EXPECT_EQ(paper, s->getPaper());
    // Back to (4 + 1) * (4 + 1) = 25 output points. The changed detail means a different page, so
    // the earlier paper pointer is not used from here on.
    s->SetDetailSections(4, 4);
    EXPECT_TRUE(s->reCreatePage());
    EXPECT_EQ(25, s->getVertexCountOut());
}
