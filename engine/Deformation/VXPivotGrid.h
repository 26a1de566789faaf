#ifndef VORLEXA_DEFORMATION_VXPIVOTGRID_H
#define VORLEXA_DEFORMATION_VXPIVOTGRID_H

#include <cstdint>

#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

class VXPivot;

// The lit quad list that the grid engines (page curl, twist, drum) write a
// square grid of size x size pivots into, pivot (row, column) at
// size * row + column.  Every cell is four vertices of its own in the order
// top-left, top-right, bottom-left, bottom-right, cells in row-major order,
// two triangles each.
class VXPivotGrid {
public:
    // The mesh has nothing to write into until all four arrays exist.
    static bool hasArrays(const VXVector3* vertices, const uint16_t* indices, const VXVector3* normals,
                          const VXVector2* textureCoordinates);

    // Zeroes the normals held in `normals`, adds the face normals of both
    // triangles of every cell of `shape` to their corners and makes each
    // unit (a zero sum stays zero).  The front face's normals point against
    // the cross products; `mirror` negates the x of the edge vectors first.
    // `shape` and `normals` may be one grid.
    static void computeNormals(const VXPivot* shape, VXPivot* normals, int size, bool mirror, bool backFace);

    // Positions offset + P * s (x and y of P exchanged when transposed) and
    // the normals of every cell; a mirrored face negates s.x, or s.y when
    // transposed.
    static void writeCells(const VXPivot* shape, const VXPivot* normals, int size, const VXVector3& offset,
                           const VXVector3& scale, bool transpose, bool mirror, VXVector3* vertices,
                           VXVector3* normalsOut);

    // Texture coordinates that follow the grid's rows and columns; the back
    // face shows the picture upside down, as a turned-over column does.
    static void writeGridTextureCoordinates(int size, bool transpose, bool backFace, VXVector2* textureCoordinates);

    // Two triangles per quad of four vertices, wound for the face.
    static void writeQuadIndices(int quadCount, bool backFace, uint16_t* indices);

    // The whole mesh of a grid whose texture follows its rows and columns and
    // whose mirroring moves the points but leaves their normals (twist, drum).
    static void writeTexturedGrid(const VXPivot* shape, VXPivot* normals, int size, const VXVector3& offset,
                                  const VXVector3& scale, bool transpose, bool mirror, bool backFace,
                                  VXVector3* vertices, uint16_t* indices, VXVector3* normalsOut,
                                  VXVector2* textureCoordinates);

    // The rest shape: pivot (row, column) at (column / (columns - 1), row / (rows - 1), 0).
    static void layFlat(VXPivot* grid, int rows, int columns);

    // Whether (row, column) lies in a grid of `rows` x `columns`.
    static bool contains(int rows, int columns, int row, int column) {
        return row >= 0 && row < rows && column >= 0 && column < columns;
    }

    // The pivot index of corner 0 .. 3 of cell (row, column).
    static int cornerIndex(int size, int row, int column, int corner) {
        return size * (row + (corner >> 1)) + column + (corner & 1);
    }
};

}  // namespace VorlexaAnimation

#endif
