// The render patch's draw decisions, as pure functions of the render state and
// the draw's features: the mesh kind, the program's element list, the blend,
// the colour and the uniform values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "BaseType/VXRect.h"
#include "Render/VXPoly.h"
#include "Render/VXProgramParams.h"
#include "Render/VXRenderPatch.h"
#include "Slide/VXSlideOutfit.h"

using namespace VorlexaAnimation;

namespace {

// The identity is set before the change runs, so a row has to name just the fields it tests; in
// the other order setIdentity could overwrite them. The outfit is returned by value, and each call
// starts from a new one, so nothing carries over between rows.
VXSlideOutfit outfitWith(const std::function<void(VXSlideOutfit&)>& change) {
    VXSlideOutfit outfit;
    outfit.setIdentity();
    change(outfit);
    return outfit;
}

// The overloads compare component by component with an absolute tolerance, and the argument type
// picks the overload. A failure is reported at the line inside the helper, so callers in a table
// loop need their SCOPED_TRACE to tell which row failed.
void expectNear(const VXVector2& expected, const VXVector2& actual, float tolerance = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
}

void expectNear(const VXVector3& expected, const VXVector3& actual, float tolerance = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

void expectNear(const VXVector4& expected, const VXVector4& actual, float tolerance = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
    EXPECT_NEAR(expected.w, actual.w, tolerance);
}

// An opaque untextured multiply-blend slide; rows change what they prove.
VXPatchFeatures colourSlide() {
    // Whatever is not set here comes from the defaults of VXPatchFeatures, so a changed default
    // shifts the rows of several tables at once. hasContainer is left alone on purpose of the
    // blend table: its last row takes this slide as the one without a container.
    VXPatchFeatures f;
    f.usingColor = true;
    return f;
}

// Unlike colourSlide, this one has a container and leaves usingColor at its default. The texture
// counts as having no alpha until a row sets textureHasAlpha, which is why the unchanged slide is
// expected to draw without blending.
VXPatchFeatures texturedSlide() {
    VXPatchFeatures f;
    f.textured = true;
    f.hasContainer = true;
    return f;
}

}  // namespace

// A deformation from 1 to 8 decides the mesh by itself: the page curl row has radius 20 and still
// gives the page mesh. Deformation 0 falls back to the radius, where a plain slide turns round
// above 0.01 and an anti-aliased one somewhere above 0.4 and at the latest at 0.5. Outside 0 to 8
// the current kind is returned, and the radius is not looked at: deformation -1 with radius 20
// stays a quad.
TEST(RenderPatchRules, GeometryTypeFromDeformationRadiusAndAntiAliasing) {
    struct Row {
        const char* proves;
        int deform;
        float radius;
        bool antiAliased;
        unsigned int current;
        unsigned int expected;
    } rows[] = {
        {"radius 0 is a square mesh", 0, 0.0f, false, VX_PATCH_ROUND, VX_PATCH_QUAD},
        {"radius 0.01 is still square", 0, 0.01f, false, VX_PATCH_ROUND, VX_PATCH_QUAD},
        {"radius 0.011 is rounded", 0, 0.011f, false, VX_PATCH_QUAD, VX_PATCH_ROUND},
        {"anti-aliased radius 0.4 is square", 0, 0.4f, true, VX_PATCH_ROUND, VX_PATCH_QUAD},
        {"anti-aliased radius 0.5 is rounded", 0, 0.5f, true, VX_PATCH_QUAD, VX_PATCH_ROUND},
        {"page curl", 1, 20.0f, false, VX_PATCH_QUAD, VX_PATCH_PAGE},
        {"twist", 2, 0.0f, false, VX_PATCH_QUAD, VX_PATCH_TWIST},
        {"drum", 3, 0.0f, false, VX_PATCH_QUAD, VX_PATCH_DRUM},
        {"explode", 4, 0.0f, false, VX_PATCH_QUAD, VX_PATCH_EXPLODE},
        {"physical page", 5, 0.0f, false, VX_PATCH_QUAD, VX_PATCH_PHYS_PAGE},
        {"physical double page", 6, 0.0f, false, VX_PATCH_QUAD, VX_PATCH_PHYS_PAGE_DOUBLE},
        {"analytic page", 7, 0.0f, false, VX_PATCH_QUAD, VX_PATCH_MATH_PAGE},
        {"analytic book", 8, 0.0f, false, VX_PATCH_QUAD, VX_PATCH_MATH_BOOK},
        {"an unknown deformation keeps the kind", 9, 0.0f, false, VX_PATCH_DRUM, VX_PATCH_DRUM},
        {"a negative deformation keeps the kind", -1, 20.0f, false, VX_PATCH_QUAD, VX_PATCH_QUAD},
    };
    // Apart from the two rows that keep the kind, each row passes a current kind that differs from
    // the expected one, so a function that merely handed back its input would fail.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        // Capturing the row by reference is sound because outfitWith runs the lambda before it
        // returns and does not keep it.
        const VXSlideOutfit outfit = outfitWith([&](VXSlideOutfit& o) {
            o.mDeformType = row.deform;
            o.mCornerRadius = row.radius;
            o.mAntiAliasing = row.antiAliased;
        });
        EXPECT_EQ(row.expected, VXRenderPatch::chooseGeometryType(outfit, row.current));
    }
}

// Offset and size are the pixel rectangle divided by the image's sides: for 160, 120, 160, 120 in
// a 320 x 240 image, 160 / 320 and 120 / 240 give 0.5 each. One unusable side (zero, negative or
// NaN) turns both axes to the whole image, offset 0 and size 1, even though the other side could
// still be divided by.
TEST(RenderPatchRules, TextureRegionsAreFractionsOfTheImage) {
    struct Row {
        const char* proves;
        VXRect pixels;
        float width;
        float height;
        VXVector2 offset;
        VXVector2 size;
    } rows[] = {
        {"the whole image", VXRect(0, 0, 320, 240), 320, 240, VXVector2(0, 0), VXVector2(1, 1)},
        {"a quarter from the centre", VXRect(160, 120, 160, 120), 320, 240, VXVector2(0.5f, 0.5f),
         VXVector2(0.5f, 0.5f)},
        {"a zero width is the whole image", VXRect(10, 10, 20, 20), 0, 240, VXVector2(0, 0), VXVector2(1, 1)},
        {"a negative height is the whole image", VXRect(10, 10, 20, 20), 320, -1, VXVector2(0, 0),
         VXVector2(1, 1)},
        {"a NaN side is the whole image", VXRect(10, 10, 20, 20), std::nanf(""), 240, VXVector2(0, 0),
         VXVector2(1, 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        // Both results start at 9, a value no row expects, so a path that returns without writing
        // its outputs is caught. The fallback rows need this most, as their expected values look
        // like plain defaults.
        VXVector2 offset(9, 9);
        VXVector2 size(9, 9);
        VXRenderPatch::regionFraction(row.pixels, row.width, row.height, offset, size);
        expectNear(row.offset, offset);
        expectNear(row.size, size);
    }
}

// collectElements turns the features into a list of elements, and getProgram derives the program
// from that list. The second check, alsoListed, covers what the program cannot show: anti-aliasing
// on a flat slide is listed although the program stays VX_PROGRAM_TEX_MLT, and an untextured slide
// lists VX_ELEMENT_TEX_MLT although it gets the colour program.
TEST(RenderPatchRules, ElementListsSelectTheProgram) {
    struct Row {
        const char* proves;
        std::function<void(VXPatchFeatures&)> change;
        VXPatchFeatures base;
        VXProgramType expected;
        VXProgramElementType alsoListed;
    } rows[] = {
        {"an untextured slide is the colour program", [](VXPatchFeatures&) {}, colourSlide(), VX_PROGRAM_COLOR,
         VX_ELEMENT_TEX_MLT},
        {"a textured multiply slide", [](VXPatchFeatures&) {}, texturedSlide(), VX_PROGRAM_TEX_MLT,
         VX_ELEMENT_TEXTURE},
        {"a textured add slide", [](VXPatchFeatures& f) { f.blendType = 1; }, texturedSlide(), VX_PROGRAM_TEX_ADD,
         VX_ELEMENT_TEX_ADD},
        {"a fitted texture", [](VXPatchFeatures& f) { f.scaleToFit = true; }, texturedSlide(),
         VX_PROGRAM_TEX_MLT_FIT, VX_ELEMENT_TEXTURE_FIT},
        {"a linear light wins over a spot light",
         [](VXPatchFeatures& f) {
             // Both lights are switched on together to fix their precedence; with one of them
             // alone the row would say nothing about which wins.
             f.linearLight = true;
             f.spotLight = true;
         },
         texturedSlide(), VX_PROGRAM_TEX_MLT_LT_LINEAR, VX_ELEMENT_LT_LINEAR},
        {"a spot light on a colour slide", [](VXPatchFeatures& f) { f.spotLight = true; }, colourSlide(),
         VX_PROGRAM_COLOR_LT_SPOT, VX_ELEMENT_LT_SPOT},
        {"a fitted add texture with a spot light",
         [](VXPatchFeatures& f) {
             // Three independent features have to meet in one program: the add blend, the spot
             // light and the fit each show in VX_PROGRAM_TEX_ADD_LT_SPOT_FIT, so losing any of
             // them selects a different one.
             f.scaleToFit = true;
             f.blendType = 1;
             f.spotLight = true;
         },
         texturedSlide(), VX_PROGRAM_TEX_ADD_LT_SPOT_FIT, VX_ELEMENT_LT_SPOT},
        {"a page curl is the lit deformation program", [](VXPatchFeatures& f) { f.deformType = 1; },
         texturedSlide(), VX_PROGRAM_PHYSICS_3D_MODEL, VX_ELEMENT_DEFORM},
        {"an analytic page deforms physically", [](VXPatchFeatures& f) { f.deformType = 7; }, texturedSlide(),
         VX_PROGRAM_PHYSICS_3D_MODEL, VX_ELEMENT_PHYSICS_DEFORM},
        {"an anti-aliased deformation",
         [](VXPatchFeatures& f) {
             // Anti-aliasing changes the program here because the slide is deformed; the next row
             // sets the same flag on a flat slide and keeps the ordinary texture program.
             f.deformType = 5;
             f.antiAliasing = true;
         },
         texturedSlide(), VX_PROGRAM_AA_PHYSICS_3D_MODEL, VX_ELEMENT_AA},
        {"anti-aliasing alone leaves a flat slide's program", [](VXPatchFeatures& f) { f.antiAliasing = true; },
         texturedSlide(), VX_PROGRAM_TEX_MLT, VX_ELEMENT_AA},
        {"a render target with a ripple",
         [](VXPatchFeatures& f) {
             // An effect counts just in combination with renderTarget. The last row of the table
             // sets effect 2 without it and expects the plain texture program.
             f.renderTarget = true;
             f.effect = 1;
         },
         texturedSlide(), VX_PROGRAM_RT_RIPPLE, VX_ELEMENT_RT_RIPPLE},
        {"a render target with a direction blur",
         [](VXPatchFeatures& f) {
             f.renderTarget = true;
             f.effect = 9;
         },
         texturedSlide(), VX_PROGRAM_RT_DIRECTIONBLUR, VX_ELEMENT_RT_DIRECTIONBLUR},
        {"a render target without an effect draws its texture",
         [](VXPatchFeatures& f) {
             // Effect 10 is one past the last effect that has a row in the uniform table below, so
             // this is the upper edge: an unknown number falls back to drawing the texture, not to
             // another effect.
             f.renderTarget = true;
             f.effect = 10;
         },
         texturedSlide(), VX_PROGRAM_TEX_MLT, VX_ELEMENT_TEXTURE},
        {"an effect outside a render target is ignored", [](VXPatchFeatures& f) { f.effect = 2; },
         texturedSlide(), VX_PROGRAM_TEX_MLT, VX_ELEMENT_TEXTURE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        // The row is const and its change takes a mutable reference, so the base is copied first.
        // The parameters are also made anew for each row, since elements left from the row before
        // would alter the derived program.
        VXPatchFeatures f = row.base;
        row.change(f);
        VXProgramParams params;
        VXRenderPatch::collectElements(f, params);
        EXPECT_EQ(row.expected, params.getProgram());
        EXPECT_TRUE(params.hasElement(row.alsoListed));
    }
}

// Shadows have their own collecting function, but the program is derived from the list in the same
// way. Blend and fit still matter for a flat textured shadow, while normals lead to the 3D shadow
// program.
TEST(RenderPatchRules, ShadowElementListsSelectAShadowProgram) {
    struct Row {
        const char* proves;
        VXPatchFeatures f;
        VXProgramType expected;
    } rows[] = {
        {"an untextured slide", colourSlide(), VX_PROGRAM_COLOR_SHADOW},
        {"a textured slide", texturedSlide(), VX_PROGRAM_TEX_MLT_SHADOW},
        {"a mesh with normals", [] {
             // The texture stays set, so this row shows that normals win over the textured shadow
             // program which the row above expects for the same slide. The lambda is called at
             // once because this table has no change column.
             VXPatchFeatures f = texturedSlide();
             f.hasNormals = true;
             return f;
         }(),
         VX_PROGRAM_3D_SHADOW},
        {"a fitted add texture", [] {
             VXPatchFeatures f = texturedSlide();
             f.blendType = 1;
             f.scaleToFit = true;
             return f;
         }(),
         VX_PROGRAM_TEX_ADD_SHADOW_FIT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        VXProgramParams params;
        VXRenderPatch::collectShadowElements(row.f, params);
        EXPECT_EQ(row.expected, params.getProgram());
    }
}

// Three outcomes are possible: off, premultiplied and straight alpha. Where the transparency is
// read from depends on the blend type: multiply slides go by the colour's alpha, add slides by
// absoluteOpacity. That is why opacity 0.5 on a multiply texture with an opaque colour still
// expects blending off.
TEST(RenderPatchRules, BlendDecision) {
    struct Row {
        const char* proves;
        VXPatchFeatures f;
        std::function<void(VXPatchFeatures&)> change;
        VXPatchBlend expected;
    } rows[] = {
        {"an opaque colour slide draws without blending", colourSlide(), [](VXPatchFeatures&) {},
         VX_PATCH_BLEND_OFF},
        {"a colour slide at opacity 0.5 blends premultiplied", colourSlide(),
         [](VXPatchFeatures& f) { f.colorAlpha = 0.5f; }, VX_PATCH_BLEND_PREMULTIPLIED},
        {"an untextured add slide at opacity 0.5 blends", colourSlide(),
         [](VXPatchFeatures& f) {
             // The colour's alpha keeps its opaque default, so it is the opacity alone that can
             // turn blending on in this row.
             f.blendType = 1;
             f.absoluteOpacity = 0.5f;
         },
         VX_PATCH_BLEND_PREMULTIPLIED},
        {"an opaque texture without alpha draws without blending", texturedSlide(), [](VXPatchFeatures&) {},
         VX_PATCH_BLEND_OFF},
        {"a texture with alpha blends", texturedSlide(), [](VXPatchFeatures& f) { f.textureHasAlpha = true; },
         VX_PATCH_BLEND_PREMULTIPLIED},
        {"an add texture below full opacity blends", texturedSlide(),
         [](VXPatchFeatures& f) {
             f.blendType = 1;
             f.absoluteOpacity = 0.9f;
         },
         VX_PATCH_BLEND_PREMULTIPLIED},
        {"a multiply texture blends on its colour alpha, which carries the opacity", texturedSlide(),
         [](VXPatchFeatures& f) { f.absoluteOpacity = 0.5f; }, VX_PATCH_BLEND_OFF},
        {"a lit mesh blends with straight alpha", texturedSlide(),
         [](VXPatchFeatures& f) {
             // The half alpha gives the mesh something to blend, and the normals make the mode
             // straight instead of premultiplied.
             f.hasNormals = true;
             f.colorAlpha = 0.5f;
         },
         VX_PATCH_BLEND_STRAIGHT},
        {"a render target blends with straight alpha", texturedSlide(),
         [](VXPatchFeatures& f) {
             // The same texture with alpha blends premultiplied a few rows above; renderTarget is
             // the sole difference and switches the mode to straight.
             f.renderTarget = true;
             f.textureHasAlpha = true;
         },
         VX_PATCH_BLEND_STRAIGHT},
        {"without a container only a colour patch blends", [] {
             // Alpha 0.5 would blend on a colour slide, as the second row shows. With usingColor
             // cleared and no container the same alpha is ignored.
             VXPatchFeatures f = colourSlide();
             f.usingColor = false;
             f.colorAlpha = 0.5f;
             return f;
         }(),
         [](VXPatchFeatures&) {}, VX_PATCH_BLEND_OFF},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        VXPatchFeatures f = row.f;
        row.change(f);
        EXPECT_EQ(row.expected, VXRenderPatch::chooseBlend(f));
    }
}

TEST(RenderPatchRules, FrontFaceColour) {
    // An alpha of 0.5 makes straight and premultiplied results differ; with an alpha of 1 both
    // would be (1, 0, 0, 1) and the table could not tell them apart.
    const VXVector4 red(1, 0, 0, 0.5f);
    struct Row {
        const char* proves;
        VXPatchFeatures f;
        std::function<void(VXPatchFeatures&)> change;
        float opacity;
        VXVector4 expected;
    } rows[] = {
        {"a multiply colour is passed as it is", colourSlide(), [](VXPatchFeatures&) {}, 1.0f,
         VXVector4(1, 0, 0, 0.5f)},
        {"a nearest-filtered texture premultiplies the colour", texturedSlide(),
         [](VXPatchFeatures& f) { f.premultiplyTexture = true; }, 1.0f, VXVector4(0.5f, 0, 0, 0.5f)},
        {"an add blend keeps the texture colour straight", texturedSlide(),
         [](VXPatchFeatures& f) {
             // The add blend overrides the request to premultiply: red stays 1 where the row above
             // expects 1 * 0.5 = 0.5. The opacity of 0.5 is not worked into the alpha either,
             // unlike the untextured add row, which expects 0.5 * 0.5 = 0.25.
             f.premultiplyTexture = true;
             f.blendType = 1;
         },
         0.5f, VXVector4(1, 0, 0, 0.5f)},
        {"an untextured add blend takes the opacity in its alpha", colourSlide(),
         [](VXPatchFeatures& f) { f.blendType = 1; }, 0.5f, VXVector4(1, 0, 0, 0.25f)},
        {"a render target is white with the colour's alpha", texturedSlide(),
         [](VXPatchFeatures& f) { f.renderTarget = true; }, 1.0f, VXVector4(1, 1, 1, 0.5f)},
        {"a texture without a GL name draws nothing", texturedSlide(),
         [](VXPatchFeatures& f) { f.textureIdZero = true; }, 1.0f, VXVector4(0, 0, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        VXPatchFeatures f = row.f;
        row.change(f);
        expectNear(row.expected, VXRenderPatch::drawColor(f, red, row.opacity));
    }
}

// The built-in effects animate from the clock, the custom ones take their values from p. At t = 1
// the sine is about 0.841 and the cosine about 0.540, so the ripple expects about (84.1, 1.68,
// 0.1) and the zoom blur a centre of about (0.77, 0.92). The set flags and the count say which
// uniforms are to be written.
TEST(RenderPatchRules, RealTimeEffectUniforms) {
    // Three different components let a swapped or misplaced one show up, for example in the custom
    // wizzle, which sends x and y as values but z as its time.
    const VXVector3 p(0.1f, 0.2f, 0.3f);
    const float t = 1.0f;
    const float s = std::sin(t);
    const float c = std::cos(t);
    // The touch point differs from the fixed centre (0.5, 0.5), so a pulse that used the centre,
    // or a ripple that used the touch, would fail.
    const VXVector2 touch(0.25f, 0.75f);
    struct Row {
        const char* proves;
        int effect;
        bool custom;
        bool setTime;
        float time;
        int reserve01Count;
        VXVector3 reserve01;
        bool setReserve02;
        VXVector2 reserve02;
    } rows[] = {
        {"no effect sets nothing", 0, false, false, 0, 0, VXVector3(), false, VXVector2()},
        {"ripple", 1, false, false, 0, 3, VXVector3(100 * std::fabs(s), 2 * std::fabs(s), 0.1f), true,
         VXVector2(0.5f, 0.5f)},
        {"custom ripple", 1, true, false, 0, 3, p, true, VXVector2(0.5f, 0.5f)},
        {"pulse", 2, false, true, t, 3, VXVector3(5, 3, 2), true, touch},
        {"custom pulse keeps the clock out", 2, true, false, 0, 3, p, true, touch},
        {"dream vision sets nothing", 3, false, false, 0, 0, VXVector3(), false, VXVector2()},
        {"custom dream vision sets nothing", 3, true, false, 0, 0, VXVector3(), false, VXVector2()},
        {"wizzle", 4, false, true, t, 2, VXVector3(10, 0.02f, 0), false, VXVector2()},
        {"custom wizzle takes its time from z", 4, true, true, p.z, 2, VXVector3(p.x, p.y, 0), false, VXVector2()},
        {"paper fold", 5, false, true, std::fabs(s), 0, VXVector3(), false, VXVector2()},
        {"custom paper fold", 5, true, true, p.x, 0, VXVector3(), false, VXVector2()},
        {"magnify", 6, false, false, 0, 3,
         VXVector3(0.15f * (1 + std::fabs(s)), 0.2f * (1 + std::fabs(s)), 3 * (1 + std::fabs(s))), true,
         VXVector2(0.1f * s + 0.5f, 0.1f * s + 0.5f)},
        {"custom magnify", 6, true, false, 0, 3, p, true, VXVector2(0.5f, 0.5f)},
        {"glass tile", 7, false, false, 0, 3, VXVector3(4, 1, 0.3f * s + 1), false, VXVector2()},
        {"custom glass tile", 7, true, false, 0, 3, p, false, VXVector2()},
        {"zoom blur", 8, false, false, 0, 3, VXVector3(0.5f * c + 0.5f, 0.5f * s + 0.5f, 0.15f), false,
         VXVector2()},
        {"custom zoom blur", 8, true, false, 0, 3, p, false, VXVector2()},
        {"direction blur", 9, false, false, 0, 2, VXVector3(t, 0.003f, 0), false, VXVector2()},
        {"custom direction blur", 9, true, false, 0, 2, VXVector3(p.x, p.y, 0), false, VXVector2()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        const VXEffectUniforms u = VXRenderPatch::effectUniforms(row.effect, row.custom, p, t, touch);
        EXPECT_EQ(row.setTime, u.setTime);
        // Time and reserve02 are compared just where their flag is set; otherwise the field holds
        // nothing a caller should read, and the row's value is a filler.
        if (row.setTime) {
            EXPECT_NEAR(row.time, u.time, 1e-5f);
        }
        EXPECT_EQ(row.reserve01Count, u.reserve01Count);
        // All three components are compared even when the count is 2, so the unused z has to be 0.
        // For the custom direction blur this means that p.z = 0.3 must not leak through.
        if (row.reserve01Count > 0) {
            expectNear(row.reserve01, u.reserve01);
        }
        EXPECT_EQ(row.setReserve02, u.setReserve02);
        if (row.setReserve02) {
            expectNear(row.reserve02, u.reserve02);
        }
    }
}

// A linear light (type 2) gets a target: its offset plus one unit along the angle in degrees. At
// 90 degrees that is (0.3 + 0, 0.4 + 1) = (0.3, 1.4), at 0 degrees (1.3, 0.4). A spot light (type
// 1) gets a radius instead, but not when its colour has alpha 0.
TEST(RenderPatchRules, LightUniforms) {
    const VXVector3 size(200, 100, 0);
    const VXVector3 scale(1, 1, 0);
    struct Row {
        const char* proves;
        int type;
        float angle;
        float radius;
        float alpha;
        bool setTarget;
        VXVector2 target;
        bool setRadius;
    } rows[] = {
        {"a linear light aims one unit along its angle", 2, 90, 1, 1, true, VXVector2(0.3f, 1.4f), false},
        {"a linear light at 0 degrees aims along x", 2, 0, 1, 1, true, VXVector2(1.3f, 0.4f), false},
        {"a spot light passes its radius", 1, 0, 0.25f, 1, false, VXVector2(), true},
        {"a spot light without colour is no light", 1, 0, 0.25f, 0, false, VXVector2(), false},
        {"no light sets neither", 0, 0, 1, 1, false, VXVector2(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        const VXSlideOutfit outfit = outfitWith([&](VXSlideOutfit& o) {
            o.mLightType = row.type;
            o.mLightAngle = row.angle;
            o.mLightRadius = row.radius;
            o.mLightColor = VXVector4(1, 0.5f, 0, row.alpha);
            o.mLightOffset = VXVector2(0.3f, 0.4f);
            o.mLightPower = 2;
        });
        const VXLightUniforms u = VXRenderPatch::lightUniforms(outfit, size, scale);
        EXPECT_EQ(row.setTarget, u.setTarget);
        if (row.setTarget) {
            expectNear(row.target, u.target, 1e-5f);
        }
        EXPECT_EQ(row.setRadius, u.setRadius);
        if (row.setRadius) {
            // The scalar radius travels in the x component of a vector, and y is expected to be 0.
            expectNear(VXVector2(row.radius, 0), u.radius);
        }
        // Colour, offset, power and screen size are checked in each row, also in those without a
        // light, so they are filled in whatever the type is.
        expectNear(VXVector4(1, 0.5f, 0, row.alpha), u.color);
        expectNear(VXVector2(0.3f, 0.4f), u.offset);
        EXPECT_FLOAT_EQ(2, u.power);
        expectNear(VXVector2(200, 100), u.screenSize);
    }
}

// The growth factor comes from the width and is used for both axes, hence 1.3 for the height of 50
// too. The growth is then 30 x 15 pixels, and the offset is corrected by (pivot - 0.5) times it: a
// top-left pivot gives (10 - 15, 10 - 7.5) = (-5, 2.5), a bottom-right one (25, 17.5), a centred
// one no change.
TEST(RenderPatchRules, ShadowUniforms) {
    struct Row {
        const char* proves;
        VXVector3 pivot;
        VXVector2 radius;
        VXVector2 offset;
    } rows[] = {
        // k = 30 / 100: the shadow is 1.3 times the shape, centred on it.
        {"a centred pivot needs no correction", VXVector3(0.5f, 0.5f, 0), VXVector2(1.3f, 1.3f),
         VXVector2(10, 10)},
        {"a top-left pivot moves the grown shadow back by half its growth", VXVector3(0, 0, 0),
         VXVector2(1.3f, 1.3f), VXVector2(10 - 15, 10 - 7.5f)},
        {"a bottom-right pivot moves it the other way", VXVector3(1, 1, 0), VXVector2(1.3f, 1.3f),
         VXVector2(10 + 15, 10 + 7.5f)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        const VXSlideOutfit outfit = outfitWith([&](VXSlideOutfit& o) {
            o.mPivot = row.pivot;
            o.mShadowRadius = 30;
            o.mShadowOffset = VXVector2(10, 10);
        });
        const VXShadowUniforms u = VXRenderPatch::shadowUniforms(outfit, VXVector3(100, 50, 0), VXVector3(1, 1, 0));
        expectNear(row.radius, u.radius);
        expectNear(row.offset, u.offset);
    }
    // A slide without width has nothing to grow from.
    const VXSlideOutfit outfit = outfitWith([](VXSlideOutfit&) {});
    // The growth factor divides by the width, so a width of 0 could yield infinity or NaN, and
    // such values would spread through the vertex positions. The test asks for finite results and
    // leaves the exact values open.
    const VXShadowUniforms flat = VXRenderPatch::shadowUniforms(outfit, VXVector3(0, 50, 0), VXVector3(1, 1, 0));
    EXPECT_TRUE(std::isfinite(flat.radius.x));
    EXPECT_TRUE(std::isfinite(flat.offset.y));
}

// This patch has no owner and has not been drawn, so the values are those of the constructor. The
// geometry type starts as VX_PATCH_ROUND even though no mesh was chosen yet, so it must not be
// read as a sign that a round mesh exists.
TEST(RenderPatchRules, PageStatusStartsUnset) {
    VXRenderPatch patch;
    EXPECT_EQ(-1, patch.getPageStatus());
    patch.setPageStatus(12);
    EXPECT_EQ(12, patch.getPageStatus());
    EXPECT_EQ(VX_PATCH_ROUND, patch.getGeometryType());
    EXPECT_TRUE(patch.isUsingColor());
}
