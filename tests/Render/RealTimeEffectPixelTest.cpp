// The nine real-time effects drawn over a captured slide read back the colour
// their formulas give. The capture is a 16 x 16 gradient (red along x, green
// along y) sampled linearly with clamp-to-edge, so a shifted lookup shows as a
// shifted colour; the formulas are written out again on the CPU, with the same
// bilinear lookup, and evaluated at a grid of pixels.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector4.h"
#include "Render/VXProgram.h"
#include "Render/VXProgramHandler.h"
#include "Render/VXProgramManager.h"
#include "Render/VXProgramParams.h"
#include "Render/VXShaderSources.h"
#include "Render/VXViewport.h"
#include "VXGLTest.h"

using namespace VorlexaAnimation;
using VorlexaTest::Rgba;
using VorlexaTest::RgbaImage;

namespace {

// A capture texel covers 64 / 16 = 4 pixels a side, so neighbouring pixels land at different
// weights between two texels and the linear lookup is really exercised.
const int kSide = 64;
const int kCaptureSide = 16;

// Channels stay unclamped floats, so sums and brightened values may pass 1 until byteOf clamps
// them.
struct V4 {
    float r, g, b, a;
    V4 operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    V4 operator+(const V4& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
};

struct V2 {
    float x, y;
    V2 operator+(const V2& o) const { return {x + o.x, y + o.y}; }
    V2 operator-(const V2& o) const { return {x - o.x, y - o.y}; }
    V2 operator*(float s) const { return {x * s, y * s}; }
    float length() const { return std::hypot(x, y); }
};

// A NaN comes out as 0: std::max returns its first argument when the comparison is false.
float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// The capture's texels and GL's linear lookup with clamp-to-edge.
class Capture {
public:
    // Red rises along x and green along y in steps of 17 (0 to 255); blue and alpha are constant.
    static Capture gradient() {
        Capture c;
        for (int y = 0; y < kCaptureSide; ++y) {
            for (int x = 0; x < kCaptureSide; ++x) {
                // 15 * 17 = 255, so both ramps use the full byte range. Alpha 153 (0.6) differs
                // from the slide colour's 0.8, so a result tells which of the two alphas was
                // written.
                c.set(x, y, {static_cast<uint8_t>(x * 17), static_cast<uint8_t>(y * 17), 128, 153});
            }
        }
        return c;
    }
    // Cells of 2 x 2 texels: linear lookups of it are not linear, so blurs show how far they reach.
    static Capture checker() {
        Capture c;
        for (int y = 0; y < kCaptureSide; ++y) {
            for (int x = 0; x < kCaptureSide; ++x) {
                // Integer division groups texels in pairs: (2, 0) gives 1 + 0, odd and dark, while
                // (2, 2) gives 1 + 1, even and light.
                const bool light = ((x / 2) + (y / 2)) % 2 == 0;
                c.set(x, y, light ? Rgba{230, 40, 200, 255} : Rgba{20, 220, 60, 128});
            }
        }
        return c;
    }
    // Every lookup returns the same texel wherever it lands, which leaves only an effect's weights
    // and scaling to be seen.
    static Capture uniform(Rgba texel) {
        Capture c;
        for (int y = 0; y < kCaptureSide; ++y) {
            for (int x = 0; x < kCaptureSide; ++x) c.set(x, y, texel);
        }
        return c;
    }

    const uint8_t* bytes() const { return mTexels; }

    // Weighs the four texels around p. Texel i has its centre at (i + 0.5) / 16, hence the - 0.5:
    // p.x = 0.5 gives fx = 7.5, so texels 7 and 8 count half each.
    V4 at(V2 p) const {
        const float fx = p.x * kCaptureSide - 0.5f, fy = p.y * kCaptureSide - 0.5f;
        // Floor, not a cast, because fx is negative near the left edge: p.x = 0 gives -0.5, so x0
        // = -1 with weight 0.5. Truncating would give x0 = 0 and a weight of -0.5.
        const float x0 = std::floor(fx), y0 = std::floor(fy);
        const float wx = fx - x0, wy = fy - y0;
        const int ix = static_cast<int>(x0), iy = static_cast<int>(y0);
        const V4 top = texel(ix, iy) * (1 - wx) + texel(ix + 1, iy) * wx;
        const V4 bottom = texel(ix, iy + 1) * (1 - wx) + texel(ix + 1, iy + 1) * wx;
        return top * (1 - wy) + bottom * wy;
    }

private:
    // No range check: x and y must lie in 0 to 15. Rows are packed without padding, as upload
    // hands them to GL.
    void set(int x, int y, Rgba t) {
        uint8_t* p = mTexels + (y * kCaptureSide + x) * 4;
        p[0] = t.r;
        p[1] = t.g;
        p[2] = t.b;
        p[3] = t.a;
    }
    V4 texel(int x, int y) const {
        // Clamping the index of each neighbour, not the coordinate, is what makes clamp-to-edge:
        // -1 reads texel 0 and 16 reads texel 15.
        x = std::min(kCaptureSide - 1, std::max(0, x));
        y = std::min(kCaptureSide - 1, std::max(0, y));
        const uint8_t* p = mTexels + (y * kCaptureSide + x) * 4;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }

    uint8_t mTexels[kCaptureSide * kCaptureSide * 4] = {};
};

// The free parameters of one draw: uReserve01, uReserve02, uTime and the slide colour.
struct Params {
    // Its meaning depends on the effect: frequency, phase and amplitude for the ripple, inner
    // radius, outer radius and zoom for the magnifier, the centre and strength for the zoom blur.
    float r1[3];
    // The centre for ripple, pulse and magnify; the other formulas ignore it.
    float r2[2];
    // Read by pulse, wizzle and paper fold; for the fold it is the fold amount itself, not a
    // running clock.
    float time;
    V4 color;
};

// Four different values, so a swapped channel or a missing tint changes the result.
const V4 kSlideColor{0.9f, 0.7f, 0.5f, 0.8f};

// The effect formulas at vTexcoord p, before GL clamps the output.
V4 effect(VXProgramType type, const Params& in, const Capture& capture, V2 p) {
    const V4& C = in.color;
    const V2 centre{in.r2[0], in.r2[1]};
    // Tints by the slide colour, premultiplies by the slide's alpha and drops the sample's own
    // alpha. A white sample under kSlideColor gives red 0.9 * 0.8 = 0.72, byte 184, and alpha 204.
    auto slideAlpha = [&C](const V4& col) { return V4{col.r * C.r * C.a, col.g * C.g * C.a, col.b * C.b * C.a, C.a}; };
    // As slideAlpha but without the tint: white gives 204 in every channel.
    auto alphaOnly = [&C](const V4& col) { return V4{col.r * C.a, col.g * C.a, col.b * C.a, C.a}; };
    switch (type) {
        case VX_PROGRAM_RT_RIPPLE: {
            const float f = in.r1[0], phase = in.r1[1], h = in.r1[2];
            const V2 dir = p - centre;
            const float r = dir.length();
            const float wx = std::sin(f * r + phase), wy = std::cos(f * r + phase);
            float falloff = clamp01(1 - r);
            falloff *= falloff;
            // dir is not normalised, so the undisturbed lookup distance is r * r: a point 0.4 from
            // the centre reads at 0.16. That is why amplitude 0 still bends the image.
            V4 col = capture.at(centre + dir * (r + h * wx * falloff));
            // The factor stays between 1 - 0.2 * h and 1, so an amplitude of 0.3 darkens by at
            // most 6 percent.
            const float dark = 1 - 0.2f * h * (1 - clamp01(wy * falloff));
            col = V4{col.r * dark, col.g * dark, col.b * dark, col.a};
            return slideAlpha(col);
        }
        case VX_PROGRAM_RT_PULSE: {
            const float k1 = in.r1[0], k2 = in.r1[1], k3 = in.r1[2], t = in.time;
            // The centre is scaled by 1 + 0.5 * sin(t / k1) + 0.5 * cos(t), so it moves along the
            // line through the texture origin. With k1 = 5 and t = 0.7 the factor is about 1.45,
            // and (0.4, 0.6) moves to about (0.58, 0.87).
            const V2 moved = centre * (0.5f * std::sin(t / k1)) + centre * (0.5f * std::cos(t)) + centre;
            const V2 c = p - moved;
            const float L = c.length() * k1;
            const float push = std::sin(L / k2 - 10 * t) / k3;
            const V2 uv{clamp01(p.x + c.x / L * push), clamp01(p.y + c.y / L * push)};
            const V4 col = capture.at(uv);
            // Dividing by L dims with distance and brightens close in: with k1 = 5, L reaches 1 at
            // a distance of 0.2, and nearer points can exceed 1 until byteOf clamps them.
            return slideAlpha(V4{col.r / L, col.g / L, col.b / L, col.a});
        }
        case VX_PROGRAM_RT_DREAMVISION: {
            V4 sum = capture.at(p);
            // Six offsets, each taken both ways along the diagonal, plus the middle make 13
            // samples. Dividing by 9.5 instead of 13 brightens by about 1.37. The widest offset,
            // 0.011, is only 0.18 of a texel.
            for (float s : {0.001f, 0.003f, 0.005f, 0.007f, 0.009f, 0.011f}) {
                sum = sum + capture.at(p + V2{s, s}) + capture.at(p - V2{s, s});
            }
            const float grey = ((sum.r + sum.g + sum.b) / 3) / 9.5f;
            return slideAlpha(V4{grey, grey, grey, 1});
        }
        case VX_PROGRAM_RT_WIZZLE: {
            const float f = in.r1[0], h = in.r1[1], t = in.time;
            // Each coordinate is shifted by a wave of itself alone, by at most h: 0.05 is 0.8 of a
            // texel.
            return slideAlpha(capture.at({p.x + std::sin(t + p.x * f) * h, p.y + std::cos(t + p.y * f) * h}));
        }
        case VX_PROGRAM_RT_PAPERFOLD: {
            const float T = in.time, right = 1 - T;
            // Strict comparisons leave nothing to draw once T reaches 0.5, and they keep right - T
            // positive for the division below.
            if (!(p.x > T && p.x < right)) return {0, 0, 0, 0};
            const float u = (p.x - T) / (right - T);
            // Distance to the nearer end of the page, 0 at the ends and 0.5 at the crease.
            const float tx = u > 0.5f ? 1 - u : u;
            // At T = 0.25 the crease has top = 0.125 and bottom = 0.875. Since T is below 0.5 here
            // and tx at most 0.5, the height stays above 0.5 and can divide safely.
            const float top = T * tx, bottom = 1 - top;
            if (p.y < top || p.y > bottom) return {0, 0, 0, 0};
            // Returned as sampled, alpha included: the fold takes neither the tint nor the alpha
            // of the slide colour.
            return capture.at({u, (p.y - top) / (bottom - top)});
        }
        case VX_PROGRAM_RT_MAGNIFY: {
            const float r0 = in.r1[0], r1 = in.r1[1], z = in.r1[2];
            const V2 c = p - centre;
            const float d = c.length();
            // k is 0 inside the lens and 1 outside. This hard step at r0 stands unless the outer
            // radius is larger, which also keeps the division below from a zero or negative width.
            float k = d >= r0 ? 1.0f : 0.0f;
            if (r1 > r0) {
                const float t = clamp01((d - r0) / (r1 - r0));
                k = t * t * (3 - 2 * t);
            }
            // Zoom shortens the way from the centre: with z = 2, a pixel 0.1 away reads the
            // capture at 0.05. The blend then mixes the two coordinates, not two colours, so there
            // is one lookup.
            const V2 lens = centre + c * (1 / z);
            return slideAlpha(capture.at(lens * (1 - k) + p * k));
        }
        case VX_PROGRAM_RT_GLASSTILE: {
            const float g = in.r1[0], s = in.r1[1], phase = in.r1[2];
            const V2 uv{p.x + std::tan(2.5f * g * p.x + phase) * (s / 100),
                        p.y + std::tan(2.5f * g * p.y + phase) * (s / 100)};
            // Outside the capture the slide colour replaces the sample, so clamp-to-edge is not
            // what shows there. alphaOnly then premultiplies it like any sample.
            const bool inside = uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
            return alphaOnly(inside ? capture.at(uv) : C);
        }
        case VX_PROGRAM_RT_ZOOMBLUR: {
            const V2 zoomCentre{in.r1[0], in.r1[1]};
            const V2 q = p - zoomCentre;
            V4 sum{0, 0, 0, 0};
            // Scales run from 1 at i = 0 to 1 + r1[2] at i = 14, so a strength of 0.5 reaches 1.5
            // times the pixel's distance from the centre. The samples weigh the same.
            for (int i = 0; i < 15; ++i) sum = sum + capture.at(q * (1 + in.r1[2] * i / 14.0f) + zoomCentre);
            return alphaOnly(sum * (1 / 15.0f));
        }
        case VX_PROGRAM_RT_DIRECTIONBLUR: {
            const V2 stride = V2{std::cos(in.r1[0]), std::sin(in.r1[0])} * in.r1[1];
            V4 sum{0, 0, 0, 0};
            // k starts at 1, so the pixel's own texel is not among the samples. A step of 0.02
            // reaches 16 * 0.02 = 0.32 of the capture, about 5 texels.
            for (int k = 1; k <= 16; ++k) sum = sum + capture.at(p - stride * static_cast<float>(k));
            return alphaOnly(sum * (1 / 16.0f));
        }
        default:
            return {0, 0, 0, 0};
    }
}

// Clamps and rounds to nearest as a write to an 8-bit target does: 0.8 gives 204, and anything
// above 1 gives 255.
int byteOf(float c) { return static_cast<int>(std::lround(clamp01(c) * 255.0f)); }

// Draws an effect with GL and compares it with effect() run over mCapture. The texture and
// mCapture must hold the same texels, so change them only through upload.
class RealTimeEffectPixelTest : public VorlexaTest::GLTest {
protected:
    RealTimeEffectPixelTest() : GLTest(kSide, kSide) {}

    void SetUp() override {
        // The base set-up comes first because the steps after it make GL calls.
        GLTest::SetUp();
        VXProgramManager::getInstance()->create();
        VXViewport::initialize();
        VXViewport::resize(kSide, kSide);
        glGenTextures(1, &mTexture);
        glBindTexture(GL_TEXTURE_2D, mTexture);
        // The default minifying filter wants mipmaps, and this texture has only level 0, so
        // without this line it would be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // The default wrap mode repeats, which would read the opposite edge where Capture::texel
        // clamps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        upload(Capture::gradient());
    }
    void TearDown() override {
        // Deleted before the base tears down, while GL calls can still be made.
        glDeleteTextures(1, &mTexture);
        GLTest::TearDown();
    }

    void upload(const Capture& capture) {
        // Kept as a copy, so a temporary may be passed in and the formulas still see what the
        // texture holds.
        mCapture = capture;
        glBindTexture(GL_TEXTURE_2D, mTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kCaptureSide, kCaptureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     mCapture.bytes());
    }

    // The capture drawn over the whole frame as a slide of kSide x kSide pixels
    // with its pivot at the top left, the way the render patch feeds an effect.
    RgbaImage draw(VXProgramType type, const Params& in) {
        VXProgram* program = VXProgramManager::getInstance()->getProgram(type);
        // An ASSERT cannot be used in a function that returns a value, so failure is recorded here
        // and signalled by an empty image.
        EXPECT_NE(nullptr, program) << VXShaderSources::getFragmentName(type);
        if (program == nullptr) return RgbaImage();
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // Without blending the frame holds the shader's own output, alpha included, which is what
        // the formulas describe.
        glDisable(GL_BLEND);
        program->use();
        VXProgramHandler* h = program->getHandler();
        VXMatrix projection = VXViewport::getProjection();
        projection.m[11] = 0.0f;
        h->setUniform(VX_UNIFORM_PROJECTION, projection);
        h->setUniform(VX_UNIFORM_VIEW, VXMatrix());
        // The size equals the quad's extent in pixels, so vTexcoord runs from 0 to 1 across the
        // frame and a pixel's centre is at (x + 0.5) / 64.
        h->setUniform(VX_UNIFORM_SIZE, static_cast<float>(kSide), static_cast<float>(kSide));
        h->setUniform(VX_UNIFORM_OFFSET, 0.0f, 0.0f);
        h->setUniform(VX_UNIFORM_COLOR, VXVector4(in.color.r, in.color.g, in.color.b, in.color.a));
        // Wizzle and DirectionBlur declare uReserve01 a vec2: the setter drops the third value.
        h->setUniform(VX_UNIFORM_RESERVE01, in.r1[0], in.r1[1], in.r1[2]);
        h->setUniform(VX_UNIFORM_RESERVE02, in.r2[0], in.r2[1]);
        h->setUniform(VX_UNIFORM_TIME, in.time);
        h->setSampler(VX_UNIFORM_SAMPLER0, mTexture);
        const float s = static_cast<float>(kSide);
        // Three floats a corner, in the order (0, 0), (0, 64), (64, 0), (64, 64), so that the
        // strip's two triangles fill the square.
        const float positions[12] = {0, 0, 0, s, 0, 0, 0, s, 0, s, s, 0};
        h->setAttribute(VX_ATTRIBUTE_POSITION, 3, positions, 0);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        h->releaseAttribute(VX_ATTRIBUTE_POSITION);
        // Checked for each draw, so a GL error is reported under the name of the shader that was
        // running.
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError()) << VXShaderSources::getFragmentName(type);
        return context().readPixels();
    }

    // Every pixel of a grid against the formula within 2/255. Where the formula
    // is steep (a lookup crossing the capture's edge, a tangent near its pole) a
    // pixel may show the value of any point within 1e-4 of its centre.
    void expectFormula(VXProgramType type, const Params& in, const std::string& proves) {
        const RgbaImage frame = draw(type, in);
        // Leaves only this function; the caller's loop goes on with its next case.
        ASSERT_FALSE(frame.empty()) << proves;
        const float eps = 1e-4f;
        const V2 nudges[5] = {{0, 0}, {eps, 0}, {-eps, 0}, {0, eps}, {0, -eps}};
        int failures = 0;
        // Thirteen positions a side, 1 to 61. A step of 5 against 4 pixels a texel visits all four
        // pixel positions within a texel.
        for (int y = 1; y < kSide; y += 5) {
            for (int x = 1; x < kSide; x += 5) {
                const V2 p{(x + 0.5f) / kSide, (y + 0.5f) / kSide};
                // Starts inverted, so the first nudge sets both ends of the range.
                int low[4] = {255, 255, 255, 255}, high[4] = {0, 0, 0, 0};
                for (const V2& nudge : nudges) {
                    const V4 e = effect(type, in, mCapture, p + nudge);
                    const int bytes[4] = {byteOf(e.r), byteOf(e.g), byteOf(e.b), byteOf(e.a)};
                    for (int i = 0; i < 4; ++i) {
                        low[i] = std::min(low[i], bytes[i]);
                        high[i] = std::max(high[i], bytes[i]);
                    }
                }
                const Rgba got = frame.at(x, y);
                const int actual[4] = {got.r, got.g, got.b, got.a};
                bool near = true;
                // The tolerance widens the range the nudges span: formula values from 100 to 104
                // accept 98 to 106.
                for (int i = 0; i < 4; ++i) near = near && actual[i] >= low[i] - 2 && actual[i] <= high[i] + 2;
                // The count rises for each pixel that is off, but only the first five are
                // described; the check after the loops reports the total.
                if (!near && ++failures <= 5) {
                    ADD_FAILURE() << proves << ": pixel (" << x << ", " << y << ") at vTexcoord (" << p.x << ", "
                                  << p.y << ") is (" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", "
                                  << actual[3] << "), expected (" << low[0] << ", " << low[1] << ", " << low[2]
                                  << ", " << low[3] << ") to (" << high[0] << ", " << high[1] << ", " << high[2]
                                  << ", " << high[3] << ")";
                }
            }
        }
        EXPECT_EQ(0, failures) << proves;
    }

    GLuint mTexture = 0;
    Capture mCapture;
};

struct EffectCase {
    const char* proves;
    VXProgramType type;
    Params params;
    // Rows that leave this out get the gradient.
    bool checker = false;  // the checker capture instead of the gradient
};

}  // namespace

TEST_F(RealTimeEffectPixelTest, EveryEffectDrawsItsFormula) {
    const V4 c = kSlideColor;
    // Parameters read as uReserve01, uReserve02, time and colour. Values a formula ignores are
    // mostly 0; the second wizzle row passes 9 as its third value to show that it has no effect.
    const EffectCase cases[] = {
        {"ripple as animated at |sin t| = 0.6", VX_PROGRAM_RT_RIPPLE, {{60, 1.2f, 0.1f}, {0.5f, 0.5f}, 0, c}},
        {"ripple off centre with a strong amplitude", VX_PROGRAM_RT_RIPPLE, {{25, 0.4f, 0.3f}, {0.3f, 0.6f}, 0, c}},
        {"ripple of amplitude 0", VX_PROGRAM_RT_RIPPLE, {{40, 0.7f, 0}, {0.5f, 0.5f}, 0, c}},
        {"pulse with its fixed parameters around a touch", VX_PROGRAM_RT_PULSE, {{5, 3, 2}, {0.4f, 0.6f}, 0.7f, c}},
        {"pulse around the middle later on", VX_PROGRAM_RT_PULSE, {{4, 2, 3}, {0.5f, 0.5f}, 2.5f, c}},
        {"dream vision: a brightened grey of 13 diagonal samples", VX_PROGRAM_RT_DREAMVISION,
         {{0, 0, 0}, {0, 0}, 0, c}},
        {"wizzle as animated", VX_PROGRAM_RT_WIZZLE, {{10, 0.02f, 0}, {0, 0}, 0.3f, c}},
        {"wizzle, faster and wider", VX_PROGRAM_RT_WIZZLE, {{25, 0.05f, 9}, {0, 0}, 2, c}},
        {"paper fold flat", VX_PROGRAM_RT_PAPERFOLD, {{0, 0, 0}, {0, 0}, 0, c}},
        {"paper fold a quarter in", VX_PROGRAM_RT_PAPERFOLD, {{0, 0, 0}, {0, 0}, 0.25f, c}},
        {"paper fold nearly closed", VX_PROGRAM_RT_PAPERFOLD, {{0, 0, 0}, {0, 0}, 0.4f, c}},
        {"paper fold closed", VX_PROGRAM_RT_PAPERFOLD, {{0, 0, 0}, {0, 0}, 0.5f, c}},
        {"paper fold past closed", VX_PROGRAM_RT_PAPERFOLD, {{0, 0, 0}, {0, 0}, 0.7f, c}},
        {"magnify as animated at t = 1", VX_PROGRAM_RT_MAGNIFY, {{0.276f, 0.368f, 5.52f}, {0.584f, 0.584f}, 0, c}},
        {"magnify with an outer radius inside the inner one steps at the inner", VX_PROGRAM_RT_MAGNIFY,
         {{0.3f, 0.2f, 2}, {0.5f, 0.5f}, 0, c}},
        {"magnify with equal radii steps at them", VX_PROGRAM_RT_MAGNIFY, {{0.25f, 0.25f, 2}, {0.45f, 0.5f}, 0, c}},
        {"glass tiles as animated", VX_PROGRAM_RT_GLASSTILE, {{4, 1, 1.3f}, {0, 0}, 0, c}},
        {"glass tiles strong enough to leave the capture", VX_PROGRAM_RT_GLASSTILE, {{4, 5, 0.2f}, {0, 0}, 0, c}},
        {"glass tiles, few and strong", VX_PROGRAM_RT_GLASSTILE, {{2, 3, 0}, {0, 0}, 0, c}},
        {"zoom blur as animated at t = 1", VX_PROGRAM_RT_ZOOMBLUR, {{0.770f, 0.921f, 0.15f}, {0, 0}, 0, c}},
        {"zoom blur, strong", VX_PROGRAM_RT_ZOOMBLUR, {{0.3f, 0.6f, 0.5f}, {0, 0}, 0, c}},
        {"direction blur as animated", VX_PROGRAM_RT_DIRECTIONBLUR, {{0.8f, 0.003f, 0}, {0, 0}, 0, c}},
        {"direction blur with long steps up and left", VX_PROGRAM_RT_DIRECTIONBLUR, {{2.2f, 0.02f, 0}, {0, 0}, 0, c}},
        {"ripple over cells", VX_PROGRAM_RT_RIPPLE, {{25, 0.4f, 0.3f}, {0.3f, 0.6f}, 0, c}, true},
        {"dream vision over cells: how far the samples reach", VX_PROGRAM_RT_DREAMVISION, {{0, 0, 0}, {0, 0}, 0, c},
         true},
        {"magnify over cells", VX_PROGRAM_RT_MAGNIFY, {{0.276f, 0.368f, 5.52f}, {0.584f, 0.584f}, 0, c}, true},
        {"zoom blur over cells: how far the samples reach", VX_PROGRAM_RT_ZOOMBLUR, {{0.3f, 0.6f, 0.5f}, {0, 0}, 0, c},
         true},
        {"direction blur over cells: which samples are taken", VX_PROGRAM_RT_DIRECTIONBLUR,
         {{2.2f, 0.02f, 0}, {0, 0}, 0, c}, true},
    };
    const Capture gradient = Capture::gradient();
    const Capture checker = Capture::checker();
    for (const EffectCase& row : cases) {
        // Uploaded for each row, so no case depends on what the row before it left in the texture.
        upload(row.checker ? checker : gradient);
        expectFormula(row.type, row.params, row.proves);
    }
}

TEST_F(RealTimeEffectPixelTest, EachEffectElementDrawsThroughItsOwnProgram) {
    // The render patch asks by element; the program it gets draws the effect.
    VXProgramParams params;
    params.addElement(VX_ELEMENT_TEXTURE);
    params.addElement(VX_ELEMENT_TEX_MLT);
    // Added beside two plain texture elements: the effect element must decide which program is
    // returned.
    params.addElement(VX_ELEMENT_RT_GLASSTILE);
    VXProgram* program = VXProgramManager::getInstance()->getProgram(params);
    ASSERT_NE(nullptr, program);
    EXPECT_EQ(VX_PROGRAM_RT_GLASSTILE, program->getType());
    EXPECT_STREQ("Frag_VXTex_GlassTile_RT", VXShaderSources::getFragmentName(program->getType()));
    // Walks the enum by value, so the effect elements must stay contiguous from RT_RIPPLE to
    // RT_DIRECTIONBLUR; an element put between them is tested as an effect too.
    for (int element = VX_ELEMENT_RT_RIPPLE; element <= VX_ELEMENT_RT_DIRECTIONBLUR; ++element) {
        VXProgramParams one;
        one.addElement(static_cast<VXProgramElementType>(element));
        VXProgram* effectProgram = VXProgramManager::getInstance()->getProgram(one);
        ASSERT_NE(nullptr, effectProgram) << element;
        EXPECT_TRUE(effectProgram->getUseTexture());
        EXPECT_EQ(VX_VERTEX_SHADER_TEXTURE, VXProgram::getVertexShaderType(effectProgram->getType()));
    }
}

// Each case says what it expects to see without the CPU formulas.
TEST_F(RealTimeEffectPixelTest, EdgeCases) {
    const V4 c = kSlideColor;
    // The expected bytes for a sample tinted and premultiplied by the slide colour, worked out
    // here so the cases do not lean on effect().
    auto premultiplied = [&c](const V4& col) {
        return Rgba{static_cast<uint8_t>(byteOf(col.r * c.r * c.a)), static_cast<uint8_t>(byteOf(col.g * c.g * c.a)),
                    static_cast<uint8_t>(byteOf(col.b * c.b * c.a)), static_cast<uint8_t>(byteOf(c.a))};
    };
    auto near = [](const Rgba& got, const Rgba& want, int tolerance) {
        return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
               std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance;
    };
    // Reads mCapture when called, so it follows the latest upload.
    auto capturedAt = [this](int x, int y) { return mCapture.at({(x + 0.5f) / kSide, (y + 0.5f) / kSide}); };

    {
        // Ripple of amplitude 0: the texel at centre + |dir| · dir, undarkened, not the plain capture.
        const RgbaImage frame = draw(VX_PROGRAM_RT_RIPPLE, {{40, 0.7f, 0}, {0.5f, 0.5f}, 0, c});
        const int x = 56, y = 12;
        const V2 dir{(x + 0.5f) / kSide - 0.5f, (y + 0.5f) / kSide - 0.5f};
        // dir is about (0.383, -0.305) with length 0.489, so the lookup lands near (0.687, 0.351),
        // while the pixel itself sits at (0.883, 0.195). That gap is wide enough for the second
        // check to tell them apart.
        const V2 drawnIn = V2{0.5f, 0.5f} + dir * dir.length();
        EXPECT_TRUE(near(frame.at(x, y), premultiplied(mCapture.at(drawnIn)), 2)) << "ripple of amplitude 0";
        EXPECT_FALSE(near(frame.at(x, y), premultiplied(capturedAt(x, y)), 10)) << "ripple is not the identity";
    }
    {
        // Paper fold 0: the capture itself, its own alpha included.
        const RgbaImage frame = draw(VX_PROGRAM_RT_PAPERFOLD, {{0, 0, 0}, {0, 0}, 0, c});
        for (int x = 0; x < kSide; x += 7) {
            for (int y = 0; y < kSide; y += 7) {
                const V4 t = capturedAt(x, y);
                // Neither tinted nor multiplied by the slide's alpha; 153 is the gradient's alpha.
                const Rgba want{static_cast<uint8_t>(byteOf(t.r)), static_cast<uint8_t>(byteOf(t.g)),
                                static_cast<uint8_t>(byteOf(t.b)), 153};
                EXPECT_TRUE(near(frame.at(x, y), want, 2)) << "flat fold at (" << x << ", " << y << ")";
            }
        }
    }
    {
        // Paper fold 0.25: the strips left of 0.25 and right of 0.75 are transparent.
        const RgbaImage frame = draw(VX_PROGRAM_RT_PAPERFOLD, {{0, 0, 0}, {0, 0}, 0.25f, c});
        for (int y = 0; y < kSide; y += 9) {
            // Columns 15 and 48 are the nearest outside the page: their centres are at 0.242 and
            // 0.758.
            EXPECT_EQ(Rgba{}, frame.at(15, y)) << "left strip, row " << y;
            EXPECT_EQ(Rgba{}, frame.at(48, y)) << "right strip, row " << y;
        }
        // At column 32 the page spans about 0.121 to 0.879 in height, so rows 9 to 54 are inside
        // it.
        for (int y = 9; y < 56; y += 9) EXPECT_NE(0, frame.at(32, y).a) << "the folded page, row " << y;
        // The crease in the middle is pinched by half the fold amount; the page's ends keep their height.
        EXPECT_EQ(Rgba{}, frame.at(32, 1)) << "above the crease";
        EXPECT_EQ(Rgba{}, frame.at(32, 62)) << "below the crease";
        // Column 17 is at u = 0.047, where the top edge is at about 0.012. Row 1, at 0.023, is
        // already on the page, though the same row is empty at the crease.
        EXPECT_NE(0, frame.at(17, 1).a) << "the page's left end";
        EXPECT_NE(0, frame.at(46, 62).a) << "the page's right end";
    }
    {
        // Paper fold 0.5 and more: nothing.
        for (float fold : {0.5f, 0.8f}) {
            const RgbaImage frame = draw(VX_PROGRAM_RT_PAPERFOLD, {{0, 0, 0}, {0, 0}, fold, c});
            for (int x = 0; x < kSide; x += 3) EXPECT_EQ(Rgba{}, frame.at(x, x)) << "fold " << fold;
        }
    }
    {
        // Magnify of zoom 1: the plain capture.
        const RgbaImage frame = draw(VX_PROGRAM_RT_MAGNIFY, {{0.2f, 0.4f, 1}, {0.5f, 0.5f}, 0, c});
        for (int x = 0; x < kSide; x += 7) {
            for (int y = 0; y < kSide; y += 7) {
                // With zoom 1 the lens point is the pixel's own coordinate, so the blend gives the
                // plain capture whatever the radii.
                EXPECT_TRUE(near(frame.at(x, y), premultiplied(capturedAt(x, y)), 2))
                    << "zoom 1 at (" << x << ", " << y << ")";
            }
        }
    }
    {
        // Magnify whose outer radius is inside the inner one: a sharp lens, no undefined blend.
        const RgbaImage frame = draw(VX_PROGRAM_RT_MAGNIFY, {{0.3f, 0.1f, 2}, {0.5f, 0.5f}, 0, c});
        const int ix = 40, iy = 32;  // 0.133 from the centre: magnified twice
        // Half the pixel's offset from the centre: 0.133 becomes 0.066, so the lookup is at x =
        // 0.566 instead of 0.633.
        const V2 lens{0.5f + (ix + 0.5f - 32) / kSide / 2, 0.5f + (iy + 0.5f - 32) / kSide / 2};
        EXPECT_TRUE(near(frame.at(ix, iy), premultiplied(mCapture.at(lens)), 2)) << "inside the lens";
        EXPECT_FALSE(near(frame.at(ix, iy), premultiplied(capturedAt(ix, iy)), 5)) << "the lens magnifies";
        EXPECT_TRUE(near(frame.at(2, 2), premultiplied(capturedAt(2, 2)), 2)) << "outside the lens";
    }
    {
        // Glass tiles that leave the capture show the slide colour premultiplied by its alpha.
        const RgbaImage frame = draw(VX_PROGRAM_RT_GLASSTILE, {{4, 100, 0}, {0, 0}, 0, c});
        // At vTexcoord 0.148 the shift is tan(1.48), about 11.
        const Rgba slide{static_cast<uint8_t>(byteOf(c.r * c.a)), static_cast<uint8_t>(byteOf(c.g * c.a)),
                         static_cast<uint8_t>(byteOf(c.b * c.a)), static_cast<uint8_t>(byteOf(c.a))};
        EXPECT_TRUE(near(frame.at(9, 9), slide, 1)) << "off the capture";
    }
    {
        // Dream vision of a white capture: 13 / 9.5 in every channel, clamped to 1.
        upload(Capture::uniform({255, 255, 255, 255}));
        const RgbaImage frame = draw(VX_PROGRAM_RT_DREAMVISION, {{0, 0, 0}, {0, 0}, 0, {1, 1, 1, 1}});
        for (int x = 0; x < kSide; x += 9) EXPECT_EQ((Rgba{255, 255, 255, 255}), frame.at(x, 63 - x));
        // With a colour of alpha 0.5 the grey is still above 1 before the slide's alpha: 0.68.
        const RgbaImage half = draw(VX_PROGRAM_RT_DREAMVISION, {{0, 0, 0}, {0, 0}, 0, {1, 1, 1, 0.5f}});
        // 1.368 * 0.5 = 0.684, byte 174. Clamping the grey to 1 before applying the alpha would
        // give 128, so this pins the order of the two steps.
        const int grey = byteOf(13.0f / 9.5f * 0.5f);
        EXPECT_TRUE(near(half.at(20, 20), Rgba{static_cast<uint8_t>(grey), static_cast<uint8_t>(grey),
                                               static_cast<uint8_t>(grey), 128},
                         1));
    }
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}
