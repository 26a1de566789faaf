#ifndef VORLEXA_DEFORMATION_VXEXPLODESIMULATOR_H
#define VORLEXA_DEFORMATION_VXEXPLODESIMULATOR_H

#include <cstdint>

#include "Deformation/VXExplodeMolcule.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

// Shape engine of the explode mesh: the slide cut into 40 x 40 square tiles,
// each with its own random flight direction, power, orientation and spin
// (drawn from lrand48 when the engine is made).  The control vector's x moves
// every tile along its flight in proportion; each tile is one flat-coloured
// quad, all four texture coordinates at the tile's own grid position.
class VXExplodeSimulator {
public:
    static constexpr int32_t GRID_SIZE = 40;
    static constexpr int32_t PIVOT_COUNT = GRID_SIZE * GRID_SIZE;

    VXExplodeSimulator();
    virtual ~VXExplodeSimulator();

    // A fresh random layout; tile (row i, column j) rests at (j/40, i/40, 0).
    void reset();
    // x is the explosion's progress.
    void setControlTarget(const VXVector3& control) { mControlTarget = control; }
    const VXVector3& getControlTarget() const { return mControlTarget; }
    void updateTarget() {}
    void update();

    int getVerticesCount() const { return 4 * PIVOT_COUNT; }
    int getIndicesCount() const { return 6 * PIVOT_COUNT; }
    // Writes getVerticesCount() vertices, normals and texture coordinates and
    // getIndicesCount() indices; does nothing while any array is missing.
    void build(const VXVector3& offset, const VXVector3& scale, VXVector3* vertices, uint16_t* indices,
               VXVector3* normals, VXVector2* textureCoordinates, bool backFace);

    // Null outside the grid.
    const VXExplodeMolcule* getMolecule(int row, int column) const;

private:
    VXVector3 mControlTarget{0.0f, 0.5f, 0.0f};
    VXExplodeMolcule mMolecules[PIVOT_COUNT];
};

}  // namespace VorlexaAnimation

#endif
