/*
 * Supplies the constructors and overrides of the basic property animation; the per-frame work is
 * left to updateAndApply and the copying to cloneOf.
 */
#include "Animation/VXBasicAnimation.h"

#include <new>

#include "BaseType/VXLog.h"

namespace VorlexaAnimation {

// Delegates, so the class tag is set in one constructor only.
VXBasicAnimation::VXBasicAnimation() : VXBasicAnimation(NONE) {}

VXBasicAnimation::VXBasicAnimation(PropertyAnimationType type) : VXPropertyAnimation(ANI_CLASS_BASIC, type) {}

VXBasicAnimation::~VXBasicAnimation() = default;

VXBasicAnimation* VXBasicAnimation::create(PropertyAnimationType type) {
    return new (std::nothrow) VXBasicAnimation(type);
}

void VXBasicAnimation::update(unsigned int& now) { updateAndApply(now); }

VXAnimation* VXBasicAnimation::clone() { return cloneOf(*this); }

void VXBasicAnimation::print() {
    VXLog::info("AniClassType : BasicAnimation, PropertyType : %d", static_cast<int>(mPropertyType));
}

}  // namespace VorlexaAnimation
