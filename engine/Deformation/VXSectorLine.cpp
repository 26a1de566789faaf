/*
 * Keeps an ordered list of borrowed pivots and measures the path through them. The pivots must
 * outlive the line, since only their addresses are held.
 */
#include "Deformation/VXSectorLine.h"

#include "Deformation/VXPivot.h"

namespace VorlexaAnimation {

void VXSectorLine::assignPivots(VXPivot* start, int count, int stride) {
    clear();
    mLength = 1.0f;
    mActiveLength = 1.0f;
    if (start == nullptr || count < 1) {
        return;
    }
    mPivots.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A stride equal to the grid's column count steps down one column; a stride of 1 follows a
        // row.
        mPivots.push_back(start + static_cast<long>(i) * stride);
    }
    mFirst = mPivots.front();
    mLast = mPivots.back();
}

void VXSectorLine::addPivot(VXPivot* pivot) {
    if (pivot == nullptr) {
        return;
    }
    if (mPivots.empty()) {
        mFirst = pivot;
    }
    mPivots.push_back(pivot);
    mLast = pivot;
}

// Leaves both lengths as they were; assignPivots() resets them itself.
void VXSectorLine::clear() {
    mPivots.clear();
    mFirst = nullptr;
    mLast = nullptr;
}

VXPivot* VXSectorLine::getPivot(int index) const {
    if (index < 0 || index >= getPivotCount()) {
        return nullptr;
    }
    return mPivots[static_cast<size_t>(index)];
}

// Steps of 0.5 and 0.25 give masses 0, 0.5 and 0.75, and an active length of 0.75.
void VXSectorLine::calculateActiveLength() {
    float walked = 0.0f;
    const VXPivot* previous = nullptr;
    for (VXPivot* pivot : mPivots) {
        if (previous != nullptr) {
            walked += previous->getPosition().distance(pivot->getPosition());
        }
        pivot->setMass(walked);
        previous = pivot;
    }
    mActiveLength = walked;
}

}  // namespace VorlexaAnimation
