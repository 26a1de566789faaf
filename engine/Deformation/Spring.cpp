/*
 * Turns the stretch between two points into equal and opposite forces added to their tension.
 */
#include "Deformation/Spring.h"

#include "Deformation/VXPaperPoint.h"

using VorlexaAnimation::VXVector3;

Spring::Spring(VXPaperPoint* a, VXPaperPoint* b, float rest) : restLength(rest), pointA(a), pointB(b) {}

void Spring::ApplyForces() {
    const VXVector3 v = pointA->position - pointB->position;
    tension = (v.getlength() - restLength) * Ks;
    const VXVector3 direction = v.normal();
    // The direction runs from B to A, so a stretched spring pulls A back towards B.
    pointA->tension += direction * -tension;
    pointB->tension += direction * tension;
}
