/*
 * Turns a square grid of pivots into a lit list of quads. writeTexturedGrid() runs the whole path:
 * normals are gathered in the pivots, copied out with the positions, then joined by texture
 * coordinates and indices. These steps number cells row by row with four vertices each, so entry k
 * means the same corner in each vertex array. Neighbouring cells repeat their common pivots but
 * read the same summed normal, which keeps lighting smooth across cell edges.
 */
#include "Deformation/VXPivotGrid.h"

#include "Deformation/VXPivot.h"

namespace VorlexaAnimation {

namespace {

// The edges come by value because mirroring flips their x in place. For edges (1, 0, 0) and (0, 1,
// 0) without mirroring, the back face gets (0, 0, 1) and the front face (0, 0, -1).
VXVector3 faceNormal(VXVector3 edgeA, VXVector3 edgeB, bool mirror, bool backFace) {
    if (mirror) {
        edgeA.x = -edgeA.x;
        edgeB.x = -edgeB.x;
    }
    const VXVector3 face = edgeA.Cross(edgeB);
    return backFace ? face : -face;
}

}  // namespace

bool VXPivotGrid::hasArrays(const VXVector3* vertices, const uint16_t* indices, const VXVector3* normals,
                            const VXVector2* textureCoordinates) {
    return vertices != nullptr && indices != nullptr && normals != nullptr && textureCoordinates != nullptr;
}

// Needs at least 2 rows and 2 columns, since a single one would divide 0 by 0.
void VXPivotGrid::layFlat(VXPivot* grid, int rows, int columns) {
    const float across = static_cast<float>(columns - 1);
    const float down = static_cast<float>(rows - 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            grid[columns * row + column].setPosition(
                VXVector3(static_cast<float>(column) / across, static_cast<float>(row) / down, 0.0f));
        }
    }
}

// Only positions are read from shape and only normals are changed, so one grid can serve as both.
// An inner pivot gathers six face normals, added at full length, so larger triangles weigh more.
void VXPivotGrid::computeNormals(const VXPivot* shape, VXPivot* normals, int size, bool mirror, bool backFace) {
    const int count = size * size;
    for (int i = 0; i < count; ++i) {
        normals[i].setNormal(VXVector3());
    }
    for (int row = 0; row < size - 1; ++row) {
        for (int column = 0; column < size - 1; ++column) {
            const int i00 = cornerIndex(size, row, column, 0);
            const int i01 = cornerIndex(size, row, column, 1);
            const int i10 = cornerIndex(size, row, column, 2);
            const int i11 = cornerIndex(size, row, column, 3);
            const VXVector3& p00 = shape[i00].getPosition();
            const VXVector3& p01 = shape[i01].getPosition();
            const VXVector3& p10 = shape[i10].getPosition();
            const VXVector3& p11 = shape[i11].getPosition();
            const VXVector3 upper = faceNormal(p01 - p00, p10 - p00, mirror, backFace);
            normals[i00].getNormal() += upper;
            normals[i01].getNormal() += upper;
            normals[i10].getNormal() += upper;
            // The edge order makes this cross product point the same way as the upper triangle's
            // on a flat cell; swapped, the two would cancel at the shared corners.
            const VXVector3 lower = faceNormal(p01 - p10, p11 - p10, mirror, backFace);
            normals[i10].getNormal() += lower;
            normals[i01].getNormal() += lower;
            normals[i11].getNormal() += lower;
        }
    }
    for (int i = 0; i < count; ++i) {
        normals[i].setNormal(normals[i].getNormal().normal());
    }
}

void VXPivotGrid::writeCells(const VXPivot* shape, const VXPivot* normals, int size, const VXVector3& offset,
                             const VXVector3& scale, bool transpose, bool mirror, VXVector3* vertices,
                             VXVector3* normalsOut) {
    VXVector3 s = scale;
    // Columns run along y after a transpose, so the sign flips on the axis that carries the column
    // position.
    if (mirror) {
        if (transpose) {
            s.y = -s.y;
        } else {
            s.x = -s.x;
        }
    }
    int k = 0;
    for (int row = 0; row < size - 1; ++row) {
        for (int column = 0; column < size - 1; ++column) {
            for (int corner = 0; corner < 4; ++corner, ++k) {
                const int index = cornerIndex(size, row, column, corner);
                const VXVector3& p = shape[index].getPosition();
                const VXVector3 placed = transpose ? VXVector3(p.y, p.x, p.z) : p;
                vertices[k] = offset + placed * s;
                normalsOut[k] = normals[index].getNormal();
            }
        }
    }
}

void VXPivotGrid::writeGridTextureCoordinates(int size, bool transpose, bool backFace,
                                              VXVector2* textureCoordinates) {
    const float cells = static_cast<float>(size - 1);
    int k = 0;
    for (int row = 0; row < size - 1; ++row) {
        for (int column = 0; column < size - 1; ++column) {
            for (int corner = 0; corner < 4; ++corner, ++k) {
                const float u = static_cast<float>(column + (corner & 1)) / cells;
                float v = static_cast<float>(row + (corner >> 1)) / cells;
                // Flipping before the exchange keeps it on the row direction in both layouts. With
                // size 20, corner 3 of the first cell has v = 1/19, or 18/19 on the back.
                if (backFace) {
                    v = 1.0f - v;
                }
                textureCoordinates[k] = transpose ? VXVector2(v, u) : VXVector2(u, v);
            }
        }
    }
}

// The front order is each back triangle reversed: quad 1 gives 6, 5, 4, 7, 5, 6 on the front.
// Indices are 16 bits wide, so at most 16384 quads fit.
void VXPivotGrid::writeQuadIndices(int quadCount, bool backFace, uint16_t* indices) {
    static const int kBack[6] = {0, 1, 2, 2, 1, 3};
    static const int kFront[6] = {2, 1, 0, 3, 1, 2};
    const int* order = backFace ? kBack : kFront;
    for (int quad = 0; quad < quadCount; ++quad) {
        const int k = 4 * quad;
        for (int i = 0; i < 6; ++i) {
            indices[6 * quad + i] = static_cast<uint16_t>(k + order[i]);
        }
    }
}

void VXPivotGrid::writeTexturedGrid(const VXPivot* shape, VXPivot* normals, int size, const VXVector3& offset,
                                    const VXVector3& scale, bool transpose, bool mirror, bool backFace,
                                    VXVector3* vertices, uint16_t* indices, VXVector3* normalsOut,
                                    VXVector2* textureCoordinates) {
    // Must run before writeCells(), which reads the normals left here.
    computeNormals(shape, normals, size, false, backFace);
    writeCells(shape, normals, size, offset, scale, transpose, mirror, vertices, normalsOut);
    writeGridTextureCoordinates(size, transpose, backFace, textureCoordinates);
    writeQuadIndices((size - 1) * (size - 1), backFace, indices);
}

}  // namespace VorlexaAnimation
