#ifndef VORLEXA_DEFORMATION_VXCURVESIMULATOR_H
#define VORLEXA_DEFORMATION_VXCURVESIMULATOR_H

#include <cstdint>

#include "Deformation/VXPivot.h"
#include "Deformation/VXSectorLine.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

// The point the page's free edge passes through for a control vector
// (turn x, held height y): it swings from (1, y, 0) at x = 0 over a circle of
// radius at least 0.65 around the spine, behind the page plane, to (-1, y, 0)
// at x = 1.
VXVector3 testMove(const VXVector3& control);

// Shape engine of the page-curl mesh.  A 15 x 15 grid of pivots in the unit
// square, whose left column is the spine: each update places the free edge as
// a unit segment through the target point, lets every row hang between the
// spine and the edge as an arc, and the build writes the rows out with the
// texture following each row's arc length, so the picture does not stretch
// where a row bulges.  Every update recomputes the whole shape from the
// control vector; nothing accumulates between frames.
class VXCurveSimulator {
public:
    static constexpr int32_t GRID_SIZE = 15;
    static constexpr int32_t PIVOT_COUNT = GRID_SIZE * GRID_SIZE;
    static constexpr int32_t CELL_COUNT = (GRID_SIZE - 1) * (GRID_SIZE - 1);

    VXCurveSimulator();
    // The lines point into this engine's own pivots.
    VXCurveSimulator(const VXCurveSimulator&) = delete;
    VXCurveSimulator& operator=(const VXCurveSimulator&) = delete;
    virtual ~VXCurveSimulator();

    // The flat page: pivot (row i, column m) at (m/14, i/14, 0).
    void reset();
    // x the turn (0 flat, 1 turned fully over the spine), y the height on the
    // edge at which the page is held (0 top, 1 bottom); z is the mesh's.
    void setControlTarget(const VXVector3& control) { mControlTarget = control; }
    const VXVector3& getControlTarget() const { return mControlTarget; }
    const VXVector3& getTarget() const { return mTarget; }

    // With `orthogonal` the page imitates perspective, pulled towards the
    // spine's centre by z / depth (a depth of 0 leaves it as it is).
    void update(bool orthogonal, float depth);
    // Places the free edge; the two arguments are not used.
    void updateTarget(bool orthogonal, float depth);

    int getVerticesCount() const { return 4 * CELL_COUNT; }
    int getIndicesCount() const { return 6 * CELL_COUNT; }
    // Writes getVerticesCount() vertices, normals and texture coordinates and
    // getIndicesCount() indices.  `clear` gives every texture coordinate
    // (0.1, 0.1); `flip` and `reverse` turn the picture round.  Does nothing
    // while any array is missing.
    void build(const VXVector3& offset, const VXVector3& scale, VXVector3* vertices, uint16_t* indices,
               VXVector3* normals, VXVector2* textureCoordinates, bool transpose, bool mirror, bool backFace,
               bool flip, bool clear, bool reverse);

    // Null outside the grid.
    const VXPivot* getPivot(int row, int column) const;
    // Row `row`, clamped to the grid.
    const VXSectorLine& getLine(int row) const;
    const VXSectorLine& getEdgeLine() const { return mEdgeLine; }

private:
    void shapeRow(VXSectorLine& row, bool orthogonal, float depth);

    VXVector3 mControlTarget{1.0f, 0.0f, 0.0f};
    VXVector3 mTarget{1.0f, 0.0f, 0.0f};
    VXSectorLine mLines[GRID_SIZE];
    // The last pivot of every row, in row order.
    VXSectorLine mEdgeLine;
    VXPivot mPivots[PIVOT_COUNT];
    // Where each pivot of a row lies on its arc, worked out once.
    float mArcCos[GRID_SIZE];
    float mArcSinFaded[GRID_SIZE];
};

}  // namespace VorlexaAnimation

#endif
