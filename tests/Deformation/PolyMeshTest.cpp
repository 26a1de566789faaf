// The four kinematic deformation meshes without GL: their flags and array
// sizes, arrays that stay well formed for any control vector, the rest shape
// laid around the pivot, the control vector taken from the render state (or
// the touch position without one), and the face flags they hand their engines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "Deformation/VXDeformControl.h"
#include "Deformation/VXDrumPoly.h"
#include "Deformation/VXExplodePoly.h"
#include "Deformation/VXPagePoly.h"
#include "Deformation/VXTwistPoly.h"
#include "Render/VXRenderer.h"
#include "Slide/VXSlideOutfit.h"

using namespace VorlexaAnimation;

namespace {

// Width and height differ, so a mesh that mixed up its axes would miss the bounds checked along x
// and y.
const float kWidth = 200.0f;
const float kHeight = 100.0f;

// One mesh class seen through what the tests need of it.
struct MeshKind {
    // Shown in the trace of a failing row, since the tests loop over the kinds.
    const char* name;
    unsigned int geometryType;
    std::function<VXPoly*()> make;
    // Goes through a function because setOutfit is called on the concrete mesh class, not on
    // VXPoly. A null outfit is allowed and sends the mesh to the touch position.
    std::function<void(VXPoly&, VXSlideOutfit*)> setOutfit;
    // Reads the vector the mesh's simulator last received, which shows where additionalUpdate took
    // it from.
    std::function<VXVector3(const VXPoly&)> control;
    // Expected both as the drawn count and as the allocated count once a slide with a size has
    // been built.
    int vertices;
    int indices;
    bool backFace;
    // A deformation vector that leaves the shape flat and one that deforms it.
    VXVector3 rest;
    // Used where a test needs a shape away from rest. The x component differs from that of the
    // rest vector.
    VXVector3 deformed;
};

// Wraps one concrete mesh class in type-erased functions so that one loop can run over all four.
// The lambdas capture nothing, so a MeshKind can be copied and can outlive this call.
template <typename Mesh>
MeshKind kind(const char* name, unsigned int geometryType, int vertices, int indices, bool backFace,
              const VXVector3& rest, const VXVector3& deformed) {
    MeshKind k;
    k.name = name;
    k.geometryType = geometryType;
    // The caller owns the new mesh; the tests put it straight into a unique_ptr.
    k.make = [] { return new Mesh(); };
    // The cast is unchecked: the poly must be of this kind's own class, whether it came from make
    // or was declared as that class in the test. Passing a mesh of another kind is undefined
    // behaviour, and the same holds for control below.
    k.setOutfit = [](VXPoly& poly, VXSlideOutfit* outfit) { static_cast<Mesh&>(poly).setOutfit(outfit); };
    k.control = [](const VXPoly& poly) { return static_cast<const Mesh&>(poly).getSimulator()->getControlTarget(); };
    k.vertices = vertices;
    k.indices = indices;
    k.backFace = backFace;
    k.rest = rest;
    k.deformed = deformed;
    return k;
}

// The order matters: tests pick the page as element 0, the drum as element 2 and the explode mesh
// as element 3. The counts fit separate quads of four vertices and six indices: the page has 784 /
// 4 = 196 quads and 196 * 6 = 1176 indices, the explode mesh 6400 / 4 = 1600 tiles and 9600
// indices.
std::vector<MeshKind> allKinds() {
    return {
        // Page: flat at turn 0; half turned it stands over the spine.
        kind<VXPagePoly>("page", VX_PATCH_PAGE, 784, 1176, true, VXVector3(0, 0.5f, 0), VXVector3(0.5f, 0.5f, 0)),
        // Twist: the front still to come leaves every column flat; columns of half-length 0.5.
        kind<VXTwistPoly>("twist", VX_PATCH_TWIST, 1444, 2166, true, VXVector3(-0.5f, 0.5f, 0.25f),
                          VXVector3(0.5f, 0.5f, 0.25f)),
        kind<VXDrumPoly>("drum", VX_PATCH_DRUM, 1444, 2166, true, VXVector3(0, 0.5f, 0), VXVector3(0.5f, 0.5f, 0)),
        kind<VXExplodePoly>("explode", VX_PATCH_EXPLODE, 6400, 9600, false, VXVector3(0, 0.5f, 0),
                            VXVector3(0.5f, 0.5f, 0)),
    };
}

// The render state of a slide with that deformation vector, direction and pivot.
VXSlideOutfit outfitWith(const VXVector3& ratio, int direction = 0, const VXVector3& pivot = VXVector3(0.5f, 0.5f, 0)) {
    // Returned by value, but a mesh keeps the address it is given through setOutfit. The caller's
    // copy must therefore stay alive for as long as the mesh is updated, and later changes to it
    // reach the mesh.
    VXSlideOutfit outfit;
    outfit.mDeformRatio = ratio;
    outfit.mDeformDirection = direction;
    outfit.mPivot = pivot;
    // The mesh takes its own size from buildAsPatch's size argument, so a test can give it a zero
    // width while this field stays 200 x 100.
    outfit.mSize = VXVector3(kWidth, kHeight, 0);
    return outfit;
}

// Builds a mesh the way its render patch does: clean, the setters, then build.
void buildAsPatch(VXPoly& poly, const MeshKind& k, VXSlideOutfit* outfit, const VXVector3& size,
                  const VXVector3& pivot) {
    poly.setGeometryType(k.geometryType);
    // Comes before the setters, as in a rebuild of a mesh that already has arrays; build comes
    // last because it works from what the setters stored.
    poly.releaseUpdate();
    poly.setPivot(pivot);
    poly.setSize(size);
    poly.setScale(VXVector3(1, 1, 0));
    // Only this setter needs the guard, as it reads through the pointer. The null itself is still
    // handed on to the mesh.
    if (outfit != nullptr) poly.setOrthogonal(outfit->mOrthogonal);
    k.setOutfit(poly, outfit);
    poly.build();
}

// Every drawn index names a vertex the arrays hold, and every drawn position
// and normal is finite (unless the control vector was not).
::testing::AssertionResult wellFormed(const VXPoly& poly, bool finite = true) {
    // Checked first, since the loop below reads as many indices as are drawn and would run past
    // the array if that were more than were allocated.
    if (poly.getIndicesCount() > poly.getAllocatedIndiceCount()) {
        return ::testing::AssertionFailure() << poly.getIndicesCount() << " indices drawn of "
                                             << poly.getAllocatedIndiceCount();
    }
    for (int i = 0; i < poly.getIndicesCount(); ++i) {
        // An index equal to the vertex count is already one too far: with 784 vertices the last
        // valid index is 783.
        if (poly.getIndices()[i] >= poly.getAllocatedVerticeCount()) {
            return ::testing::AssertionFailure() << "index " << i << " is " << poly.getIndices()[i] << " of "
                                                 << poly.getAllocatedVerticeCount() << " vertices";
        }
    }
    // A control vector that is not a number may spoil positions, but it must not lead to an index
    // outside the arrays, so the index checks above have already run.
    if (!finite) return ::testing::AssertionSuccess();
    for (int v = 0; v < poly.getVerticeCount(); ++v) {
        const VXVector3& p = poly.getVertices()[v];
        const VXVector3& n = poly.getNormals()[v];
        const VXVector2& t = poly.getTextureCoordinates()[v];
        for (float value : {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y}) {
            if (!std::isfinite(value)) return ::testing::AssertionFailure() << "vertex " << v << " not finite";
        }
    }
    return ::testing::AssertionSuccess();
}

// Finds the extent along one axis: 0 is x, 1 is y, 2 is z. fmin and fmax pass over a NaN operand,
// so this does not detect bad positions; wellFormed does. Without vertices, low stays at plus
// infinity and high at minus infinity, which fails a comparison with a finite bound.
void bounds(const VXPoly& poly, int axis, float& low, float& high) {
    low = std::numeric_limits<float>::infinity();
    high = -low;
    for (int v = 0; v < poly.getVerticeCount(); ++v) {
        low = std::fmin(low, poly.getVertices()[v][axis]);
        high = std::fmax(high, poly.getVertices()[v][axis]);
    }
}

}  // namespace

TEST(PolyMesh, FlagsCountsAndMemoryOfEachMesh) {
    for (const MeshKind& k : allKinds()) {
        SCOPED_TRACE(k.name);
        // Deleted through the base class, whichever mesh it is.
        std::unique_ptr<VXPoly> poly(k.make());
        EXPECT_TRUE(poly->hasTexcoords());
        EXPECT_TRUE(poly->hasNormals());
        EXPECT_TRUE(poly->hasIndices());
        EXPECT_TRUE(poly->hasAdditionalUpdate());
        EXPECT_FALSE(poly->hasAdditionalRender());
        EXPECT_EQ(k.backFace, poly->hasBackFace());
        EXPECT_EQ(static_cast<unsigned int>(VX_PRIMITIVE_LIST), poly->getPrimitiveType());
        // Nothing is made until the first build of a slide with a size.
        EXPECT_EQ(nullptr, poly->getVertices());

        VXSlideOutfit outfit = outfitWith(k.rest);
        buildAsPatch(*poly, k, &outfit, outfit.mSize, outfit.mPivot);
        // After the build, all allocated vertices and indices are drawn; the two pairs of counts
        // must agree.
        EXPECT_EQ(k.vertices, poly->getVerticeCount());
        EXPECT_EQ(k.indices, poly->getIndicesCount());
        EXPECT_EQ(k.vertices, poly->getAllocatedVerticeCount());
        EXPECT_EQ(k.indices, poly->getAllocatedIndiceCount());
        ASSERT_NE(nullptr, poly->getNormals());
        ASSERT_NE(nullptr, poly->getTextureCoordinates());
        // An array that is not made adds nothing to the sum below. For the page that is 32 * 784 +
        // 2 * 1176 = 27440 bytes.
        EXPECT_EQ(nullptr, poly->getAAcoords());
        // Positions, normals and texture coordinates per vertex, two bytes per index.
        EXPECT_EQ(12 * k.vertices + 12 * k.vertices + 8 * k.vertices + 2 * k.indices, poly->getMemoryUsed());
    }
}

// Each kind keeps one mesh through 4 directions times 6 vectors, so state left by one step is
// carried into the next. The NaN row ends each direction, and the "at rest" row of the following
// direction must be finite again, which proves that a bad vector does not stick. Moving the NaN
// row to the front or making a mesh per row would change what is tested.
TEST(PolyMesh, ArraysStayWellFormedForAnyControlVectorAndDirection) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Control {
        const char* proves;
        VXVector3 ratio;
        bool finite;
    } controls[] = {
        {"at rest", VXVector3(0, 0, 0), true},
        {"half way", VXVector3(0.5f, 0.5f, 0.25f), true},
        {"all the way", VXVector3(1, 1, 1), true},
        {"beyond the range", VXVector3(3, -2, 5), true},
        {"backwards", VXVector3(-1, 0.5f, 0.1f), true},
        {"not a number stays inside the arrays", VXVector3(nan, nan, nan), false},
    };
    for (const MeshKind& k : allKinds()) {
        std::unique_ptr<VXPoly> poly(k.make());
        VXSlideOutfit outfit = outfitWith(k.rest);
        buildAsPatch(*poly, k, &outfit, outfit.mSize, outfit.mPivot);
        for (int direction = 0; direction < 4; ++direction) {
            for (const Control& c : controls) {
                SCOPED_TRACE(::testing::Message() << k.name << ", direction " << direction << ", " << c.proves);
                // The mesh holds the address of this outfit, so writing the fields is enough; no
                // new setOutfit or build is needed.
                outfit.mDeformDirection = direction;
                outfit.mDeformRatio = c.ratio;
                // The update has to come before the faces, which are laid out from the state it
                // leaves.
                poly->additionalUpdate();
                poly->prepareFrontFace();
                // Checked before the back face is prepared, because both faces are written into
                // the same arrays. For the explode mesh, the second check sees the front face's
                // arrays again.
                EXPECT_TRUE(wellFormed(*poly, c.finite));
                poly->prepareBackFace();
                EXPECT_TRUE(wellFormed(*poly, c.finite));
            }
        }
    }
}

TEST(PolyMesh, RestShapeCoversTheSlideAroundItsPivot) {
    // The explode tiles are centred on their cells' corners, in any orientation:
    // they reach up to a cell beyond the top and left edges and short of the others.
    for (const MeshKind& k : allKinds()) {
        // The pivot is a fraction of the size and becomes the origin of the mesh. For (0.25, 1) x
        // runs from -0.25 * 200 = -50 to 0.75 * 200 = 150, and y from -100 to 0.
        for (const VXVector3& pivot : {VXVector3(0.5f, 0.5f, 0), VXVector3(0, 0, 0), VXVector3(0.25f, 1, 0)}) {
            SCOPED_TRACE(::testing::Message() << k.name << ", pivot " << pivot.x << ", " << pivot.y);
            std::unique_ptr<VXPoly> poly(k.make());
            VXSlideOutfit outfit = outfitWith(k.rest, 0, pivot);
            buildAsPatch(*poly, k, &outfit, outfit.mSize, outfit.mPivot);
            poly->additionalUpdate();
            poly->prepareFrontFace();
            // The explode mesh may be off by 200 / 40 = 5 units, the others by rounding only.
            const float slack = k.geometryType == VX_PATCH_EXPLODE ? kWidth / 40.0f : 0.01f;
            float low = 0;
            float high = 0;
            bounds(*poly, 0, low, high);
            EXPECT_NEAR(-pivot.x * kWidth, low, slack);
            EXPECT_NEAR((1 - pivot.x) * kWidth, high, slack);
            bounds(*poly, 1, low, high);
            EXPECT_NEAR(-pivot.y * kHeight, low, slack);
            EXPECT_NEAR((1 - pivot.y) * kHeight, high, slack);
            // Explode tiles are turned out of the slide plane even at rest, so only the other
            // meshes are flat in z.
            if (k.geometryType != VX_PATCH_EXPLODE) {
                bounds(*poly, 2, low, high);
                EXPECT_NEAR(0, low, 0.01f);
                EXPECT_NEAR(0, high, 0.01f);
            }
        }
    }
}

TEST(PolyMesh, MirroredPageLiesOnTheOtherSideOfItsPivot) {
    struct Row {
        const char* proves;
        int direction;
        float low;
        float high;
    } rows[] = {
        {"direction 0 lies to the right", 0, 0, kWidth},
        {"direction 2 (mirror) lies to the left", 2, -kWidth, 0},
    };
    // Supplies the geometry type and the setOutfit cast for the pages made on the stack below.
    const MeshKind page = allKinds()[0];
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        VXPagePoly poly;
        // The pivot sits on the left edge, so mirroring moves the page from 0 ... 200 to -200 ...
        // 0. Around a centred pivot, both directions would span -100 ... 100 and the bounds could
        // not tell them apart.
        VXSlideOutfit outfit = outfitWith(page.rest, row.direction, VXVector3(0, 0.5f, 0));
        buildAsPatch(poly, page, &outfit, outfit.mSize, outfit.mPivot);
        poly.additionalUpdate();
        poly.prepareFrontFace();
        float low = 0;
        float high = 0;
        bounds(poly, 0, low, high);
        EXPECT_NEAR(row.low, low, 0.01f);
        EXPECT_NEAR(row.high, high, 0.01f);
    }
}

TEST(PolyMesh, ControlVectorComesFromTheRenderStateOrElseTheTouchPosition) {
    // As the renderer's initialize does.
    VXDeformControl::setTouchPositionSource(VXRenderer::getTouchPosition);
    // Static state, so it applies to all four meshes and outlasts the loop. Its values differ from
    // both outfit vectors below, so each expectation identifies its source.
    VXRenderer::setTouchPosition(VXVector2(0.3f, 0.7f));
    for (const MeshKind& k : allKinds()) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<VXPoly> poly(k.make());
        VXSlideOutfit outfit = outfitWith(VXVector3(0.2f, 0.4f, 0.6f));
        buildAsPatch(*poly, k, &outfit, outfit.mSize, outfit.mPivot);
        poly->additionalUpdate();
        // Compared exactly: the vector must arrive as it was set, without scaling or clamping.
        EXPECT_EQ(VXVector3(0.2f, 0.4f, 0.6f), k.control(*poly));
        // The vector is read on every step, not kept from setOutfit.
        outfit.mDeformRatio = VXVector3(0.9f, 0.1f, 0);
        poly->additionalUpdate();
        EXPECT_EQ(VXVector3(0.9f, 0.1f, 0), k.control(*poly));
        // Without an outfit the next update falls back to the touch position, whose two components
        // fill x and y while z becomes 0.
        k.setOutfit(*poly, nullptr);
        poly->additionalUpdate();
        EXPECT_EQ(VXVector3(0.3f, 0.7f, 0), k.control(*poly));
        poly->prepareFrontFace();
        EXPECT_TRUE(wellFormed(*poly));
    }
}

TEST(PolyMesh, ZeroSizedSlideGetsNoArraysUntilItHasASize) {
    for (const MeshKind& k : allKinds()) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<VXPoly> poly(k.make());
        VXSlideOutfit outfit = outfitWith(k.deformed);
        // Only the width is zero; one missing dimension is enough to leave the mesh without
        // arrays.
        buildAsPatch(*poly, k, &outfit, VXVector3(0, kHeight, 0), outfit.mPivot);
        EXPECT_FALSE(poly->isValid());
        EXPECT_EQ(nullptr, poly->getVertices());
        // What the patch runs right after making the mesh: nothing to write into, nothing fails.
        poly->additionalUpdate();
        poly->prepareFrontFace();
        poly->prepareBackFace();
        EXPECT_EQ(0, poly->getMemoryUsed());

        // The same mesh object is built again, now with a size. The earlier build without arrays
        // must not keep it from making them.
        buildAsPatch(*poly, k, &outfit, outfit.mSize, outfit.mPivot);
        ASSERT_NE(nullptr, poly->getVertices());
        poly->additionalUpdate();
        poly->prepareFrontFace();
        EXPECT_TRUE(wellFormed(*poly));
    }
}

TEST(PolyMesh, RebuildKeepsTheArrays) {
    for (const MeshKind& k : allKinds()) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<VXPoly> poly(k.make());
        VXSlideOutfit outfit = outfitWith(k.deformed);
        buildAsPatch(*poly, k, &outfit, outfit.mSize, outfit.mPivot);
        // Kept to compare addresses only. They are not read through after the rebuild, so the
        // check itself does not depend on the arrays still being there.
        const VXVector3* vertices = poly->getVertices();
        const uint16_t* indices = poly->getIndices();
        const int memory = poly->getMemoryUsed();
        // A moved slide is built again: the arrays of the same sizes stay.
        VXMatrix moved;
        // With the matrix stored by columns, as GL takes it, element 12 is the shift along x. The
        // size stays the same, so the array sizes do too.
        moved.m[12] = 40.0f;
        poly->releaseUpdate();
        poly->setTransform(moved);
        EXPECT_TRUE(poly->build());
        EXPECT_EQ(vertices, poly->getVertices());
        EXPECT_EQ(indices, poly->getIndices());
        EXPECT_EQ(memory, poly->getMemoryUsed());
    }
}

// The depth grows with x of the control vector, and half of it is taken off again. Half closed,
// the depths 0 ... 100 become -50 ... 50; closed, 0 ... 200 become -100 ... 100. Without the
// shift, low would stay at 0 in each row.
TEST(PolyMesh, DrumMovesBackByHalfItsDepthSoTheClosedDrumIsCentredOnTheSlidePlane) {
    const MeshKind drum = allKinds()[2];
    struct Row {
        const char* proves;
        float closed;
        float low;
        float high;
    } rows[] = {
        {"open: flat in the slide plane", 0.0f, 0.0f, 0.0f},
        {"half closed: depths 0 to W / 2, moved back by W / 4", 0.5f, -0.25f * kWidth, 0.25f * kWidth},
        {"closed: a cylinder of diameter W around the plane", 1.0f, -0.5f * kWidth, 0.5f * kWidth},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        VXDrumPoly poly;
        VXSlideOutfit outfit = outfitWith(VXVector3(row.closed, 0.5f, 0));
        buildAsPatch(poly, drum, &outfit, outfit.mSize, outfit.mPivot);
        poly.additionalUpdate();
        poly.prepareFrontFace();
        float low = 0;
        float high = 0;
        bounds(poly, 2, low, high);
        // Allows 2 units rather than 0.01, as a curved surface is only sampled at its vertices and
        // these need not fall on its deepest point.
        EXPECT_NEAR(row.low, low, 0.01f * kWidth);
        EXPECT_NEAR(row.high, high, 0.01f * kWidth);
    }
}

TEST(PolyMesh, PageFacesTakeTheirTextureFlagsFromTheRenderState) {
    // Vertex 0 is the spine's top corner: texture (0, 0) unless a flag turns the picture round.
    struct Row {
        // In the rows, z is the third component of the control vector, and front and back are the
        // texture coordinates expected at vertex 0. The clear row also sets flip and still expects
        // (0.1, 0.1), so clear wins over flip. The last two rows fix the limit: z has to be
        // greater than 0.5, not equal to it.
        const char* proves;
        float z;
        bool flip;
        bool clear;
        VXVector2 front;
        VXVector2 back;
    } rows[] = {
        {"plain: the back face is flipped sideways", 0.0f, true, false, VXVector2(0, 0), VXVector2(1, 0)},
        {"no flip: the back face shows the picture as the front does", 0.0f, false, false, VXVector2(0, 0),
         VXVector2(0, 0)},
        {"clear: the back face samples one texel", 0.0f, true, true, VXVector2(0, 0), VXVector2(0.1f, 0.1f)},
        {"z above 0.5 turns the front picture round; the back is not reversed", 0.75f, true, false, VXVector2(1, 1),
         VXVector2(1, 0)},
        {"z of exactly 0.5 does not", 0.5f, true, false, VXVector2(0, 0), VXVector2(1, 0)},
    };
    const MeshKind page = allKinds()[0];
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        VXPagePoly poly;
        // x stays 0, so the page lies flat and the rows differ only in their texture settings.
        VXSlideOutfit outfit = outfitWith(VXVector3(0, 0.5f, row.z));
        outfit.mBackFaceImageFlip = row.flip;
        outfit.mBackFaceImageClear = row.clear;
        buildAsPatch(poly, page, &outfit, outfit.mSize, outfit.mPivot);
        poly.additionalUpdate();
        // The front values must be read before prepareBackFace, which overwrites the same texture
        // array. One update serves both faces.
        poly.prepareFrontFace();
        EXPECT_NEAR(row.front.x, poly.getTextureCoordinates()[0].x, 1e-5f);
        EXPECT_NEAR(row.front.y, poly.getTextureCoordinates()[0].y, 1e-5f);
        poly.prepareBackFace();
        EXPECT_NEAR(row.back.x, poly.getTextureCoordinates()[0].x, 1e-5f);
        EXPECT_NEAR(row.back.y, poly.getTextureCoordinates()[0].y, 1e-5f);
        if (row.clear) {
            // A single matching corner would not prove that the whole face samples one texel, so
            // this row checks each vertex.
            for (int v = 0; v < poly.getVerticeCount(); ++v) {
                ASSERT_EQ(VXVector2(0.1f, 0.1f), poly.getTextureCoordinates()[v]) << "vertex " << v;
            }
        }
    }
}

TEST(PolyMesh, FacesAreWoundApartAndNormalsPointAway) {
    // The front face's first triangle runs bottom-left, top-right, top-left;
    // the back face's the other way round, with the normals reversed.
    for (const MeshKind& k : allKinds()) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<VXPoly> poly(k.make());
        VXSlideOutfit outfit = outfitWith(k.rest);
        buildAsPatch(*poly, k, &outfit, outfit.mSize, outfit.mPivot);
        poly->additionalUpdate();
        poly->prepareFrontFace();
        // Reversing a triangle swaps its first and last index and leaves the middle one in place,
        // so these two are enough to tell the windings apart: 2 first and 0 last for the front,
        // the opposite for the back.
        EXPECT_EQ(2, poly->getIndices()[0]);
        EXPECT_EQ(0, poly->getIndices()[2]);
        // A copy, not a reference: prepareBackFace rewrites the normals in place, and a reference
        // would compare the new value with itself.
        const VXVector3 frontNormal = poly->getNormals()[0];
        poly->prepareBackFace();
        if (k.backFace) {
            EXPECT_EQ(0, poly->getIndices()[0]);
            EXPECT_EQ(2, poly->getIndices()[2]);
            // The sheet is flat at rest, so its normal lies along z and the sign of z shows which
            // way it faces.
            EXPECT_NEAR(-frontNormal.z, poly->getNormals()[0].z, 1e-5f);
        } else {
            EXPECT_EQ(2, poly->getIndices()[0]) << "a mesh without a back face leaves its arrays alone";
            EXPECT_EQ(frontNormal, poly->getNormals()[0]);
        }
    }
}

TEST(PolyMesh, ExplodeBackFaceWritesNothing) {
    const MeshKind explode = allKinds()[3];
    VXExplodePoly poly;
    // Uses the deformed vector, so the arrays hold a shape away from rest when the back face is
    // prepared.
    VXSlideOutfit outfit = outfitWith(explode.deformed);
    buildAsPatch(poly, explode, &outfit, outfit.mSize, outfit.mPivot);
    poly.additionalUpdate();
    poly.prepareFrontFace();
    // Copies of the whole arrays, because the pointers from the mesh would show any later write on
    // both sides of the comparison.
    const std::vector<VXVector3> vertices(poly.getVertices(), poly.getVertices() + poly.getVerticeCount());
    const std::vector<VXVector2> texels(poly.getTextureCoordinates(),
                                        poly.getTextureCoordinates() + poly.getVerticeCount());
    poly.prepareBackFace();
    EXPECT_FALSE(poly.hasBackFace());
    // Exact comparison over all 6400 vertices: even rewriting them with slightly different values
    // would fail.
    EXPECT_TRUE(std::equal(vertices.begin(), vertices.end(), poly.getVertices()));
    EXPECT_TRUE(std::equal(texels.begin(), texels.end(), poly.getTextureCoordinates()));
}
