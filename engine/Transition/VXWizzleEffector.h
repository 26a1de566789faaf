#ifndef VORLEXA_TRANSITION_VXWIZZLEEFFECTOR_H
#define VORLEXA_TRANSITION_VXWIZZLEEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Wizzle: both looks wobble, the strength rising to its peak at mid-transition and falling back, while
// the old look fades out.
class VXWizzleEffector : public VXTransitionEffector {
public:
    VXWizzleEffector();
    ~VXWizzleEffector() override;

    // The effect clock's quarter step: a quarter of half the duration, in seconds.
    void setEffectTimeLine();
    float getEffectTime() const { return mEffectTime; }

protected:
    void setAnimation() override;

private:
    float mEffectTime = 0.0f;  // an eighth of the duration in seconds
};

}  // namespace VorlexaAnimation

#endif
