#ifndef VORLEXA_ANIMATION_VXBASICANIMATION_H
#define VORLEXA_ANIMATION_VXBASICANIMATION_H

#include "Animation/VXPropertyAnimation.h"

namespace VorlexaAnimation {

// The plain FROM/TO animation that Java creates and that the slide uses for
// its implicit animations.
class VXBasicAnimation : public VXPropertyAnimation {
public:
    VXBasicAnimation();
    explicit VXBasicAnimation(PropertyAnimationType type);
    ~VXBasicAnimation() override;

    // Null when memory runs out.
    static VXBasicAnimation* create(PropertyAnimationType type);

    void update(unsigned int& now) override;
    VXAnimation* clone() override;
    void print() override;
};

}  // namespace VorlexaAnimation

#endif
