/*
 * Simulates a page as a square cloth of mN by mN points, held along column 0 and joined by springs
 * and three-point rods. AddSoftPatch builds the sheet; SetRelativePointOfForce then picks the
 * dragged point, and MovePage turns finger movement into tension on it. StepSimulation adds the
 * other forces and integrates them. Height is negative z with the ground at z = 0, and gravity is
 * subtracted, so it pulls towards positive z. Points are stored row by row, while mPositions and
 * the lookups by index run in reverse, so a moved point has to go through _writePosition.
 */
#include "Deformation/VXPaper.h"

#include <cmath>

#include "BaseType/VXLog.h"

using VorlexaAnimation::VXVector2;
using VorlexaAnimation::VXVector3;

// Static, so the width is shared: an accepted AddSoftPatch on one sheet changes it for the others,
// whose mSpacing stays as built.
float VXPaper::SIDE = 400.0f;
const VXVector3 VXPaper::kGravity(0.0f, 0.0f, -10.0f);

namespace {

// Fixed time step of the sheet; the simulator steps it five times a frame.
constexpr float kTimeStep = 0.1f;
// The free edge's extra pull works on this width whatever SIDE is.
constexpr float kEdgeWidth = 400.0f;
// The auto-move follows only a drag leftwards faster than this per move.
constexpr float kAutoMoveDrag = -8.0f / 3.0f;

// A row or column from a sheet coordinate already scaled to 0..count: NaN
// and negative values give 0, values from count - 1 on the last one.
int cellIndex(float scaled, int count) {
    // The negated test also catches NaN; both range checks come before the cast because converting
    // NaN or an out-of-range float to int is undefined.
    if (!(scaled >= 0.0f)) {
        return 0;
    }
    if (scaled >= static_cast<float>(count - 1)) {
        return count - 1;
    }
    return static_cast<int>(scaled);
}

// NaN gives low, so a bad length still yields a usable force.
float limitTo(float value, float low, float high) {
    if (!(value >= low)) {
        return low;
    }
    return value > high ? high : value;
}

}  // namespace

// The grid is square, nW points along both sides and spaced from width alone; height and nH are
// stored but do not shape it. The checks precede the first write, so a refused call leaves the
// previous sheet intact.
bool VXPaper::AddSoftPatch(float x, float y, float z, float width, float height, unsigned nW, unsigned nH) {
    if (nW < 1 || nW > kMaxPointsPerSide || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) ||
        !std::isfinite(width)) {
        VorlexaAnimation::VXLog::error("VXPaper::AddSoftPatch : refused a sheet of %u points a side and width %f !!!",
                                       nW, static_cast<double>(width));
        return false;
    }
    mOriginX = x;
    mOriginY = y;
    mOriginZ = z;
    SIDE = width;
    mHeight = height;
    mRows = nH;
    mN = static_cast<int32_t>(nW);
    mPointCount = mN * mN;
    // A rod spans three points, so a line of n points holds n - 2 of them. Without the guard a
    // one-point sheet would ask for -1 rods along and 1 across.
    const int rodsAlong = mN >= 2 ? mN * (mN - 2) : 0;
    const int rodsAcross = mN >= 2 ? (mN - 2) * (mN - 2) : 0;
    // Same sizes on every touch-down, so rebuilding in place allocates nothing.
    mPoints.resize(mPointCount);
    mRowRods.resize(rodsAlong);
    mColumnRods.resize(rodsAlong);
    mDiagonalRods.resize(rodsAcross);
    mAntiDiagonalRods.resize(rodsAcross);
    // Four springs per cell plus the two borders that no cell starts on: 15 points a side give 4 *
    // 196 + 28 = 812. _initAll fills by running index without a bounds check, so these sizes must
    // match its loops.
    mSprings.resize(4 * (mN - 1) * (mN - 1) + 2 * (mN - 1));
    mPositions.resize(3 * mPointCount);
    _initAll();
    // With no force remembered, the auto-move of a new sheet starts from its lower limit of 100.
    mLastForce = VXVector3();
    // A smaller sheet has no point where the old force point was.
    if (mForcePointIndex >= mPointCount) {
        mForcePointIndex = -1;
    }
    return true;
}

VXVector3 VXPaper::_restPosition(int k) const {
    const int row = k / mN;
    const int column = k % mN;
    return VXVector3(mOriginX + column * mSpacing, mOriginY - row * mSpacing, mOriginZ);
}

void VXPaper::_initAll() {
    const int n = mN;
    // 400 wide with 15 points gives about 28.57; a single point has no gap to divide by.
    mSpacing = n == 1 ? 1.0f : SIDE / static_cast<float>(n - 1);
    const float a = mSpacing;
    const float diagonal = std::sqrt(2.0f) * a;

    for (int k = 0; k < mPointCount; ++k) {
        const VXVector3 rest = _restPosition(k);
        mPoints[k] = VXPaperPoint(rest.x, rest.y, rest.z);
    }
    // Has to follow the loop above, which replaces whole points and their fixed flags with them.
    setLeftEdgeFixed();

    int index = 0;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c + 2 < n; ++c) {
            mRowRods[index++] = Rod(_point(r, c), _point(r, c + 1), _point(r, c + 2), Rod::ROD_STRAIGHT);
        }
    }
    index = 0;
    for (int r = 0; r + 2 < n; ++r) {
        for (int c = 0; c < n; ++c) {
            mColumnRods[index++] = Rod(_point(r, c), _point(r + 1, c), _point(r + 2, c), Rod::ROD_STRAIGHT);
        }
    }
    index = 0;
    for (int r = 2; r < n; ++r) {
        for (int c = 0; c + 2 < n; ++c) {
            mDiagonalRods[index++] = Rod(_point(r, c), _point(r - 1, c + 1), _point(r - 2, c + 2), Rod::ROD_DIAGONAL);
        }
    }
    index = 0;
    for (int r = 0; r + 2 < n; ++r) {
        for (int c = 0; c + 2 < n; ++c) {
            mAntiDiagonalRods[index++] =
                Rod(_point(r, c), _point(r + 1, c + 1), _point(r + 2, c + 2), Rod::ROD_DIAGONAL);
        }
    }

    index = 0;
    for (int r = 0; r + 1 < n; ++r) {
        for (int c = 0; c + 1 < n; ++c) {
            mSprings[index++] = Spring(_point(r, c), _point(r, c + 1), a);
            mSprings[index++] = Spring(_point(r, c), _point(r + 1, c), a);
            mSprings[index++] = Spring(_point(r, c), _point(r + 1, c + 1), diagonal);
            mSprings[index++] = Spring(_point(r, c + 1), _point(r + 1, c), diagonal);
        }
    }
    // The cells cover only the springs to the right of and below their first point, so the last
    // column and, after it, the last row are closed here.
    for (int r = 0; r + 1 < n; ++r) {
        mSprings[index++] = Spring(_point(r, n - 1), _point(r + 1, n - 1), a);
    }
    for (int c = 0; c + 1 < n; ++c) {
        mSprings[index++] = Spring(_point(n - 1, c), _point(n - 1, c + 1), a);
    }

    for (int k = 0; k < mPointCount; ++k) {
        _writePosition(k);
    }
}

void VXPaper::_writePosition(int k) {
    // Reverse order: of 225 points, point 0 lands in floats 672 to 674 and point 224 in floats 0
    // to 2.
    float* out = &mPositions[3 * (mPointCount - 1 - k)];
    const VXVector3& p = mPoints[k].position;
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

// The forces gather in each point's tension and _movePoints comes last, using and clearing it. A
// drag applied between two steps therefore acts in the next step only.
void VXPaper::StepSimulation() {
    if (mApplyLastForce && mForcePointIndex != -1) {
        _autoMove();
    } else {
        mAutoMoveBlocked = false;
    }
    for (Rod& rod : mRowRods) rod.ApplyForces();
    for (Rod& rod : mColumnRods) rod.ApplyForces();
    for (Rod& rod : mDiagonalRods) rod.ApplyForces();
    for (Rod& rod : mAntiDiagonalRods) rod.ApplyForces();
    for (Spring& spring : mSprings) spring.ApplyForces();
    _movePoints();
}

void VXPaper::_autoMove() {
    // Only a page flung leftwards keeps turning on its own; otherwise its free
    // edge sinks faster (see _movePoints).
    if (!(mDragDeltaX < kAutoMoveDrag)) {
        mAutoMoveBlocked = true;
        return;
    }
    mAutoMoveBlocked = false;
    const VXVector3& first = mPoints[0].position;
    const VXVector3& last = mPoints[(mN - 1) * mN].position;
    const VXVector3& force = mPoints[mForcePointIndex].position;
    // Away from the plane through the two held corners and the force point.
    VXVector3 direction = -((first - force).Cross(last - force)).normal();
    // At the lower limit and 16 ms a frame the push is 100 * 5 * 16 / 40 = 200, or 40 on a single
    // page. A frame longer than 100 counts as 30, so a stall cannot fling the page.
    const float length = limitTo(mLastForce.getlength(), 100.0f, 190.0f);
    const float frame = mFrameDelta <= 100 ? static_cast<float>(mFrameDelta) : 30.0f;
    direction *= length * 5.0f * frame / 40.0f;
    if (!mDoublePage) {
        direction *= 0.2f;
    }
    // This overload leaves mLastForce alone, so the push does not feed back into its own strength
    // on the next step.
    MovePage(mForcePointIndex, direction);
}

void VXPaper::_movePoints() {
    for (int k = 0; k < mPointCount; ++k) {
        VXPaperPoint& point = mPoints[k];
        if (!point.fixed) {
            // Damping 0.5 scaled by 0.8, in that order.
            VXVector3 acceleration = point.velocity * -0.5f * 0.8f + point.tension - kGravity;
            // The last column, opposite the held one.
            if ((k + 1) % mN == 0) {
                // The free edge: it sinks, and it is drawn out flat to the right.
                const float x = point.position.x;
                if (mAutoMoveBlocked) {
                    acceleration -= kGravity * 2.0f;
                } else if (x > 0.0f && x < kEdgeWidth) {
                    // The pull shifts smoothly from sideways to down: near x = 0 it is 3 in x and
                    // nothing in z, at 200 about 1.5 and 15, near 400 about 0 and 30, which meets
                    // the constant 30 of the branch below. Left of 0 neither is added.
                    const float c = std::cos(x / kEdgeWidth * 3.14f);
                    acceleration -= kGravity * (1.5f * (1.0f - c));
                    acceleration.x += 1.5f * (c + 1.0f);
                } else if (x >= kEdgeWidth) {
                    acceleration -= kGravity * 3.0f;
                }
            }
            // Velocity first, then position from the new velocity; this semi-implicit order is
            // more stable for springs than moving by the old velocity.
            point.velocity += acceleration * kTimeStep;
            point.position += point.velocity * kTimeStep;
            // The ground: the sheet never goes below z = 0; its velocity is kept.
            if (point.position.z > 0.0f) {
                point.position.z = 0.0f;
            }
            point.tension = VXVector3();
        }
        _writePosition(k);
    }
}

void VXPaper::AddUserInputForce(int index, const VXVector3& force) {
    if (index < 0 || index >= mPointCount) {
        return;
    }
    const int row = index / mN;
    const int column = index % mN;
    // The three columns next to the held edge do not follow the finger.
    if (column <= 2) {
        return;
    }
    // A force of (-10, 0, 0) puts -20 in x on the point, -10 on the points above and below it, and
    // -40 in z, which is upwards, on the one before it. The column check above guarantees that
    // this previous point lies in the same row and is not a held one.
    mPoints[index].tension += force * 2.0f;
    if (row > 0) {
        mPoints[index - mN].tension += force;
    }
    if (row + 1 < mN) {
        mPoints[index + mN].tension += force;
    }
    // A leftward pull also lifts the point before it, so the page rolls up.
    if (force.x < 0.0f) {
        mPoints[index - 1].tension += VXVector3(0.0f, 0.0f, 4.0f * force.x);
    }
}

void VXPaper::MovePage(int index, const VXVector3& force) { AddUserInputForce(index, force); }

void VXPaper::MovePage(const VXVector3& force) {
    // Remembered even without a force point, since _autoMove takes its strength from the length of
    // this scaled force.
    mLastForce = VXVector3(0.23f * force.x, 0.23f * force.y, 0.26f * force.z);
    if (mForcePointIndex == -1) {
        return;
    }
    MovePage(mForcePointIndex, mLastForce);
    VXVector3& point = mPoints[mForcePointIndex].position;
    const VXVector3& first = mPoints[0].position;
    const VXVector3& last = mPoints[(mN - 1) * mN].position;
    // Both distances are taken before either correction.
    const VXVector3 toFirst = point - first;
    const VXVector3 toLast = point - last;
    const float distanceToFirst = toFirst.getlength();
    if (distanceToFirst > mLimitToFirst) {
        // Keeps the dragged point from stretching the sheet away from the held corner. The factor
        // 1.1 overshoots a little: at distance 110 with limit 100 the point moves back 11, to 99.
        point -= toFirst.normal() * (1.1f * (distanceToFirst - mLimitToFirst));
    }
    const float distanceToLast = toLast.getlength();
    if (distanceToLast > mLimitToLast) {
        point -= toLast.normal() * (1.1f * (distanceToLast - mLimitToLast));
    }
    // The point was moved outside a step, so its output copy is refreshed at once.
    _writePosition(mForcePointIndex);
}

void VXPaper::SetRelativePointOfForce(const VXVector3& p) {
    mRelativePointOfForce = p;
    VorlexaAnimation::VXLog::info("SetRelativePointOfForce %f %f", static_cast<double>(p.x), static_cast<double>(p.y));
    if (mPointCount == 0) {
        return;
    }
    const float n = static_cast<float>(mN);
    // With SIDE 400 and 15 points, an x of 200 or -200 scales to 7.5 and gives column 7; 400
    // scales to 15 and is held at 14.
    const int column = cellIndex(std::fabs(p.x) / SIDE * n, mN);
    const int row = cellIndex(std::fabs(p.y + SIDE) / SIDE * n, mN);
    mForcePointIndex = row * mN + column;
    const VXVector3& point = mPoints[mForcePointIndex].position;
    // The limits come from where the points are now, not from their rest places, so picking a
    // point on a bent page allows it only its present distance from the corners.
    mLimitToFirst = point.distance(mPoints[0].position);
    mLimitToLast = point.distance(mPoints[(mN - 1) * mN].position);
}

bool VXPaper::GetCurrentPointWithForce(VXVector2& out) const {
    if (mForcePointIndex == -1) {
        // Without a force point, out is left untouched.
        return false;
    }
    const VXVector3& point = mPoints[mForcePointIndex].position;
    out = VXVector2(point.x, point.y);
    return true;
}

VXPaperPoint* VXPaper::GetPointByIndex(int i) {
    if (i < 0 || i >= mPointCount) {
        return nullptr;
    }
    // Takes the index in mPositions order, so 0 is the last point of the last row.
    return &mPoints[mPointCount - 1 - i];
}

float VXPaper::PaperOffsetFromGround() const {
    if (mPointCount == 0) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (const VXPaperPoint& point : mPoints) {
        // Lifted points have negative z, so a raised page gives a negative mean.
        sum += point.position.z;
    }
    return sum / static_cast<float>(mPointCount);
}

// Only positions return to rest; velocities, tensions and the force point stay, so the next step
// carries on with the old motion.
void VXPaper::MatchPoints() {
    for (int k = 0; k < mPointCount; ++k) {
        mPoints[k].position = _restPosition(k);
        _writePosition(k);
    }
}

void VXPaper::setLeftEdgeFixed() {
    for (int r = 0; r < mN; ++r) {
        _point(r, 0)->fixed = true;
        // In a one-point sheet both columns are the same point, and this later write leaves it
        // free.
        _point(r, mN - 1)->fixed = false;
    }
}

float VXPaper::Distance2N(int i, int j) const {
    if (mPointCount == 0) {
        return 0.0f;
    }
    // Indices outside the sheet are moved to the nearest end, unlike GetPointByIndex, which
    // returns null for them.
    const auto clampIndex = [this](int index) {
        return index < 0 ? 0 : (index >= mPointCount ? mPointCount - 1 : index);
    };
    const VXPaperPoint& a = mPoints[mPointCount - 1 - clampIndex(i)];
    const VXPaperPoint& b = mPoints[mPointCount - 1 - clampIndex(j)];
    return a.position.distance(b.position);
}
