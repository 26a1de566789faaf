#ifndef VORLEXA_DEFORMATION_PAGEINFO_H
#define VORLEXA_DEFORMATION_PAGEINFO_H

#include <cstdint>

#include "Deformation/vec2T.h"

namespace VorlexaAnimation {

// One input of the page-bend model, copied by value: where the page was
// grabbed (finger 1), where the finger is now (finger 2), in model units
// (x from the spine, 0..width; y 0..1), and which shape or animation to make.
struct PageInfo {
    vec2T<float> finger1;
    vec2T<float> finger2;
    // 0..1 through the page animations.
    float progress = 0.0f;
    // MPaperModel::DeformationMode.
    int32_t deformationMode = 0;
    // MPaperModel::AnimationMode.
    int32_t animationMode = 0;
    bool flag = false;
};

}  // namespace VorlexaAnimation

#endif
