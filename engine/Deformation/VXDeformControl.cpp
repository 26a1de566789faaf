/*
 * Translates a slide's render state, or the touch position when there is none, into the inputs of
 * a shape engine.
 */
#include "Deformation/VXDeformControl.h"

#include "Render/VXRenderer.h"
#include "Slide/VXSlideOutfit.h"

namespace VorlexaAnimation {

VXVector3 VXDeformControl::controlTarget(const VXSlideOutfit* outfit) {
    if (outfit != nullptr) {
        return outfit->mDeformRatio;
    }
    const VXVector2& touch = VXRenderer::getTouchPosition();
    return VXVector3(touch.x, touch.y, 0.0f);
}

// Direction 3 is both transposed and mirrored.
bool VXDeformControl::isTransposed(const VXSlideOutfit* outfit) {
    return outfit != nullptr && (outfit->mDeformDirection == 1 || outfit->mDeformDirection == 3);
}

bool VXDeformControl::isMirrored(const VXSlideOutfit* outfit) {
    return outfit != nullptr && (outfit->mDeformDirection == 2 || outfit->mDeformDirection == 3);
}

// Size (2, 1) with pivot (0.5, 0.5) gives (-1, -0.5, depth), so the scaled square spans -1..1 by
// -0.5..0.5.
VXVector3 VXDeformControl::pivotOffset(const VXVector3& size, const VXVector3& pivot, float depth) {
    return VXVector3(-pivot.x * size.x, -pivot.y * size.y, depth);
}

}  // namespace VorlexaAnimation
