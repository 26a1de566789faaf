#ifndef VORLEXA_DEFORMATION_VXPAGEGRID_H
#define VORLEXA_DEFORMATION_VXPAGEGRID_H

#include <cstdint>

namespace VorlexaAnimation {

// The triangles of the page meshes' point grids (physical and analytic):
// two per cell, cells in row-major order, point j * columns + k at row j,
// column k.
class VXPageGrid {
public:
    // (columns - 1) x (rows - 1) x 6 indices.  For the cell whose first point
    // is b and the point a = b + columns above it: the front face a+1, a, b,
    // b, b+1, a+1; the back face the same triangles wound the other way,
    // a+1, b, a, b, a+1, b+1.
    static void writeCellIndices(uint16_t* indices, int columns, int rows, bool backFace);
};

}  // namespace VorlexaAnimation

#endif
