/*
 * Describes each deformation mesh by three functions, which create it, hand it an outfit and build
 * it, and registers those records by geometry type. Templates supply most of the functions, so a
 * record mainly names its class and whether the constructor gets its flag. A new mesh needs both a
 * maker record and a row in the table.
 */
#include "Deformation/VXDeformationPolys.h"

#include "Deformation/VXDrumPoly.h"
#include "Deformation/VXExplodePoly.h"
#include "Deformation/VXMathPagePoly.h"
#include "Deformation/VXPagePoly.h"
#include "Deformation/VXPhysPagePoly.h"
#include "Deformation/VXTwistPoly.h"
#include "Render/VXPoly.h"
#include "Render/VXPolyTable.h"

namespace VorlexaAnimation {

namespace {

template <typename Mesh>
VXPoly* make() {
    // Nothing here deletes the mesh; the raw pointer goes to the caller.
    return new Mesh();
}

// The double page and the book: the same classes with their flag.
template <typename Mesh>
VXPoly* makeFlagged() {
    return new Mesh(true);
}

template <typename Mesh>
void giveOutfit(VXPoly& poly, VXSlideOutfit* outfit) {
    // A poly of another class casts to null and is left without the outfit.
    Mesh* mesh = dynamic_cast<Mesh*>(&poly);
    if (mesh != nullptr) mesh->setOutfit(outfit);
}

bool buildAsPoly(VXPoly& poly) { return poly.build(); }

// The physical and analytic pages have a build of their own.
template <typename Mesh>
bool buildOwn(VXPoly& poly) {
    Mesh* mesh = dynamic_cast<Mesh*>(&poly);
    // Calling through Mesh starts the lookup of build in that class; a poly of another class falls
    // back to the base call.
    return mesh != nullptr ? mesh->build() : poly.build();
}

const VXPolyMaker kPage = {make<VXPagePoly>, giveOutfit<VXPagePoly>, buildAsPoly};
const VXPolyMaker kTwist = {make<VXTwistPoly>, giveOutfit<VXTwistPoly>, buildAsPoly};
const VXPolyMaker kDrum = {make<VXDrumPoly>, giveOutfit<VXDrumPoly>, buildAsPoly};
const VXPolyMaker kExplode = {make<VXExplodePoly>, giveOutfit<VXExplodePoly>, buildAsPoly};
const VXPolyMaker kPhysPage = {make<VXPhysPagePoly>, giveOutfit<VXPhysPagePoly>, buildOwn<VXPhysPagePoly>};
const VXPolyMaker kPhysPageDouble = {makeFlagged<VXPhysPagePoly>, giveOutfit<VXPhysPagePoly>,
                                     buildOwn<VXPhysPagePoly>};
const VXPolyMaker kMathPage = {make<VXMathPagePoly>, giveOutfit<VXMathPagePoly>, buildOwn<VXMathPagePoly>};
const VXPolyMaker kMathBook = {makeFlagged<VXMathPagePoly>, giveOutfit<VXMathPagePoly>, buildOwn<VXMathPagePoly>};

// Rows point at constants with static storage, so the registered pointers stay valid for as long
// as the program runs.
const struct {
    VXPolyGeometryType type;
    const VXPolyMaker* maker;
} kRows[] = {
    {VX_PATCH_PAGE, &kPage},
    {VX_PATCH_TWIST, &kTwist},
    {VX_PATCH_DRUM, &kDrum},
    {VX_PATCH_EXPLODE, &kExplode},
    {VX_PATCH_PHYS_PAGE, &kPhysPage},
    {VX_PATCH_PHYS_PAGE_DOUBLE, &kPhysPageDouble},
    {VX_PATCH_MATH_PAGE, &kMathPage},
    {VX_PATCH_MATH_BOOK, &kMathBook},
};

}  // namespace

void VXDeformationPolys::registerAll() {
    for (const auto& row : kRows) VXPolyTable::registerMaker(row.type, row.maker);
}

}  // namespace VorlexaAnimation
