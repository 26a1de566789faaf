#ifndef VORLEXA_TESTS_DEFORMATION_DEFORMATIONMESHBUFFERS_H
#define VORLEXA_TESTS_DEFORMATION_DEFORMATIONMESHBUFFERS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"

namespace VorlexaTest {

// The four arrays a deformation mesh hands its engine, sized as the engine
// asks, followed by guard entries and filled with a marker, so a test sees
// every element the build left unwritten and every write past the end.
struct DeformationMeshBuffers {
    static constexpr int kGuard = 16;
    static constexpr float kMarker = 12345.0f;
    static constexpr uint16_t kIndexMarker = 0xBEEF;

    DeformationMeshBuffers(int vertexCount, int indexCount)
        : vertexCount(vertexCount),
          indexCount(indexCount),
          vertices(vertexCount + kGuard, VorlexaAnimation::VXVector3(kMarker, kMarker, kMarker)),
          normals(vertexCount + kGuard, VorlexaAnimation::VXVector3(kMarker, kMarker, kMarker)),
          textureCoordinates(vertexCount + kGuard, VorlexaAnimation::VXVector2(kMarker, kMarker)),
          indices(indexCount + kGuard, kIndexMarker) {}

    template <typename Engine>
    explicit DeformationMeshBuffers(const Engine& engine)
        : DeformationMeshBuffers(engine.getVerticesCount(), engine.getIndicesCount()) {}

    VorlexaAnimation::VXVector3* v() { return vertices.data(); }
    VorlexaAnimation::VXVector3* n() { return normals.data(); }
    VorlexaAnimation::VXVector2* t() { return textureCoordinates.data(); }
    uint16_t* i() { return indices.data(); }

    // Every element within the counts written and finite, every normal unit
    // or (where the faces around a point cancel) next to zero, every index
    // naming a vertex, and every guard untouched.
    ::testing::AssertionResult wellFormed() const {
        for (int k = 0; k < vertexCount + kGuard; ++k) {
            const bool inside = k < vertexCount;
            const float* floats[3] = {vertices[k], normals[k], textureCoordinates[k]};
            const int sizes[3] = {3, 3, 2};
            for (int a = 0; a < 3; ++a) {
                for (int c = 0; c < sizes[a]; ++c) {
                    const float value = floats[a][c];
                    if (inside && (value == kMarker || !std::isfinite(value))) {
                        return ::testing::AssertionFailure()
                               << "array " << a << " element " << k << " is " << value << " (unwritten or not finite)";
                    }
                    if (!inside && value != kMarker) {
                        return ::testing::AssertionFailure() << "array " << a << " written past its end at " << k;
                    }
                }
            }
            if (inside) {
                const float length = normals[k].getlength();
                if (!(std::fabs(length - 1.0f) < 1e-4f || length < 1e-6f)) {
                    return ::testing::AssertionFailure() << "normal " << k << " has length " << length;
                }
            }
        }
        for (int k = 0; k < indexCount + kGuard; ++k) {
            if (k < indexCount && indices[k] >= vertexCount) {
                return ::testing::AssertionFailure()
                       << "index " << k << " is " << indices[k] << " of " << vertexCount << " vertices";
            }
            if (k >= indexCount && indices[k] != kIndexMarker) {
                return ::testing::AssertionFailure() << "indices written past their end at " << k;
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Nothing at all was written (a build without arrays, for instance).
    bool untouched() const {
        for (const auto& vertex : vertices) {
            if (vertex.x != kMarker) return false;
        }
        for (uint16_t index : indices) {
            if (index != kIndexMarker) return false;
        }
        return true;
    }

    // Lowest and highest drawn coordinate of one axis.
    void bounds(int axis, float& low, float& high) const {
        low = vertices[0][axis];
        high = low;
        for (int k = 1; k < vertexCount; ++k) {
            low = std::fmin(low, vertices[k][axis]);
            high = std::fmax(high, vertices[k][axis]);
        }
    }

    int vertexCount;
    int indexCount;
    std::vector<VorlexaAnimation::VXVector3> vertices;
    std::vector<VorlexaAnimation::VXVector3> normals;
    std::vector<VorlexaAnimation::VXVector2> textureCoordinates;
    std::vector<uint16_t> indices;
};

}  // namespace VorlexaTest

#endif
