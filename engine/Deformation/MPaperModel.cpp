/*
 * Turns finger input into a bent page grid and its normals. recalc picks a branch by animation
 * mode; the finger-driven ones go through recalcStatic to curl, which places each grid point by
 * its angle around an axis on the spine line, and finish then relaxes and smooths the result.
 * initialize has to run first: it allocates the grids and drives recalc itself to fill the two
 * packed sets that A_PLAYBACK later unpacks. The normals grid doubles as scratch for contraction,
 * smooth and a blend in curl, so the real normals are computed last, from the finished positions.
 */
#include "Deformation/MPaperModel.h"

#include <cmath>
#include <new>

#include "Deformation/WoodFunc.h"

namespace VorlexaAnimation {

namespace {

using vec2f = vec2T<float>;
using vec3f = vec3T<float>;

constexpr float kPi = 3.14159265f;
constexpr float kHalfPi = 1.5707963705f;
// Angles are measured from the +y direction; the curl's reference is this
// double (the float nearest pi/2), so a point straight above the axis sits
// at about 4.4e-8, not at 0.
constexpr double kUp = 1.5707963705;
// Curl angles closer to zero than this leave nothing to divide the page by.
constexpr float kMinAngle = 1e-6f;
constexpr int kContractionPasses = 25;
// The relaxation pulls a row segment by its length times its excess length,
// and a point moves by up to twice the pulls of its two segments.  Beyond an
// excess of 0.25 a pass overshoots by more than it corrects and the passes
// diverge to infinity (inputs the check refuses reach the animations, which
// do not check); the pull is held there.  Shapes of accepted inputs stay
// below it.
constexpr float kMaxExcess = 0.25f;

// Angle of (dx, dy), seen from the curl axis, from the +y direction.
float fromUp(float dy, float dx) {
    // atan2 gives pi/2 for straight up, so the difference is about 0 there and grows towards +x:
    // dy = 1, dx = 1 gives pi/4. Note that dy comes first in the parameters.
    return static_cast<float>(kUp - std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
}

// R(angle) about (0, cy).
void turnAbout(float cy, float cosine, float sine, float& x, float& y) {
    // The old x is kept because y needs it after x is overwritten. A positive angle lowers the
    // point's fromUp angle by that amount.
    const float u = x;
    const float v = y - cy;
    x = u * cosine - v * sine;
    y = cy + u * sine + v * cosine;
}

// Farther than this from the page (in page heights) a finger means nothing,
// and squaring its distance could overflow.
constexpr float kMaxFingerDistance = 1e4f;

bool usable(float value, float limit) { return std::fabs(value) <= limit; }

// Fingers and progress that are numbers within reach; NaN is not.
bool usableInput(const PageInfo& info) {
    return usable(info.finger1.x, kMaxFingerDistance) && usable(info.finger1.y, kMaxFingerDistance) &&
           usable(info.finger2.x, kMaxFingerDistance) && usable(info.finger2.y, kMaxFingerDistance) &&
           usable(info.progress, kMaxFingerDistance);
}

template <typename T>
std::unique_ptr<T[]> allocate(long count) {
    // The trailing () zeroes the elements, and nothrow turns a failed allocation into an empty
    // pointer that initialize can test for.
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]());
}

}  // namespace

bool MPaperModel::initialize(int xnIn, int ynIn, float ratio, ProfileId profile, int frames) {
    // Written as !(ratio > 0) so that NaN is refused too; isfinite then stops infinity. At least 2
    // points a side keep the step divisions below from dividing by zero.
    if (xnIn < 2 || xnIn > kMaxGridSide || ynIn < 2 || ynIn > kMaxGridSide || frames < 1 || frames > kMaxFrames ||
        !(ratio > 0.0f) || !std::isfinite(ratio)) {
        return false;
    }
    // At the limits this is 129 * 129 = 16641 points and 601 * 16641 = 10001241 packed words per
    // set, which still fits a 32-bit long. Frame l starts at word l * points.
    const long points = static_cast<long>(xnIn) * ynIn;
    const long packedWords = (frames + 1) * points;
    rowScale = allocate<float>(ynIn);
    rowScaleInv = allocate<float>(ynIn);
    columnX = allocate<float>(xnIn);
    rowY = allocate<float>(ynIn);
    workA = allocate<vec3f>(points);
    workB = allocate<vec3f>(points);
    packedMiddle = allocate<PackedCoord>(packedWords);
    packedCorner = allocate<PackedCoord>(packedWords);
    positions = allocate<vec3f>(points);
    normals = allocate<vec3f>(points);
    // One missing array drops them all. isInitialized looks at positions alone, so a non-null
    // positions has to mean that every other array exists as well.
    if (!rowScale || !rowScaleInv || !columnX || !rowY || !workA || !workB || !packedMiddle || !packedCorner ||
        !positions || !normals) {
        rowScale.reset();
        rowScaleInv.reset();
        columnX.reset();
        rowY.reset();
        workA.reset();
        workB.reset();
        packedMiddle.reset();
        packedCorner.reset();
        positions.reset();
        normals.reset();
        xn = 0;
        yn = 0;
        return false;
    }
    // The sizes must be set before the loops below, since at() finds its element through yn.
    xn = xnIn;
    yn = ynIn;
    profileId = profile;
    frameCount = frames;
    rowStep = 1.0f / static_cast<float>(yn - 1);
    columnStep = ratio / static_cast<float>(xn - 1);
    width = ratio;
    height = 1.0f;
    for (int k = 0; k < xn; ++k) {
        columnX[k] = static_cast<float>(k) * columnStep;
    }
    // rotate, contraction and smooth leave column 0 of their grid as it is, so the spine is laid
    // here in each grid that holds a page shape.
    for (int j = 0; j < yn; ++j) {
        rowY[j] = static_cast<float>(j) * rowStep;
        at(positions.get(), 0, j) = vec3f(0.0f, rowY[j], 0.0f);
        at(workA.get(), 0, j) = vec3f(0.0f, rowY[j], 0.0f);
        at(workB.get(), 0, j) = vec3f(0.0f, rowY[j], 0.0f);
    }

    // The playback frames are made with these values whatever the owner sets
    // afterwards: a drag from the middle and from the corner of the free
    // edge to three quarters of the width, then the slow turn.
    setParams(150.0f, 10.0f, 3.0f, 0.05f, 0.01f, 2.5f, 0.8f, 0.55f, 0.7f, 10.0f, 5.0f, 0.0025f, 0.05f, 0.1f);
    setFingerAdjustment(1.15f);
    // Both ends are included, giving frames + 1 entries. With 20 frames, l = 7 gives f = 0.35, the
    // last drag frame, with finger 2 at 0.75 of the width; l = 8 gives a turn progress of 0.05 /
    // 0.65, about 0.077.
    for (int l = 0; l <= frames; ++l) {
        const float f = static_cast<float>(l) / static_cast<float>(frames);
        PageInfo middle;
        middle.finger1 = vec2f(width, height / 2.0f);
        middle.finger2 = middle.finger1;
        middle.deformationMode = D_DRAG1FINGER;
        PageInfo corner;
        corner.finger1 = vec2f(width, 0.0f);
        corner.finger2 = corner.finger1;
        corner.deformationMode = D_DRAG1FINGER;
        if (f <= 0.35f) {
            const float g = f / 0.35f;
            middle.animationMode = A_USERMODE;
            corner.animationMode = A_USERMODE;
            middle.finger2.x = width * (1.0f - g) + 0.75f * width * g;
            corner.finger2.x = middle.finger2.x;
            corner.finger2.y = 0.25f * width * g;
        } else {
            middle.animationMode = A_PAGETURN_SLOW;
            corner.animationMode = A_PAGETURN_SLOW;
            middle.progress = (f - 0.35f) / 0.65f;
            corner.progress = middle.progress;
        }
        // Both sets are computed in the one positions grid, so each shape has to be packed before
        // the next recalc overwrites it.
        recalc(middle);
        pack(&packedMiddle[l * points]);
        recalc(corner);
        pack(&packedCorner[l * points]);
    }
    // The loop ends on the last corner frame; this puts the model back to frame 0, a flat page,
    // with matching normals.
    unPack(packedMiddle.get(), false);
    return true;
}

// The values are stored unchecked and take effect at the next recalc; packed frames stay as they
// are. drop has to lie strictly between 0 and 1, because the page drop divides by it and by 1 -
// drop.
MPaperModel* MPaperModel::setParams(float maxAngle, float stored1, float stored2, float stored3, float rowScaling,
                                    float turnTarget, float drop, float minAngle, float minDepth, float stored4,
                                    float overBend, float overShift, float stored5, float minFinger) {
    maxAngleRatio = maxAngle;
    storedParams[0] = stored1;
    storedParams[1] = stored2;
    storedParams[2] = stored3;
    rowScaleFactor = rowScaling;
    turnTargetX = turnTarget;
    dropSplit = drop;
    minAngleRatio = minAngle;
    minCenterDepth = minDepth;
    storedParams[3] = stored4;
    overBendGain = overBend;
    overBendShift = overShift;
    storedParams[4] = stored5;
    minFingerX = minFinger;
    return this;
}

MPaperModel* MPaperModel::setFingerAdjustment(float adjustment) {
    fingerAdjustment = adjustment;
    return this;
}

const PackedCoord* MPaperModel::getPackedFrame(bool corner, int frame) const {
    if (!isInitialized() || frame < 0 || frame > frameCount) {
        return nullptr;
    }
    // The pointer stays owned by the model and dies with the next initialize. On a 17 x 25 grid
    // frame 3 starts at word 3 * 425 = 1275.
    return (corner ? packedCorner : packedMiddle).get() + static_cast<long>(frame) * xn * yn;
}

void MPaperModel::getFingersFromPageInfo(const PageInfo& info, vec2f& f1, vec2f& f2, vec2f& f3) const {
    f1 = info.finger1;
    // Only the x travel is stretched: from 1.0 to 0.75 with an adjustment of 1.15 it becomes 1 -
    // 0.25 * 1.15 = 0.7125. Outside the one-finger drag f3 keeps whatever the caller put in it.
    f2 = vec2f(f1.x + (info.finger2.x - f1.x) * fingerAdjustment, info.finger2.y);
    if (info.deformationMode == D_DRAG1FINGER) {
        f3 = vec2f(0.0f, height / 2.0f);
    }
}

bool MPaperModel::uprightFingers(const PageInfo& info, vec2f& f1, vec2f& f2, vec2f& f3) const {
    getFingersFromPageInfo(info, f1, f2, f3);
    // Fingers on the same row count as upright. f3 needs no mirroring, since for the one-finger
    // drag it lies at half height and is its own mirror image.
    if (!(f2.y < f1.y)) {
        return false;
    }
    f1.y = height - f1.y;
    f2.y = height - f2.y;
    return true;
}

float MPaperModel::curlAxis(const vec2f& f1, const vec2f& f2) const {
    // The point of the spine line as far from finger 1 as from finger 2,
    // kept at least minCenterDepth below the page.
    const float cy = ((f2.x * f2.x - f1.x * f1.x) / (f2.y - f1.y) + f2.y + f1.y) / 2.0f;
    return cy > -minCenterDepth ? -minCenterDepth : cy;
}

MPaperModel::CalcStatus MPaperModel::recalc(const PageInfo& info) {
    if (!isInitialized() || !usableInput(info)) {
        return CS_UNDEFINED;
    }
    CalcStatus result = CS_GOOD;
    switch (info.animationMode) {
        case A_USERMODE:
            // The only mode that asks for the check. A refused input returns before anything is
            // written, so the previous positions and normals stay on show.
            result = recalcStatic(info, positions.get(), true, true, true);
            break;
        // The hinge angle grows with the square of the drag: half a width gives 0.25 * pi/2, about
        // 0.39. Up to dropSplit the bent page blends into a plane at that angle, after it the
        // plane sinks to 0. With a split of 0.8, progress 0.4 is half blended and 0.9 is at half
        // the angle.
        case A_PAGEDROP: {
            const float d = (info.finger1.x - info.finger2.x) / width;
            const float p = info.progress;
            if (p < dropSplit) {
                recalcStatic(info, workA.get(), false, true, true);
                calcPlane(d * d * kHalfPi, workB.get());
                calcFrame(p / dropSplit, workA.get(), workB.get(), positions.get());
            } else {
                calcPlane(d * d * kHalfPi * (1.0f - (p - dropSplit) / (1.0f - dropSplit)), positions.get());
            }
            break;
        }
        case A_PLAYBACK: {
            // Rounds to the nearest frame and clamps, since progress may lie outside 0..1 and
            // getPackedFrame gives null out of range. With 30 frames 0.5 becomes 15.5 and so frame
            // 15, while 0.99 becomes 30.2 and so frame 30.
            const float scaled = info.progress * static_cast<float>(frameCount) + 0.5f;
            int frame = 0;
            if (scaled >= static_cast<float>(frameCount)) {
                frame = frameCount;
            } else if (scaled > 0.0f) {
                frame = static_cast<int>(scaled);
            }
            const float y = info.finger1.y;
            // The corner set was made at y = 0, so a finger in the other half plays it mirrored: y
            // = 0.9 takes the corner frames and flips them.
            const bool corner = y < 0.33f * height || y > 0.67f * height;
            unPack(getPackedFrame(corner, frame), y > height / 2.0f);
            break;
        }
        case A_PAGETURN_SLOW: {
            float p = info.progress;
            // The end of the turn is a flat page turned by pi. Below this limit the angle is 0.97
            // * p * pi, which gets to about 0.946 pi, or 170 degrees.
            if (p > 0.9753f) {
                PageInfo flat = info;
                flat.deformationMode = D_NONE;
                recalcStatic(flat, positions.get(), false, false, false);
                rotate(kPi);
            } else {
                p = 0.97f * p;
                vec2f target;
                if (info.deformationMode == D_DRAG1FINGER) {
                    target = vec2f(width * turnTargetX, info.finger1.y);
                } else {
                    target = vec2f(info.finger1.x, info.finger2.y < height / 2.0f ? 0.0f : height);
                }
                PageInfo moved = info;
                // Both fingers move towards the same target, so their gap shrinks to (1 - p) of
                // its size and the bend eases as the page turns.
                moved.finger1 += (target - info.finger1) * p;
                moved.finger2 += (target - info.finger2) * p;
                recalcStatic(moved, positions.get(), false, false, false);
                rotate(p * kPi);
            }
            // As a float kPi lies just above pi and its sine is about -9e-8, so even the flat end
            // pose has z slightly below 0 until this clears it. Relaxation was switched off in the
            // calls above and runs here, on the turned page.
            checkPlane(positions.get());
            contraction(positions.get());
            smooth(positions.get());
            break;
        }
        default:
            return CS_UNDEFINED;
    }
    // Has to come after all relaxation, which uses the normals grid as scratch and leaves
    // intermediate values in it.
    if (result == CS_GOOD) {
        calcNormals();
    }
    return result;
}

MPaperModel::CalcStatus MPaperModel::recalcStatic(const PageInfo& info, vec3f* G, bool check, bool doContraction,
                                                  bool doSmooth) {
    if (!isInitialized() || G == nullptr || !usableInput(info)) {
        return CS_UNDEFINED;
    }
    // Checked before the first write to G, so a refusal leaves the grid untouched.
    if (check) {
        const CalcStatus r = checkPage(info);
        if (r != CS_GOOD) {
            return r;
        }
    }
    if (info.deformationMode == D_NONE) {
        layFlat(G);
        return CS_GOOD;
    }
    vec2f f1;
    vec2f f2;
    vec2f f3;
    getFingersFromPageInfo(info, f1, f2, f3);
    // With no drag there is nothing to bend, and the axis formula would divide zero by zero.
    if (f1 == f2) {
        layFlat(G);
        return CS_GOOD;
    }
    // Nothing is placed here: finish works on the shape G already holds, so the result depends on
    // the previous call.
    if (info.deformationMode != D_DRAG1FINGER) {
        finish(G, doContraction, doSmooth);
        return CS_GOOD;
    }
    return curl(info, G, doContraction, doSmooth);
}

MPaperModel::CalcStatus MPaperModel::curl(const PageInfo& info, vec3f* G, bool doContraction, bool doSmooth) {
    // Finger rows this close would put the curl axis near infinity: the
    // shape is blended from one row on either side instead.
    const float epsilon = 0.2f * rowStep;
    // With 11 rows epsilon is 0.02 and the two shapes use finger rows 0.0201 to either side. The
    // extra 0.0001 puts the new gap beyond epsilon, so that the nested calls go on to the real
    // curl below.
    if (std::fabs(info.finger2.y - info.finger1.y) < epsilon) {
        PageInfo below = info;
        below.finger2.y = info.finger1.y - epsilon - 0.0001f;
        PageInfo above = info;
        above.finger2.y = info.finger1.y + epsilon + 0.0001f;
        recalcStatic(below, G, false, false, false);
        // The normals grid can hold the second shape because relaxation is off in this call, and
        // contraction and smooth return at once for that grid. calcFrame reads it completely
        // before its own relaxation overwrites it.
        recalcStatic(above, normals.get(), false, false, false);
        // Equal rows weigh both shapes 0.5; a finger 2 that is 0.01 higher, with epsilon 0.02,
        // gives the upper one 0.03 / 0.04 = 0.75.
        calcFrame((info.finger2.y - info.finger1.y + epsilon) / (2.0f * epsilon), G, normals.get(), G);
        if (info.animationMode != A_USERMODE) {
            return CS_GOOD;
        }
        fixRootic(G);
        contraction(G);
        smooth(G);
        return CS_GOOD;
    }

    vec2f f1;
    vec2f f2;
    vec2f f3;
    const bool mirrored = uprightFingers(info, f1, f2, f3);

    // Rows farther from finger 1 curl wider.
    const bool upperHalf = f1.y <= height / 2.0f;
    const float fingerY = upperHalf ? f1.y : height - f1.y;
    // 1 with finger 1 at the top or bottom edge, 0 at half height, where all rows keep scale 1.
    // For an edge finger, a drag of 0.3 widths and a rowScaleFactor of 0.01, the tenth row away
    // gets 1 + 0.3 * 10 * 0.01 = 1.03.
    const float rowFactor = 1.0f - 2.0f * fingerY / height;
    for (int i = 0; i < yn; ++i) {
        const float scale = 1.0f + (f1.x - f2.x) / width * static_cast<float>(i) * rowScaleFactor * rowFactor;
        const int row = upperHalf ? i : yn - 1 - i;
        rowScale[row] = scale;
        rowScaleInv[row] = scale != 0.0f ? 1.0f / scale : 0.0f;
    }

    const float cy = curlAxis(f1, f2);
    float alpha1 = fromUp(f1.y - cy, f1.x);
    float alpha2 = fromUp(f2.y - cy, f2.x);
    float alpha3 = fromUp(f3.y - cy, f3.x);

    // A fold tighter than minAngleRatio is held there and bent over instead.
    float bendOver = 0.0f;
    // Example with alpha1 = 1, alpha2 = 0.4, a minimum ratio of 0.55, depth 0.7 and gain 5:
    // bendOver = 0.15 * 0.7 * 5 = 0.525 and alpha2 is held at 0.55, less a shift of 0.0025 *
    // 0.525, about 0.0013.
    if (alpha2 < minAngleRatio * alpha1) {
        const float depth = std::fabs(cy) > minCenterDepth ? std::fabs(cy) : minCenterDepth;
        bendOver = (minAngleRatio * alpha1 - alpha2) * depth * overBendGain;
        alpha2 = minAngleRatio * alpha1;
        const float shift = overBendShift * alpha1 * bendOver;
        alpha2 -= shift;
        alpha1 -= shift;
        alpha3 = shift;
    }
    // Finger 1 on the curl axis leaves no angle to curl over: the page lies flat.
    float tau = 0.0f;
    if (bendOver != 0.0f) {
        if (!(std::fabs(alpha1) >= kMinAngle)) {
            layFlat(G);
            return CS_GOOD;
        }
        // Nearly what the cubic term below adds to psi at theta = 0, namely bendOver * h * q.
        // Subtracting tau from the angles therefore keeps points near the spine in place while the
        // fold bends over.
        tau = bendOver * (alpha2 / 2.0f) * alpha2 / alpha1;
    }
    // From here angles count from alpha3; the first turnAbout in the loop shifts every grid point
    // by the same amount. alpha1 may now be close to zero, hence the second test before the
    // division.
    alpha1 -= alpha3;
    alpha2 -= alpha3;
    if (!(std::fabs(alpha1) >= kMinAngle)) {
        layFlat(G);
        return CS_GOOD;
    }
    // Squeezes the angles up to finger 1 into those up to finger 2: with alpha1 = 0.8 and alpha2 =
    // 0.6, q is 0.75 and a point at 0.4 moves to 0.3.
    const float q = alpha2 / alpha1;
    const float h = alpha2 / 2.0f;
    const float cos3 = std::cos(alpha3);
    const float sin3 = std::sin(alpha3);

    for (int k = 0; k < xn; ++k) {
        for (int j = 0; j < yn; ++j) {
            float x = columnX[k];
            float y = rowY[j];
            float z = 0.0f;
            turnAbout(cy, cos3, sin3, x, y);
            if (x <= 0.0f) {
                x = -x;
            } else {
                const float dy = y - cy;
                const float r = std::sqrt(x * x + dy * dy);
                // The row scale is divided out of x for the angle and multiplied back into the new
                // x, so it widens the curl of the row.
                const float theta = fromUp(dy, x * rowScaleInv[j]);
                if (theta >= alpha1) {
                    // Beyond finger 1: turned over whole.
                    const float turned = theta + alpha2 - alpha1 - tau;
                    x = r * std::sin(turned) * rowScale[j];
                    y = r * std::cos(turned) + cy;
                } else {
                    // At radius r the paper is r * alpha1 long but has only r * alpha2 of room;
                    // the arch is built from these two lengths and read at the point's squeezed
                    // position.
                    const WoodFunc arch(r * alpha1, r * alpha2);
                    z = arch(theta * q * r);
                    float psi = theta * q;
                    // Only the half nearer the spine bends over. The cubic and its slope are 0 at
                    // theta = h, so it joins the linear part smoothly. With bendOver 0.5 and theta
                    // = h / 2, u is 0.5, bent is 0.4375 and psi is 0.5625 * h * q instead of 0.5 *
                    // h * q.
                    if (theta < h && h > 0.0f) {
                        const float u = (h - theta) / h;
                        const float bent = u - bendOver * u * u * u;
                        psi = (h - bent * h) * q;
                    }
                    x = r * std::sin(psi - tau) * rowScale[j];
                    y = r * std::cos(psi - tau) + cy;
                }
            }
            turnAbout(cy, cos3, sin3, x, y);
            at(G, k, j) = vec3f(x, y, z);
        }
    }
    // The curl was computed for mirrored fingers; this brings the shape back to the side where the
    // fingers really are.
    if (mirrored) {
        flipHorModel(G);
    }
    finish(G, doContraction, doSmooth);
    return CS_GOOD;
}

void MPaperModel::finish(vec3f* G, bool doContraction, bool doSmooth) {
    // The spine has to be right before relaxation, which treats column 0 as a fixed anchor and
    // does not correct it.
    checkPlane(G);
    fixRootic(G);
    if (doContraction) {
        contraction(G);
    }
    if (doSmooth) {
        smooth(G);
    }
}

MPaperModel::CalcStatus MPaperModel::checkPage(const PageInfo& info) const {
    if (!isInitialized()) {
        return CS_UNDEFINED;
    }
    if (info.animationMode != A_USERMODE || info.deformationMode != D_DRAG1FINGER) {
        return CS_GOOD;
    }
    vec2f f1;
    vec2f f2;
    vec2f f3;
    uprightFingers(info, f1, f2, f3);
    const float cy = curlAxis(f1, f2);
    const float alpha3 = fromUp(f3.y - cy, f3.x);
    const float d1 = fromUp(f1.y - cy, f1.x) - alpha3;
    const float d2 = fromUp(f2.y - cy, f2.x) - alpha3;
    const vec2f bottom(0.0f, 0.0f);
    const vec2f top(0.0f, height);
    // Paper does not stretch, so finger 2 may not be farther from either spine corner than the
    // point it holds. Dragging from (1, 0.5) to (1, 0.6) raises the squared distance to the bottom
    // corner from 1.25 to 1.36 and is refused.
    if (f2.dist2(bottom) > f1.dist2(bottom) || f2.dist2(top) > f1.dist2(top)) {
        return CS_STRETCH;
    }
    // Equal fingers give d1 / d2 = NaN here, which no comparison takes as too tight.
    if (maxAngleRatio < d1 / d2 || info.finger2.x <= 0.0f || f2.x < minFingerX * width) {
        return CS_OVERCONTRACT;
    }
    return CS_GOOD;
}

void MPaperModel::layFlat(vec3f* G) const {
    for (int k = 0; k < xn; ++k) {
        for (int j = 0; j < yn; ++j) {
            at(G, k, j) = vec3f(columnX[k], rowY[j], 0.0f);
        }
    }
}

void MPaperModel::calcPlane(float angle, vec3f* G) const {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    for (int k = 0; k < xn; ++k) {
        const float x = static_cast<float>(k) * columnStep;
        for (int j = 0; j < yn; ++j) {
            at(G, k, j) = vec3f(x * c, rowY[j], x * s);
        }
    }
}

void MPaperModel::calcFrame(float t, const vec3f* A, const vec3f* B, vec3f* out) {
    const int count = xn * yn;
    // Works point by point, so out may be A or B itself. Straight blending shortens the paper:
    // halfway between a flat and an upright page the segments have about 0.71 of their length,
    // which contraction pushes apart again.
    for (int i = 0; i < count; ++i) {
        out[i] = A[i] * (1.0f - t) + B[i] * t;
    }
    contraction(out);
    smooth(out);
}

void MPaperModel::rotate(float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // The spine lies on the axis and does not move. The old x is kept for the z line.
    for (int k = 1; k < xn; ++k) {
        for (int j = 0; j < yn; ++j) {
            vec3f& p = at(positions.get(), k, j);
            const float x = p.x;
            p.x = x * c - p.z * s;
            p.z = p.z * c + x * s;
        }
    }
}

void MPaperModel::checkPlane(vec3f* G) const {
    const int count = xn * yn;
    for (int i = 0; i < count; ++i) {
        if (G[i].z < 0.0f) {
            G[i].z = 0.0f;
        }
    }
}

void MPaperModel::fixRootic(vec3f* G) const {
    for (int j = 0; j < yn; ++j) {
        at(G, 0, j) = vec3f(0.0f, rowY[j], 0.0f);
    }
}

void MPaperModel::flipHorModel(vec3f* G) const {
    for (int k = 0; k < xn; ++k) {
        for (int j = 0; j < yn; ++j) {
            at(G, k, j).y = height - at(G, k, j).y;
        }
        // Mirroring y alone would leave row 0 at the top; swapping the rows keeps y growing with
        // j. The middle row of an odd count has no partner.
        for (int j = 0, m = yn - 1; j < m; ++j, --m) {
            const vec3f swap = at(G, k, j);
            at(G, k, j) = at(G, k, m);
            at(G, k, m) = swap;
        }
    }
}

void MPaperModel::contraction(vec3f* G) {
    vec3f* scratch = normals.get();
    if (G == scratch) {
        return;
    }
    const int count = xn * yn;
    for (int pass = 0; pass < kContractionPasses; ++pass) {
        // Pulls are gathered for the whole grid before any point moves, so the result does not
        // depend on the order of the segments.
        for (int i = 0; i < count; ++i) {
            scratch[i] = vec3f();
        }
        for (int j = 0; j < yn; ++j) {
            for (int k = 1; k < xn; ++k) {
                const vec3f d = at(G, k, j) - at(G, k - 1, j);
                // Negative for a segment that is too short, which turns the pull into a push. With
                // a step of 0.1 and a length of 0.15, each end is pulled by 0.05 * d before
                // weighting.
                const float excess = d.norm() - columnStep;
                const vec3f pull = d * (excess < kMaxExcess ? excess : kMaxExcess);
                at(scratch, k, j) -= pull;
                at(scratch, k - 1, j) += pull;
            }
        }
        // Strong at first (2), settling towards 0.7.
        const float weight = 1.3f * static_cast<float>(kContractionPasses - pass) / kContractionPasses + 0.7f;
        // Starts at yn to skip column 0: the spine is the anchor the rows are pulled towards.
        for (int i = yn; i < count; ++i) {
            G[i] += scratch[i] * weight;
        }
    }
    // What is still too long in each row is taken off along x, the excess of
    // all segments before a point added up.
    for (int j = 0; j < yn; ++j) {
        vec3f excess;
        for (int k = 1; k < xn; ++k) {
            const vec3f d = at(G, k, j) - at(G, k - 1, j);
            const float length = d.norm();
            // Coinciding neighbours have no direction and would divide by zero. For segments of
            // 0.12 along x and a step of 0.1, the first point moves back by 0.02 and the second by
            // 0.04.
            if (length > 0.0f) {
                excess += d * (length - columnStep) * (1.0f / length);
            }
            at(scratch, k, j) = excess;
        }
        for (int k = 1; k < xn; ++k) {
            at(G, k, j).x -= at(scratch, k, j).x;
        }
    }
}

void MPaperModel::smooth(vec3f* G) {
    vec3f* scratch = normals.get();
    if (G == scratch) {
        return;
    }
    const float third = 1.0f / 3.0f;
    const float fifth = 1.0f / 5.0f;
    // Down each column but the spine; the first and last rows stay.
    for (int k = 1; k < xn; ++k) {
        for (int j = 1; j + 1 < yn; ++j) {
            // Next to the ends five points do not fit, so three are averaged. Results go to
            // scratch first, so each average reads values this pass has not changed yet.
            if (j == 1 || j == yn - 2) {
                at(scratch, k, j) = (at(G, k, j - 1) + at(G, k, j) + at(G, k, j + 1)) * third;
            } else {
                at(scratch, k, j) = (at(G, k, j - 2) + at(G, k, j - 1) + at(G, k, j) + at(G, k, j + 1) +
                                     at(G, k, j + 2)) * fifth;
            }
        }
        for (int j = 1; j + 1 < yn; ++j) {
            at(G, k, j) = at(scratch, k, j);
        }
    }
    // Along each row; the spine and the free edge stay.
    for (int j = 0; j < yn; ++j) {
        for (int k = 1; k + 1 < xn; ++k) {
            if (k == 1 || k == xn - 2) {
                at(scratch, k, j) = (at(G, k - 1, j) + at(G, k, j) + at(G, k + 1, j)) * third;
            } else {
                at(scratch, k, j) = (at(G, k - 2, j) + at(G, k - 1, j) + at(G, k, j) + at(G, k + 1, j) +
                                     at(G, k + 2, j)) * fifth;
            }
        }
        for (int k = 1; k + 1 < xn; ++k) {
            at(G, k, j) = at(scratch, k, j);
        }
    }
}

void MPaperModel::calcNormals() {
    const vec3f* P = positions.get();
    vec3f* N = normals.get();
    for (int k = 0; k < xn; ++k) {
        // Neighbours are clamped at the borders, so edge points use a one-sided difference and
        // inner points span both neighbours.
        const int k0 = k > 0 ? k - 1 : 0;
        const int k1 = k + 1 < xn ? k + 1 : xn - 1;
        for (int j = 0; j < yn; ++j) {
            const int j0 = j > 0 ? j - 1 : 0;
            const int j1 = j + 1 < yn ? j + 1 : yn - 1;
            const vec3f alongRows = at(P, k, j1) - at(P, k, j0);
            const vec3f alongColumns = at(P, k1, j) - at(P, k0, j);
            at(N, k, j) = alongRows * alongColumns;
        }
    }
}

void MPaperModel::pack(PackedCoord* dest) const {
    const int count = xn * yn;
    for (int i = 0; i < count; ++i) {
        // unPack must use the same width and height, or the coordinates come back at another
        // scale.
        dest[i] = PackedCoord::pack(positions[i], width, height);
    }
}

void MPaperModel::unPack(const PackedCoord* src, bool flip) {
    if (src == nullptr || !isInitialized()) {
        return;
    }
    const int count = xn * yn;
    for (int i = 0; i < count; ++i) {
        positions[i] = src[i].unpack(width, height);
    }
    // Flipped before the normals are computed, so that they match the mirrored page.
    if (flip) {
        flipHorModel(positions.get());
    }
    calcNormals();
}

}  // namespace VorlexaAnimation
