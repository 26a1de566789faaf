/*
 * Computes a twisting grid directly from the control vector and writes it out as a mesh. The
 * constructor lays the pivots flat and ties each line to one grid column, so moving a line's
 * pivots moves the grid itself. update() places the columns and build() reads those positions, so
 * a new control target shows only after an update.
 */
#include "Deformation/VXTwistSimulator.h"

#include <algorithm>
#include <cmath>

#include "Deformation/VXPivotGrid.h"

namespace VorlexaAnimation {

namespace {

const float kPi = 3.14159265f;
const float kFlat = kPi * 0.5f;
const float kTurnedOver = 4.712389f;

}  // namespace

VXTwistSimulator::VXTwistSimulator() { reset(); }

VXTwistSimulator::~VXTwistSimulator() = default;

void VXTwistSimulator::reset() {
    VXPivotGrid::layFlat(mPivots, ROW_COUNT, GRID_SIZE);
    for (int column = 0; column < GRID_SIZE; ++column) {
        mLines[column].assignPivots(&mPivots[column], ROW_COUNT, GRID_SIZE);
    }
}

void VXTwistSimulator::updateTarget() { mTwist.y = mControlTarget.y; }

// The angle is measured in the y-z plane, with pi / 2 pointing along +y, the rest direction of a
// column.
float VXTwistSimulator::columnAngle(float b, float front, float window) {
    if (front - window > b) {
        return kTurnedOver;
    }
    // Also the column exactly on a front without a window, where the turn
    // across the window would be 0 / 0.
    if (front + window < b || !(window > 0.0f)) {
        return kFlat;
    }
    // Runs from 3 pi / 2 at the window's near edge to 5 pi / 2 at its far edge, which is the same
    // direction as pi / 2, so the turn joins the flat part without a jump. With front 0.5 and
    // window 0.1, a column at 0.45 gets 7 pi / 4.
    return kTurnedOver + kPi * (b - (front - window)) / (2.0f * window);
}

void VXTwistSimulator::update() {
    updateTarget();
    const float front = mControlTarget.x;
    const float halfLength = mControlTarget.y;
    const float window = mControlTarget.z;
    const float cells = static_cast<float>(ROW_COUNT - 1);
    for (int column = 0; column < GRID_SIZE; ++column) {
        const float b = static_cast<float>(column) / static_cast<float>(GRID_SIZE - 1);
        const float angle = columnAngle(b, front, window);
        const VXVector3 direction = VXVector3(0.0f, std::sin(angle), std::cos(angle)).normal();
        // The column's middle is its rest middle, taken from the rest shape
        // rather than from the moved pivots, so rounding never drifts it.
        const VXVector3 middle(b, 0.5f, 0.0f);
        // When flat this is the y = 0 end for a half-length of 0.5; turned over, the same pivot
        // lands at y = 1.
        const VXVector3 first = middle - direction * halfLength;
        VXSectorLine& line = mLines[column];
        line.getFirst()->setPosition(first);
        line.getLast()->setPosition(middle + direction * halfLength);
        for (int j = 1; j < ROW_COUNT - 1; ++j) {
            // Inner pivots are spaced evenly: pivot j lies j / 19 of the full length from the
            // first.
            line.getPivot(j)->setPosition(first + direction * (static_cast<float>(j) * 2.0f * halfLength / cells));
        }
    }
}

void VXTwistSimulator::build(const VXVector3& offset, const VXVector3& scale, VXVector3* vertices,
                             uint16_t* indices, VXVector3* normals, VXVector2* textureCoordinates, bool transpose,
                             bool mirror, bool backFace) {
    if (!VXPivotGrid::hasArrays(vertices, indices, normals, textureCoordinates)) {
        return;
    }
    // The pivots serve as both shape and normal store. Positions stay untouched, so both faces can
    // be built after one update.
    VXPivotGrid::writeTexturedGrid(mPivots, mPivots, GRID_SIZE, offset, scale, transpose, mirror, backFace, vertices,
                                   indices, normals, textureCoordinates);
}

const VXPivot* VXTwistSimulator::getPivot(int row, int column) const {
    return VXPivotGrid::contains(ROW_COUNT, GRID_SIZE, row, column) ? &mPivots[GRID_SIZE * row + column] : nullptr;
}

const VXSectorLine& VXTwistSimulator::getLine(int column) const {
    return mLines[std::clamp(column, 0, GRID_SIZE - 1)];
}

}  // namespace VorlexaAnimation
