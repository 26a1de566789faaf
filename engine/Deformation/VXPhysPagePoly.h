#ifndef VORLEXA_DEFORMATION_VXPHYSPAGEPOLY_H
#define VORLEXA_DEFORMATION_VXPHYSPAGEPOLY_H

#include <cstdint>

#include "Render/VXPoly.h"

namespace VorlexaAnimation {

struct VXSlideOutfit;

// A slide turned by the finger as a physical page (deformation type 5) or
// double page (6): a 5 x 5 grid, lit and drawn from both sides, whose points
// the process's paper simulator writes every frame from the slide's touch
// position and code (the deformation ratio: x and y as fractions of the
// slide, z the touch code).  Its page status is 5 while the touch lies
// exactly on the page's left or right edge, else 4.  GL thread only.
class VXPhysPagePoly : public VXPoly {
public:
    VXPhysPagePoly();
    explicit VXPhysPagePoly(bool doublePage);
    ~VXPhysPagePoly() override;

    void additionalUpdate() override;
    void prepareBackFace() override;
    void prepareFrontFace() override;
    // The arrays, then the simulator's page for this slide's size (when it has one).
    void setup() override;
    // The flat grid the simulator starts from.
    void buildVertices() override;

    // The slide's render state, borrowed; read every frame.
    void setOutfit(VXSlideOutfit* outfit) { mOutfit = outfit; }
    VXSlideOutfit* getOutfit() const { return mOutfit; }
    // The base's build, only while the simulator allows it (no finger on the
    // page) or while the mesh has no arrays yet; false otherwise.
    bool build();

    bool isDoublePage() const { return mDoublePage; }
    int getColumns() const { return mColumns; }
    int getRows() const { return mRows; }
    int getSideWidth() const { return mSideWidth; }
    int getSideHeight() const { return mSideHeight; }

private:
    void prepareFace(bool backFace);

    bool mDoublePage;
    VXSlideOutfit* mOutfit;
    int32_t mColumns;
    int32_t mRows;
    int32_t mSideWidth;
    int32_t mSideHeight;
    int32_t mCellCount;
    int32_t mVertexCount;
};

}  // namespace VorlexaAnimation

#endif
