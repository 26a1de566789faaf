/*
 * Derives a plane from three points; their order decides the normal's side.
 */
#include "Mathematics/VXPlane.h"

namespace VorlexaAnimation {

VXPlane::VXPlane(const VXVector3& p0, const VXVector3& p1, const VXVector3& p2)
    : normal((p0 - p1).Cross(p2 - p1).normal()), d(-normal.dot(p0)) {}

}  // namespace VorlexaAnimation
