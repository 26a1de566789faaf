// The analytic page mesh without GL: its arrays, built once; the touch turned
// into finger positions for its page-bend model; the model's verdict as the
// page status, with the fall-back to the last accepted input; the page
// animations of codes 2 to 5; mirroring; the held touch-down point; the back
// face.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Deformation/MPaperModel.h"
#include "Deformation/PhysPageDriver.h"
#include "Deformation/VXMathPagePoly.h"
#include "Render/VXRenderPatch.h"
#include "Slide/VXSlideOutfit.h"

using namespace VorlexaAnimation;

namespace {

// The aspect is 200 / 160 = 1.25, so kFront is 1.25 x 1.5 = 1.875. A touch at ratio 0.1 is then a
// finger at 0.8 x 1.875 = 1.5 model units from the spine.
const float kWidth = 200.0f;
const float kHeight = 160.0f;
// Finger x in model units per unit of (1 - 2 * ratio x): the aspect times the front side's scale.
const float kFront = kWidth / kHeight * 1.5f;

// One analytic page (or book) slide as its render patch makes and drives it,
// hanging from its top-left corner, with the front side's finger scale (a
// node's default flips the back image, which selects the other one).
class MathPage : public VorlexaTest::DeformedPatch {
public:
    explicit MathPage(bool book = false)
        : DeformedPatch(book ? 8 : 7, VXVector3(kWidth, kHeight, 0.0f), VXVector3(0.0f, 0.0f, 0.0f)) {}

    VXMathPagePoly* mesh() const { return meshAs<VXMathPagePoly>(); }
};

::testing::AssertionResult sameShape(const std::vector<VXVector3>& a, const std::vector<VXVector3>& b) {
    // Walks the length of a, so b must be at least as long. The first vertex that differs is
    // named, which shows which part of the page moved.
    for (size_t i = 0; i < a.size(); ++i) {
        if (!(a[i] == b[i])) return ::testing::AssertionFailure() << "vertex " << i << " moved";
    }
    return ::testing::AssertionSuccess();
}

float maxLift(const std::vector<VXVector3>& v) {
    float lift = 0.0f;
    // Takes the distance from the page plane on either side, so a lift drawn towards negative z
    // counts too.
    for (const VXVector3& p : v) lift = std::fmax(lift, std::fabs(p.z));
    return lift;
}

}  // namespace

TEST(MathPagePoly, BuildsItsModelAndArraysOnce) {
    for (bool book : {false, true}) {
        SCOPED_TRACE(book ? "book" : "page");
        MathPage page(book);
        VXMathPagePoly* mesh = page.mesh();
        ASSERT_NE(nullptr, mesh);
        EXPECT_EQ(book, mesh->isBook());
        EXPECT_TRUE(mesh->hasAdditionalUpdate());
        EXPECT_TRUE(mesh->hasIndices());
        EXPECT_TRUE(mesh->hasBackFace());
        EXPECT_TRUE(mesh->hasTexcoords());
        EXPECT_TRUE(mesh->hasNormals());
        EXPECT_EQ(static_cast<unsigned>(VX_PRIMITIVE_LIST), mesh->getPrimitiveType());
        ASSERT_TRUE(mesh->getModel()->isInitialized());
        EXPECT_EQ(17, mesh->getModel()->getXN());
        EXPECT_EQ(17, mesh->getModel()->getYN());
        EXPECT_EQ(289, mesh->getVerticeCount());
        // 16 x 16 cells of two triangles with three corners each make 1536 indices over 17 x 17 =
        // 289 vertices.
        ASSERT_EQ(1536, mesh->getIndicesCount());
        for (int i = 0; i < mesh->getIndicesCount(); ++i) ASSERT_LT(mesh->getIndices()[i], 289) << i;
        // Cell (0, 0): b = 0, a = 17; the last cell (15, 15): b = 270, a = 287.
        const uint16_t first[6] = {18, 17, 0, 0, 1, 18};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(first[i], mesh->getIndices()[i]) << i;
        // Each cell writes a + 1, a, b, b, b + 1, a + 1. The last cell starts at 255 x 6 = 1530,
        // where a + 1 is 288, and its fifth index is b + 1 = 271.
        EXPECT_EQ(288, mesh->getIndices()[1530]);
        EXPECT_EQ(271, mesh->getIndices()[1534]);

        // Built once: a second build does nothing, even after a change of size.
        const int memory = mesh->getMemoryUsed();
        const VXVector3* vertices = mesh->getVertices();
        mesh->releaseUpdate();
        mesh->setSize(VXVector3(300, 100, 0));
        // The unchanged array pointer and memory count show that nothing was allocated again. A
        // new size alone does not rebuild the mesh.
        EXPECT_FALSE(mesh->build());
        EXPECT_EQ(vertices, mesh->getVertices());
        EXPECT_EQ(memory, mesh->getMemoryUsed());
    }
}

TEST(MathPagePoly, RestPageHangsFromThePivotAsAFlatSheet) {
    MathPage page;
    const std::vector<VXVector3> v = page.vertices();
    const VXMathPagePoly* mesh = page.mesh();
    for (int j = 0; j < 17; ++j) {
        for (int k = 0; k < 17; ++k) {
            // The mesh stores row by row, j * 17 + k, while the model stores column by column, so
            // an index cannot be carried from one to the other. Row 0 is the upper edge, at y =
            // 160 with texture y = 1.
            const int i = j * 17 + k;
            // The first shape is the model's stored frame, x in steps of a thousandth of the width.
            EXPECT_NEAR(k / 16.0f * kWidth, v[i].x, 0.25f) << i;
            EXPECT_NEAR((1.0f - j / 16.0f) * kHeight, v[i].y, 1e-3f) << i;
            EXPECT_FLOAT_EQ(0.0f, v[i].z) << i;
            EXPECT_FLOAT_EQ(k / 16.0f, mesh->getTextureCoordinates()[i].x);
            EXPECT_FLOAT_EQ((16 - j) / 16.0f, mesh->getTextureCoordinates()[i].y);
            const VXVector3& n = mesh->getNormals()[i];
            EXPECT_FLOAT_EQ(0.0f, n.x);
            EXPECT_FLOAT_EQ(0.0f, n.y);
            EXPECT_GT(n.z, 0.0f) << "the flat page faces the viewer";
        }
    }
    EXPECT_EQ(MPaperModel::CS_UNDEFINED, page.status()) << "no verdict before the first touch";
}

TEST(MathPagePoly, TouchDownPlacesTheFingers) {
    // A touch at ratio x lies |1 - 2x| from the spine in units of the scale: 0.9 gives 0.8 and 0.2
    // gives 0.6. In the right half finger 1 goes to the free edge, and finger 2 may be at most
    // 0.35 of a ratio from it: 0.55 is 0.45 away, so it counts as 0.65 and gives 0.3.
    struct Row {
        const char* proves;
        float ratioX;
        bool flipped;
        bool rightSide;
        float finger1X;
        float finger2X;
    } rows[] = {
        {"right half: finger 1 at the free edge", 0.9f, false, true, kFront, 0.8f * kFront},
        {"right of the middle: the gap is at most 0.35", 0.55f, false, true, kFront, 0.3f * kFront},
        {"the middle: both at the spine", 0.5f, false, false, 0.0f, 0.0f},
        {"left half: both at the touch", 0.2f, false, false, 0.6f * kFront, 0.6f * kFront},
        {"back image flipped: the smaller scale", 0.9f, true, true, kWidth / kHeight * 1.108f,
         0.8f * kWidth / kHeight * 1.108f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        MathPage page;
        // Set before the touch, because the touch-down uses this flag to pick the scale: 1.108 in
        // place of 1.5.
        page.outfit().mBackFaceImageFlip = row.flipped;
        page.touch(row.ratioX, 0.3f, 0);
        const PageInfo& info = page.mesh()->getInfo();
        EXPECT_EQ(row.rightSide, page.mesh()->isRightSide());
        EXPECT_EQ(!row.flipped, page.mesh()->isFrontSide());
        EXPECT_NEAR(row.finger1X, info.finger1.x, 1e-5f);
        EXPECT_NEAR(row.finger2X, info.finger2.x, 1e-5f);
        // The touch's y counts from the opposite edge to the model's, so 0.3 becomes 0.7.
        EXPECT_FLOAT_EQ(0.7f, info.finger1.y);
        EXPECT_FLOAT_EQ(0.7f, info.finger2.y);
        EXPECT_EQ(MPaperModel::D_DRAG1FINGER, info.deformationMode);
        EXPECT_EQ(MPaperModel::A_USERMODE, info.animationMode);
        EXPECT_TRUE(info.flag);
        // A touch-down is also stored as the last accepted input, so a first move that is refused
        // already has something to fall back to.
        EXPECT_EQ(info.finger2.x, page.mesh()->getLastGoodInfo().finger2.x);
        EXPECT_FALSE(page.outfit().mDeformRatioChanged);
        EXPECT_GE(page.status(), MPaperModel::CS_GOOD);
    }
}

TEST(MathPagePoly, MovesReportTheModelsVerdict) {
    {
        SCOPED_TRACE("a drag from the left half into the right half");
        MathPage page;
        page.touch(0.3f, 0.5f, 0);
        const std::vector<VXVector3> before = page.vertices();
        // Taken as a copy, so the later comparison shows whether the move wrote to the mesh's
        // input at all.
        const PageInfo info = page.mesh()->getInfo();
        page.touch(0.7f, 0.5f, 1);
        // The touch crossed the spine, and the mesh gives this verdict itself, leaving both the
        // input and the shape as they were.
        EXPECT_EQ(MPaperModel::CS_OVERCONTRACT, page.status());
        EXPECT_TRUE(sameShape(before, page.vertices()));
        EXPECT_EQ(info.finger2.x, page.mesh()->getInfo().finger2.x) << "the model is not asked";
    }
    {
        SCOPED_TRACE("a drag within the left half curls the page");
        MathPage page;
        page.touch(0.1f, 0.5f, 0);
        const std::vector<VXVector3> flat = page.vertices();
        // Finger 1 stays where the page was touched, at 0.8 x kFront = 1.5, while finger 2 goes to
        // 0.4 x kFront = 0.75. That is towards the spine, which curls the page.
        page.touch(0.3f, 0.45f, 1);
        EXPECT_EQ(MPaperModel::CS_GOOD, page.status());
        // The lift is drawn in model units (0.9 per page height): depth order only.
        EXPECT_GT(maxLift(page.vertices()), 0.2f);
        EXPECT_FALSE(sameShape(flat, page.vertices()));
        EXPECT_FLOAT_EQ(page.mesh()->getInfo().finger2.x, page.mesh()->getLastGoodInfo().finger2.x);
        EXPECT_FLOAT_EQ(0.4f * kFront, page.mesh()->getInfo().finger2.x);
        EXPECT_FLOAT_EQ(0.55f, page.mesh()->getInfo().finger2.y);
    }
    {
        SCOPED_TRACE("a stretching move falls back to the last accepted input");
        MathPage page;
        page.touch(0.1f, 0.5f, 0);
        page.touch(0.3f, 0.45f, 1);
        const std::vector<VXVector3> good = page.vertices();
        const PageInfo accepted = page.mesh()->getLastGoodInfo();
        // Finger 2 beyond finger 1, away from the spine.
        page.touch(0.05f, 0.5f, 1);
        EXPECT_EQ(MPaperModel::CS_GOOD, page.status()) << "the verdict on the input it fell back to";
        EXPECT_TRUE(sameShape(good, page.vertices()));
        EXPECT_EQ(accepted.finger2.x, page.mesh()->getLastGoodInfo().finger2.x);
    }
    {
        SCOPED_TRACE("an over-contracting move keeps the last shape and reports 3");
        MathPage page;
        page.touch(0.1f, 0.5f, 0);
        page.touch(0.3f, 0.45f, 1);
        const std::vector<VXVector3> good = page.vertices();
        // Finger 2 on the spine.
        page.touch(0.5f, 0.45f, 1);
        EXPECT_EQ(MPaperModel::CS_OVERCONTRACT, page.status());
        EXPECT_TRUE(sameShape(good, page.vertices()));
    }
}

TEST(MathPagePoly, AnimationCodesPlayTheTurnOrTheDrop) {
    // Codes from 2 to 3 play the first animation and those from 4 to 5 the second, with progress
    // as the code minus 2 or 4: 2.5 and 4.5 both give 0.5. A whole 3 or 5 is an end at progress 1,
    // not a start. The half touched first decides which of the two turns the page and which drops
    // it; fingers that lie together leave no curl to continue, so the stored turn plays.
    struct Row {
        const char* proves;
        float downX;
        float moveX;  // negative: no move
        float code;
        int mode;
        float progress;
    } rows[] = {
        {"2.5 after a right-half drag: the slow turn", 0.9f, 0.8f, 2.5f, MPaperModel::A_PAGETURN_SLOW, 0.5f},
        {"2.5 after a left-half drag: the drop", 0.1f, 0.3f, 2.5f, MPaperModel::A_PAGEDROP, 0.5f},
        {"4.5 after a right-half drag: the drop", 0.9f, 0.8f, 4.5f, MPaperModel::A_PAGEDROP, 0.5f},
        {"4.5 after a left-half drag: the slow turn", 0.1f, 0.3f, 4.5f, MPaperModel::A_PAGETURN_SLOW, 0.5f},
        {"4.5 with the last fingers together: the precomputed turn", 0.2f, -1.0f, 4.5f, MPaperModel::A_PLAYBACK,
         0.5f},
        {"2 starts the first animation", 0.9f, 0.8f, 2.0f, MPaperModel::A_PAGETURN_SLOW, 0.0f},
        {"3 ends it", 0.9f, 0.8f, 3.0f, MPaperModel::A_PAGETURN_SLOW, 1.0f},
        {"5 ends the second", 0.1f, 0.3f, 5.0f, MPaperModel::A_PAGETURN_SLOW, 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        MathPage page;
        page.touch(row.downX, 0.5f, 0);
        // Without a move both fingers remain at the touch-down point, which is what the
        // precomputed turn needs.
        if (row.moveX >= 0.0f) page.touch(row.moveX, 0.5f, 1);
        const std::vector<VXVector3> before = page.vertices();
        page.touch(0.0f, 0.0f, row.code);
        EXPECT_EQ(row.mode, page.mesh()->getInfo().animationMode);
        EXPECT_FLOAT_EQ(row.progress, page.mesh()->getInfo().progress);
        EXPECT_EQ(MPaperModel::CS_GOOD, page.status());
        // At progress 0 an animation may still look like the drag it starts from, so a change of
        // shape is not asked for there.
        if (row.progress > 0.0f) {
            EXPECT_FALSE(sameShape(before, page.vertices()));
        }
    }
}

TEST(MathPagePoly, CodesOutsideTheActionsChangeNothingButStillRefresh) {
    MathPage page;
    page.touch(0.1f, 0.5f, 0);
    page.touch(0.3f, 0.45f, 1);
    const std::vector<VXVector3> shape = page.vertices();
    const PageInfo info = page.mesh()->getInfo();
    // Values just past either end, one between the last code and the next whole number, and two
    // that do not convert to an integer at all: the range has to be tested before any such
    // conversion.
    for (float code : {6.0f, -1.0f, 5.5f, NAN, 1e30f}) {
        SCOPED_TRACE(code);
        // A frame that asks the model nothing repeats the last verdict.
        page.mesh()->getVertices()[0] = VXVector3(999, 999, 999);
        page.touch(0.4f, 0.4f, code);
        EXPECT_EQ(MPaperModel::CS_GOOD, page.status());
        EXPECT_TRUE(sameShape(shape, page.vertices())) << "rewritten from the model every frame";
        EXPECT_EQ(info.animationMode, page.mesh()->getInfo().animationMode);
        EXPECT_EQ(info.finger2.x, page.mesh()->getInfo().finger2.x);
    }
}

TEST(MathPagePoly, DirectionTwoMirrorsThePage) {
    struct Row {
        const char* proves;
        float downX;
        float side;
    } rows[] = {
        {"left-half touch: the flat page right of the spine", 0.1f, 1.0f},
        {"right-half touch: the curled page left of it", 0.9f, -1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        MathPage plain;
        // Direction 0 gives the reference page that the three other directions are compared with.
        plain.touch(row.downX, 0.5f, 0, 0);
        const std::vector<VXVector3> v = plain.vertices();
        EXPECT_FLOAT_EQ(0.0f, v[0].x) << "the spine stays on the pivot";
        float sum = 0.0f;
        for (const VXVector3& p : v) sum += p.x;
        // A flat page has a mean x of 100, half its width. Asking for a mean beyond 50 on the
        // expected side leaves room for a curl and still tells left from right.
        EXPECT_GT(row.side * sum, 289 * kWidth / 4);
        for (int direction : {1, 2, 3}) {
            SCOPED_TRACE(direction);
            MathPage page;
            page.touch(row.downX, 0.5f, 0, direction);
            // Of the directions tried, 2 alone mirrors; 1 and 3 must match the reference exactly
            // in sign.
            const bool mirrored = direction == 2;
            EXPECT_EQ(mirrored, page.mesh()->isMirrored());
            const float sign = mirrored ? -1.0f : 1.0f;
            for (int i = 0; i < 289; ++i) {
                const VXVector3& p = page.mesh()->getVertices()[i];
                EXPECT_FLOAT_EQ(sign * v[i].x, p.x) << i;
                EXPECT_FLOAT_EQ(v[i].y, p.y) << i;
                EXPECT_FLOAT_EQ(v[i].z, p.z) << i;
                const VXVector3& n = page.mesh()->getNormals()[i];
                const VXVector3& m = plain.mesh()->getNormals()[i];
                EXPECT_FLOAT_EQ(m.x, n.x) << i;
                // Negating x in both edges of a cross product leaves its x as it was and turns y
                // and z over. The mirrored normal therefore keeps x and changes the sign of z.
                EXPECT_FLOAT_EQ(sign * m.z, n.z) << i;
            }
        }
    }
}

TEST(MathPagePoly, HeldTouchDownIsTakenOnceAndReportsNothing) {
    MathPage page;
    // Hands the mesh a touch-down outside the usual touch call; the next step picks it up.
    page.outfit().mHoldDeformFlag = true;
    page.outfit().mHoldDeformPoint = VXVector2(0.8f, 0.25f);
    page.step();
    // The flag is cleared once it has been used; left set, it would put the page down again on the
    // following step and undo any move.
    EXPECT_FALSE(page.outfit().mHoldDeformFlag);
    EXPECT_TRUE(page.mesh()->isRightSide());
    EXPECT_NEAR(kFront, page.mesh()->getInfo().finger1.x, 1e-5f);
    // 0.8 lies 0.2 from the free edge, within the allowed gap, so finger 2 stays at 2 x 0.8 - 1 =
    // 0.6 of the scale. The y of 0.25 becomes 0.75.
    EXPECT_NEAR(0.6f * kFront, page.mesh()->getInfo().finger2.x, 1e-5f);
    EXPECT_FLOAT_EQ(0.75f, page.mesh()->getInfo().finger1.y);
    EXPECT_EQ(MPaperModel::CS_UNDEFINED, page.status()) << "its verdict is not reported";
    // The following move drags from there.
    page.touch(0.75f, 0.25f, 1);
    EXPECT_EQ(MPaperModel::CS_GOOD, page.status());
}

TEST(MathPagePoly, BackFaceShowsTheFlippedOrClearedPicture) {
    struct Row {
        const char* proves;
        bool flip;
        bool clear;
    } rows[] = {
        {"plain", false, false},
        {"flipped", true, false},
        {"cleared", false, true},
        {"cleared wins over flipped", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        MathPage page;
        page.touch(0.1f, 0.5f, 0);
        // The page is curled first: on a flat page the x of each normal is 0 and a change of sign
        // there would prove nothing.
        page.touch(0.3f, 0.45f, 1);
        page.outfit().mBackFaceImageFlip = row.flip;
        page.outfit().mBackFaceImageClear = row.clear;
        VXMathPagePoly* mesh = page.mesh();
        mesh->fillBuffers();
        // The back face is written over the same arrays, so the front's values must be copied
        // before it is prepared.
        const std::vector<VXVector2> front(mesh->getTextureCoordinates(), mesh->getTextureCoordinates() + 289);
        const std::vector<VXVector3> normals(mesh->getNormals(), mesh->getNormals() + 289);
        mesh->prepareFrontFace();
        mesh->prepareBackFace();
        for (int i = 0; i < 289; ++i) {
            const VXVector2& t = mesh->getTextureCoordinates()[i];
            if (row.clear) {
                // Clearing points all vertices at one spot of the picture, which draws the back in
                // a single colour. It takes precedence when flipping is set too.
                EXPECT_EQ(VXVector2(0.1f, 0.1f), t) << i;
            } else {
                // A flip mirrors the picture from side to side: texture x becomes 1 - x and y
                // stays.
                EXPECT_FLOAT_EQ(row.flip ? 1.0f - front[i].x : front[i].x, t.x) << i;
                EXPECT_FLOAT_EQ(front[i].y, t.y) << i;
            }
            EXPECT_FLOAT_EQ(-normals[i].x, mesh->getNormals()[i].x);
            EXPECT_FLOAT_EQ(normals[i].z, mesh->getNormals()[i].z);
        }
        // The front order is 18, 17, 0 and 0, 1, 18. The back swaps the last two corners of each
        // triangle, which reverses the winding so that culling keeps the other side.
        const uint16_t first[6] = {18, 0, 17, 0, 18, 1};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(first[i], mesh->getIndices()[i]) << i;
        for (int i = 0; i < 1536; ++i) ASSERT_LT(mesh->getIndices()[i], 289);
        // The next frame writes the front face again.
        mesh->additionalUpdate();
        // Index 1 is 17 on the front and 0 on the back, so this one value shows that the front
        // order has been restored.
        EXPECT_EQ(17, mesh->getIndices()[1]);
    }
}
