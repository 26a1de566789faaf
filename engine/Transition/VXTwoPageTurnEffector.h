#ifndef VORLEXA_TRANSITION_VXTWOPAGETURNEFFECTOR_H
#define VORLEXA_TRANSITION_VXTWOPAGETURNEFFECTOR_H

#include "Transition/VXTransitionEffector.h"

namespace VorlexaAnimation {

// Two-page turn: a book's right-hand leaf turns over onto the left (forward), or back (direction
// right), showing the other look on its back. The grid stays 2 x 1 on a portrait slide.
class VXTwoPageTurnEffector : public VXTransitionEffector {
public:
    VXTwoPageTurnEffector();
    ~VXTwoPageTurnEffector() override;

protected:
    void setAnimation() override;

private:
    int mGridColumns = 2;
    int mGridRows = 1;
};

}  // namespace VorlexaAnimation

#endif
