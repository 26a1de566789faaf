#ifndef VORLEXA_DEFORMATION_VXBEZIERSURFACECACHED_H
#define VORLEXA_DEFORMATION_VXBEZIERSURFACECACHED_H

#include "Deformation/VXBezierSurface.h"

// The Bezier surface the physical page draws: the weights depend only on the
// counts, so InitParams computes every one of them once and each sample is a
// weighted sum of the control points.
class VXBezierSurfaceCached : public VXBezierSurface {
public:
    // Largest weight cache InitParams builds.
    static constexpr long kMaxCoefficients = 1L << 20;

    VXBezierSurfaceCached() = default;
    ~VXBezierSurfaceCached() override = default;

    // The base's counts and factorials, then the weight cache; a cache larger
    // than kMaxCoefficients or one that cannot be allocated is refused.
    bool InitParams(float width, float height, int W, int H, int D_w, int D_h) override;

    // Weight of control point (k, l) in sample (i, j); 0 outside the cache.
    float Coefficient(int k, int l, int i, int j) const;

protected:
    void _calc_points() override;
    void _calc_coef_cache();

    VorlexaAnimation::VXBuffer<float> coefficients;
};

#endif
