#include "Render/VXShaderSources.h"

namespace VorlexaAnimation {

namespace {

// ---------------------------------------------------------------- vertex shaders
// Positions are pixels relative to the slide's pivot; P · V as stored (column-major).

#define VX_VS_TRANSFORM \
    "uniform mat4 uProjection;\n" \
    "uniform mat4 uView;\n" \
    "attribute vec4 aPosition;\n"

// A batch draws many slides at once, each vertex carrying what a single draw
// sets as uniforms: the slide's view matrix (a column per attribute), its size
// and pivot, colour, texture region and opacity. The batch sources take those
// under the uniforms' names, so that their arithmetic is the single draw's own,
// operation for operation, and the pixels come out the same bit for bit.
#define VX_VS_BATCH_TRANSFORM \
    "uniform mat4 uProjection;\n" \
    "attribute vec4 aPosition;\n" \
    "attribute vec4 aView0;\n" \
    "attribute vec4 aView1;\n" \
    "attribute vec4 aView2;\n" \
    "attribute vec4 aView3;\n" \
    "attribute vec4 aColor;\n" \
    "varying vec4 vColor;\n" \
    "#define uView mat4(aView0, aView1, aView2, aView3)\n"

#define VX_VS_BATCH_TEXTURE \
    "attribute vec4 aSizeOffset;\n" \
    "attribute vec4 aTexInfo;\n" \
    "varying vec4 vTexInfo;\n" \
    "#define uSize aSizeOffset.xy\n" \
    "#define uOffset aSizeOffset.zw\n"

#define VX_VS_BATCH_OPACITY \
    "attribute float aOpacity;\n" \
    "varying float vOpacity;\n"

// Texture coordinates follow from the position: the pivot is at uOffset of uSize.
#define VX_VS_SLIDE_SIZE \
    "uniform vec2 uSize;\n" \
    "uniform vec2 uOffset;\n"

#define VX_VS_SLIDE_TEXCOORD_OF_SIZE \
    "varying vec2 vTexcoord;\n" \
    "vec2 slideTexcoord() { return (aPosition.xy + uOffset * uSize) / uSize; }\n"

#define VX_VS_SLIDE_TEXCOORD VX_VS_SLIDE_SIZE VX_VS_SLIDE_TEXCOORD_OF_SIZE

#define VX_VS_COVERAGE \
    "attribute float aAACoord;\n" \
    "varying float vAACoord;\n"

// The shadow is the shape scaled about the pivot and moved by a pixel offset in
// model space, before the view and projection.
#define VX_VS_SHADOW \
    "uniform vec2 uShadowRadius;\n" \
    "uniform vec2 uShadowOffset;\n" \
    "vec4 shadowPosition(float z) {\n" \
    "    return vec4(aPosition.x * uShadowRadius.x + uShadowOffset.x,\n" \
    "                aPosition.y * uShadowRadius.y + uShadowOffset.y, z, 1.0);\n" \
    "}\n"

// extra: the batch's own outputs.
#define VX_VS_TEXTURE_MAIN(extra) \
    "void main() {\n" \
    "    gl_Position = uProjection * uView * aPosition;\n" \
    "    vTexcoord = slideTexcoord();\n" \
    "    vAACoord = aAACoord;\n" \
    extra \
    "}\n"

#define VX_VS_COLOR_MAIN(extra) \
    "void main() {\n" \
    "    gl_Position = uProjection * uView * aPosition;\n" \
    "    vAACoord = aAACoord;\n" \
    extra \
    "}\n"

const char* const kVertexTexture = VX_VS_TRANSFORM VX_VS_SLIDE_TEXCOORD VX_VS_COVERAGE VX_VS_TEXTURE_MAIN("");

const char* const kVertexColor = VX_VS_TRANSFORM VX_VS_COVERAGE VX_VS_COLOR_MAIN("");

// Only the drawn position is scaled and moved; the texture coordinate still comes from the
// original aPosition. The image therefore stretches with the shadow, and its transparent parts
// stay in the same place relative to the outline.
const char* const kVertexTextureShadow =
    VX_VS_TRANSFORM VX_VS_SLIDE_TEXCOORD VX_VS_COVERAGE VX_VS_SHADOW
    "void main() {\n"
    "    gl_Position = uProjection * uView * shadowPosition(aPosition.z);\n"
    "    vTexcoord = slideTexcoord();\n"
    "    vAACoord = aAACoord;\n"
    "}\n";

// This one passes no varyings at all, which suits Frag_VXColor_SHADOW, whose output is a single
// uniform colour. A fragment source that uses coverage needs one of the other vertex shaders.
const char* const kVertexColorShadow =
    VX_VS_TRANSFORM VX_VS_SHADOW
    "void main() {\n"
    "    gl_Position = uProjection * uView * shadowPosition(aPosition.z);\n"
    "}\n";

// Texture coordinates are an attribute here because a bent or modelled mesh cannot derive them
// from its position. The normal goes in with w = 1, so uNormalMatrix must have no translation
// part, and uLightOffset.xyz must not be zero, since a zero vector has no direction to normalize.
// uLightOffset is a vec4 here but a vec2 in VX_FS_LIGHT; a uniform shared by two stages must have
// one type, so this shader links with the VX_FS_LIT_3D programs and not with the slide light
// programs.
const char* const kVertexTextureNormal =
    VX_VS_TRANSFORM
    "uniform mat4 uNormalMatrix;\n"
    "uniform vec4 uLightOffset;\n"
    "attribute vec3 aNormal;\n"
    "attribute vec2 aTexcoord;\n"
    "varying vec3 eyeSpaceNormal;\n"
    "varying vec3 lightDir;\n"
    "varying vec3 eyeVec;\n"
    "varying vec2 vTexcoord;\n"
    "void main() {\n"
    "    gl_Position = uProjection * uView * aPosition;\n"
    "    eyeSpaceNormal = normalize((uNormalMatrix * vec4(aNormal, 1.0)).xyz);\n"
    "    lightDir = normalize(uLightOffset.xyz);\n"
    "    eyeVec = normalize(vec3(-1.0, 0.0, -1.0));\n"
    "    vTexcoord = aTexcoord;\n"
    "}\n";

const char* const kVertex3DShadow =
    VX_VS_TRANSFORM VX_VS_COVERAGE VX_VS_SHADOW
    "attribute vec2 aTexcoord;\n"
    "varying vec2 vTexcoord;\n"
    "void main() {\n"
    "    gl_Position = uProjection * uView * shadowPosition(0.0);\n"
    "    vTexcoord = aTexcoord;\n"
    "    vAACoord = aAACoord;\n"
    "}\n";

// -------------------------------------------------------------- fragment shaders

#define VX_FS_HEAD "precision mediump float;\n"

#define VX_FS_COVERAGE "varying float vAACoord;\n"

#define VX_FS_COLOR \
    "uniform vec4 uColor;\n" \
    "uniform float uOpacity;\n"

#define VX_FS_BATCH_COLOR \
    "varying vec4 vColor;\n" \
    "#define uColor vColor\n"

#define VX_FS_BATCH_OPACITY \
    "varying float vOpacity;\n" \
    "#define uOpacity vOpacity\n"

// Spot factor: 1 at the light's centre (distance e0 = radius passed as x, e1 = 0),
// written out because smoothstep is undefined for e0 >= e1. Linear factor: the
// light runs from uLightOffset towards uLightTarget.
#define VX_FS_LIGHT \
    "uniform vec2 uLightOffset;\n" \
    "uniform vec2 uLightTarget;\n" \
    "uniform vec2 uLightRadius;\n" \
    "uniform vec4 uLightColor;\n" \
    "uniform float uLightPower;\n" \
    "float spotFactor(float d, float e0, float e1) {\n" \
    "    float t = clamp((d - e0) / (e1 - e0), 0.0, 1.0);\n" \
    "    return t * t * (3.0 - 2.0 * t);\n" \
    "}\n" \
    "float spot(vec2 q) { return spotFactor(distance(q, uLightOffset), uLightRadius.x, uLightRadius.y); }\n" \
    "float reversedSpot(vec2 q) { return spotFactor(distance(q, uLightOffset), uLightRadius.y, uLightRadius.x); }\n" \
    "float linearFactor(vec2 q) {\n" \
    "    vec2 direction = uLightTarget - uLightOffset;\n" \
    "    float m = length(direction);\n" \
    "    float d = dot(q - uLightOffset, direction) / m;\n" \
    "    float ratio = abs((2.0 * d - d * d) / (2.0 * m - m * m));\n" \
    "    return 1.0 - min(1.0, ratio);\n" \
    "}\n" \
    "vec3 lightTerm(float f) { return uLightColor.rgb * f * uLightColor.a * uLightPower; }\n"

#define VX_FS_SAMPLER \
    "varying vec2 vTexcoord;\n" \
    "uniform sampler2D uSampler0;\n"

#define VX_FS_TEXTURE \
    VX_FS_SAMPLER "uniform vec4 uTexInfo;\n" "uniform vec4 uFitInfo;\n" VX_FS_PLAIN_LOOKUP VX_FS_FIT_LOOKUP

// A batch holds no fitted slide: the plain lookup only.
#define VX_FS_BATCH_TEXTURE VX_FS_SAMPLER "varying vec4 vTexInfo;\n#define uTexInfo vTexInfo\n" VX_FS_PLAIN_LOOKUP

#define VX_FS_PLAIN_LOOKUP \
    "vec2 plainCoord() { return uTexInfo.xy + uTexInfo.zw * vTexcoord; }\n" \
    "vec4 plainLookup() { return texture2D(uSampler0, plainCoord()); }\n"

#define VX_FS_FIT_LOOKUP \
    "vec4 fitLookup() {\n" \
    "    return texture2D(uSampler0, uTexInfo.xy + uTexInfo.zw * ((vTexcoord - uFitInfo.xy) / uFitInfo.zw));\n" \
    "}\n" \
    "bool outsideFit() {\n" \
    "    return vTexcoord.x < uFitInfo.x || vTexcoord.y < uFitInfo.y ||\n" \
    "           vTexcoord.x > uFitInfo.x + uFitInfo.z || vTexcoord.y > uFitInfo.y + uFitInfo.w;\n" \
    "}\n"

// Add: the texture over the colour, both times the opacity. Multiply: colour times texture.
#define VX_FS_COMPOSE \
    "vec4 addComposition(vec4 tex) {\n" \
    "    return vec4(tex.rgb * uOpacity + uColor.rgb * (1.0 - tex.a) * uColor.a * uOpacity,\n" \
    "                uOpacity * min(1.0, uColor.a + tex.a));\n" \
    "}\n" \
    "vec4 multiplyComposition(vec4 tex) { return vec4(tex.rgb * uColor.rgb * uColor.a, tex.a * uColor.a); }\n"

#define VX_FS_SHADOW "uniform vec4 uShadowColor;\n"

// Fades to 0 over the outer band e of each edge of the unit square.
#define VX_FS_EDGE_FADE \
    "float edgeFade(vec2 p, float e) {\n" \
    "    float f = 1.0;\n" \
    "    if (p.x < e) f *= p.x / e;\n" \
    "    if (p.y < e) f *= p.y / e;\n" \
    "    if (p.x > 1.0 - e) f *= 1.0 - (p.x - (1.0 - e)) / e;\n" \
    "    if (p.y > 1.0 - e) f *= 1.0 - (p.y - (1.0 - e)) / e;\n" \
    "    return f;\n" \
    "}\n"

#define VX_FS_TEXTURED VX_FS_HEAD VX_FS_COVERAGE VX_FS_COLOR VX_FS_LIGHT VX_FS_TEXTURE VX_FS_COMPOSE

#define VX_FS_MAIN(body) "void main() {\n" body "}\n"

// The bodies a batch shares with the single draw.
#define VX_FS_COLOR_MAIN VX_FS_MAIN("    gl_FragColor = vec4(uColor.rgb * uColor.a, uColor.a) * vAACoord;\n")
#define VX_FS_TEX_ADD_MAIN VX_FS_MAIN("    gl_FragColor = addComposition(plainLookup()) * vAACoord;\n")
#define VX_FS_TEX_MLT_MAIN VX_FS_MAIN("    gl_FragColor = multiplyComposition(plainLookup()) * vAACoord;\n")

// Colour programs (colour vertex shader: coverage only).
#define VX_FS_COLOR_LIT(factor) \
    VX_FS_HEAD VX_FS_COVERAGE VX_FS_COLOR VX_FS_LIGHT \
    "uniform vec2 uScreenSize;\n" \
    VX_FS_MAIN("    vec2 q = gl_FragCoord.xy / uScreenSize;\n" \
               "    vec3 c = uColor.rgb + lightTerm(" factor "(q));\n" \
               "    gl_FragColor = vec4((c + uColor.rgb) * uColor.a, uColor.a * uColor.a) * vAACoord;\n")

// Textured add programs: the composition, then a light on top.
#define VX_FS_TEX_ADD_LIT(factor) \
    VX_FS_TEXTURED \
    VX_FS_MAIN("    vec4 result = addComposition(plainLookup());\n" \
               "    result.rgb += lightTerm(" factor "(vTexcoord));\n" \
               "    gl_FragColor = result * vAACoord;\n")

// Textured multiply programs: the light brightens the texel before the composition.
#define VX_FS_TEX_MLT_LIT(factor) \
    VX_FS_TEXTURED \
    VX_FS_MAIN("    vec4 tex = plainLookup();\n" \
               "    tex.rgb += lightTerm(" factor "(vTexcoord)) * tex.a;\n" \
               "    gl_FragColor = multiplyComposition(tex) * vAACoord;\n")

// Fitted add programs: outside the fit box only the colour and the light remain.
#define VX_FS_FIT_ADD_LIT(factor) \
    VX_FS_TEXTURED \
    VX_FS_MAIN("    vec4 result = addComposition(fitLookup());\n" \
               "    vec3 light = lightTerm(" factor "(vTexcoord)) * result.a;\n" \
               "    if (outsideFit()) {\n" \
               "        result.rgb = uColor.rgb + light;\n" \
               "    } else {\n" \
               "        result.rgb += light;\n" \
               "    }\n" \
               "    gl_FragColor = result * vAACoord;\n")

// Fitted multiply programs: the colour is applied to the texel and again in the composition.
#define VX_FS_FIT_MLT_LIT(factor) \
    VX_FS_TEXTURED \
    VX_FS_MAIN("    vec4 tex = fitLookup() * uColor;\n" \
               "    if (outsideFit()) {\n" \
               "        tex = vec4(0.0);\n" \
               "    } else {\n" \
               "        tex.rgb += lightTerm(" factor "(vTexcoord)) * tex.a;\n" \
               "    }\n" \
               "    gl_FragColor = multiplyComposition(tex) * vAACoord;\n")

// The add shadows: the sample's alpha raised to at least the shadow's and the
// smaller taken, so the texture cannot change the shadow.
#define VX_FS_ADD_SHADOW(lookup) \
    VX_FS_TEXTURED VX_FS_SHADOW \
    VX_FS_MAIN("    vec4 tex = " lookup "();\n" \
               "    float a = min(max(tex.a, uShadowColor.a), uShadowColor.a);\n" \
               "    gl_FragColor = vec4(uShadowColor.rgb, uOpacity * a);\n")

#define VX_FS_LIT_3D \
    VX_FS_HEAD VX_FS_COLOR \
    "varying vec3 eyeSpaceNormal;\n" \
    "varying vec3 lightDir;\n" \
    "varying vec3 eyeVec;\n" \
    "varying vec2 vTexcoord;\n" \
    "uniform sampler2D uSampler0;\n" \
    "uniform vec4 uTexInfo;\n" \
    "uniform vec4 uAmbient;\n" \
    "uniform vec4 uDiffuse;\n" \
    "uniform vec4 uSpecular;\n" \
    "uniform float uShininess;\n" \
    "uniform float uLightPower;\n" \
    "vec4 plainLookup() { return texture2D(uSampler0, uTexInfo.xy + uTexInfo.zw * vTexcoord); }\n"

// A page: the blank back (uShininess 0.4 or less) is light grey, and the texel is
// darkened by the normal's tilt down to 0.7.
#define VX_FS_PAGE_COLOR \
    "    vec3 n = vec3(eyeSpaceNormal.xy, abs(eyeSpaceNormal.z));\n" \
    "    vec4 tex = plainLookup();\n" \
    "    if (uShininess <= 0.4) {\n" \
    "        tex = vec4(0.9, 0.9, 0.9, 1.3);\n" \
    "    }\n" \
    "    tex = max(n.z * tex.a, 0.7) * tex;\n"

// Up to 10 stops; w is the position along the gradient in 0..1.
#define VX_FS_GRADATION \
    VX_FS_HEAD VX_FS_COVERAGE \
    "varying vec2 vTexcoord;\n" \
    "uniform vec4 uTexInfo;\n" \
    "uniform int uNumGradationColors;\n" \
    "uniform vec4 uGradationColors[10];\n" \
    "uniform float uGradationOffsets[10];\n" \
    "uniform vec2 uGradationStartPos;\n" \
    "uniform vec2 uGradationEndPos;\n" \
    "vec4 gradation(float w) {\n" \
    "    if (uGradationOffsets[0] > w) return uGradationColors[0];\n" \
    "    vec4 c = uGradationColors[0];\n" \
    "    for (int i = 1; i < 10; ++i) {\n" \
    "        if (i >= uNumGradationColors) break;\n" \
    "        if (uGradationOffsets[i] > w) {\n" \
    "            float f = (uGradationOffsets[i] - w) / (uGradationOffsets[i] - uGradationOffsets[i - 1]);\n" \
    "            return uGradationColors[i - 1] * f + uGradationColors[i] * (1.0 - f);\n" \
    "        }\n" \
    "        c = uGradationColors[i];\n" \
    "    }\n" \
    "    return c;\n" \
    "}\n"

#define VX_FS_GRADATION_OUT \
    "    vec4 c = gradation(clamp(w, 0.0, 1.0));\n" \
    "    gl_FragColor = vec4(c.rgb * c.a, c.a) * vAACoord;\n"

// Real-time effects read a captured slide at vTexcoord (clamp-to-edge) and, unless
// they say otherwise, drop the capture's alpha for the slide's: uColor's rgb is 1
// for captures, so in practice only its alpha acts.
#define VX_FS_EFFECT_HEAD \
    VX_FS_HEAD \
    "varying vec2 vTexcoord;\n" \
    "uniform sampler2D uSampler0;\n" \
    "uniform vec4 uColor;\n" \
    "vec4 capture(vec2 p) { return texture2D(uSampler0, p); }\n" \
    "vec4 slideAlpha(vec3 rgb) { return vec4(rgb * uColor.rgb * uColor.a, uColor.a); }\n"

// The free parameters; uReserve01 is a vec2 for the effects that take two.
#define VX_FS_EFFECT(reserve01Type) \
    VX_FS_EFFECT_HEAD \
    "uniform " reserve01Type " uReserve01;\n" \
    "uniform vec2 uReserve02;\n"

// Both pointers refer to string literals, which live as long as the program, so entries can be
// handed out without copying or freeing.
struct ProgramSource {
    // A label kept beside the source; it is not part of the GLSL text, so changing it does not
    // affect compiling or linking.
    const char* name;
    const char* fragment;
};

const ProgramSource kPrograms[VX_PROGRAM_COUNT] = {
    {"Frag_VXColor", VX_FS_HEAD VX_FS_COVERAGE VX_FS_COLOR VX_FS_COLOR_MAIN},
    {"Frag_VXColor_LT_SPOT", VX_FS_COLOR_LIT("spot")},
    {"Frag_VXColor_LT_LINEAR", VX_FS_COLOR_LIT("linearFactor")},
    {"Frag_VXColor_SHADOW", VX_FS_HEAD VX_FS_SHADOW VX_FS_MAIN("    gl_FragColor = uShadowColor;\n")},
    {"Frag_VXTexAdd", VX_FS_TEXTURED VX_FS_TEX_ADD_MAIN},
    {"Frag_VXTexAdd_LT_SPOT", VX_FS_TEX_ADD_LIT("reversedSpot")},
    {"Frag_VXTexAdd_LT_LINEAR", VX_FS_TEX_ADD_LIT("linearFactor")},
    {"Frag_VXTexAdd_SHADOW", VX_FS_ADD_SHADOW("plainLookup")},
    {"Frag_VXTexMlt", VX_FS_TEXTURED VX_FS_TEX_MLT_MAIN},
    {"Frag_VXTexMlt_LT_SPOT", VX_FS_TEX_MLT_LIT("spot")},
    {"Frag_VXTexMlt_LT_LINEAR", VX_FS_TEX_MLT_LIT("linearFactor")},
    {"Frag_VXTexMlt_SHADOW",
     VX_FS_TEXTURED VX_FS_SHADOW
     VX_FS_MAIN("    gl_FragColor = vec4(uShadowColor.rgb, plainLookup().a * uShadowColor.a);\n")},
    {"Frag_VXTexAdd_FIT",
     VX_FS_TEXTURED
     VX_FS_MAIN("    vec4 result = addComposition(fitLookup());\n"
                "    if (outsideFit()) {\n"
                "        result = vec4(uColor.rgb, uOpacity * uColor.a);\n"
                "    }\n"
                "    gl_FragColor = result * vAACoord;\n")},
    {"Frag_VXTexAdd_LT_SPOT_FIT", VX_FS_FIT_ADD_LIT("spot")},
    {"Frag_VXTexAdd_LT_LINEAR_FIT", VX_FS_FIT_ADD_LIT("linearFactor")},
    {"Frag_VXTexAdd_SHADOW_FIT", VX_FS_ADD_SHADOW("fitLookup")},
    {"Frag_VXTexMlt_FIT",
     VX_FS_TEXTURED
     VX_FS_MAIN("    vec4 tex = fitLookup() * uColor;\n"
                "    if (outsideFit()) {\n"
                "        tex = vec4(0.0);\n"
                "    }\n"
                "    gl_FragColor = multiplyComposition(tex) * vAACoord;\n")},
    {"Frag_VXTexMlt_LT_SPOT_FIT", VX_FS_FIT_MLT_LIT("spot")},
    {"Frag_VXTexMlt_LT_LINEAR_FIT", VX_FS_FIT_MLT_LIT("linearFactor")},
    {"Frag_VXTexMlt_SHADOW_FIT",
     VX_FS_TEXTURED VX_FS_SHADOW
     VX_FS_MAIN("    float a = fitLookup().a * uShadowColor.a;\n"
                "    if (outsideFit()) {\n"
                "        a = 0.0;\n"
                "    }\n"
                "    gl_FragColor = vec4(uShadowColor.rgb, a);\n")},
    {"Frag_VX3DShadow",
     VX_FS_HEAD VX_FS_SHADOW VX_FS_EDGE_FADE
     "varying vec2 vTexcoord;\n"
     "uniform sampler2D uSampler0;\n"
     VX_FS_MAIN("    float a = texture2D(uSampler0, vTexcoord).a * uShadowColor.a * edgeFade(vTexcoord, 0.03);\n"
                "    gl_FragColor = vec4(uShadowColor.rgb, a);\n")},
    {"Frag_VXTex_Ripple_RT",
     VX_FS_EFFECT("vec3")
     VX_FS_MAIN("    vec2 dir = vTexcoord - uReserve02;\n"
                "    float r = length(dir);\n"
                "    float angle = uReserve01.x * r + uReserve01.y;\n"
                "    vec2 wave = vec2(sin(angle), cos(angle));\n"
                "    float falloff = clamp(1.0 - r, 0.0, 1.0);\n"
                "    falloff *= falloff;\n"
                "    float shifted = r + uReserve01.z * wave.x * falloff;\n"
                "    vec4 col = capture(uReserve02 + shifted * dir);\n"
                "    col.rgb *= 1.0 - 0.2 * uReserve01.z * (1.0 - clamp(wave.y * falloff, 0.0, 1.0));\n"
                "    gl_FragColor = slideAlpha(col.rgb);\n")},
    // The centre of the pulse itself has L = 0 and no defined colour.
    {"Frag_VXTex_Pulse_RT",
     VX_FS_EFFECT("vec3") "uniform float uTime;\n"
     VX_FS_MAIN("    vec2 c = vTexcoord - (0.5 * uReserve02 * sin(uTime / uReserve01.x) +\n"
                "                          0.5 * uReserve02 * cos(uTime) + uReserve02);\n"
                "    float L = length(c) * uReserve01.x;\n"
                "    vec2 uv = vTexcoord + (c / L) * sin(L / uReserve01.y - 10.0 * uTime) / uReserve01.z;\n"
                "    vec4 col = capture(clamp(uv, 0.0, 1.0));\n"
                "    gl_FragColor = slideAlpha(col.rgb / L);\n")},
    // 13 samples along the diagonal, to a grey slightly brighter than their mean.
    {"Frag_VXTex_DreamVision_RT",
     VX_FS_EFFECT_HEAD
     VX_FS_MAIN("    vec4 sum = capture(vTexcoord);\n"
                "    for (int i = 0; i < 6; ++i) {\n"
                "        float s = 0.001 + 0.002 * float(i);\n"
                "        sum += capture(vTexcoord + vec2(s)) + capture(vTexcoord - vec2(s));\n"
                "    }\n"
                "    float grey = ((sum.r + sum.g + sum.b) / 3.0) / 9.5;\n"
                "    gl_FragColor = slideAlpha(vec3(grey));\n")},
    {"Frag_VXTex_Wizzle_RT",
     VX_FS_EFFECT("vec2") "uniform float uTime;\n"
     VX_FS_MAIN("    vec2 p = vTexcoord;\n"
                "    vec2 uv = vec2(p.x + sin(uTime + p.x * uReserve01.x) * uReserve01.y,\n"
                "                   p.y + cos(uTime + p.y * uReserve01.x) * uReserve01.y);\n"
                "    gl_FragColor = slideAlpha(capture(uv).rgb);\n")},
    // uTime is the fold amount: the page folds in from both sides, and from 0.5 on
    // nothing is left. The folded page keeps the capture's own colour and alpha.
    {"Frag_VXTex_PaperFold_RT",
     VX_FS_EFFECT_HEAD "uniform float uTime;\n"
     VX_FS_MAIN("    float x = vTexcoord.x;\n"
                "    float y = vTexcoord.y;\n"
                "    float right = 1.0 - uTime;\n"
                "    vec4 result = vec4(0.0);\n"
                "    if (x > uTime && x < right) {\n"
                "        float u = (x - uTime) / (right - uTime);\n"
                "        float tx = u > 0.5 ? 1.0 - u : u;\n"
                "        float top = uTime * tx;\n"
                "        float bottom = 1.0 - top;\n"
                "        if (y >= top && y <= bottom) {\n"
                "            result = capture(vec2(u, (y - top) / (bottom - top)));\n"
                "        }\n"
                "    }\n"
                "    gl_FragColor = result;\n")},
    // A lens of zoom z inside r0 that blends back to the plain image by r1. With
    // r1 <= r0 the blend is a step at r0 (smoothstep is undefined there).
    {"Frag_VXTex_Magnify_RT",
     VX_FS_EFFECT("vec3")
     VX_FS_MAIN("    vec2 c = vTexcoord - uReserve02;\n"
                "    float d = length(c);\n"
                "    float r0 = uReserve01.x;\n"
                "    float r1 = uReserve01.y;\n"
                "    float k = step(r0, d);\n"
                "    if (r1 > r0) {\n"
                "        float t = clamp((d - r0) / (r1 - r0), 0.0, 1.0);\n"
                "        k = t * t * (3.0 - 2.0 * t);\n"
                "    }\n"
                "    vec4 col = capture(mix(uReserve02 + c / uReserve01.z, vTexcoord, k));\n"
                "    gl_FragColor = slideAlpha(col.rgb);\n")},
    // Off the capture the slide colour shows through.
    {"Frag_VXTex_GlassTile_RT",
     VX_FS_EFFECT("vec3")
     VX_FS_MAIN("    vec2 uv = vTexcoord + tan(2.5 * uReserve01.x * vTexcoord + uReserve01.z) * (uReserve01.y / 100.0);\n"
                "    vec4 col = uColor;\n"
                "    if (uv.x >= 0.0 && uv.x <= 1.0 && uv.y >= 0.0 && uv.y <= 1.0) {\n"
                "        col = capture(uv);\n"
                "    }\n"
                "    gl_FragColor = vec4(col.rgb * uColor.a, uColor.a);\n")},
    {"Frag_VXTex_ZoomBlur_RT",
     VX_FS_EFFECT("vec3")
     VX_FS_MAIN("    vec2 centre = uReserve01.xy;\n"
                "    vec2 q = vTexcoord - centre;\n"
                "    vec4 sum = vec4(0.0);\n"
                "    for (int i = 0; i < 15; ++i) {\n"
                "        sum += capture(q * (1.0 + uReserve01.z * float(i) / 14.0) + centre);\n"
                "    }\n"
                "    gl_FragColor = vec4(sum.rgb / 15.0 * uColor.a, uColor.a);\n")},
    // The unshifted point is not among the samples.
    {"Frag_VXTex_DirectionBlur_RT",
     VX_FS_EFFECT("vec2")
     VX_FS_MAIN("    vec2 stride = uReserve01.y * vec2(cos(uReserve01.x), sin(uReserve01.x));\n"
                "    vec4 sum = vec4(0.0);\n"
                "    for (int k = 1; k <= 16; ++k) {\n"
                "        sum += capture(vTexcoord - float(k) * stride);\n"
                "    }\n"
                "    gl_FragColor = vec4(sum.rgb / 16.0 * uColor.a, uColor.a);\n")},
    {"Frag_VX3DModel",
     VX_FS_LIT_3D
     VX_FS_MAIN("    vec3 N = eyeSpaceNormal;\n"
                "    vec3 H = normalize(lightDir + eyeVec);\n"
                "    float df = max(0.0, dot(N, lightDir));\n"
                "    float sf = pow(max(0.0, dot(N, H)), uShininess);\n"
                "    vec4 base = plainLookup();\n"
                "    vec4 lit = uAmbient * base + df * uDiffuse + sf * uSpecular +\n"
                "               vec4(0.65, 0.65, 0.65, 1.0) * clamp(dot(N, vec3(0.0, -1.0, -1.0)), 0.0, 1.0) * uSpecular;\n"
                "    gl_FragColor = (base * (1.0 - uLightPower) + lit * uLightPower) * uColor;\n")},
    {"Frag_VXPhysics3DModel",
     VX_FS_LIT_3D VX_FS_MAIN(VX_FS_PAGE_COLOR "    gl_FragColor = vec4(tex.rgb, uColor.a);\n")},
    {"Frag_VXAAPhysics3DModel",
     VX_FS_LIT_3D VX_FS_EDGE_FADE
     VX_FS_MAIN(VX_FS_PAGE_COLOR "    gl_FragColor = vec4(tex.rgb, uColor.a * edgeFade(vTexcoord, 0.002));\n")},
    {"Frag_VXLinearGradationMlt",
     VX_FS_GRADATION
     VX_FS_MAIN("    vec2 g = uGradationEndPos - uGradationStartPos;\n"
                "    vec2 u = uTexInfo.xy + uTexInfo.zw * vTexcoord - uGradationStartPos;\n"
                "    float w = dot(g, u) / dot(g, g);\n" VX_FS_GRADATION_OUT)},
    {"Frag_VXRadialGradationMlt",
     VX_FS_GRADATION
     VX_FS_MAIN("    float w = 1.0 - distance(vTexcoord, uGradationStartPos) /\n"
                "                    distance(uGradationEndPos, uGradationStartPos);\n" VX_FS_GRADATION_OUT)},
};

// The order must be that of VXVertexShaderType, starting with the lit mesh shader. These entries
// carry no names, so a swapped pair would show up as a link failure or a wrong picture and not in
// a log label.
const char* const kVertexSources[VX_VERTEX_SHADER_COUNT] = {
    kVertexTextureNormal, kVertexTexture, kVertexColor, kVertexTextureShadow, kVertexColorShadow, kVertex3DShadow,
};

// The light and fit parts of the single draw's sources are left out: a batch
// holds no lit or fitted slide.
struct BatchSource {
    const char* name;
    const char* vertex;
    const char* fragment;
};

const BatchSource kBatchSources[VX_BATCH_KIND_COUNT] = {
    {"Batch_VXColor", VX_VS_BATCH_TRANSFORM VX_VS_COVERAGE VX_VS_COLOR_MAIN("    vColor = aColor;\n"),
     VX_FS_HEAD VX_FS_COVERAGE VX_FS_BATCH_COLOR VX_FS_COLOR_MAIN},
    {"Batch_VXTexMlt",
     VX_VS_BATCH_TRANSFORM VX_VS_BATCH_TEXTURE VX_VS_SLIDE_TEXCOORD_OF_SIZE VX_VS_COVERAGE
     VX_VS_TEXTURE_MAIN("    vColor = aColor;\n    vTexInfo = aTexInfo;\n"),
     // The add composition beside the multiply one reads an opacity this kind never sets.
     VX_FS_HEAD VX_FS_COVERAGE VX_FS_BATCH_COLOR "uniform float uOpacity;\n" VX_FS_BATCH_TEXTURE VX_FS_COMPOSE
     VX_FS_TEX_MLT_MAIN},
    {"Batch_VXTexAdd",
     VX_VS_BATCH_TRANSFORM VX_VS_BATCH_TEXTURE VX_VS_BATCH_OPACITY VX_VS_SLIDE_TEXCOORD_OF_SIZE VX_VS_COVERAGE
     VX_VS_TEXTURE_MAIN("    vColor = aColor;\n    vTexInfo = aTexInfo;\n    vOpacity = aOpacity;\n"),
     VX_FS_HEAD VX_FS_COVERAGE VX_FS_BATCH_COLOR VX_FS_BATCH_OPACITY VX_FS_BATCH_TEXTURE VX_FS_COMPOSE
     VX_FS_TEX_ADD_MAIN},
};

}  // namespace

// Values outside the table give nullptr, so the caller has to test the result before passing it to
// GL. The lower bound matters too, as a negative value cast into the enum would otherwise read in
// front of the array. The text ends in a null character, so glShaderSource needs no length array.
const char* VXShaderSources::getVertexSource(VXVertexShaderType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < VX_VERTEX_SHADER_COUNT ? kVertexSources[index] : nullptr;
}

// The result is the fragment stage alone; a vertex source that declares the varyings it uses has
// to be fetched separately.
const char* VXShaderSources::getFragmentSource(VXProgramType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < VX_PROGRAM_COUNT ? kPrograms[index].fragment : nullptr;
}

// An unknown type gives an empty string where the source lookups give nullptr, so the result can
// go straight into a log message even when the source lookup has failed for the same value.
const char* VXShaderSources::getFragmentName(VXProgramType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < VX_PROGRAM_COUNT ? kPrograms[index].name : "";
}

const char* VXShaderSources::getBatchVertexSource(VXBatchKind kind) {
    const int index = static_cast<int>(kind);
    return index >= 0 && index < VX_BATCH_KIND_COUNT ? kBatchSources[index].vertex : nullptr;
}

const char* VXShaderSources::getBatchFragmentSource(VXBatchKind kind) {
    const int index = static_cast<int>(kind);
    return index >= 0 && index < VX_BATCH_KIND_COUNT ? kBatchSources[index].fragment : nullptr;
}

const char* VXShaderSources::getBatchName(VXBatchKind kind) {
    const int index = static_cast<int>(kind);
    return index >= 0 && index < VX_BATCH_KIND_COUNT ? kBatchSources[index].name : "";
}

}  // namespace VorlexaAnimation
