/*
 * Fills the index buffer of a page mesh by walking its grid of points cell by cell, two triangles
 * to a cell.
 */
#include "Deformation/VXPageGrid.h"

namespace VorlexaAnimation {

// Point numbers are cut to 16 bits, so columns * rows must not exceed 65536. With 5 columns, the
// cell j = 1, k = 2 has b = 7 and a = 12. Fewer than two rows or columns write nothing.
void VXPageGrid::writeCellIndices(uint16_t* indices, int columns, int rows, bool backFace) {
    int n = 0;
    for (int j = 0; j + 1 < rows; ++j) {
        for (int k = 0; k + 1 < columns; ++k) {
            const uint16_t b = static_cast<uint16_t>(j * columns + k);
            const uint16_t a = static_cast<uint16_t>(b + columns);
            const uint16_t a1 = static_cast<uint16_t>(a + 1);
            const uint16_t b1 = static_cast<uint16_t>(b + 1);
            if (backFace) {
                indices[n++] = a1;
                indices[n++] = b;
                indices[n++] = a;
                indices[n++] = b;
                indices[n++] = a1;
                indices[n++] = b1;
            } else {
                indices[n++] = a1;
                indices[n++] = a;
                indices[n++] = b;
                indices[n++] = b;
                indices[n++] = b1;
                indices[n++] = a1;
            }
        }
    }
}

}  // namespace VorlexaAnimation
