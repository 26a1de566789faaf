// The mesh base: the lazy build, change detection, and array bookkeeping.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Mathematics/VXMatrix.h"
#include "Render/VXPoly.h"

using namespace VorlexaAnimation;

namespace {

// Records which build steps ran.
class RecordingPoly : public VXPoly {
public:
    // The flag decides whether build() calls the texture coordinate step.
    explicit RecordingPoly(bool texcoords) { mHasTexcoords = texcoords; }
    // Each step leaves a trailing space, which is why the expected strings end in one.
    void setup() override { steps += "setup "; }
    void buildVertices() override { steps += "vertices "; }
    void buildTextureCoordinates() override { steps += "texcoords "; }
    void buildExtraWork() override { steps += "extra "; }
    // Empties the record as it returns it, so each check sees just the builds since the last one.
    std::string takeSteps() {
        std::string s = steps;
        steps.clear();
        return s;
    }
    std::string steps;
};

// Returns a mesh that is built, valid and clean, owned by the caller. releaseUpdate() is
// essential: build() leaves the dirty flags set, so without it the next build would run all the
// steps again.
RecordingPoly* validMesh(bool texcoords) {
    RecordingPoly* mesh = new RecordingPoly(texcoords);
    mesh->setSize(VXVector3(100, 50, 0));
    mesh->build();
    mesh->takeSteps();
    mesh->releaseUpdate();
    return mesh;
}

}  // namespace

TEST(Poly, FreshMeshHasTheDefaults) {
    VXPoly mesh;
    // Type 2 stands for a triangle fan in the draw tests' mode table.
    EXPECT_EQ(2u, mesh.getPrimitiveType());
    EXPECT_EQ(0u, mesh.getGeometryType());
    EXPECT_EQ(0, mesh.getMemoryUsed());
    // Arrays exist only after an allocation, so a caller has to expect null before that.
    EXPECT_EQ(nullptr, mesh.getVertices());
    EXPECT_FLOAT_EQ(1.0f, mesh.getOpacity());
    EXPECT_FLOAT_EQ(0.5f, mesh.getPivot().x);
    EXPECT_FLOAT_EQ(1.0f, mesh.getColor().w);
    EXPECT_FLOAT_EQ(1.0f, mesh.getTextureRegionSize().x);
    EXPECT_FALSE(mesh.isValid()) << "no size yet";
    EXPECT_FALSE(mesh.isScaleToFit());
}

TEST(Poly, BuildRunsTheStepsWhileDirty) {
    RecordingPoly plain(false);
    // A new mesh starts out dirty, so its first build runs the steps even though no size has been
    // set.
    EXPECT_TRUE(plain.build());
    EXPECT_EQ("setup vertices extra ", plain.takeSteps());
    RecordingPoly textured(true);
    EXPECT_TRUE(textured.build());
    EXPECT_EQ("setup vertices texcoords extra ", textured.takeSteps());
    EXPECT_TRUE(textured.build()) << "build does not clear the flags";
    EXPECT_EQ("setup vertices texcoords extra ", textured.takeSteps());
}

TEST(Poly, UnchangedSettersLeaveTheMeshClean) {
    std::unique_ptr<RecordingPoly> mesh(validMesh(true));
    // Repeats the size given by validMesh(); the setters down to the transform pass the defaults.
    // Setting an equal value must not mark the mesh.
    mesh->setSize(VXVector3(100, 50, 0));
    mesh->setPivot(VXVector3(0.5f, 0.5f, 0));
    mesh->setScale(VXVector3(1, 1, 1));
    mesh->setTextureScale(VXVector2(0, 0));
    mesh->setTextureRegion(VXVector2(0, 0), VXVector2(1, 1));
    mesh->setBackFaceTextureRegion(VXVector2(0, 0), VXVector2(1, 1));
    mesh->setTextureScaleFitRegion(VXVector2(0, 0), VXVector2(1, 1));
    mesh->setTransform(VXMatrix());
    // Colour and opacity are exempt for another reason: opacity really changes here, from 1 to
    // 0.5, but neither value goes into the vertices, so nothing has to be rebuilt.
    mesh->setColor(VXVector4(1, 0, 0, 1));
    mesh->setOpacity(0.5f);
    // True means the mesh is usable, not that any work was done.
    EXPECT_TRUE(mesh->build());
    EXPECT_EQ("", mesh->takeSteps());
}

TEST(Poly, ChangedSettersMarkWhatTheyChange) {
    struct Case {
        const char* setter;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*change)(VXPoly&);
        const char* steps;
    } cases[] = {
        {"transform rebuilds geometry only", [](VXPoly& m) {
             // Element 12 is the x translation. Moving the mesh shifts its vertices but not the
             // part of the texture they show, so the texture coordinate step is left out.
             VXMatrix t;
             t.m[12] = 5;
             m.setTransform(t);
         },
         "setup vertices extra "},
        {"size", [](VXPoly& m) { m.setSize(VXVector3(100, 60, 0)); }, "setup vertices texcoords extra "},
        {"pivot", [](VXPoly& m) { m.setPivot(VXVector3(0, 0, 0)); }, "setup vertices texcoords extra "},
        {"scale", [](VXPoly& m) { m.setScale(VXVector3(2, 1, 1)); }, "setup vertices texcoords extra "},
        {"texture scale", [](VXPoly& m) { m.setTextureScale(VXVector2(1, 1)); }, "setup vertices texcoords extra "},
        {"texture region", [](VXPoly& m) { m.setTextureRegion(VXVector2(0.5f, 0), VXVector2(1, 1)); },
         "setup vertices texcoords extra "},
        {"back-face region", [](VXPoly& m) { m.setBackFaceTextureRegion(VXVector2(0, 0), VXVector2(1, 0.5f)); },
         "setup vertices texcoords extra "},
        {"fit region", [](VXPoly& m) { m.setTextureScaleFitRegion(VXVector2(0, 0.25f), VXVector2(1, 1)); },
         "setup vertices texcoords extra "},
        {"a size that leaves the mesh invalid", [](VXPoly& m) { m.setSize(VXVector3(0, 10, 0)); }, ""},
        {"a zero scale", [](VXPoly& m) { m.setScale(VXVector3(1, 0, 1)); }, ""},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh clean mesh, so marks left by one setter cannot hide a missing
        // mark in the next.
        std::unique_ptr<RecordingPoly> mesh(validMesh(true));
        c.change(*mesh);
        EXPECT_TRUE(mesh->build());
        EXPECT_EQ(c.steps, mesh->takeSteps()) << c.setter;
    }
    std::unique_ptr<RecordingPoly> mesh(validMesh(false));
    // Zero width makes the mesh invalid. The setter keeps the value but does not mark the mesh, so
    // no vertices are built for a shape without area.
    mesh->setSize(VXVector3(0, 10, 0));
    EXPECT_FLOAT_EQ(10.0f, mesh->getSize().y) << "stored though the mesh stays clean";
    EXPECT_FALSE(mesh->isValid());
}

TEST(Poly, ScaleToFitUnlessTheWholeRegion) {
    // After the whole region, each row changes one of the four numbers, so a comparison that
    // skipped one of them would show up.
    struct Case {
        VXVector2 offset, size;
        bool fit;
    } cases[] = {
        {VXVector2(0, 0), VXVector2(1, 1), false},    {VXVector2(0.1f, 0), VXVector2(1, 1), true},
        {VXVector2(0, 0.1f), VXVector2(1, 1), true},  {VXVector2(0, 0), VXVector2(0.9f, 1), true},
        {VXVector2(0, 0), VXVector2(1, 0.9f), true},
    };
    for (const Case& c : cases) {
        VXPoly mesh;
        mesh.setTextureScaleFitRegion(c.offset, c.size);
        EXPECT_EQ(c.fit, mesh.isScaleToFit()) << c.offset.x << " " << c.offset.y << " " << c.size.x << " " << c.size.y;
    }
}

TEST(Poly, AllocationsAreReusedAndCountedExactly) {
    VXPoly mesh;
    // Each vertex takes 16 bytes: 12 for the position and 4 for the anti-aliasing value, so four
    // take 64. The call returns the mesh's total, not the amount added.
    EXPECT_EQ(64, mesh.allocate(4));
    VXVector3* first = mesh.getVertices();
    EXPECT_EQ(64, mesh.allocate(4));
    EXPECT_EQ(first, mesh.getVertices()) << "the same count keeps the arrays";
    EXPECT_EQ(128, mesh.allocate(8));
    EXPECT_EQ(8, mesh.getVerticeCount());
    EXPECT_EQ(8, mesh.getAllocatedVerticeCount());
    EXPECT_FALSE(mesh.hasIndices());
    for (int i = 0; i < 8; ++i) {
        // The anti-aliasing values start at one and the positions at zero.
        EXPECT_FLOAT_EQ(1.0f, mesh.getAAcoords()[i]);
        EXPECT_FLOAT_EQ(0.0f, mesh.getVertices()[i].x);
    }

    // Six 16-bit indices add 12 bytes: 64 + 12 = 76.
    EXPECT_EQ(16 * 4 + 2 * 6, mesh.allocate(4, 6));
    EXPECT_TRUE(mesh.hasIndices());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(0, mesh.getIndices()[i]) << "indices start zeroed";
    }
    EXPECT_EQ(6, mesh.getOriginalIndiceCount());
    // A third count switches the layout: two normals and four texture coordinate pairs come in and
    // the anti-aliasing values go, so the total is 48 + 24 + 32 + 12 = 116.
    EXPECT_EQ(12 * 4 + 12 * 2 + 8 * 4 + 2 * 6, mesh.allocate(4, 6, 2));
    EXPECT_TRUE(mesh.hasNormals());
    EXPECT_NE(nullptr, mesh.getTextureCoordinates());
    EXPECT_EQ(nullptr, mesh.getAAcoords());
    // Dropping back to the plain layout has to land on 64 again; any byte miscounted on the way
    // would remain in the total.
    EXPECT_EQ(64, mesh.allocate(4)) << "replaced arrays give back exactly what they were counted with";
    EXPECT_EQ(nullptr, mesh.getNormals());
}

TEST(Poly, NegativeCountsAreRefused) {
    VXPoly mesh;
    ASSERT_EQ(64, mesh.allocate(4));
    VXVector3* held = mesh.getVertices();
    // A refused call returns the unchanged total and touches nothing, even if its other counts are
    // usable, as in (4, -6).
    EXPECT_EQ(64, mesh.allocate(-1));
    EXPECT_EQ(64, mesh.allocate(4, -6));
    EXPECT_EQ(64, mesh.allocate(-4, 6, 2));
    EXPECT_EQ(held, mesh.getVertices());
    EXPECT_EQ(4, mesh.getVerticeCount());
}

TEST(Poly, DeallocateFreesForGood) {
    VXPoly mesh;
    mesh.allocate(10, 12);
    // 10 x 16 + 12 x 2 = 184 bytes. deallocate() must return this same number, so that the books
    // balance.
    const int counted = mesh.getMemoryUsed();
    EXPECT_EQ(counted, mesh.deallocate());
    // A second call is allowed and reports nothing more to free.
    EXPECT_EQ(0, mesh.deallocate());
    EXPECT_TRUE(mesh.isFreed());
    // Being freed is final: build() now answers false, where even an unsized new mesh gets true.
    EXPECT_FALSE(mesh.build());
    EXPECT_EQ(nullptr, mesh.getVertices());
    EXPECT_EQ(nullptr, mesh.getIndices());
    EXPECT_EQ(0, mesh.getMemoryUsed());
    EXPECT_EQ(0, mesh.getVerticeCount());
    EXPECT_EQ(0, mesh.getIndicesCount());
    // The original counts are cleared along with the current ones, so no count is left describing
    // arrays that are gone.
    EXPECT_EQ(0, mesh.getOriginalVerticeCount());
    EXPECT_EQ(0, mesh.getOriginalIndiceCount());
}
