// Each program drawn over a probe texture with chosen uniforms reads back the
// colour its formula gives. The formulas are written out again here on the CPU,
// term by term, and evaluated at the probe pixels.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"
#include "Render/VXProgram.h"
#include "Render/VXProgramHandler.h"
#include "Render/VXProgramManager.h"
#include "Render/VXShaderSources.h"
#include "Render/VXViewport.h"
#include "VXGLTest.h"

using namespace VorlexaAnimation;

namespace {

// Side of the square frame in pixels. The viewport, the quad, the screen-size uniform and the
// pixel-to-texcoord conversion share this value, so pixel x = 32 has its centre at u = 32.5 / 64 =
// 0.508. The probe pixels are literals that must stay below it.
const int kSide = 64;

// Colour arithmetic in plain floats, component by component with alpha included, so scaling by
// coverage fades alpha as well as the colour. Nothing is clamped here: sums may pass 1 and are cut
// only when expectFormula turns them into bytes.
struct V4 {
    float r, g, b, a;
    V4 operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    V4 operator*(const V4& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    V4 operator+(const V4& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
};

struct V3 {
    float x, y, z;
    V3 operator+(const V3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    float dot(const V3& o) const { return x * o.x + y * o.y + z * o.z; }
    // Divides by the length with no guard, so the vector must not be zero.
    V3 normal() const {
        const float l = std::sqrt(dot(*this));
        return {x / l, y / l, z / l};
    }
};

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// The uniforms every case draws with.
struct Inputs {
    V4 color{0.9f, 0.6f, 0.3f, 0.8f};
    float opacity = 0.7f;
    V4 shadowColor{0.2f, 0.3f, 0.4f, 0.5f};
    // Must equal the texel uploaded to the probe texture, because the GPU samples the texture
    // while the formulas read this field. A case that changes it has to upload the texture again,
    // as FormulaEdgeCases does.
    V4 texel{204 / 255.0f, 102 / 255.0f, 51 / 255.0f, 153 / 255.0f};
    V4 lightColor{1.0f, 0.5f, 0.25f, 0.8f};
    float lightPower = 0.9f;
    // Compared with vTexcoord in the textured programs, but with gl_FragCoord divided by the frame
    // side in the two lit colour programs.
    float lightOffset[2] = {0.45f, 0.55f};
    float lightRadius = 0.6f;
    // Left, top, width and height in texcoord units: the picture spans 0.25 to 0.75 on both axes
    // and the rest of the quad is outside it.
    float fit[4] = {0.25f, 0.25f, 0.5f, 0.5f};
    // Serves two purposes: the exponent of the specular term in the lit model, and the switch in
    // the page programs, where 0.4 or less selects the blank page.
    float shininess = 0.75f;
    V4 ambient{0.6f, 0.6f, 0.6f, 1.0f};
    V4 diffuse{0.69f, 0.69f, 0.69f, 1.0f};
    V4 specular{0.4f, 0.4f, 0.4f, 1.0f};
    // Replaces lightOffset in the same uniform for programs that use normals.
    V3 modelLight{0.25f, 0.25f, 10.0f};
    V3 normal{0.6f, 0.0f, 0.8f};
    // Three gradation stops.
    V4 stops[3] = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 1}};
    // Must rise strictly, since gradation divides by the gap between neighbouring offsets.
    float offsets[3] = {0.0f, 0.5f, 1.0f};
};

// The fragment formulas. (u, v) is vTexcoord, (fx, fy) gl_FragCoord.
class Formulas {
public:
    explicit Formulas(const Inputs& in) : in(in) {}

    // Gives the expected colour of one pixel, unclamped. Branches that leave out coverage belong
    // to programs whose output does not fade with the feather. The position comes in twice because
    // fy counts from the bottom of the frame while v counts from the top.
    V4 at(VXProgramType type, float u, float v, float fx, float fy, float coverage) const {
        const V4& C = in.color;
        const V4& T = in.texel;
        const float o = in.opacity;
        const float dTex = distance(u, v, in.lightOffset[0], in.lightOffset[1]);
        switch (type) {
            case VX_PROGRAM_COLOR:
                // Premultiplied output: the default colour (0.9, 0.6, 0.3, 0.8) becomes (0.72,
                // 0.48, 0.24, 0.8).
                return V4{C.r * C.a, C.g * C.a, C.b * C.a, C.a} * coverage;
            case VX_PROGRAM_COLOR_LT_SPOT:
            case VX_PROGRAM_COLOR_LT_LINEAR: {
                // These programs place the light by screen position, so qy runs upward: the pixel
                // at y = 10 has fy = 53.5 and qy = 0.836, although its v is 0.164.
                const float qx = fx / kSide, qy = fy / kSide;
                const float f = type == VX_PROGRAM_COLOR_LT_SPOT
                                    ? spot(distance(qx, qy, in.lightOffset[0], in.lightOffset[1]), in.lightRadius, 0)
                                    : linear(qx, qy);
                const V4 c = C + light(f);
                // The plain colour is counted twice, once inside c and once more here, and alpha
                // is squared: 0.8 gives 0.64. Red is (0.9 + 0.9) * 0.8 = 1.44 even before any
                // light, which the byte conversion later cuts to 255.
                return V4{(c.r + C.r) * C.a, (c.g + C.g) * C.a, (c.b + C.b) * C.a, C.a * C.a} * coverage;
            }
            case VX_PROGRAM_COLOR_SHADOW:
                return in.shadowColor;
            case VX_PROGRAM_TEX_ADD:
                return add(T) * coverage;
            case VX_PROGRAM_TEX_ADD_LT_SPOT:
                // The edges rise from 0 to the radius here, so this light is zero at its offset
                // and full from the radius outward, the reverse of the other spot branches. It is
                // added after add has applied the opacity, so opacity does not dim it.
                return (add(T) + light(spot(dTex, 0, in.lightRadius))) * coverage;
            case VX_PROGRAM_TEX_ADD_LT_LINEAR:
                return (add(T) + light(linear(u, v))) * coverage;
            case VX_PROGRAM_TEX_ADD_SHADOW:
            case VX_PROGRAM_TEX_ADD_SHADOW_FIT:
                // The texel plays no part: alpha is opacity times shadow alpha, 0.7 * 0.5 = 0.35.
                // The multiply shadow uses the texel's alpha instead, 0.6 * 0.5 = 0.3.
                return {in.shadowColor.r, in.shadowColor.g, in.shadowColor.b, o * in.shadowColor.a};
            case VX_PROGRAM_TEX_MLT:
                return multiply(T) * coverage;
            case VX_PROGRAM_TEX_MLT_LT_SPOT:
                // The light goes onto the texel before the tint, so the slide colour and its alpha
                // also scale the light.
                return multiply(lit(T, spot(dTex, in.lightRadius, 0))) * coverage;
            case VX_PROGRAM_TEX_MLT_LT_LINEAR:
                return multiply(lit(T, linear(u, v))) * coverage;
            case VX_PROGRAM_TEX_MLT_SHADOW:
                return {in.shadowColor.r, in.shadowColor.g, in.shadowColor.b, T.a * in.shadowColor.a};
            case VX_PROGRAM_TEX_ADD_FIT:
                // Outside the picture the slide colour shows without being premultiplied, and only
                // alpha takes the opacity: 0.7 * 0.8 = 0.56.
                return (outside(u, v) ? V4{C.r, C.g, C.b, o * C.a} : add(T)) * coverage;
            case VX_PROGRAM_TEX_ADD_LT_SPOT_FIT:
            case VX_PROGRAM_TEX_ADD_LT_LINEAR_FIT: {
                V4 result = add(T);
                const float f = type == VX_PROGRAM_TEX_ADD_LT_SPOT_FIT ? spot(dTex, in.lightRadius, 0) : linear(u, v);
                // Scaled by the alpha of the blended result rather than by the texel's. With the
                // defaults that alpha is 0.7 * min(1, 0.8 + 0.6) = 0.7, and it applies outside the
                // picture too.
                const V4 l = light(f) * result.a;
                // Alpha is zeroed in both choices because the returned alpha is taken from result
                // directly, inside and outside alike.
                const V4 base = outside(u, v) ? V4{C.r, C.g, C.b, 0} : V4{result.r, result.g, result.b, 0};
                return V4{base.r + l.r, base.g + l.g, base.b + l.b, result.a} * coverage;
            }
            case VX_PROGRAM_TEX_MLT_FIT:
            case VX_PROGRAM_TEX_MLT_LT_SPOT_FIT:
            case VX_PROGRAM_TEX_MLT_LT_LINEAR_FIT: {
                // The colour is applied here and again by multiply below, so its alpha counts
                // squared: 0.6 * 0.8 * 0.8 = 0.384.
                V4 tex = T * C;
                if (outside(u, v)) {
                    // Cleared instead of being lit, so no light spills outside the picture and the
                    // output there is fully transparent.
                    tex = V4{0, 0, 0, 0};
                } else if (type == VX_PROGRAM_TEX_MLT_LT_SPOT_FIT) {
                    tex = lit(tex, spot(dTex, in.lightRadius, 0));
                } else if (type == VX_PROGRAM_TEX_MLT_LT_LINEAR_FIT) {
                    tex = lit(tex, linear(u, v));
                }
                return multiply(tex) * coverage;
            }
            case VX_PROGRAM_TEX_MLT_SHADOW_FIT:
                // Only alpha drops to zero outside the picture; the shadow's colour channels keep
                // their values, and the comparison checks them as well.
                return {in.shadowColor.r, in.shadowColor.g, in.shadowColor.b,
                        outside(u, v) ? 0.0f : T.a * in.shadowColor.a};
            // The shadow fades over the outer 0.03 of the texcoord range. Probe (1, 33) falls in
            // that band: u = 1.5 / 64 = 0.0234, so its alpha is scaled by 0.0234 / 0.03 = 0.78.
            // Probe (40, 62) gets the same factor from the bottom edge.
            case VX_PROGRAM_3D_SHADOW:
                return {in.shadowColor.r, in.shadowColor.g, in.shadowColor.b,
                        T.a * in.shadowColor.a * edgeFade(u, v, 0.03f)};
            case VX_PROGRAM_3D_MODEL: {
                const V3 N = in.normal.normal();
                const V3 L = in.modelLight.normal();
                // A fixed eye direction, not one derived from the view matrix or the pixel
                // position.
                const V3 E = V3{-1, 0, -1}.normal();
                const V3 H = (L + E).normal();
                const float df = std::max(0.0f, N.dot(L));
                // The dot product has to be clamped before the power, because a negative base with
                // a fractional exponent gives NaN. The default vectors do reach this: N.dot(H) is
                // about -0.24, so the specular term becomes 0.
                const float sf = std::pow(std::max(0.0f, N.dot(H)), in.shininess);
                // The last term is a second fixed light along (0, -1, -1), used without
                // normalising. For the default normal its dot product is -0.8, which clamps to 0.
                const V4 lit = in.ambient * T + in.diffuse * df + in.specular * sf +
                               V4{0.65f, 0.65f, 0.65f, 1} * clamp01(N.dot(V3{0, -1, -1})) * in.specular;
                // Light power blends from the bare texel to the lit colour: at 0.9 a tenth of the
                // texel shows through, and at 1 the texel counts only through the ambient term.
                return (T * (1 - in.lightPower) + lit * in.lightPower) * C;
            }
            case VX_PROGRAM_PHYSICS_3D_MODEL:
            case VX_PROGRAM_AA_PHYSICS_3D_MODEL: {
                const V3 N = in.normal.normal();
                // The blank page's alpha of 1.3 is never output. It only steepens the shading in
                // the next step, letting a page that faces the viewer reach 0.9 * 1.3 = 1.17
                // before clamping.
                V4 tex = in.shininess <= 0.4f ? V4{0.9f, 0.9f, 0.9f, 1.3f} : T;
                // Shading follows the normal's z times alpha but never goes below 0.7. The default
                // texel gives 0.8 * 0.6 = 0.48, so the floor applies and red becomes 0.8 * 0.7 =
                // 0.56.
                tex = tex * std::max(N.z * tex.a, 0.7f);
                // The band of 0.002 is narrower than half a pixel of this frame (0.0078), so the
                // factor is 1 at the probes.
                const float fade = type == VX_PROGRAM_AA_PHYSICS_3D_MODEL ? edgeFade(u, v, 0.002f) : 1.0f;
                return {tex.r, tex.g, tex.b, C.a * fade};
            }
            case VX_PROGRAM_LINEAR_GRADATION_MLT:
            case VX_PROGRAM_RADIAL_GRADATION_MLT: {
                // Linear runs from (0, 0) to (1, 0); radial from the centre (0.5, 0.5) out to 0.5.
                const float w = type == VX_PROGRAM_LINEAR_GRADATION_MLT ? u : 1 - distance(u, v, 0.5f, 0.5f) / 0.5f;
                const V4 c = gradation(clamp01(w));
                return V4{c.r * c.a, c.g * c.a, c.b * c.a, c.a} * coverage;
            }
            default:
                // A type without a branch is expected to read back as transparent black, the
                // cleared frame.
                return {0, 0, 0, 0};
        }
    }

private:
    static float distance(float x0, float y0, float x1, float y1) { return std::hypot(x0 - x1, y0 - y1); }
    // Smooth step from 0 at e0 to 1 at e1. Passing the radius as e0 and 0 as e1 turns it into a
    // falloff: with radius 0.6 and d = 0.15, t = 0.75 and the result is 0.5625 * 1.5 = 0.84. The
    // two edges must differ, or the division fails.
    static float spot(float d, float e0, float e1) {
        const float t = clamp01((d - e0) / (e1 - e0));
        return t * t * (3 - 2 * t);
    }
    // The light runs one unit in +x from its offset (the render patch's light target).
    float linear(float qx, float qy) const {
        const float m = 1.0f;
        const float d = qx - in.lightOffset[0];
        (void)qy;
        // With m = 1 the divisor is 1, leaving |2d - d * d|. At d = 0.3 that is 0.51, so the light
        // is 0.49, and at d = 1 it is 0. Behind the offset it falls faster: d = -0.3 gives 0.69
        // and a light of 0.31.
        const float ratio = std::fabs((2 * d - d * d) / (2 * m - m * m));
        return 1 - std::min(1.0f, ratio);
    }
    // Colour of the light at strength f. With the defaults k is 0.8 * 0.9 = 0.72 at full strength,
    // giving (0.72, 0.36, 0.18). Alpha is 0, so adding light never alters the alpha of what it
    // falls on.
    V4 light(float f) const {
        const float k = f * in.lightColor.a * in.lightPower;
        return {in.lightColor.r * k, in.lightColor.g * k, in.lightColor.b * k, 0};
    }
    // Weights the light by the texel's alpha, so a transparent texel stays unlit.
    V4 lit(const V4& tex, float f) const {
        const V4 l = light(f) * tex.a;
        return {tex.r + l.r, tex.g + l.g, tex.b + l.b, tex.a};
    }
    // Lays the texel over the slide colour, which fills what the texel's alpha leaves open. With
    // the defaults k = 0.4 * 0.8 * 0.7 = 0.224, so red is 0.8 * 0.7 + 0.9 * 0.224 = 0.76. The
    // texel's own colour is not multiplied by its alpha.
    V4 add(const V4& tex) const {
        const V4& C = in.color;
        const float o = in.opacity;
        const float k = (1 - tex.a) * C.a * o;
        return {tex.r * o + C.r * k, tex.g * o + C.g * k, tex.b * o + C.b * k, o * std::min(1.0f, C.a + tex.a)};
    }
    // Tints the texel and premultiplies by the slide's alpha, not by the texel's: default red is
    // 0.8 * 0.9 * 0.8 = 0.576 and alpha 0.6 * 0.8 = 0.48.
    V4 multiply(const V4& tex) const {
        const V4& C = in.color;
        return {tex.r * C.r * C.a, tex.g * C.g * C.a, tex.b * C.b * C.a, tex.a * C.a};
    }
    bool outside(float u, float v) const {
        // Strict comparisons, so a point exactly on the edge of the picture counts as inside.
        return u < in.fit[0] || v < in.fit[1] || u > in.fit[0] + in.fit[2] || v > in.fit[1] + in.fit[3];
    }
    // Falls linearly to 0 at each border of the unit square over a band of width e. The factors
    // multiply, so a corner fades by both of its edges.
    static float edgeFade(float x, float y, float e) {
        float f = 1;
        if (x < e) f *= x / e;
        if (y < e) f *= y / e;
        if (x > 1 - e) f *= 1 - (x - (1 - e)) / e;
        if (y > 1 - e) f *= 1 - (y - (1 - e)) / e;
        return f;
    }
    // Mixes the two stops around w. For w = 0.25, f = (0.5 - 0.25) / 0.5 = 0.5 and the mix is
    // (0.5, 0.5, 0, 0.75); the caller premultiplies afterwards. A w equal to an offset yields that
    // stop, and w = 1 falls through to the last one.
    V4 gradation(float w) const {
        if (in.offsets[0] > w) return in.stops[0];
        for (int i = 1; i < 3; ++i) {
            if (in.offsets[i] > w) {
                const float f = (in.offsets[i] - w) / (in.offsets[i] - in.offsets[i - 1]);
                return in.stops[i - 1] * f + in.stops[i] * (1 - f);
            }
        }
        return in.stops[2];
    }

    const Inputs& in;
};

// Depends on the numeric order of VXProgramType, so inserting or moving an enumerator means
// checking these ranges again. For types outside them expectFormula is told coverage is 1, even
// though the feather attribute was set.
bool readsCoverage(VXProgramType type) {
    return (type <= VX_PROGRAM_COLOR_LT_LINEAR) || (type >= 4 && type <= 6) || (type >= 8 && type <= 10) ||
           (type >= 12 && type <= 14) || (type >= 16 && type <= 18) || type >= VX_PROGRAM_LINEAR_GRADATION_MLT;
}

class ProgramPixelTest : public VorlexaTest::GLTest {
protected:
    ProgramPixelTest() : GLTest(kSide, kSide) {}

    void SetUp() override {
        GLTest::SetUp();
        VXProgramManager::getInstance()->create();
        VXViewport::initialize();
        VXViewport::resize(kSide, kSide);
        // The same bytes as the default Inputs::texel. With a single texel each texcoord samples
        // the same colour, so differences between probes come from the formula and not from the
        // picture.
        const uint8_t texel[4] = {204, 102, 51, 153};
        glGenTextures(1, &probe);
        glBindTexture(GL_TEXTURE_2D, probe);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    }
    void TearDown() override {
        // Deleted before the base fixture is torn down, while its GL setup is still in place.
        glDeleteTextures(1, &probe);
        GLTest::TearDown();
    }

    // A cleared frame and the program in use with the orthogonal projection and the view.
    static VXProgramHandler* startDraw(VXProgram* program, const VXMatrix& view) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // With blending off the frame holds exactly what the fragment shader wrote, alpha
        // included, which is what the formulas predict.
        glDisable(GL_BLEND);
        // Has to come before the uniforms: GL writes them to the program currently in use.
        program->use();
        VXProgramHandler* h = program->getHandler();
        VXMatrix projection = VXViewport::getProjection();
        projection.m[11] = 0.0f;
        h->setUniform(VX_UNIFORM_PROJECTION, projection);
        h->setUniform(VX_UNIFORM_VIEW, view);
        return h;
    }

    // A quad over the whole frame: slide of kSide x kSide pixels with its pivot at the top left.
    void draw(VXProgram* program, const Inputs& in, bool feather) {
        // One superset of uniforms is sent whatever the program type, so a new uniform needs
        // adding only here and in Inputs.
        VXProgramHandler* h = startDraw(program, VXMatrix());
        h->setUniform(VX_UNIFORM_SIZE, static_cast<float>(kSide), static_cast<float>(kSide));
        h->setUniform(VX_UNIFORM_OFFSET, 0.0f, 0.0f);
        h->setUniform(VX_UNIFORM_COLOR, VXVector4(in.color.r, in.color.g, in.color.b, in.color.a));
        h->setUniform(VX_UNIFORM_OPACITY, in.opacity);
        h->setUniform(VX_UNIFORM_SHADOW_COLOR,
                      VXVector4(in.shadowColor.r, in.shadowColor.g, in.shadowColor.b, in.shadowColor.a));
        h->setUniform(VX_UNIFORM_SHADOW_RADIUS, 1.0f, 1.0f);
        h->setUniform(VX_UNIFORM_SHADOW_OFFSET, 0.0f, 0.0f);
        h->setUniform(VX_UNIFORM_TEX_INFO, 0.0f, 0.0f, 1.0f, 1.0f);
        h->setUniform(VX_UNIFORM_FIT_INFO, in.fit[0], in.fit[1], in.fit[2], in.fit[3]);
        h->setUniform(VX_UNIFORM_LIGHT_COLOR,
                      VXVector4(in.lightColor.r, in.lightColor.g, in.lightColor.b, in.lightColor.a));
        h->setUniform(VX_UNIFORM_LIGHT_POWER, in.lightPower);
        // The radius and 0 are the two edges that spot takes in the falloff branches.
        h->setUniform(VX_UNIFORM_LIGHT_RADIUS, in.lightRadius, 0.0f);
        // One unit to the right of the offset, which is why Formulas::linear uses m = 1 and
        // ignores y. Moving the target means changing that formula too.
        h->setUniform(VX_UNIFORM_LIGHT_TARGET, in.lightOffset[0] + 1.0f, in.lightOffset[1]);
        h->setUniform(VX_UNIFORM_SCREEN_SIZE, static_cast<float>(kSide), static_cast<float>(kSide));
        // The same uniform name takes three components in programs with normals and two in the
        // others. GL reports an error when the component count does not match the declared type,
        // and the test checks for GL errors.
        if (program->getUseNormal()) {
            h->setUniform(VX_UNIFORM_LIGHT_OFFSET, VXVector3(in.modelLight.x, in.modelLight.y, in.modelLight.z));
        } else {
            h->setUniform(VX_UNIFORM_LIGHT_OFFSET, in.lightOffset[0], in.lightOffset[1]);
        }
        h->setUniform(VX_UNIFORM_NORMAL_MATRIX, VXMatrix());
        h->setUniform(VX_UNIFORM_AMBIENT, VXVector4(in.ambient.r, in.ambient.g, in.ambient.b, in.ambient.a));
        h->setUniform(VX_UNIFORM_DIFFUSE, VXVector4(in.diffuse.r, in.diffuse.g, in.diffuse.b, in.diffuse.a));
        h->setUniform(VX_UNIFORM_SPECULAR, VXVector4(in.specular.r, in.specular.g, in.specular.b, in.specular.a));
        h->setUniform(VX_UNIFORM_SHININESS, in.shininess);
        h->setSampler(VX_UNIFORM_SAMPLER0, probe);
        h->setUniform(VX_UNIFORM_NUM_GRADATION_COLORS, 3.0f);
        const float stops[12] = {in.stops[0].r, in.stops[0].g, in.stops[0].b, in.stops[0].a,
                                 in.stops[1].r, in.stops[1].g, in.stops[1].b, in.stops[1].a,
                                 in.stops[2].r, in.stops[2].g, in.stops[2].b, in.stops[2].a};
        // These two arrays go through raw GL calls, so they are sent only when the program has the
        // uniform. The count of 3 is in array elements, not floats.
        if (h->getHandleLinked(VX_UNIFORM_GRADATION_COLORS)) {
            glUniform4fv(h->getHandle(VX_UNIFORM_GRADATION_COLORS), 3, stops);
            glUniform1fv(h->getHandle(VX_UNIFORM_GRADATION_OFFSETS), 3, in.offsets);
        }
        const bool linearGradation = program->getType() == VX_PROGRAM_LINEAR_GRADATION_MLT;
        // Matches the weights in Formulas: linear runs from (0, 0) to (1, 0), and radial from
        // (0.5, 0.5) to (1, 0.5), a radius of 0.5.
        h->setUniform(VX_UNIFORM_GRADATION_START_POS, linearGradation ? 0.0f : 0.5f, linearGradation ? 0.0f : 0.5f);
        h->setUniform(VX_UNIFORM_GRADATION_END_POS, 1.0f, linearGradation ? 0.0f : 0.5f);

        const float s = static_cast<float>(kSide);
        // Strip order: top left, top right, bottom left, bottom right. The texcoords follow the
        // same order, so u grows to the right and v downward, as expectFormula assumes.
        const VXVector3 positions[4] = {VXVector3(0, 0, 0), VXVector3(s, 0, 0), VXVector3(0, s, 0), VXVector3(s, s, 0)};
        const VXVector2 texcoords[4] = {VXVector2(0, 0), VXVector2(1, 0), VXVector2(0, 1), VXVector2(1, 1)};
        const VXVector3 normals[4] = {VXVector3(in.normal.x, in.normal.y, in.normal.z),
                                      VXVector3(in.normal.x, in.normal.y, in.normal.z),
                                      VXVector3(in.normal.x, in.normal.y, in.normal.z),
                                      VXVector3(in.normal.x, in.normal.y, in.normal.z)};
        // Coverage falls from 1 at the left edge to 0 at the right edge.
        const float coverage[4] = {1, 0, 1, 0};
        h->setAttribute(VX_ATTRIBUTE_POSITION, positions);
        h->setAttribute(VX_ATTRIBUTE_TEXCOORD, texcoords);
        h->setAttribute(VX_ATTRIBUTE_NORMAL, normals);
        // Left unset in the plain draw, for which expectFormula takes coverage as 1.
        if (feather) h->setAttribute(VX_ATTRIBUTE_AA_COORD, 1, coverage, 0);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // The attribute arrays are locals of this function, so they are released before they go
        // out of scope.
        h->releaseAttribute(VX_ATTRIBUTE_POSITION);
        h->releaseAttribute(VX_ATTRIBUTE_TEXCOORD);
        h->releaseAttribute(VX_ATTRIBUTE_NORMAL);
        h->releaseAttribute(VX_ATTRIBUTE_AA_COORD);
    }

    // Every probe pixel against the formula, within 2/255.
    void expectFormula(VXProgramType type, const Inputs& in, bool feather, const std::string& what) {
        const Formulas formulas(in);
        // Two probes, (32, 32) and (24, 30), lie inside the default fit rectangle and the other
        // six outside, so both sides of that choice are compared.
        const int probes[][2] = {{32, 32}, {12, 40}, {50, 10}, {4, 6}, {60, 60}, {24, 30}, {1, 33}, {40, 62}};
        for (const auto& p : probes) {
            const int x = p[0], y = p[1];
            const float u = (x + 0.5f) / kSide, v = (y + 0.5f) / kSide;
            // The value interpolated from the corner coverages 1 and 0 at this pixel's centre; for
            // x = 32 it is 0.492.
            const float coverage = feather ? 1.0f - u : 1.0f;
            // gl_FragCoord counts from the bottom, so y is flipped: row 62 has fy = 64 - 62.5 =
            // 1.5.
            const V4 e = formulas.at(type, u, v, x + 0.5f, kSide - (y + 0.5f), coverage);
            auto byte = [](float c) { return static_cast<int>(std::lround(clamp01(c) * 255.0f)); };
            EXPECT_TRUE(pixelNear(x, y, byte(e.r), byte(e.g), byte(e.b), byte(e.a), 2))
                << what << " at vTexcoord (" << u << ", " << v << ")";
        }
    }

    GLuint probe = 0;
};

}  // namespace

TEST_F(ProgramPixelTest, EveryProgramDrawsItsFormula) {
    const Inputs in;
    for (int i = 0; i < VX_PROGRAM_COUNT; ++i) {
        const VXProgramType type = static_cast<VXProgramType>(i);
        // Formulas has no branch for this range of types, so they are left out.
        if (type >= VX_PROGRAM_RT_RIPPLE && type <= VX_PROGRAM_RT_DIRECTIONBLUR) continue;
        VXProgram* program = VXProgramManager::getInstance()->getProgram(type);
        ASSERT_NE(nullptr, program) << i;
        const std::string name = VXShaderSources::getFragmentName(type);
        draw(program, in, false);
        expectFormula(type, in, false, name);
        // The feather ring's coverage fades the programs that read it, and only those.
        draw(program, in, true);
        expectFormula(type, in, readsCoverage(type), name + " with a coverage feather");
        // Checked after both draws of a program, so an error is reported under the name of the
        // program that raised it.
        ASSERT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError()) << name;
    }
}

TEST_F(ProgramPixelTest, FormulaEdgeCases) {
    struct Case {
        const char* proves;
        VXProgramType type;
        void (*change)(Inputs&);
    } cases[] = {
        {"colour with half alpha is premultiplied", VX_PROGRAM_COLOR,
         [](Inputs& in) { in.color = {1, 0, 0, 0.5f}; }},
        {"add: an opaque texel at opacity 1 is the texel whatever the colour", VX_PROGRAM_TEX_ADD,
         [](Inputs& in) {
             // With texel alpha 1 the factor k in add is 0, so the default slide colour drops out
             // and (0.8, 0.4, 0.2, 1) remains.
             in.texel = {204 / 255.0f, 102 / 255.0f, 51 / 255.0f, 1};
             in.opacity = 1;
         }},
        {"add: a transparent texel gives the colour premultiplied", VX_PROGRAM_TEX_ADD,
         [](Inputs& in) {
             // Here k is just the colour's alpha, 0.8, so the result is (0.72, 0.48, 0.24, 0.8).
             in.texel = {0, 0, 0, 0};
             in.opacity = 1;
         }},
        {"fitted multiply with a white half-alpha colour quarters the alpha", VX_PROGRAM_TEX_MLT_FIT,
         [](Inputs& in) { in.color = {1, 1, 1, 0.5f}; }},
        {"page back: shininess 0.4 draws the blank light grey", VX_PROGRAM_PHYSICS_3D_MODEL,
         [](Inputs& in) {
             // The threshold itself still counts as the blank page. The tilted normal has z = 0.35
             // after normalising, and 0.35 * 1.3 is below the floor, so the grey is 0.9 * 0.7 =
             // 0.63.
             in.shininess = 0.4f;
             in.normal = {0.8f, 0.0f, 0.3f};
         }},
        {"page front: a tilted normal darkens down to 0.7", VX_PROGRAM_PHYSICS_3D_MODEL,
         [](Inputs& in) { in.normal = {0.9f, 0.0f, 0.1f}; }},
        {"lit model at full light power", VX_PROGRAM_3D_MODEL, [](Inputs& in) { in.lightPower = 1; }},
        {"spot light with a smaller radius", VX_PROGRAM_TEX_MLT_LT_SPOT_FIT, [](Inputs& in) { in.lightRadius = 0.2f; }},
    };
    for (const Case& c : cases) {
        // Fresh defaults for each case, so one case's change does not carry over to the next.
        Inputs in;
        c.change(in);
        const uint8_t texel[4] = {static_cast<uint8_t>(std::lround(in.texel.r * 255)),
                                  static_cast<uint8_t>(std::lround(in.texel.g * 255)),
                                  static_cast<uint8_t>(std::lround(in.texel.b * 255)),
                                  static_cast<uint8_t>(std::lround(in.texel.a * 255))};
        // Uploads this case's texel in place of the previous one, so that the texture and in.texel
        // agree again before drawing.
        glBindTexture(GL_TEXTURE_2D, probe);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
        VXProgram* program = VXProgramManager::getInstance()->getProgram(c.type);
        ASSERT_NE(nullptr, program) << c.proves;
        draw(program, in, false);
        expectFormula(c.type, in, false, c.proves);
    }
    // Pinned numbers of the formulas above.
    Inputs half;
    half.color = {1, 0, 0, 0.5f};
    draw(VXProgramManager::getInstance()->getProgram(VX_PROGRAM_COLOR), half, false);
    // Compares with literal bytes instead of Formulas, so a mistake shared by shader and formula
    // would still show: 1 * 0.5 * 255 = 127.5, about 128.
    expectPixelNear(10, 10, 128, 0, 0, 128, 1);
}

TEST_F(ProgramPixelTest, ShadowOffsetIsAddedInModelSpaceBeforeTheView) {
    for (VXProgramType type : {VX_PROGRAM_COLOR_SHADOW, VX_PROGRAM_TEX_MLT_SHADOW, VX_PROGRAM_3D_SHADOW}) {
        VXProgram* program = VXProgramManager::getInstance()->getProgram(type);
        ASSERT_NE(nullptr, program);
        VXMatrix view;
        view.setScaling(VXVector3(2, 2, 1));  // the view doubles the offset too
        VXProgramHandler* h = startDraw(program, view);
        h->setUniform(VX_UNIFORM_SIZE, 16.0f, 16.0f);
        h->setUniform(VX_UNIFORM_OFFSET, 0.0f, 0.0f);
        h->setUniform(VX_UNIFORM_TEX_INFO, 0.0f, 0.0f, 1.0f, 1.0f);
        h->setUniform(VX_UNIFORM_SHADOW_COLOR, VXVector4(0, 0, 1, 1));
        // Halves the 32-pixel quad to 16 before the offset is added and the view doubles the sum.
        h->setUniform(VX_UNIFORM_SHADOW_RADIUS, 0.5f, 0.5f);
        h->setUniform(VX_UNIFORM_SHADOW_OFFSET, 4.0f, 2.0f);
        h->setSampler(VX_UNIFORM_SAMPLER0, probe);
        const VXVector3 positions[4] = {VXVector3(0, 0, 0), VXVector3(32, 0, 0), VXVector3(0, 32, 0),
                                        VXVector3(32, 32, 0)};
        // One texcoord for all corners keeps the whole quad away from the edge fade of the 3D
        // shadow, so its alpha is uniform.
        const VXVector2 texcoords[4] = {VXVector2(0.5f, 0.5f), VXVector2(0.5f, 0.5f), VXVector2(0.5f, 0.5f),
                                        VXVector2(0.5f, 0.5f)};
        h->setAttribute(VX_ATTRIBUTE_POSITION, positions);
        h->setAttribute(VX_ATTRIBUTE_TEXCOORD, texcoords);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        h->releaseAttribute(VX_ATTRIBUTE_POSITION);
        h->releaseAttribute(VX_ATTRIBUTE_TEXCOORD);
        // Model space: x from (0 * 0.5 + 4) * 2 = 8 to (32 * 0.5 + 4) * 2 = 40, y from 4 to 36.
        const std::string name = VXShaderSources::getFragmentName(type);
        // The colour shadow does not sample the texture; the other two multiply the shadow's alpha
        // of 1 by the texel's, 153 / 255.
        const int alpha = type == VX_PROGRAM_COLOR_SHADOW ? 255 : 153;
        EXPECT_TRUE(pixelNear(8, 4, 0, 0, 255, alpha, 1)) << name << ": first shadow pixel";
        EXPECT_TRUE(pixelNear(39, 35, 0, 0, 255, alpha, 1)) << name << ": last shadow pixel";
        // Were the offset added after the view, the shadow would span x 4 to 36: this pixel would
        // be covered and (39, 35) would be empty.
        EXPECT_TRUE(pixelNear(7, 20, 0, 0, 0, 0)) << name << ": left of the shadow";
        EXPECT_TRUE(pixelNear(40, 20, 0, 0, 0, 0)) << name << ": right of the shadow";
        EXPECT_TRUE(pixelNear(20, 3, 0, 0, 0, 0)) << name << ": above the shadow";
    }
}
