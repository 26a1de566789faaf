#include "Transition/VXTornadoEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Animation/VXKeyFrameProperty.h"
#include "Slide/VXBeamedSlide.h"
#include "Transition/VXTransitionDelayTable.h"

namespace VorlexaAnimation {

namespace {

constexpr int kClockPositions = 12;

// The twelve clock positions, from twelve o'clock clockwise, in steps of the
// whirl's half-sizes (ax, ay).
const VXPoint kClockSteps[kClockPositions] = {
    VXPoint(0.0f, -1.0f),  VXPoint(0.5f, -1.0f), VXPoint(1.0f, -0.5f),  VXPoint(1.0f, 0.0f),
    VXPoint(1.0f, 0.5f),   VXPoint(0.5f, 1.0f),  VXPoint(0.0f, 1.0f),   VXPoint(-0.5f, 1.0f),
    VXPoint(-1.0f, 0.5f),  VXPoint(-1.0f, 0.0f), VXPoint(-1.0f, -0.5f), VXPoint(-0.5f, -1.0f),
};

}  // namespace

VXTornadoEffector::VXTornadoEffector() {
    mColumnCount = mGridColumns;
    mRowCount = mGridRows;
}

VXTornadoEffector::~VXTornadoEffector() = default;

void VXTornadoEffector::setOffsetDuration(int duration) {
    // The largest delay of the table ends with the transition.
    setStagger(duration, 0.05f, 9);
}

VXPoint VXTornadoEffector::getDestination(int n) const {
    // Measured from the parent's origin, not from the slide's region.
    const float ax = mWidth * 0.2f;
    const float ay = mHeight * 0.2f;
    const float cx = mWidth * 0.5f;
    const float cy = mHeight * 0.5f;
    const VXPoint& step = kClockSteps[((n % kClockPositions) + kClockPositions) % kClockPositions];
    return VXPoint(cx + step.x * ax, cy + step.y * ay);
}

void VXTornadoEffector::setAnimation() {
    setOffsetDuration(mDuration);
    const VXVector4 upright(0.0f, 0.0f, 0.0f, 1.0f);
    for (int row = 0; row < mRowCount; ++row) {
        for (int column = 0; column < mColumnCount; ++column) {
            const bool portrait = isPortrait();
            const int delay =
                VXTransitionDelayTable::value(VXTransitionDelayTable::TORNADO_DELAY, portrait, 0, row, column);
            const int start =
                VXTransitionDelayTable::value(VXTransitionDelayTable::TORNADO_START, portrait, 0, row, column);
            VXBeamedSlide* from = fromCell(row, column);
            const VXPoint p = from->getPosition();
            VXAnimationSet* fromSet = makeCellSet(mCellDuration, delay * mStepOffset + mOffset,
                                                  VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
            addKeyFrameAnimation(fromSet, VXPropertyAnimation::POSITION,
                                 {VXKeyFrameProperty(0.0f, p), VXKeyFrameProperty(0.25f, getDestination(start)),
                                  VXKeyFrameProperty(0.5f, getDestination(start + 1)),
                                  VXKeyFrameProperty(0.75f, getDestination(start + 2)),
                                  VXKeyFrameProperty(1.0f, getDestination(start + 3))});
            // Radians as they stand, reached at the first clock position and held.
            const VXVector4 spun = rotationOfRadians(
                VXVector3(static_cast<float>(row) * 80.0f, static_cast<float>(column) * 50.0f, 0.0f));
            addKeyFrameAnimation(fromSet, VXPropertyAnimation::ROTATION,
                                 {VXKeyFrameProperty(0.0f, upright), VXKeyFrameProperty(0.25f, spun),
                                  VXKeyFrameProperty(0.5f, spun), VXKeyFrameProperty(0.75f, spun),
                                  VXKeyFrameProperty(1.0f, spun)});
            addZPositionAnimation(fromSet, 1.0f, -400.0f);
            addOpacityAnimation(fromSet, 1.0f, 0.0f);
            // The new look fades in from half opacity one step late, for the
            // whole duration: the transition's end cuts it off.
            VXAnimationSet* toSet =
                makeCellSet(mDuration, mStepOffset + mOffset, VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
            addOpacityAnimation(toSet, 0.5f, 1.0f);
            addZPositionAnimation(toSet, 10.0f, 1.0f);
            attachSet(from, fromSet);
            attachSet(toCell(row, column), toSet);
        }
    }
}

}  // namespace VorlexaAnimation
