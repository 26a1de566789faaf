/*
 * Scatters a grid of small square tiles: reset gives them random motion, update moves and turns
 * them, and build writes their current state as four vertices apiece. The control vector must be
 * set before update, and update must run before build, for new progress to show. Building leaves
 * the tiles unchanged, so it can be repeated.
 */
#include "Deformation/VXExplodeSimulator.h"

#include <cstdlib>

#include "Deformation/VXPivotGrid.h"

namespace VorlexaAnimation {

namespace {

// Degrees drawn in whole steps, turned into radians with the engine's own
// rounded constants.
float drawAngle() { return static_cast<float>(lrand48() % 360) * 3.141592f / 180.0f; }

// Shifts a draw of 0 to 359 degrees down to -180 to 179, so tiles can spin either way.
float drawSpin() { return drawAngle() - 3.1415927f; }

// Whole numbers from -50 to 49, since lrand48 is never negative.
float drawDirection() { return static_cast<float>(lrand48() % 100 - 50); }

}  // namespace

VXExplodeSimulator::VXExplodeSimulator() { reset(); }

VXExplodeSimulator::~VXExplodeSimulator() = default;

void VXExplodeSimulator::reset() {
    const float cells = static_cast<float>(GRID_SIZE);
    const float side = 1.0f / cells;
    for (int row = 0; row < GRID_SIZE; ++row) {
        for (int column = 0; column < GRID_SIZE; ++column) {
            VXExplodeMolcule& tile = mMolecules[GRID_SIZE * row + column];
            // This sets the current position as well as the resting one, so a reset tile is back
            // in place before the next update.
            tile.setPosition(VXVector3(static_cast<float>(column) / cells, static_cast<float>(row) / cells, 0.0f));
            // One statement per draw: the order of the draws is part of the layout.
            VXVector3 spin;
            spin.x = drawSpin();
            spin.y = drawSpin();
            spin.z = drawSpin();
            tile.setAngularVelocity(spin);
            VXVector3 rotation;
            rotation.x = drawAngle();
            rotation.y = drawAngle();
            rotation.z = drawAngle();
            tile.setRotation(rotation);
            // All three draws can be 0: the guarded normal keeps that tile at rest,
            // edge-on (it has no side vector), never NaN.
            VXVector3 direction;
            direction.x = drawDirection();
            direction.y = drawDirection();
            direction.z = drawDirection();
            tile.setVelocity(direction.normal());
            // The direction has unit length or is zero, so power sets the distance flown: a draw
            // of 49 gives 1, -50 gives -0.98, which flies backwards, and -1 gives 0, which stays
            // put.
            tile.setPower((drawDirection() + 1.0f) * 0.02f);
            tile.setSize(VXVector3(side, side, side));
        }
    }
}

void VXExplodeSimulator::update() {
    for (VXExplodeMolcule& tile : mMolecules) {
        tile.update(mControlTarget.x);
    }
}

void VXExplodeSimulator::build(const VXVector3& offset, const VXVector3& scale, VXVector3* vertices,
                               uint16_t* indices, VXVector3* normals, VXVector2* textureCoordinates,
                               bool backFace) {
    if (!VXPivotGrid::hasArrays(vertices, indices, normals, textureCoordinates)) {
        return;
    }
    const float cells = static_cast<float>(GRID_SIZE);
    int k = 0;
    for (int row = 0; row < GRID_SIZE; ++row) {
        for (int column = 0; column < GRID_SIZE; ++column) {
            const VXExplodeMolcule& tile = mMolecules[GRID_SIZE * row + column];
            VXVector3 corners[4];
            tile.getCorners(corners);
            const VXVector3 normal = backFace ? tile.getNormal() : -tile.getNormal();
            // Column 10 reads u 0.25 on the front and 0.75 on the back.
            const float u = static_cast<float>(column) / cells;
            const VXVector2 texel(backFace ? 1.0f - u : u, static_cast<float>(row) / cells);
            // k runs on across tiles, keeping a tile's four vertices together; the last is 4 *
            // 1600 - 1 = 6399, which fits a uint16_t index.
            for (int corner = 0; corner < 4; ++corner, ++k) {
                vertices[k] = offset + corners[corner] * scale;
                normals[k] = normal;
                textureCoordinates[k] = texel;
            }
        }
    }
    VXPivotGrid::writeQuadIndices(PIVOT_COUNT, backFace, indices);
}

const VXExplodeMolcule* VXExplodeSimulator::getMolecule(int row, int column) const {
    return VXPivotGrid::contains(GRID_SIZE, GRID_SIZE, row, column) ? &mMolecules[GRID_SIZE * row + column] : nullptr;
}

}  // namespace VorlexaAnimation
