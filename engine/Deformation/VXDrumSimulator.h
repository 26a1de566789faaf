#ifndef VORLEXA_DEFORMATION_VXDRUMSIMULATOR_H
#define VORLEXA_DEFORMATION_VXDRUMSIMULATOR_H

#include <cstdint>

#include "Deformation/VXPivot.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

// out = a + (b - a) * t, component by component; nothing without all three.
void getIntPosition(float t, const VXVector3* a, const VXVector3* b, VXVector3* out);

// Shape engine of the drum mesh.  A flat 20 x 20 grid of pivots in the unit
// square and the same grid wrapped around an upright cylinder of diameter 1
// (depths 0 to 1), its left edge at (0.5, y, 0) in the slide's plane; the
// build blends the two by the control vector's x (0 flat, 1 drum).
class VXDrumSimulator {
public:
    static constexpr int32_t GRID_SIZE = 20;
    static constexpr int32_t ROW_COUNT = 20;
    static constexpr int32_t PIVOT_COUNT = GRID_SIZE * ROW_COUNT;
    static constexpr int32_t CELL_COUNT = (GRID_SIZE - 1) * (ROW_COUNT - 1);

    VXDrumSimulator();
    virtual ~VXDrumSimulator();

    void reset();
    void setControlTarget(const VXVector3& control) { mControlTarget = control; }
    const VXVector3& getControlTarget() const { return mControlTarget; }
    // Both change nothing: the drum blends in `build`.
    void updateTarget() {}
    void update() {}

    int getVerticesCount() const { return 4 * CELL_COUNT; }
    int getIndicesCount() const { return 6 * CELL_COUNT; }
    // Writes getVerticesCount() vertices, normals and texture coordinates and
    // getIndicesCount() indices; does nothing while any array is missing.
    void build(const VXVector3& offset, const VXVector3& scale, VXVector3* vertices, uint16_t* indices,
               VXVector3* normals, VXVector2* textureCoordinates, bool transpose, bool mirror, bool backFace);

    // Null outside the grid.  The flat pivots keep the normals of the last build.
    const VXPivot* getFlatPivot(int row, int column) const;
    const VXPivot* getDrumPivot(int row, int column) const;

private:
    VXVector3 mControlTarget{0.0f, 0.5f, 0.0f};
    VXPivot mFlatPivots[PIVOT_COUNT];
    VXPivot mDrumPivots[PIVOT_COUNT];
    // The blend of the last build; the two rest grids are never written after
    // reset, so blending again never blends an earlier blend.
    VXPivot mBlendPivots[PIVOT_COUNT];
};

}  // namespace VorlexaAnimation

#endif
