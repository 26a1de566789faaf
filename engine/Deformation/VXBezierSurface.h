#ifndef VORLEXA_DEFORMATION_VXBEZIERSURFACE_H
#define VORLEXA_DEFORMATION_VXBEZIERSURFACE_H

#include "BaseType/VXBuffer.h"
#include "Deformation/VXBezier.h"

// A Bezier surface that knows its Bernstein weights (from a factorial table)
// but samples nothing itself.
class VXBezierSurface : public VXBezier {
public:
    VXBezierSurface() = default;
    ~VXBezierSurface() override = default;

    // The base's counts, then the factorial table up to max(W, H).
    bool InitParams(float width, float height, int W, int H, int D_w, int D_h) override;

    // The Bernstein polynomial b(n, i) at x: 0 outside [0, 1] (NaN too) and
    // for i or n outside the factorial table.
    float B(int n, int i, float x) const;

protected:
    void _calc_points() override {}

    int factorialCount = 0;
    VorlexaAnimation::VXBuffer<float> factorials;
};

#endif
