// Helpers for testing mesh geometry without GL: triangles as the render patch
// would draw them, and how often a point is covered.
#ifndef VORLEXA_TESTS_RENDER_VXMESHGEOMETRY_H
#define VORLEXA_TESTS_RENDER_VXMESHGEOMETRY_H

#include <cstdint>
#include <vector>

#include "Mathematics/VXVector3.h"

namespace RenderTest {

struct Triangle {
    VorlexaAnimation::VXVector3 a, b, c;
};

// A triangle list through 16-bit or 8-bit indices, or a plain list or fan.
std::vector<Triangle> indexedTriangles(const VorlexaAnimation::VXVector3* vertices, const uint16_t* indices,
                                       int count);
std::vector<Triangle> indexedTriangles(const VorlexaAnimation::VXVector3* vertices, const uint8_t* indices,
                                       int count);
std::vector<Triangle> listTriangles(const VorlexaAnimation::VXVector3* vertices, int count);
std::vector<Triangle> fanTriangles(const VorlexaAnimation::VXVector3* vertices, int count);

// How many triangles hold the point strictly inside (degenerate ones hold nothing).
int coverage(const std::vector<Triangle>& triangles, float x, float y);
// Total area of the triangles (each counted positive).
float area(const std::vector<Triangle>& triangles);

}  // namespace RenderTest

#endif
