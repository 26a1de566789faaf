/*
 * Keeps two resting grids, one flat and one rolled up, and mixes them into a third whenever a face
 * is written out. The constructor fills all three through reset, and build reads whichever control
 * vector was set last. Nothing accumulates between builds, so the same control value gives the
 * same shape again.
 */
#include "Deformation/VXDrumSimulator.h"

#include <cmath>

#include "Deformation/VXPivotGrid.h"

namespace VorlexaAnimation {

namespace {

const float kQuarterToGo = 4.712389f;  // 3 pi / 2: the left edge faces the viewer's plane
const float kFullTurn = 6.2831853f;
// The columns leave this gap (pi / 20) after the last one around the drum.
const float kGap = 0.15707964f;
// Each column climbs by this much over the turn, so the seam does not meet itself.
const float kHelix = 0.06f;

}  // namespace

// t is not clamped: a value outside 0 to 1 runs past a or b along the same line.
void getIntPosition(float t, const VXVector3* a, const VXVector3* b, VXVector3* out) {
    if (a == nullptr || b == nullptr || out == nullptr) {
        return;
    }
    *out = *a + (*b - *a) * t;
}

VXDrumSimulator::VXDrumSimulator() { reset(); }

VXDrumSimulator::~VXDrumSimulator() = default;

void VXDrumSimulator::reset() {
    // The flat grid must be laid first, because the loop takes each row's height from that row's
    // first flat pivot.
    VXPivotGrid::layFlat(mFlatPivots, ROW_COUNT, GRID_SIZE);
    for (int row = 0; row < ROW_COUNT; ++row) {
        const float y = mFlatPivots[GRID_SIZE * row].getPosition().y;
        for (int column = 0; column < GRID_SIZE; ++column) {
            const int index = GRID_SIZE * row + column;
            const float around = static_cast<float>(column) / static_cast<float>(GRID_SIZE);
            // Column 0 sits at 3 pi / 2, where the cosine is 0 and the sine -1, giving x 0.5 and
            // depth 0. The angle then falls: column 5, at about 3.18, has x near 0 and depth about
            // 0.48.
            const float alpha = kQuarterToGo - static_cast<float>(column) * (kFullTurn - kGap) / GRID_SIZE;
            mDrumPivots[index].setPosition(VXVector3(0.5f + 0.5f * std::cos(alpha), y + (around - 0.5f) * kHelix,
                                                     0.5f + 0.5f * std::sin(alpha)));
            mBlendPivots[index].setPosition(mFlatPivots[index].getPosition());
        }
    }
}

void VXDrumSimulator::build(const VXVector3& offset, const VXVector3& scale, VXVector3* vertices,
                            uint16_t* indices, VXVector3* normals, VXVector2* textureCoordinates, bool transpose,
                            bool mirror, bool backFace) {
    if (!VXPivotGrid::hasArrays(vertices, indices, normals, textureCoordinates)) {
        return;
    }
    const float t = mControlTarget.x;
    for (int i = 0; i < PIVOT_COUNT; ++i) {
        getIntPosition(t, &mFlatPivots[i].getPosition(), &mDrumPivots[i].getPosition(),
                       &mBlendPivots[i].getPosition());
    }
    VXPivotGrid::writeTexturedGrid(mBlendPivots, mFlatPivots, GRID_SIZE, offset, scale, transpose, mirror, backFace,
                                   vertices, indices, normals, textureCoordinates);
}

const VXPivot* VXDrumSimulator::getFlatPivot(int row, int column) const {
    // The bounds test comes first, so no address outside the grid is formed.
    return VXPivotGrid::contains(ROW_COUNT, GRID_SIZE, row, column) ? &mFlatPivots[GRID_SIZE * row + column] : nullptr;
}

const VXPivot* VXDrumSimulator::getDrumPivot(int row, int column) const {
    return VXPivotGrid::contains(ROW_COUNT, GRID_SIZE, row, column) ? &mDrumPivots[GRID_SIZE * row + column] : nullptr;
}

}  // namespace VorlexaAnimation
