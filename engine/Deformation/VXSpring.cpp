/*
 * Builds springs from two pivot indices; the shorter constructor leaves tension and constant at 0
 * and the length at 1.
 */
#include "Deformation/VXSpring.h"

namespace VorlexaAnimation {

VXSpring::VXSpring(int32_t pivotA, int32_t pivotB) : mPivotA(pivotA), mPivotB(pivotB) {}

VXSpring::VXSpring(int32_t pivotA, int32_t pivotB, float tension, float constant, float length)
    : mPivotA(pivotA), mPivotB(pivotB), mTension(tension), mConstant(constant), mLength(length) {}

VXSpring::~VXSpring() = default;

}  // namespace VorlexaAnimation
