// Which program a drawer's element list selects, and which vertex shader each program uses.
#include <gtest/gtest.h>

#include <initializer_list>

#include "Render/VXCommonShaderVariables.h"
#include "Render/VXProgram.h"
#include "Render/VXProgramParams.h"

using namespace VorlexaAnimation;

namespace {

// Starts from a fresh list on each call, so no case can inherit elements from the one before. The
// elements are added in the order given, which lets the table show that the choice depends on rank
// and not on that order.
VXProgramType choose(std::initializer_list<VXProgramElementType> elements) {
    VXProgramParams params;
    for (VXProgramElementType element : elements) {
        params.addElement(element);
    }
    return params.getProgram();
}

}  // namespace

// The table fixes a ranking: a 3D shadow comes first, then a deformation, an effect, colour, a
// fitted texture and a plain texture. Within a texture, add comes before multiply and a light
// before the shadow. A new element needs cases that place it in this order.
TEST(ProgramChoice, ElementListsToProgramTypes) {
    // Each list refers to an array that lives as long as the table, because the cases are
    // initialised in place with braces. A Case copied to somewhere that outlives the table would
    // refer to a dead array.
    struct Case {
        // States the rule the row stands for and is printed when the row fails, so a broken
        // ranking is named directly.
        const char* proves;
        std::initializer_list<VXProgramElementType> elements;
        VXProgramType expected;
    } cases[] = {
        {"an empty list is the plain colour program", {}, VX_PROGRAM_COLOR},
        {"colour alone", {VX_ELEMENT_COLOR, VX_ELEMENT_TEX_MLT}, VX_PROGRAM_COLOR},
        {"colour with a spot light", {VX_ELEMENT_COLOR, VX_ELEMENT_LT_SPOT}, VX_PROGRAM_COLOR_LT_SPOT},
        {"colour tests the linear light before the spot light",
         {VX_ELEMENT_COLOR, VX_ELEMENT_LT_SPOT, VX_ELEMENT_LT_LINEAR},
         VX_PROGRAM_COLOR_LT_LINEAR},
        {"colour shadow", {VX_ELEMENT_SHADOW, VX_ELEMENT_TEX_MLT, VX_ELEMENT_COLOR}, VX_PROGRAM_COLOR_SHADOW},
        {"colour: a light outranks the shadow", {VX_ELEMENT_COLOR, VX_ELEMENT_SHADOW, VX_ELEMENT_LT_SPOT},
         VX_PROGRAM_COLOR_LT_SPOT},
        {"colour outranks a texture", {VX_ELEMENT_TEXTURE, VX_ELEMENT_COLOR, VX_ELEMENT_TEX_ADD}, VX_PROGRAM_COLOR},
        {"texture without a blend element is the colour program", {VX_ELEMENT_TEXTURE}, VX_PROGRAM_COLOR},
        {"fitted texture without a blend element", {VX_ELEMENT_TEXTURE_FIT, VX_ELEMENT_LT_SPOT}, VX_PROGRAM_COLOR},
        {"texture add", {VX_ELEMENT_TEXTURE, VX_ELEMENT_TEX_ADD}, VX_PROGRAM_TEX_ADD},
        {"texture add with a spot light", {VX_ELEMENT_TEXTURE, VX_ELEMENT_TEX_ADD, VX_ELEMENT_LT_SPOT},
         VX_PROGRAM_TEX_ADD_LT_SPOT},
        {"texture add with a linear light", {VX_ELEMENT_TEXTURE, VX_ELEMENT_LT_LINEAR, VX_ELEMENT_TEX_ADD},
         VX_PROGRAM_TEX_ADD_LT_LINEAR},
        {"texture add shadow", {VX_ELEMENT_SHADOW, VX_ELEMENT_TEX_ADD, VX_ELEMENT_TEXTURE},
         VX_PROGRAM_TEX_ADD_SHADOW},
        {"texture multiply", {VX_ELEMENT_TEXTURE, VX_ELEMENT_TEX_MLT}, VX_PROGRAM_TEX_MLT},
        {"texture multiply with a spot light", {VX_ELEMENT_TEXTURE, VX_ELEMENT_TEX_MLT, VX_ELEMENT_LT_SPOT},
         VX_PROGRAM_TEX_MLT_LT_SPOT},
        {"texture tests the spot light before the linear light",
         {VX_ELEMENT_TEXTURE, VX_ELEMENT_TEX_MLT, VX_ELEMENT_LT_LINEAR, VX_ELEMENT_LT_SPOT},
         VX_PROGRAM_TEX_MLT_LT_SPOT},
        {"texture multiply with a linear light", {VX_ELEMENT_TEXTURE, VX_ELEMENT_TEX_MLT, VX_ELEMENT_LT_LINEAR},
         VX_PROGRAM_TEX_MLT_LT_LINEAR},
        {"texture multiply shadow", {VX_ELEMENT_TEX_MLT, VX_ELEMENT_SHADOW, VX_ELEMENT_TEXTURE},
         VX_PROGRAM_TEX_MLT_SHADOW},
        {"texture: a light outranks the shadow",
         {VX_ELEMENT_TEXTURE, VX_ELEMENT_TEX_MLT, VX_ELEMENT_SHADOW, VX_ELEMENT_LT_LINEAR},
         VX_PROGRAM_TEX_MLT_LT_LINEAR},
        {"add outranks multiply", {VX_ELEMENT_TEXTURE, VX_ELEMENT_TEX_MLT, VX_ELEMENT_TEX_ADD}, VX_PROGRAM_TEX_ADD},
        {"fitted add", {VX_ELEMENT_TEXTURE_FIT, VX_ELEMENT_TEX_ADD}, VX_PROGRAM_TEX_ADD_FIT},
        {"fitted add with a spot light", {VX_ELEMENT_TEXTURE_FIT, VX_ELEMENT_TEX_ADD, VX_ELEMENT_LT_SPOT},
         VX_PROGRAM_TEX_ADD_LT_SPOT_FIT},
        {"fitted add with a linear light", {VX_ELEMENT_TEXTURE_FIT, VX_ELEMENT_TEX_ADD, VX_ELEMENT_LT_LINEAR},
         VX_PROGRAM_TEX_ADD_LT_LINEAR_FIT},
        {"fitted add shadow", {VX_ELEMENT_TEXTURE_FIT, VX_ELEMENT_TEX_ADD, VX_ELEMENT_SHADOW},
         VX_PROGRAM_TEX_ADD_SHADOW_FIT},
        {"fitted multiply", {VX_ELEMENT_TEXTURE_FIT, VX_ELEMENT_TEX_MLT}, VX_PROGRAM_TEX_MLT_FIT},
        {"fitted multiply with a spot light", {VX_ELEMENT_TEXTURE_FIT, VX_ELEMENT_TEX_MLT, VX_ELEMENT_LT_SPOT},
         VX_PROGRAM_TEX_MLT_LT_SPOT_FIT},
        {"fitted multiply with a linear light", {VX_ELEMENT_TEXTURE_FIT, VX_ELEMENT_TEX_MLT, VX_ELEMENT_LT_LINEAR},
         VX_PROGRAM_TEX_MLT_LT_LINEAR_FIT},
        {"fitted multiply shadow", {VX_ELEMENT_TEXTURE_FIT, VX_ELEMENT_TEX_MLT, VX_ELEMENT_SHADOW},
         VX_PROGRAM_TEX_MLT_SHADOW_FIT},
        {"fit outranks the plain texture", {VX_ELEMENT_TEXTURE, VX_ELEMENT_TEXTURE_FIT, VX_ELEMENT_TEX_MLT},
         VX_PROGRAM_TEX_MLT_FIT},
        {"a 3D shadow outranks everything",
         {VX_ELEMENT_COLOR, VX_ELEMENT_DEFORM, VX_ELEMENT_RT_RIPPLE, VX_ELEMENT_AA, VX_ELEMENT_3D_SHADOW},
         VX_PROGRAM_3D_SHADOW},
        {"deformation", {VX_ELEMENT_TEXTURE, VX_ELEMENT_TEX_MLT, VX_ELEMENT_DEFORM}, VX_PROGRAM_PHYSICS_3D_MODEL},
        {"physical deformation", {VX_ELEMENT_PHYSICS_DEFORM}, VX_PROGRAM_PHYSICS_3D_MODEL},
        {"anti-aliased physical deformation", {VX_ELEMENT_PHYSICS_DEFORM, VX_ELEMENT_AA},
         VX_PROGRAM_AA_PHYSICS_3D_MODEL},
        {"anti-aliasing without a deformation changes nothing", {VX_ELEMENT_TEXTURE, VX_ELEMENT_TEX_ADD, VX_ELEMENT_AA},
         VX_PROGRAM_TEX_ADD},
        {"a deformation outranks an effect", {VX_ELEMENT_RT_ZOOMBLUR, VX_ELEMENT_DEFORM}, VX_PROGRAM_PHYSICS_3D_MODEL},
        {"ripple", {VX_ELEMENT_TEXTURE, VX_ELEMENT_RT_RIPPLE, VX_ELEMENT_TEX_MLT}, VX_PROGRAM_RT_RIPPLE},
        {"pulse", {VX_ELEMENT_RT_PULSE}, VX_PROGRAM_RT_PULSE},
        {"dream vision", {VX_ELEMENT_RT_DREAMVISION}, VX_PROGRAM_RT_DREAMVISION},
        {"wizzle", {VX_ELEMENT_RT_WIZZLE}, VX_PROGRAM_RT_WIZZLE},
        {"paper fold", {VX_ELEMENT_RT_PAPERFOLD}, VX_PROGRAM_RT_PAPERFOLD},
        {"magnify", {VX_ELEMENT_RT_MAGNIFY}, VX_PROGRAM_RT_MAGNIFY},
        {"glass tile", {VX_ELEMENT_RT_GLASSTILE}, VX_PROGRAM_RT_GLASSTILE},
        {"zoom blur", {VX_ELEMENT_RT_ZOOMBLUR}, VX_PROGRAM_RT_ZOOMBLUR},
        {"direction blur", {VX_ELEMENT_RT_DIRECTIONBLUR}, VX_PROGRAM_RT_DIRECTIONBLUR},
        {"the first effect in table order wins", {VX_ELEMENT_RT_DIRECTIONBLUR, VX_ELEMENT_RT_PULSE},
         VX_PROGRAM_RT_PULSE},
        {"an effect outranks colour", {VX_ELEMENT_COLOR, VX_ELEMENT_RT_MAGNIFY}, VX_PROGRAM_RT_MAGNIFY},
        {"a duplicate element counts once", {VX_ELEMENT_TEXTURE, VX_ELEMENT_TEXTURE, VX_ELEMENT_TEX_MLT},
         VX_PROGRAM_TEX_MLT},
        {"values no drawer produces are ignored",
         {static_cast<VXProgramElementType>(12), static_cast<VXProgramElementType>(22),
          static_cast<VXProgramElementType>(23)},
         VX_PROGRAM_COLOR},
        {"values outside the element range are ignored",
         {static_cast<VXProgramElementType>(-1), static_cast<VXProgramElementType>(40), VX_ELEMENT_TEXTURE,
          VX_ELEMENT_TEX_ADD},
         VX_PROGRAM_TEX_ADD},
    };
    // With both lights in the list, colour gives VX_PROGRAM_COLOR_LT_LINEAR but a multiplied
    // texture gives VX_PROGRAM_TEX_MLT_LT_SPOT. The two branches test the lights in opposite
    // order, and merging them into one shared check would break one of these rows.
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, choose(c.elements)) << c.proves;
    }
}

TEST(ProgramChoice, ResetAndClearEmptyTheList) {
    VXProgramParams params;
    params.addElement(VX_ELEMENT_TEXTURE);
    params.addElement(VX_ELEMENT_TEX_ADD);
    // Makes sure the list really selected something else first; otherwise the colour result after
    // reset() would prove nothing.
    ASSERT_EQ(VX_PROGRAM_TEX_ADD, params.getProgram());
    params.reset();
    // The membership query and the selected program are both checked, since an emptied list must
    // show in each of them.
    EXPECT_FALSE(params.hasElement(VX_ELEMENT_TEXTURE));
    EXPECT_EQ(VX_PROGRAM_COLOR, params.getProgram());
    // A 3D shadow outranks all other elements, so if clear() left it behind, the result could not
    // be the colour program.
    params.addElement(VX_ELEMENT_3D_SHADOW);
    params.clear();
    EXPECT_EQ(VX_PROGRAM_COLOR, params.getProgram());
}

// Needs no GL context, because the programs are made without being compiled. The expected
// properties are written as plain numbers, so inserting or moving a program type makes this test
// fail until the numbers are adapted.
TEST(ProgramChoice, VertexShaderAndPropertiesOfEveryType) {
    // Texture: every type except 0 to 3; shadow: 3, 7, 11, 15, 19, 20; normal: 20, 30, 31, 32.
    for (int i = 0; i < VX_PROGRAM_COUNT; ++i) {
        const VXProgramType type = static_cast<VXProgramType>(i);
        const bool texture = i > 3;
        const bool shadow = i == 3 || i == 7 || i == 11 || i == 15 || i == 19 || i == 20;
        const bool normal = i == 20 || i == 30 || i == 31 || i == 32;
        // Starts with the textured shader and lets the branches below replace it. Type 4 has
        // neither shadow nor normals and keeps this value.
        VXVertexShaderType expected = VX_VERTEX_SHADER_TEXTURE;
        // Normals are tested before the shadow because type 20 has both: it must get the 3D shadow
        // shader, while type 30 gets the textured normal one. Among the other shadow types, 3 has
        // no texture and gets the colour shadow shader, and 7 gets the textured shadow shader.
        if (normal) {
            expected = shadow ? VX_VERTEX_SHADER_3D_SHADOW : VX_VERTEX_SHADER_TEXTURE_NORMAL;
        } else if (shadow) {
            expected = texture ? VX_VERTEX_SHADER_TEXTURE_SHADOW : VX_VERTEX_SHADER_COLOR_SHADOW;
        } else if (!texture) {
            expected = VX_VERTEX_SHADER_COLOR;
        }
        // Passing false puts off the build, so the type's properties must be known from the
        // constructor alone.
        VXProgram program(type, false);
        EXPECT_EQ(texture, program.getUseTexture()) << "type " << i;
        EXPECT_EQ(shadow, program.getUseShadow()) << "type " << i;
        EXPECT_EQ(normal, program.getUseNormal()) << "type " << i;
        EXPECT_EQ(expected, VXProgram::getVertexShaderType(type)) << "type " << i;
        EXPECT_FALSE(program.getActivated()) << "nothing is compiled before the first use";
        // -1 marks a program that has no GL name yet.
        EXPECT_EQ(-1, program.getID());
    }
}

// The variables are one shared object, so the defaults checked first hold only if nothing in the
// same process has set them before. The test leaves its own screen size, position and time behind,
// and a later test that needs the defaults must set them itself.
TEST(CommonShaderVariables, NormalisedPosition) {
    VXCommonShaderVariables* variables = VXCommonShaderVariables::getInstance();
    EXPECT_EQ(variables, VXCommonShaderVariables::getInstance());
    EXPECT_FLOAT_EQ(1280.0f, variables->getScreenSize().x);
    EXPECT_FLOAT_EQ(800.0f, variables->getScreenSize().y);
    EXPECT_FLOAT_EQ(0.0f, variables->getNormalizedPosition().x) << "no position yet";

    // 320 / 1280 and 200 / 800 both give 0.25, so each axis is divided by its own screen
    // dimension.
    variables->setPosition(VXVector2(320.0f, 200.0f));
    EXPECT_FLOAT_EQ(0.25f, variables->getNormalizedPosition().x);
    EXPECT_FLOAT_EQ(0.25f, variables->getNormalizedPosition().y);
    // Only the height is 0, yet both results are 0.5. Dividing x alone would give 320 / 800 = 0.4,
    // so one missing dimension sends the whole position to the centre and avoids a division by
    // zero.
    variables->setScreenSize(800.0f, 0.0f);
    EXPECT_FLOAT_EQ(0.5f, variables->getNormalizedPosition().x) << "a screen without size gives the centre";
    EXPECT_FLOAT_EQ(0.5f, variables->getNormalizedPosition().y);

    // setTime() replaces the value and addTimeDelta() adds to it: 1.0 + 0.5 = 1.5.
    variables->setTime(1.0f);
    variables->addTimeDelta(0.5f);
    EXPECT_FLOAT_EQ(1.5f, variables->getTime());
}
