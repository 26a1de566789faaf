#ifndef VORLEXA_DEFORMATION_VXTWISTSIMULATOR_H
#define VORLEXA_DEFORMATION_VXTWISTSIMULATOR_H

#include <cstdint>

#include "Deformation/VXPivot.h"
#include "Deformation/VXSectorLine.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

// Shape engine of the twist mesh.  A 20 x 20 grid of pivots in the unit
// square whose every column turns about the horizontal axis through its
// middle by an angle set by where the column lies against a moving front:
// flat before the front, upside down behind it, turning across a window
// around it.  Every update recomputes the columns from the control vector.
class VXTwistSimulator {
public:
    static constexpr int32_t GRID_SIZE = 20;
    static constexpr int32_t ROW_COUNT = 20;
    static constexpr int32_t PIVOT_COUNT = GRID_SIZE * ROW_COUNT;
    static constexpr int32_t CELL_COUNT = (GRID_SIZE - 1) * (ROW_COUNT - 1);

    VXTwistSimulator();
    // The column lines point into this engine's own pivots.
    VXTwistSimulator(const VXTwistSimulator&) = delete;
    VXTwistSimulator& operator=(const VXTwistSimulator&) = delete;
    virtual ~VXTwistSimulator();

    // The flat slide: pivot (row i, column m) at (m/19, i/19, 0).
    void reset();
    // x the position of the front across the width, y the half-length of
    // every column, z the half-width of the window in which columns turn.
    void setControlTarget(const VXVector3& control) { mControlTarget = control; }
    const VXVector3& getControlTarget() const { return mControlTarget; }
    const VXVector3& getTwist() const { return mTwist; }

    // Refreshes the working copy of the control vector.
    void updateTarget();
    void update();

    int getVerticesCount() const { return 4 * CELL_COUNT; }
    int getIndicesCount() const { return 6 * CELL_COUNT; }
    // Writes getVerticesCount() vertices, normals and texture coordinates and
    // getIndicesCount() indices; does nothing while any array is missing.
    void build(const VXVector3& offset, const VXVector3& scale, VXVector3* vertices, uint16_t* indices,
               VXVector3* normals, VXVector2* textureCoordinates, bool transpose, bool mirror, bool backFace);

    // Null outside the grid.
    const VXPivot* getPivot(int row, int column) const;
    // Column `column`, clamped to the grid.
    const VXSectorLine& getLine(int column) const;

    // The turn of a column at b (0 left edge, 1 right edge) for the front at
    // `front` with a window of half-width `window`: 3 pi / 2 behind the front,
    // pi / 2 before it.  Without a window a column on the front stays flat.
    static float columnAngle(float b, float front, float window);

private:
    VXVector3 mControlTarget{0.0f, 0.5f, 0.0f};
    VXVector3 mTwist{0.0f, 0.5f, 0.0f};
    VXSectorLine mLines[GRID_SIZE];
    VXPivot mPivots[PIVOT_COUNT];
};

}  // namespace VorlexaAnimation

#endif
