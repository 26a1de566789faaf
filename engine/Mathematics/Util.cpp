#include "Mathematics/Util.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace VorlexaAnimation {

namespace {

// The basis accessors hand out matrix rows as vectors.
static_assert(std::is_standard_layout<VXVector3>::value && sizeof(VXVector3) == 3 * sizeof(float),
              "a VXVector3 must overlay three floats");

// Below this the cross product of two unit vectors no longer gives a usable axis.
const float kParallelCrossSqr = 1e-12f;

const float kPi = 3.14159265358979f;

VXVector3& rowOf(VXMatrix& m, int row) { return *reinterpret_cast<VXVector3*>(&m.m[4 * row]); }

const VXVector3& rowOf(const VXMatrix& m, int row) { return *reinterpret_cast<const VXVector3*>(&m.m[4 * row]); }

}  // namespace

VXVector3& Util::getXBasis(VXMatrix& m) { return rowOf(m, 0); }
VXVector3& Util::getYBasis(VXMatrix& m) { return rowOf(m, 1); }
VXVector3& Util::getZBasis(VXMatrix& m) { return rowOf(m, 2); }
VXVector3& Util::getWBasis(VXMatrix& m) { return rowOf(m, 3); }
const VXVector3& Util::getXBasis(const VXMatrix& m) { return rowOf(m, 0); }
const VXVector3& Util::getYBasis(const VXMatrix& m) { return rowOf(m, 1); }
const VXVector3& Util::getZBasis(const VXMatrix& m) { return rowOf(m, 2); }
const VXVector3& Util::getWBasis(const VXMatrix& m) { return rowOf(m, 3); }

VXVector2 Util::getScreenSpaceCoord(const VXMatrix& view, const VXMatrix& projection, const VXVector3& p,
                                    long width, long height) {
    const VXVector4 c = (view * projection).transform(VXVector4(p));
    // Half the window in whole pixels, as the window is laid out.
    const float halfWidth = static_cast<float>(width / 2);
    const float halfHeight = static_cast<float>(height / 2);
    return VXVector2((c.x / c.w + 1.0f) * halfWidth, (1.0f - c.y / c.w) * halfHeight);
}

VXQuaternion Util::rotationBetweenVectors(const VXVector3& a, const VXVector3& b) {
    const VXVector3 axis = a.Cross(b);
    const float c = std::clamp(a.dot(b), -1.0f, 1.0f);
    if (axis.getlengthSqr() < kParallelCrossSqr) {
        if (c > 0.0f) {
            return VXQuaternion();
        }
        // Opposite vectors: any axis perpendicular to a gives the half turn.
        return VXQuaternion(orthogonalVector(a), kPi);
    }
    return VXQuaternion(axis, std::acos(c));
}

VXVector3 Util::orthogonalVector(const VXVector3& v) {
    // With x = y = z the permuted vector is v itself and the cross product
    // vanishes; another axis then serves.
    if (v.x == v.y && v.y == v.z) {
        return v.Cross(VXVector3(1.0f, 0.0f, 0.0f));
    }
    return v.Cross(VXVector3(v.z, v.x, v.y));
}

void Util::computeTangentSpace(const float* p0, const float* p1, const float* p2, const float* uv0,
                               const float* uv1, const float* uv2, float* tangent, float* bitangent) {
    const VXVector3 e1 = VXVector3(p1) - VXVector3(p0);
    const VXVector3 e2 = VXVector3(p2) - VXVector3(p0);
    const float du1 = uv1[0] - uv0[0];
    const float dv1 = uv1[1] - uv0[1];
    const float du2 = uv2[0] - uv0[0];
    const float dv2 = uv2[1] - uv0[1];
    const float r = du1 * dv2 - dv1 * du2;
    if (std::fabs(r) <= 1e-8f) {
        return;
    }
    // operator/= rather than operator/: r may lie below the division guard.
    VXVector3 t = e1 * dv2 - e2 * dv1;
    VXVector3 s = e2 * du1 - e1 * du2;
    t /= r;
    s /= r;
    for (VXVector3* v : {&t, &s}) {
        if (v->getlengthSqr() > 0.0f) {
            *v /= v->getlength();
        }
    }
    for (int i = 0; i < 3; ++i) {
        tangent[i] = t[i];
        bitangent[i] = s[i];
    }
}

}  // namespace VorlexaAnimation
