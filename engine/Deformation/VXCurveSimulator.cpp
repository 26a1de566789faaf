#include "Deformation/VXCurveSimulator.h"

#include <algorithm>
#include <cmath>

#include "Deformation/VXPivotGrid.h"

namespace VorlexaAnimation {

namespace {

const float kPi = 3.14159265f;
// The free edge never comes closer to the spine than this while it turns.
const float kSmallestSwing = 0.65f;
// Rows bulge by at most 1.5 times the height of a semicircle over a unit rope.
const float kBulgeFactor = 1.5f;
const float kLeastBulge = 0.01f;

}  // namespace

VXVector3 testMove(const VXVector3& control) {
    const float c = std::cos(kPi * control.x);
    const float s = std::sin(kPi * control.x);
    const float radius = std::max(std::fabs(c), kSmallestSwing);
    return VXVector3(radius * c, control.y, -radius * s);
}

VXCurveSimulator::VXCurveSimulator() {
    // Pivot j of a row sits at theta = pi - j pi / 14 on the arc, its bulge
    // fading by 1 - j / 14 towards the free edge.
    const float cells = static_cast<float>(GRID_SIZE - 1);
    for (int j = 0; j < GRID_SIZE; ++j) {
        const float theta = kPi - static_cast<float>(j) * kPi / cells;
        mArcCos[j] = std::cos(theta);
        mArcSinFaded[j] = std::sin(theta) * (1.0f - static_cast<float>(j) / cells);
    }
    reset();
}

VXCurveSimulator::~VXCurveSimulator() = default;

void VXCurveSimulator::reset() {
    VXPivotGrid::layFlat(mPivots, GRID_SIZE, GRID_SIZE);
    for (int row = 0; row < GRID_SIZE; ++row) {
        mLines[row].assignPivots(&mPivots[GRID_SIZE * row], GRID_SIZE, 1);
        // The flat row's arc lengths, matching its active length of 1.
        for (int column = 0; column < GRID_SIZE; ++column) {
            mPivots[GRID_SIZE * row + column].setMass(mPivots[GRID_SIZE * row + column].getPosition().x);
        }
    }
    mEdgeLine.assignPivots(&mPivots[GRID_SIZE - 1], GRID_SIZE, GRID_SIZE);
}

void VXCurveSimulator::updateTarget(bool, float) {
    mTarget = testMove(mControlTarget);
    const float turn = mControlTarget.x;
    const float held = mControlTarget.y;
    // Held near a corner, the edge tilts while the page turns.
    const float tilt = 0.8f * std::cos(kPi * held) * std::sin(-kPi * turn) + kPi * 0.5f;
    const VXVector3 edge(std::cos(tilt), std::sin(tilt), 0.0f);

    VXVector3& first = mEdgeLine.getFirst()->getPosition();
    VXVector3& last = mEdgeLine.getLast()->getPosition();
    first = mTarget - edge * held;
    last = mTarget + edge * (1.0f - held);
    const VXVector3 along = (last - first).normal();
    const float cells = static_cast<float>(GRID_SIZE - 1);
    for (int k = 1; k < GRID_SIZE - 1; ++k) {
        mEdgeLine.getPivot(k)->setPosition(first + along * (static_cast<float>(k) / cells));
    }
}

void VXCurveSimulator::update(bool orthogonal, float depth) {
    updateTarget(orthogonal, depth);
    for (VXSectorLine& row : mLines) {
        shapeRow(row, orthogonal, depth);
    }
}

void VXCurveSimulator::shapeRow(VXSectorLine& row, bool orthogonal, float depth) {
    const VXVector3& spine = row.getFirst()->getPosition();
    VXVector3& free = row.getLast()->getPosition();
    const float length = spine.distance(free);
    const VXVector3 along = (free - spine).normal();
    // A row longer than it may be is pulled back, and its pivots then share
    // the shortened chord, so none of them lies beyond the free edge.
    float chord = length;
    if (length > row.getLength()) {
        free = spine + along * row.getLength();
        chord = row.getLength();
    }

    VXVector3 bulge = VXVector3(0.0f, 1.0f, 0.0f).Cross(along);
    if (bulge.z > 0.0f) {
        bulge.z = 0.0f;
        bulge = bulge.normal();
    }
    // A rope longer than 1 has no bulge (and no root of a negative number).
    const float half = length * 0.5f;
    const float room = 0.25f - half * half;
    const float height = room > 0.0f ? kBulgeFactor * std::sqrt(room) : 0.0f;
    const bool bulges = height > kLeastBulge;

    const float halfChord = chord * 0.5f;
    const VXVector3 middle = spine + along * halfChord;
    for (int j = 1; j < GRID_SIZE - 1; ++j) {
        VXVector3 position = middle + along * (mArcCos[j] * halfChord);
        if (bulges) {
            position += bulge * (mArcSinFaded[j] * height);
        }
        row.getPivot(j)->setPosition(position);
    }

    if (orthogonal && depth != 0.0f) {
        const VXVector3& centre = mPivots[GRID_SIZE * (GRID_SIZE / 2)].getPosition();
        for (int j = 1; j < GRID_SIZE; ++j) {
            VXVector3& p = row.getPivot(j)->getPosition();
            p -= VXVector3(p.x - centre.x, p.y - centre.y, 0.0f) * (p.z / depth);
        }
    }
    row.calculateActiveLength();
}

void VXCurveSimulator::build(const VXVector3& offset, const VXVector3& scale, VXVector3* vertices,
                             uint16_t* indices, VXVector3* normals, VXVector2* textureCoordinates, bool transpose,
                             bool mirror, bool backFace, bool flip, bool clear, bool reverse) {
    if (!VXPivotGrid::hasArrays(vertices, indices, normals, textureCoordinates)) {
        return;
    }
    VXPivotGrid::computeNormals(mPivots, mPivots, GRID_SIZE, mirror, backFace);
    VXPivotGrid::writeCells(mPivots, mPivots, GRID_SIZE, offset, scale, transpose, mirror, vertices, normals);

    const bool turnU = flip != reverse;
    const float cells = static_cast<float>(GRID_SIZE - 1);
    int k = 0;
    for (int q = 0; q < GRID_SIZE - 1; ++q) {
        for (int m = 0; m < GRID_SIZE - 1; ++m) {
            for (int corner = 0; corner < 4; ++corner, ++k) {
                if (clear) {
                    textureCoordinates[k] = VXVector2(0.1f, 0.1f);
                    continue;
                }
                const int row = q + (corner >> 1);
                const VXPivot& pivot = mPivots[VXPivotGrid::cornerIndex(GRID_SIZE, q, m, corner)];
                // A row of no length (only a degenerate control reaches it) maps to the spine's texel.
                const float active = mLines[row].getActiveLength();
                const float u = active > 0.0f ? pivot.getMass() / active : 0.0f;
                const float v = static_cast<float>(row) / cells;
                if (transpose) {
                    textureCoordinates[k] = VXVector2(turnU ? 1.0f - v : v, reverse ? u : 1.0f - u);
                } else {
                    textureCoordinates[k] = VXVector2(turnU ? 1.0f - u : u, reverse ? 1.0f - v : v);
                }
            }
        }
    }
    VXPivotGrid::writeQuadIndices(CELL_COUNT, backFace, indices);
}

const VXPivot* VXCurveSimulator::getPivot(int row, int column) const {
    return VXPivotGrid::contains(GRID_SIZE, GRID_SIZE, row, column) ? &mPivots[GRID_SIZE * row + column] : nullptr;
}

const VXSectorLine& VXCurveSimulator::getLine(int row) const { return mLines[std::clamp(row, 0, GRID_SIZE - 1)]; }

}  // namespace VorlexaAnimation
