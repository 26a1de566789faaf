/*
 * Lets the cells of the old look drop out of the slide one after another. The stagger is computed
 * first; then each cell gets one set with opacity, position, rotation and depth key frames,
 * started after a delay from a table. Key frame times are fractions of the cell's own duration.
 */
#include "Transition/VXBreakEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Animation/VXKeyFrameProperty.h"
#include "Slide/VXBeamedSlide.h"
#include "Transition/VXTransitionDelayTable.h"

namespace VorlexaAnimation {

VXBreakEffector::VXBreakEffector() {
    mColumnCount = mGridColumns;
    mRowCount = mGridRows;
}

VXBreakEffector::~VXBreakEffector() = default;

void VXBreakEffector::setOffsetDuration(int duration) {
    // The largest delay of the tables ends with the transition.
    setStagger(duration, 0.05f, 9);
}

void VXBreakEffector::setAnimation() {
    // Must come before the loops, which use the cell duration and step offset it derives.
    setOffsetDuration(mDuration);
    // Whole pixels: every cell of a row falls by the same whole number of rows.
    const int cellHeight = static_cast<int>(mHeight / static_cast<float>(mRowCount));
    const int direction = directionIndex();
    const VXVector4 upright(0.0f, 0.0f, 0.0f, 1.0f);
    // The new look's cells stay still underneath.
    for (int row = 0; row < mRowCount; ++row) {
        for (int column = 0; column < mColumnCount; ++column) {
            const int delay = VXTransitionDelayTable::value(VXTransitionDelayTable::BREAK_DELAY, isPortrait(),
                                                            direction, row, column);
            VXBeamedSlide* from = fromCell(row, column);
            const VXPoint p = from->getPosition();
            // The fall shrinks by one cell height per row, so the rows end at the same height.
            // With a height of 900 and 9 rows, row 0 falls 900 pixels and row 8 falls 100; both
            // reach 900.
            const float fall = static_cast<float>((mRowCount - row) * cellHeight);
            VXAnimationSet* set = makeCellSet(mCellDuration, delay * mStepOffset + mOffset,
                                              VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
            // The cell stays opaque for nine tenths of its time and fades in the last tenth, while
            // it sinks 10 more pixels.
            addKeyFrameAnimation(set, VXPropertyAnimation::OPACITY,
                                 {VXKeyFrameProperty(0.0f, 1.0f), VXKeyFrameProperty(0.9f, 1.0f),
                                  VXKeyFrameProperty(1.0f, 0.0f)});
            addKeyFrameAnimation(set, VXPropertyAnimation::POSITION,
                                 {VXKeyFrameProperty(0.0f, p), VXKeyFrameProperty(0.9f, VXPoint(p.x, p.y + fall)),
                                  VXKeyFrameProperty(1.0f, VXPoint(p.x, p.y + fall + 10.0f))});
            // Radians as they stand: the spin is meant to be wild.
            const VXVector3 spin(static_cast<float>(row) * 80.0f, static_cast<float>(column) * 50.0f, 0.0f);
            // The angles grow with the indices: row 2, column 3 gives 160 and 150, while row 0,
            // column 0 gets a zero spin.
            addKeyFrameAnimation(set, VXPropertyAnimation::ROTATION,
                                 {VXKeyFrameProperty(0.0f, upright), VXKeyFrameProperty(1.0f, rotationOfRadians(spin))});
            // At 0.2 the columns are spread in depth, from 0 for column 0 to -0.14 for column 14.
            // They meet again at -0.1 and end together at -0.2.
            addKeyFrameAnimation(set, VXPropertyAnimation::ZPOSITION,
                                 {VXKeyFrameProperty(0.0f, 0.0f),
                                  VXKeyFrameProperty(0.2f, static_cast<float>(column) * -0.01f),
                                  VXKeyFrameProperty(0.7f, -0.1f), VXKeyFrameProperty(1.0f, -0.2f)});
            attachSet(from, set);
        }
    }
}

}  // namespace VorlexaAnimation
