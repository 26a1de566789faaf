/*
 * Drives the sampling of a surface whose points come from a subclass. InitParams fixes the counts,
 * InitPoints then takes the arrays, which must be large enough for those counts, and Interpolate
 * refills them whenever the control points have moved.
 */
#include "Deformation/VXBezier.h"

using VorlexaAnimation::VXVector3;

// A virtual call in a destructor stays in this class, so a subclass has to free its own tables.
VXBezier::~VXBezier() { _dispose_data(); }

bool VXBezier::InitParams(float, float, int W, int H, int D_w, int D_h) {
    ready = W >= 0 && W <= kMaxSections && H >= 0 && H <= kMaxSections && D_w >= 0 && D_w <= kMaxDetail &&
            D_h >= 0 && D_h <= kMaxDetail;
    sectionsWidth = ready ? W : 0;
    sectionsHeight = ready ? H : 0;
    detailWidth = ready ? D_w : 0;
    detailHeight = ready ? D_h : 0;
    _dispose_data();
    return ready;
}

void VXBezier::InitPoints(VXVector3* control, VXVector3* pointsOut, VXVector3* normalsOut) {
    controlPoints = control;
    points = pointsOut;
    normals = normalsOut;
    Interpolate();
}

void VXBezier::Interpolate() {
    if (!ready || controlPoints == nullptr || points == nullptr || normals == nullptr) {
        return;
    }
    // The points come first, since the normals are computed from them.
    _calc_points();
    _calc_normals();
}

void VXBezier::_dispose_data() {}

void VXBezier::_calc_normals() {
    const int count = (detailWidth + 1) * (detailHeight + 1);
    // Triangles add into shared vertices, so last pass's sums must be cleared first.
    for (int i = 0; i < count; ++i) {
        setVXVector3InZeroState(normals[i]);
    }
    for (int r = 0; r < detailHeight; ++r) {
        for (int c = 0; c < detailWidth; ++c) {
            // Both triangles of a cell wind the same way, so their normals add up on a flat cell
            // instead of cancelling.
            _calc_triangle_normals(r, c, r, c + 1, r + 1, c);
            _calc_triangle_normals(r + 1, c, r, c + 1, r + 1, c + 1);
        }
    }
    for (int i = 0; i < count; ++i) {
        normals[i] = normals[i].normal();
    }
}

void VXBezier::_calc_triangle_normals(int r0, int c0, int r1, int c1, int r2, int c2) {
    const int stride = detailWidth + 1;
    const int i0 = r0 * stride + c0;
    const int i1 = r1 * stride + c1;
    const int i2 = r2 * stride + c2;
    // A degenerate triangle adds nothing (the guarded normal of a zero vector).
    const VXVector3 n = (points[i1] - points[i0]).Cross(points[i2] - points[i0]).normal();
    normals[i0] += n;
    normals[i1] += n;
    normals[i2] += n;
}

void setVXVector3InZeroState(VXVector3& v) { v = VXVector3(); }
