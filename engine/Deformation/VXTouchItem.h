#ifndef VORLEXA_DEFORMATION_VXTOUCHITEM_H
#define VORLEXA_DEFORMATION_VXTOUCHITEM_H

#include <cstdint>

#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"

// One finger on the physical page: the sheet cell it grabbed and where it
// drags it, in sheet coordinates.
class VXTouchItem {
public:
    VXTouchItem();

    // Released: no cell, positions and force zero.
    void Init();

    // The finger holds the page.
    bool isActive;
    // Corners of the grabbed cell, -1 for none.
    int32_t pointIndices[4];
    VorlexaAnimation::VXVector2 currentPos;
    // The finger's latest sheet position.
    VorlexaAnimation::VXVector2 newPos;
    // The force the finger applies to the sheet.
    VorlexaAnimation::VXVector3 force;
};

#endif
