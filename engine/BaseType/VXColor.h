#ifndef VORLEXA_BASETYPE_VXCOLOR_H
#define VORLEXA_BASETYPE_VXCOLOR_H

namespace VorlexaAnimation {

// RGBA, channels in 0..1 by use; no operation clamps (overshooting easing
// curves pass through unchanged).
struct VXColor {
    float r;
    float g;
    float b;
    float a;

    VXColor() : r(0.0f), g(0.0f), b(0.0f), a(1.0f) {}
    VXColor(const float& red, const float& green, const float& blue, const float& alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    VXColor(const VXColor& other) = default;
    VXColor& operator=(const VXColor& other) = default;

    VXColor operator+(const VXColor& other) const;
    VXColor operator-(const VXColor& other) const;
    VXColor operator*(const float& factor) const;
};

}  // namespace VorlexaAnimation

#endif
