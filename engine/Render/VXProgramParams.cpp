/*
 * Holds the features of one draw as bits and turns them into a program type. The test order in
 * getProgram is the priority: 3D shadow, then deformation, render-target effect, plain colour and
 * last the texture families. A feature tested earlier hides the later ones, so moving a test
 * changes which program a mixed set selects.
 */
#include "Render/VXProgramParams.h"

namespace VorlexaAnimation {

namespace {

// The shift needs a value from 0 to 31; addElement and hasElement check the range before they call
// this.
inline uint32_t bitOf(VXProgramElementType element) { return 1u << static_cast<unsigned>(element); }

// The first program of a lit or shadowed family, then its spot, linear and shadow forms.
VXProgramType withLightOrShadow(uint32_t elements, int base) {
    // Relies on the enum listing a family as plain, spot, linear, shadow. With several bits set,
    // spot beats linear and both beat the shadow.
    if (elements & bitOf(VX_ELEMENT_LT_SPOT)) return static_cast<VXProgramType>(base + 1);
    if (elements & bitOf(VX_ELEMENT_LT_LINEAR)) return static_cast<VXProgramType>(base + 2);
    if (elements & bitOf(VX_ELEMENT_SHADOW)) return static_cast<VXProgramType>(base + 3);
    return static_cast<VXProgramType>(base);
}

}  // namespace

void VXProgramParams::addElement(VXProgramElementType element) {
    const int value = static_cast<int>(element);
    if (value >= 0 && value < VX_ELEMENT_LIMIT) {
        mElements |= bitOf(element);
    }
}

bool VXProgramParams::hasElement(VXProgramElementType element) const {
    const int value = static_cast<int>(element);
    return value >= 0 && value < VX_ELEMENT_LIMIT && (mElements & bitOf(element)) != 0;
}

VXProgramType VXProgramParams::getProgram() const {
    const uint32_t e = mElements;
    if (e & bitOf(VX_ELEMENT_3D_SHADOW)) {
        return VX_PROGRAM_3D_SHADOW;
    }
    if (e & (bitOf(VX_ELEMENT_DEFORM) | bitOf(VX_ELEMENT_PHYSICS_DEFORM))) {
        return (e & bitOf(VX_ELEMENT_AA)) ? VX_PROGRAM_AA_PHYSICS_3D_MODEL : VX_PROGRAM_PHYSICS_3D_MODEL;
    }
    // The lowest effect bit wins. Both enums must list the effects in the same order:
    // VX_ELEMENT_RT_RIPPLE + 3 gives VX_PROGRAM_RT_RIPPLE + 3.
    for (int effect = VX_ELEMENT_RT_RIPPLE; effect <= VX_ELEMENT_RT_DIRECTIONBLUR; ++effect) {
        if (e & bitOf(static_cast<VXProgramElementType>(effect))) {
            return static_cast<VXProgramType>(VX_PROGRAM_RT_RIPPLE + (effect - VX_ELEMENT_RT_RIPPLE));
        }
    }
    if (e & bitOf(VX_ELEMENT_COLOR)) {
        // Unlike the texture families, the colour family tests the linear light first.
        if (e & bitOf(VX_ELEMENT_LT_LINEAR)) return VX_PROGRAM_COLOR_LT_LINEAR;
        if (e & bitOf(VX_ELEMENT_LT_SPOT)) return VX_PROGRAM_COLOR_LT_SPOT;
        if (e & bitOf(VX_ELEMENT_SHADOW)) return VX_PROGRAM_COLOR_SHADOW;
        return VX_PROGRAM_COLOR;
    }
    const bool fit = (e & bitOf(VX_ELEMENT_TEXTURE_FIT)) != 0;
    if (fit || (e & bitOf(VX_ELEMENT_TEXTURE))) {
        if (e & bitOf(VX_ELEMENT_TEX_ADD)) {
            return withLightOrShadow(e, fit ? VX_PROGRAM_TEX_ADD_FIT : VX_PROGRAM_TEX_ADD);
        }
        if (e & bitOf(VX_ELEMENT_TEX_MLT)) {
            return withLightOrShadow(e, fit ? VX_PROGRAM_TEX_MLT_FIT : VX_PROGRAM_TEX_MLT);
        }
    }
    // An empty set ends here, and so does a texture element with neither TEX_ADD nor TEX_MLT.
    return VX_PROGRAM_COLOR;
}

}  // namespace VorlexaAnimation
