// The deformation meshes reach the render patch only through their
// registration: each deformation type then gets its class, handed the render state.
#include <gtest/gtest.h>

#include "Deformation/VXDeformationPolys.h"
#include "Deformation/VXDrumPoly.h"
#include "Deformation/VXExplodePoly.h"
#include "Deformation/VXMathPagePoly.h"
#include "Deformation/VXPagePoly.h"
#include "Deformation/VXPhysPagePoly.h"
#include "Deformation/VXTwistPoly.h"
#include "Render/VXPoly.h"
#include "Render/VXRenderPatch.h"
#include "Slide/VXSlideOutfit.h"

using namespace VorlexaAnimation;

namespace {

// Gives the mesh's outfit only when the mesh is a Mesh, and null for a null poly or another class.
// Comparing the result with the expected outfit therefore checks the class and the handed-over
// pointer at once.
template <typename Mesh>
const VXSlideOutfit* outfitOf(const VXPoly* poly) {
    const Mesh* mesh = dynamic_cast<const Mesh*>(poly);
    return mesh != nullptr ? mesh->getOutfit() : nullptr;
}

// Deformation types 5 and 6 share this class, so the cast alone cannot tell them apart. A single
// page built for type 6 has the wrong flag, gives null here and fails the row.
const VXSlideOutfit* physPageOutfit(const VXPoly* poly, bool doublePage) {
    const VXPhysPagePoly* page = dynamic_cast<const VXPhysPagePoly*>(poly);
    return page != nullptr && page->isDoublePage() == doublePage ? page->getOutfit() : nullptr;
}

// Types 7 and 8 likewise share one class and differ in the book flag.
const VXSlideOutfit* mathPageOutfit(const VXPoly* poly, bool book) {
    const VXMathPagePoly* page = dynamic_cast<const VXMathPagePoly*>(poly);
    return page != nullptr && page->isBook() == book ? page->getOutfit() : nullptr;
}

}  // namespace

TEST(DeformationPolys, EachDeformationTypeGetsItsMeshOnceRegistered) {
    // Twice, as a surface initialised again does: nothing changes.
    VXDeformationPolys::registerAll();
    VXDeformationPolys::registerAll();
    struct Row {
        const char* proves;
        int deformType;
        VXPolyGeometryType geometry;
        // The mesh's render state when it is of the right class, else null.
        const VXSlideOutfit* (*outfitIfRightClass)(const VXPoly* poly);
    } rows[] = {
        {"page curl", 1, VX_PATCH_PAGE, outfitOf<VXPagePoly>},
        {"twist", 2, VX_PATCH_TWIST, outfitOf<VXTwistPoly>},
        {"drum", 3, VX_PATCH_DRUM, outfitOf<VXDrumPoly>},
        {"explode", 4, VX_PATCH_EXPLODE, outfitOf<VXExplodePoly>},
        {"physical page", 5, VX_PATCH_PHYS_PAGE, [](const VXPoly* p) { return physPageOutfit(p, false); }},
        {"physical double page", 6, VX_PATCH_PHYS_PAGE_DOUBLE,
         [](const VXPoly* p) { return physPageOutfit(p, true); }},
        {"analytic page", 7, VX_PATCH_MATH_PAGE, [](const VXPoly* p) { return mathPageOutfit(p, false); }},
        {"analytic book", 8, VX_PATCH_MATH_BOOK, [](const VXPoly* p) { return mathPageOutfit(p, true); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        // Declared before the patch, so it is destroyed after it: the mesh holds this outfit's
        // address, as the getOutfit() comparison below shows, and must not outlive it.
        VXSlideOutfit outfit;
        outfit.setIdentity();
        outfit.mSize = VXVector3(200, 100, 0);
        outfit.mPivot = VXVector3(0.5f, 0.5f, 0);
        outfit.mDeformType = row.deformType;
        VXRenderPatch patch;
        EXPECT_TRUE(patch.initialize(&outfit));
        // The checks below dereference the mesh, so a missing one has to stop here. This ends the
        // whole test, and the remaining rows do not run.
        ASSERT_NE(nullptr, patch.getPoly());
        EXPECT_EQ(static_cast<unsigned int>(row.geometry), patch.getPoly()->getGeometryType());
        EXPECT_EQ(&outfit, row.outfitIfRightClass(patch.getPoly()));
        EXPECT_GT(patch.getMemoryUsed(), 0) << "the mesh was built";
    }
}
