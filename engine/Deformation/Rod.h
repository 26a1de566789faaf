#ifndef VORLEXA_DEFORMATION_ROD_H
#define VORLEXA_DEFORMATION_ROD_H

#include <cstdint>

class VXPaperPoint;

// Three points of the paper sheet in a line that resist bending: the farther
// the middle point lies from the line through the ends, the harder the ends
// are pushed apart.  The points are borrowed from the sheet.
class Rod {
public:
    enum Type : int32_t {
        ROD_STRAIGHT = 1,  // along a row or a column
        ROD_DIAGONAL = 2,
    };

    Rod() = default;
    Rod(VXPaperPoint* a, VXPaperPoint* b, VXPaperPoint* c, int32_t rodType);

    // Measures the bend and adds the straightening force to the end points'
    // tension.
    void ApplyForces();

    VXPaperPoint* pointA = nullptr;
    VXPaperPoint* pointB = nullptr;  // the middle point
    VXPaperPoint* pointC = nullptr;
    // Distance of the middle point from the line A-C at the last measure.
    float bend = 0.0f;
    int32_t type = ROD_STRAIGHT;
};

#endif
