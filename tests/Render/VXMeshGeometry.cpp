/*
 * Turns mesh arrays into plain triangle lists that can be measured on the CPU. The builders copy
 * corner positions, so a list stays usable after the mesh has changed; coverage() and area() then
 * work on such a list, both through the signed cross product. No state is kept between calls.
 */
#include "VXMeshGeometry.h"

#include <cmath>

using VorlexaAnimation::VXVector3;

namespace RenderTest {

namespace {

template <typename Index>
std::vector<Triangle> fromIndices(const VXVector3* vertices, const Index* indices, int count) {
    std::vector<Triangle> result;
    // One or two leftover indices are ignored: five give one triangle.
    for (int i = 0; i + 2 < count; i += 3) {
        result.push_back({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
    }
    return result;
}

// Twice the signed area of a, b and the point; the sign tells the side of the line, and z is
// ignored.
float cross(const VXVector3& a, const VXVector3& b, float x, float y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

}  // namespace

std::vector<Triangle> indexedTriangles(const VXVector3* vertices, const uint16_t* indices, int count) {
    return fromIndices(vertices, indices, count);
}

std::vector<Triangle> indexedTriangles(const VXVector3* vertices, const uint8_t* indices, int count) {
    return fromIndices(vertices, indices, count);
}

std::vector<Triangle> listTriangles(const VXVector3* vertices, int count) {
    std::vector<Triangle> result;
    for (int i = 0; i + 2 < count; i += 3) {
        result.push_back({vertices[i], vertices[i + 1], vertices[i + 2]});
    }
    return result;
}

std::vector<Triangle> fanTriangles(const VXVector3* vertices, int count) {
    std::vector<Triangle> result;
    // Gives count - 2 triangles, or none below three vertices.
    for (int i = 1; i + 1 < count; ++i) {
        result.push_back({vertices[0], vertices[i], vertices[i + 1]});
    }
    return result;
}

int coverage(const std::vector<Triangle>& triangles, float x, float y) {
    int count = 0;
    for (const Triangle& t : triangles) {
        const float d0 = cross(t.a, t.b, x, y);
        const float d1 = cross(t.b, t.c, x, y);
        const float d2 = cross(t.c, t.a, x, y);
        // Accepts either winding. A point on an edge has a zero and is not counted.
        if ((d0 > 0 && d1 > 0 && d2 > 0) || (d0 < 0 && d1 < 0 && d2 < 0)) {
            ++count;
        }
    }
    return count;
}

float area(const std::vector<Triangle>& triangles) {
    float total = 0;
    for (const Triangle& t : triangles) {
        total += std::fabs(cross(t.a, t.b, t.c.x, t.c.y)) * 0.5f;
    }
    return total;
}

}  // namespace RenderTest
