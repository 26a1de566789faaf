/*
 * Builds a pivot from its five given values and defines its virtual destructor out of line.
 */
#include "Deformation/VXPivot.h"

namespace VorlexaAnimation {

VXPivot::VXPivot(const VXVector3& position, const VXVector3& velocity, const VXVector3& normal, float mass,
                 bool fixed)
    : mPosition(position), mVelocity(velocity), mNormal(normal), mMass(mass), mFixed(fixed) {}

VXPivot::~VXPivot() = default;

}  // namespace VorlexaAnimation
