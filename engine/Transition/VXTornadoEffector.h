#ifndef VORLEXA_TRANSITION_VXTORNADOEFFECTOR_H
#define VORLEXA_TRANSITION_VXTORNADOEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Tornado: the cells of the old look whirl around the centre through four clock positions while flying
// away in depth and fading; the new look fades in from half opacity.
class VXTornadoEffector : public VXTransitionEffector {
public:
    VXTornadoEffector();
    ~VXTornadoEffector() override;

    // The start step of the staggered cells and each cell's duration, from the duration in ms.
    void setOffsetDuration(int duration);
    // Clock position n (modulo 12) around the slide's centre, in the parent's pixels.
    VXPoint getDestination(int n) const;

protected:
    void setAnimation() override;

private:
    int mGridColumns = 15;
    int mGridRows = 9;
};

}  // namespace VorlexaAnimation

#endif
