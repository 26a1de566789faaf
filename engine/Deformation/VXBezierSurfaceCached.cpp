/*
 * Samples the surface as a weighted sum of control points, with the weights computed ahead.
 * InitParams lets the base classes set the counts and factorials, which the cache fill reads
 * through B, and reports ready only when the cache exists. The fill, Coefficient and _calc_points
 * share one index layout, so a change to it must be made in all three.
 */
#include "Deformation/VXBezierSurfaceCached.h"

using VorlexaAnimation::VXVector3;

namespace {

// Sample parameter in 0..1; a single sample per side sits at 0.
float sampleParameter(int index, int cells) {
    return cells == 0 ? 0.0f : static_cast<float>(index) / static_cast<float>(cells);
}

}  // namespace

bool VXBezierSurfaceCached::InitParams(float width, float height, int W, int H, int D_w, int D_h) {
    if (!VXBezierSurface::InitParams(width, height, W, H, D_w, D_h)) {
        coefficients.reset();
        return false;
    }
    _calc_coef_cache();
    // The fill returns nothing; a refused size or failed allocation shows only as a null buffer.
    ready = coefficients != nullptr;
    return ready;
}

void VXBezierSurfaceCached::_calc_coef_cache() {
    coefficients.reset();
    const long count = static_cast<long>(sectionsHeight + 1) * (sectionsWidth + 1) * (detailHeight + 1) *
                       (detailWidth + 1);
    // Counts the base accepts can still be too many: 32 x 32 control cells with 32 x 32 sample
    // cells need 1089 * 1089 = 1,185,921 weights, above the 1,048,576 allowed.
    if (count > kMaxCoefficients) {
        return;
    }
    if (!coefficients.allocate(static_cast<size_t>(count))) {
        return;
    }
    for (int k = 0; k <= sectionsHeight; ++k) {
        for (int l = 0; l <= sectionsWidth; ++l) {
            for (int i = 0; i <= detailHeight; ++i) {
                const float rowWeight = B(sectionsHeight, k, sampleParameter(i, detailHeight));
                for (int j = 0; j <= detailWidth; ++j) {
                    // With W = 3 and 2 x 2 sample cells, k = 1, l = 2, i = 0, j = 1 lands at (6 *
                    // 3 + 0) * 3 + 1 = 55.
                    coefficients[((k * (sectionsWidth + 1) + l) * (detailHeight + 1) + i) * (detailWidth + 1) + j] =
                        rowWeight * B(sectionsWidth, l, sampleParameter(j, detailWidth));
                }
            }
        }
    }
}

float VXBezierSurfaceCached::Coefficient(int k, int l, int i, int j) const {
    if (coefficients == nullptr || k < 0 || k > sectionsHeight || l < 0 || l > sectionsWidth || i < 0 ||
        i > detailHeight || j < 0 || j > detailWidth) {
        return 0.0f;
    }
    return coefficients[((k * (sectionsWidth + 1) + l) * (detailHeight + 1) + i) * (detailWidth + 1) + j];
}

// Indexes the cache unchecked, so it relies on the counts being unchanged since the fill.
void VXBezierSurfaceCached::_calc_points() {
    const int controlCount = (sectionsHeight + 1) * (sectionsWidth + 1);
    const int sampleStride = (detailHeight + 1) * (detailWidth + 1);
    for (int i = 0; i <= detailHeight; ++i) {
        for (int j = 0; j <= detailWidth; ++j) {
            const int sample = i * (detailWidth + 1) + j;
            // Control point (k, l) is entry k * (W + 1) + l, and its weights
            // for all samples lie together: one stride per control point.
            VXVector3 sum;
            for (int control = 0; control < controlCount; ++control) {
                sum += controlPoints[control] * coefficients[control * sampleStride + sample];
            }
            points[sample] = sum;
        }
    }
}
