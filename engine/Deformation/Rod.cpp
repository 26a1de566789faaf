#include "Deformation/Rod.h"

#include "Deformation/VXPaperPoint.h"

using VorlexaAnimation::VXVector3;

Rod::Rod(VXPaperPoint* a, VXPaperPoint* b, VXPaperPoint* c, int32_t rodType)
    : pointA(a), pointB(b), pointC(c), type(rodType) {}

void Rod::ApplyForces() {
    // Coinciding ends give no direction, so no force (never NaN).
    const VXVector3 direction = (pointC->position - pointA->position).normal();
    bend = (pointB->position - pointA->position).Cross(direction).getlength();
    // 1.2 per unit of bend, written as the stiffness 100 times the gain 0.012.
    const float k = (type == ROD_STRAIGHT || type == ROD_DIAGONAL) ? bend * 100.0f * 0.012f : 0.0f;
    pointC->tension += direction * k;
    pointA->tension -= direction * k;
}
