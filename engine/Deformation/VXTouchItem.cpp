/*
 * Puts a touch into its released state, at construction and again whenever Init() is called.
 */
#include "Deformation/VXTouchItem.h"

VXTouchItem::VXTouchItem() { Init(); }

void VXTouchItem::Init() {
    isActive = false;
    for (int32_t& index : pointIndices) {
        index = -1;
    }
    currentPos = VorlexaAnimation::VXVector2();
    newPos = VorlexaAnimation::VXVector2();
    force = VorlexaAnimation::VXVector3();
}
