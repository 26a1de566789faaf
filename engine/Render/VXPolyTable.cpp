#include "Render/VXPolyTable.h"

#include <atomic>

#include "Render/VXPoly.h"

namespace VorlexaAnimation {

namespace {

constexpr unsigned int kGeometryTypeCount = VX_PATCH_MATH_BOOK + 1;

// Written at start-up, read by the GL thread on every mesh build: atomic, so a
// registration on another thread needs no lock.
std::atomic<const VXPolyMaker*> gMakers[kGeometryTypeCount] = {};

}  // namespace

void VXPolyTable::registerMaker(unsigned int geometryType, const VXPolyMaker* maker) {
    if (geometryType >= kGeometryTypeCount) return;
    gMakers[geometryType].store(maker, std::memory_order_release);
}

const VXPolyMaker* VXPolyTable::find(unsigned int geometryType) {
    if (geometryType >= kGeometryTypeCount) return nullptr;
    return gMakers[geometryType].load(std::memory_order_acquire);
}

}  // namespace VorlexaAnimation
