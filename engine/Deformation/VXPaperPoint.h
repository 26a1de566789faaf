#ifndef VORLEXA_DEFORMATION_VXPAPERPOINT_H
#define VORLEXA_DEFORMATION_VXPAPERPOINT_H

#include "Mathematics/VXVector3.h"

// One mass point of the paper sheet.  Tension is the force gathered from the
// rods, springs and finger during one step; the step clears it when it moves
// the point.  Copyable member by member.
class VXPaperPoint {
public:
    VXPaperPoint() = default;
    VXPaperPoint(float x, float y, float z);

    VorlexaAnimation::VXVector3 position;
    VorlexaAnimation::VXVector3 velocity;
    VorlexaAnimation::VXVector3 tension;
    bool fixed = false;
};

#endif
