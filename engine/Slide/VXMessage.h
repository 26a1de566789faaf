#ifndef VORLEXA_SLIDE_VXMESSAGE_H
#define VORLEXA_SLIDE_VXMESSAGE_H

#include <cstdint>

namespace VorlexaAnimation {

class VXSlide;

// The protocol between application threads and the GL thread: one code per
// slide operation or property, with its value. The handler's names of the
// codes come from this list too.
// clang-format off
#define VX_MESSAGE_CODES(X) \
    X(SM_SET_ROOT_SLIDE, 0) \
    X(SM_ADD_SLIDE, 1) \
    X(SM_INSERT_SLIDE, 2) \
    X(SM_REMOVE_SLIDE, 3) \
    X(SM_FREE_SLIDE, 4) \
    X(SM_SET_REGION, 5) \
    X(SM_SET_BOUND, 6) \
    X(SM_SET_POSITION, 7) \
    X(SM_SET_PIVOT_POINT, 8) \
    X(SM_SET_ZPOSITION, 9) \
    X(SM_SET_ROTATION, 10) \
    X(SM_SET_SCALE, 11) \
    X(SM_SET_BG_COLOR, 12) \
    X(SM_SET_OPACITY, 13) \
    X(SM_SET_CORNER_RADIUS, 14) \
    X(SM_SET_BORDER_WIDTH, 15) \
    X(SM_SET_BORDER_COLOR, 16) \
    X(SM_SET_SHADOW_RADIUS, 17) \
    X(SM_SET_SHADOW_COLOR, 18) \
    X(SM_SET_SHADOW_OPACITY, 19) \
    X(SM_SET_SHADOW_OFFSET, 20) \
    X(SM_SET_TEXTURE_REGION, 21) \
    X(SM_SET_BACKFACE_TEXTURE_REGION, 22) \
    X(SM_SET_CLIP_SUBSLIDE, 23) \
    X(SM_SET_HIDDEN, 24) \
    X(SM_SET_ZORDER_TYPE, 25) \
    X(SM_SET_DEFORM_TYPE, 26) \
    X(SM_SET_DEFORM_DIRECTION, 27) \
    X(SM_SET_ORTHOGONAL, 28) \
    X(SM_SET_CUSTOM_RTE, 29) \
    X(SM_SET_HOLD_OPACITY, 30) \
    X(SM_SET_HOLD_SCALE, 31) \
    X(SM_SET_CAPTURE, 32) \
    X(SM_SET_BLEND_TYPE, 33) \
    X(SM_SET_ANTI_ALIASING, 34) \
    X(SM_SET_RT_EFFECT_TYPE, 35) \
    X(SM_SET_IMAGESCALE_TYPE, 36) \
    X(SM_SET_IMAGESCALE_REGION, 37) \
    X(SM_SET_LIGHT_TYPE, 38) \
    X(SM_SET_LIGHT_RADIUS, 39) \
    X(SM_SET_LIGHT_COLOR, 40) \
    X(SM_SET_LIGHT_OPACITY, 41) \
    X(SM_SET_LIGHT_ANGLE, 42) \
    X(SM_SET_LIGHT_OFFSET, 43) \
    X(SM_SET_LIGHT_POWER, 44) \
    X(SM_SET_IMAGE, 45) \
    X(SM_SET_BACKFACE_IMAGE, 46) \
    X(SM_SET_BACKFACE_IMAGE_FLIP, 47) \
    X(SM_SET_BACKFACE_IMAGE_CLEAR, 48) \
    X(SM_FREE_IMAGE, 49) \
    X(SM_ADD_EXPLICIT_ANIMATION, 50) \
    X(SM_STOP_ANIMATION, 51) \
    X(SM_SET_ROTATION_FROM, 52) \
    X(SM_SET_DEFORM_RATIO, 53) \
    X(SM_SET_DEFORM_TOUCH_DOWN, 54) \
    X(SM_SET_RTE_RATIO, 55) \
    X(SM_SET_MODEL_POSITION, 56) \
    X(SM_SET_MODEL_ROTATION, 57) \
    X(SM_SET_MODEL_SCALE, 58) \
    X(SM_MSG_COUNT, 59)
// clang-format on

enum VXMessageCode {
#define VX_MESSAGE_ENUMERATOR(name, value) name = value,
    VX_MESSAGE_CODES(VX_MESSAGE_ENUMERATOR)
#undef VX_MESSAGE_ENUMERATOR
};

// One queued change, copied by value. Argument 1 is pointer-sized: it carries
// a child slide, the slide or image to free, an animation clone, a heap
// vector, or a duration in milliseconds.
struct VXMessage {
    VXSlide* mSlide = nullptr;  // null for a handler-level message
    int mMessage = 0;
    intptr_t mArg1 = 0;
    int mArg2 = 0;              // an insertion index or a property type
    uint64_t mSequence = 0;     // stamped by sendMessage; 64 bits never wrap
    uint32_t mPriority = 1;     // 0 first, 2 last

    VXMessage() = default;
    VXMessage(VXSlide* slide, int code, intptr_t arg1 = 0, int arg2 = 0)
        : mSlide(slide), mMessage(code), mArg1(arg1), mArg2(arg2) {}

    template <typename T>
    static intptr_t fromPointer(T* pointer) {
        return reinterpret_cast<intptr_t>(pointer);
    }
    template <typename T>
    T* argPointer() const {
        return reinterpret_cast<T*>(mArg1);
    }

    // By priority, then by posting order.
    bool operator<(const VXMessage& other) const {
        return mPriority != other.mPriority ? mPriority < other.mPriority : mSequence < other.mSequence;
    }
};

}  // namespace VorlexaAnimation

#endif
