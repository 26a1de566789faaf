/*
 * Creates a mass point at a given position, free to move.
 */
#include "Deformation/VXPaperPoint.h"

VXPaperPoint::VXPaperPoint(float x, float y, float z) : position(x, y, z) {}
