// The render patch's meshes: the flat ones are Render's own; every other
// geometry type has a mesh only through a maker registered from above. Each
// case runs in a process of its own, so nothing is registered at its start.
#include <gtest/gtest.h>

#include <memory>

#include "Render/VXPoly.h"
#include "Render/VXPolyTable.h"
#include "Render/VXQuadPoly.h"
#include "Render/VXQuadPolyExt.h"
#include "Render/VXRenderPatch.h"
#include "Render/VXRoundPoly.h"
#include "Render/VXRoundPolyExt.h"
#include "Slide/VXSlideOutfit.h"

using namespace VorlexaAnimation;

namespace {

// The patch's mesh factory, reachable from a test.
class FactoryPatch : public VXRenderPatch {
public:
    std::unique_ptr<VXPoly> make(unsigned int geometryType, bool antiAliased) {
        return std::unique_ptr<VXPoly>(createPoly(geometryType, antiAliased));
    }
};

VXSlideOutfit sizedOutfit(int deformType) {
    VXSlideOutfit outfit;
    outfit.setIdentity();
    outfit.mSize = VXVector3(200, 100, 0);
    outfit.mDeformType = deformType;
    return outfit;
}

// A mesh of a registered kind, counting what the patch asks of it through its maker.
struct Calls {
    int made = 0;
    int outfits = 0;
    int builds = 0;
    VXSlideOutfit* outfit = nullptr;
};
Calls gCalls;

class CountedMesh : public VXPoly {};

VXPoly* makeCounted() {
    ++gCalls.made;
    return new CountedMesh();
}
void giveCounted(VXPoly& poly, VXSlideOutfit* outfit) {
    if (dynamic_cast<CountedMesh*>(&poly) == nullptr) return;
    ++gCalls.outfits;
    gCalls.outfit = outfit;
}
bool buildCounted(VXPoly& poly) {
    ++gCalls.builds;
    return poly.build();
}
const VXPolyMaker kCounted = {makeCounted, giveCounted, buildCounted};

}  // namespace

TEST(PolyTable, WithoutRegistrationOnlyTheFlatMeshesAreMade) {
    FactoryPatch patch;
    struct Row {
        const char* proves;
        unsigned int type;
        bool made;
    } rows[] = {
        {"quad", VX_PATCH_QUAD, true},
        {"rounded", VX_PATCH_ROUND, true},
        {"page curl", VX_PATCH_PAGE, false},
        {"twist", VX_PATCH_TWIST, false},
        {"drum", VX_PATCH_DRUM, false},
        {"explode", VX_PATCH_EXPLODE, false},
        {"physical page", VX_PATCH_PHYS_PAGE, false},
        {"physical double page", VX_PATCH_PHYS_PAGE_DOUBLE, false},
        {"analytic page", VX_PATCH_MATH_PAGE, false},
        {"analytic book", VX_PATCH_MATH_BOOK, false},
        {"past the last type", VX_PATCH_MATH_BOOK + 1, false},
        {"far outside", 0xFFFFFFFFu, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        for (bool antiAliased : {false, true}) {
            EXPECT_EQ(row.made, patch.make(row.type, antiAliased) != nullptr);
        }
    }
    EXPECT_NE(nullptr, dynamic_cast<VXQuadPoly*>(patch.make(VX_PATCH_QUAD, false).get()));
    EXPECT_NE(nullptr, dynamic_cast<VXQuadPolyExt*>(patch.make(VX_PATCH_QUAD, true).get()));
    EXPECT_NE(nullptr, dynamic_cast<VXRoundPoly*>(patch.make(VX_PATCH_ROUND, false).get()));
    EXPECT_NE(nullptr, dynamic_cast<VXRoundPolyExt*>(patch.make(VX_PATCH_ROUND, true).get()));

    // A deformed slide then builds nothing and draws nothing, with the page status untouched.
    VXSlideOutfit outfit = sizedOutfit(1);
    VXRenderPatch deformed;
    EXPECT_FALSE(deformed.initialize(&outfit));
    EXPECT_EQ(static_cast<unsigned int>(VX_PATCH_PAGE), deformed.getGeometryType());
    EXPECT_EQ(nullptr, deformed.getPoly());
    EXPECT_EQ(0, deformed.getMemoryUsed());
    EXPECT_EQ(-1, deformed.getPageStatus());
    // Flat again: the slide gets its quad.
    outfit.mDeformType = 0;
    EXPECT_TRUE(deformed.initialize(&outfit));
    EXPECT_NE(nullptr, dynamic_cast<VXQuadPoly*>(deformed.getPoly()));
}

TEST(PolyTable, ARegisteredMakerMakesGivesAndBuildsItsTypeOnly) {
    VXPolyTable::registerMaker(VX_PATCH_TWIST, &kCounted);
    VXPolyTable::registerMaker(VX_PATCH_TWIST, &kCounted);
    // Outside the geometry types: ignored.
    VXPolyTable::registerMaker(VX_PATCH_MATH_BOOK + 1, &kCounted);
    EXPECT_EQ(&kCounted, VXPolyTable::find(VX_PATCH_TWIST));
    EXPECT_EQ(nullptr, VXPolyTable::find(VX_PATCH_DRUM));
    EXPECT_EQ(nullptr, VXPolyTable::find(VX_PATCH_MATH_BOOK + 1));

    FactoryPatch factory;
    EXPECT_NE(nullptr, dynamic_cast<CountedMesh*>(factory.make(VX_PATCH_TWIST, false).get()));
    EXPECT_EQ(nullptr, factory.make(VX_PATCH_DRUM, false));
    EXPECT_EQ(nullptr, factory.make(VX_PATCH_MATH_BOOK + 1, false));
    gCalls = Calls();

    // Deformation type 2 is the twist: made once, handed the render state and
    // built through the maker on every rebuild.
    VXSlideOutfit outfit = sizedOutfit(2);
    VXRenderPatch patch;
    EXPECT_TRUE(patch.initialize(&outfit));
    ASSERT_NE(nullptr, dynamic_cast<CountedMesh*>(patch.getPoly()));
    EXPECT_EQ(static_cast<unsigned int>(VX_PATCH_TWIST), patch.getPoly()->getGeometryType());
    EXPECT_TRUE(patch.initialize(&outfit));
    EXPECT_EQ(1, gCalls.made);
    EXPECT_EQ(2, gCalls.outfits);
    EXPECT_EQ(2, gCalls.builds);
    EXPECT_EQ(&outfit, gCalls.outfit);
}
