#ifndef VORLEXA_SLIDE_VXMESSAGE_H
#define VORLEXA_SLIDE_VXMESSAGE_H

#include <cstdint>

namespace VorlexaAnimation {

class VXSlide;

// The protocol between application threads and the GL thread: one code per
// slide operation or property.
enum VXMessageCode {
    SM_SET_ROOT_SLIDE = 0,
    SM_ADD_SLIDE = 1,
    SM_INSERT_SLIDE = 2,
    SM_REMOVE_SLIDE = 3,
    SM_FREE_SLIDE = 4,
    SM_SET_REGION = 5,
    SM_SET_BOUND = 6,
    SM_SET_POSITION = 7,
    SM_SET_PIVOT_POINT = 8,
    SM_SET_ZPOSITION = 9,
    SM_SET_ROTATION = 10,
    SM_SET_SCALE = 11,
    SM_SET_BG_COLOR = 12,
    SM_SET_OPACITY = 13,
    SM_SET_CORNER_RADIUS = 14,
    SM_SET_BORDER_WIDTH = 15,
    SM_SET_BORDER_COLOR = 16,
    SM_SET_SHADOW_RADIUS = 17,
    SM_SET_SHADOW_COLOR = 18,
    SM_SET_SHADOW_OPACITY = 19,
    SM_SET_SHADOW_OFFSET = 20,
    SM_SET_TEXTURE_REGION = 21,
    SM_SET_BACKFACE_TEXTURE_REGION = 22,
    SM_SET_CLIP_SUBSLIDE = 23,
    SM_SET_HIDDEN = 24,
    SM_SET_ZORDER_TYPE = 25,
    SM_SET_DEFORM_TYPE = 26,
    SM_SET_DEFORM_DIRECTION = 27,
    SM_SET_ORTHOGONAL = 28,
    SM_SET_CUSTOM_RTE = 29,
    SM_SET_HOLD_OPACITY = 30,
    SM_SET_HOLD_SCALE = 31,
    SM_SET_CAPTURE = 32,
    SM_SET_BLEND_TYPE = 33,
    SM_SET_ANTI_ALIASING = 34,
    SM_SET_RT_EFFECT_TYPE = 35,
    SM_SET_IMAGESCALE_TYPE = 36,
    SM_SET_IMAGESCALE_REGION = 37,
    SM_SET_LIGHT_TYPE = 38,
    SM_SET_LIGHT_RADIUS = 39,
    SM_SET_LIGHT_COLOR = 40,
    SM_SET_LIGHT_OPACITY = 41,
    SM_SET_LIGHT_ANGLE = 42,
    SM_SET_LIGHT_OFFSET = 43,
    SM_SET_LIGHT_POWER = 44,
    SM_SET_IMAGE = 45,
    SM_SET_BACKFACE_IMAGE = 46,
    SM_SET_BACKFACE_IMAGE_FLIP = 47,
    SM_SET_BACKFACE_IMAGE_CLEAR = 48,
    SM_FREE_IMAGE = 49,
    SM_ADD_EXPLICIT_ANIMATION = 50,
    SM_STOP_ANIMATION = 51,
    SM_SET_ROTATION_FROM = 52,
    SM_SET_DEFORM_RATIO = 53,
    SM_SET_DEFORM_TOUCH_DOWN = 54,
    SM_SET_RTE_RATIO = 55,
    SM_SET_MODEL_POSITION = 56,
    SM_SET_MODEL_ROTATION = 57,
    SM_SET_MODEL_SCALE = 58,
    SM_MSG_COUNT = 59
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
