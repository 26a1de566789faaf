/*
 * Supplies the concrete frame step, clone and log line of the simplest property animation; the
 * frame logic is the shared updateAndApply.
 */
#include "Animation/VXBasicAnimation.h"

#include <android/log.h>

#include <new>

namespace VorlexaAnimation {

namespace {
constexpr const char* kTag = "VorlexaAnimation";
}

VXBasicAnimation::VXBasicAnimation() : VXBasicAnimation(NONE) {}

VXBasicAnimation::VXBasicAnimation(PropertyAnimationType type) : VXPropertyAnimation(ANI_CLASS_BASIC, type) {}

VXBasicAnimation::~VXBasicAnimation() = default;

// The caller owns the result and has to test it for null.
VXBasicAnimation* VXBasicAnimation::create(PropertyAnimationType type) {
    return new (std::nothrow) VXBasicAnimation(type);
}

void VXBasicAnimation::update(unsigned int& now) { updateAndApply(now); }

// No constructor arguments are passed, so the clone begins with type NONE before copy fills it
// from this animation.
VXAnimation* VXBasicAnimation::clone() { return cloneOf(*this); }

void VXBasicAnimation::print() {
    __android_log_print(ANDROID_LOG_INFO, kTag, "AniClassType : BasicAnimation, PropertyType : %d",
                        static_cast<int>(mPropertyType));
}

}  // namespace VorlexaAnimation
