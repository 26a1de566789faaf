/*
 * Builds a factorial table sized for the larger control side and evaluates Bernstein weights from
 * it. While the table count is 0, before InitParams succeeds or after it fails, B returns 0 for
 * every n.
 */
#include "Deformation/VXBezierSurface.h"

bool VXBezierSurface::InitParams(float width, float height, int W, int H, int D_w, int D_h) {
    factorials.reset();
    factorialCount = 0;
    if (!VXBezier::InitParams(width, height, W, H, D_w, D_h)) {
        return false;
    }
    const int count = (sectionsWidth > sectionsHeight ? sectionsWidth : sectionsHeight) + 1;
    if (!factorials.allocate(count)) {
        ready = false;
        return false;
    }
    factorialCount = count;
    factorials[0] = 1.0f;
    for (int i = 1; i < count; ++i) {
        factorials[i] = factorials[i - 1] * static_cast<float>(i);
    }
    return true;
}

float VXBezierSurface::B(int n, int i, float x) const {
    if (!(x >= 0.0f && x <= 1.0f) || n < 0 || n >= factorialCount || i < 0 || i > n) {
        return 0.0f;
    }
    float powerX = 1.0f;
    for (int k = 0; k < i; ++k) {
        powerX *= x;
    }
    float powerRest = 1.0f;
    for (int k = 0; k < n - i; ++k) {
        powerRest *= 1.0f - x;
    }
    // For n = 3, i = 1, x = 0.5 this is 6 / 1 / 2 * 0.5 * 0.25 = 0.375.
    return factorials[n] / factorials[i] / factorials[n - i] * powerX * powerRest;
}
