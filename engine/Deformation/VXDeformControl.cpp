/*
 * Turns a slide's render state into the control vector, axis flags and offset that place a
 * deformed shape, with the installed touch source standing in for a missing outfit.
 */
#include "Deformation/VXDeformControl.h"

#include <atomic>

#include "Slide/VXSlideOutfit.h"

namespace VorlexaAnimation {

namespace {

// GL thread, as the meshes; atomic so that an install never races a read.
std::atomic<VXDeformControl::TouchPositionSource> gTouchSource{nullptr};

}  // namespace

void VXDeformControl::setTouchPositionSource(TouchPositionSource source) {
    gTouchSource.store(source, std::memory_order_release);
}

VXVector3 VXDeformControl::controlTarget(const VXSlideOutfit* outfit) {
    if (outfit != nullptr) {
        return outfit->mDeformRatio;
    }
    // Read once, so the pointer tested for null is the one called even if another install happens
    // in between.
    const TouchPositionSource source = gTouchSource.load(std::memory_order_acquire);
    if (source == nullptr) return VXVector3(1.0f, 0.0f, 0.0f);
    const VXVector2& touch = source();
    return VXVector3(touch.x, touch.y, 0.0f);
}

bool VXDeformControl::isTransposed(const VXSlideOutfit* outfit) {
    return outfit != nullptr && (outfit->mDeformDirection == 1 || outfit->mDeformDirection == 3);
}

bool VXDeformControl::isMirrored(const VXSlideOutfit* outfit) {
    return outfit != nullptr && (outfit->mDeformDirection == 2 || outfit->mDeformDirection == 3);
}

VXVector3 VXDeformControl::pivotOffset(const VXVector3& size, const VXVector3& pivot, float depth) {
    // A 2 x 4 slide pivoted at (0.5, 0.5) starts at (-1, -2).
    return VXVector3(-pivot.x * size.x, -pivot.y * size.y, depth);
}

}  // namespace VorlexaAnimation
