#ifndef VORLEXA_MATHEMATICS_UTIL_H
#define VORLEXA_MATHEMATICS_UTIL_H

#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXQuaternion.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

// Geometry routines with the matrix conventions of VXMatrix (row vectors,
// radians).
class Util {
public:
    Util() = delete;

    // The rows of m as vectors that alias the matrix: writing through one
    // changes m (the W basis is the translation).
    static VXVector3& getXBasis(VXMatrix& m);
    static VXVector3& getYBasis(VXMatrix& m);
    static VXVector3& getZBasis(VXMatrix& m);
    static VXVector3& getWBasis(VXMatrix& m);
    static const VXVector3& getXBasis(const VXMatrix& m);
    static const VXVector3& getYBasis(const VXMatrix& m);
    static const VXVector3& getZBasis(const VXMatrix& m);
    static const VXVector3& getWBasis(const VXMatrix& m);

    // Window pixels of p, origin at the top left, y down.
    static VXVector2 getScreenSpaceCoord(const VXMatrix& view, const VXMatrix& projection, const VXVector3& p,
                                         long width, long height);
    // Turns unit vector a onto unit vector b along the shortest arc.
    static VXQuaternion rotationBetweenVectors(const VXVector3& a, const VXVector3& b);
    // A vector perpendicular to v (zero only for the zero vector).
    static VXVector3 orthogonalVector(const VXVector3& v);
    // Positions are three floats, texture coordinates two, each output three.
    // A triangle whose texture coordinates are degenerate writes nothing.
    static void computeTangentSpace(const float* p0, const float* p1, const float* p2, const float* uv0,
                                    const float* uv1, const float* uv2, float* tangent, float* bitangent);
};

}  // namespace VorlexaAnimation

#endif
