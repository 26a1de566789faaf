/*
 * Animates the cells of the old look as blinds that all start together. For each cell it pins the
 * image to a cell-sized region, then fills one linear animation set and attaches it. Left and up
 * shrink the cell's region; right and down move the cell and shift its image the opposite way.
 */
#include "Transition/VXBlindEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Slide/VXBeamedSlide.h"
#include "Transition/VXTransitionAnimation.h"

namespace VorlexaAnimation {

VXBlindEffector::VXBlindEffector() {
    // The grid members already hold their 15 and 9 here, as member initialisers run before the
    // constructor body.
    mColumnCount = mGridColumns;
    mRowCount = mGridRows;
}

VXBlindEffector::~VXBlindEffector() = default;

void VXBlindEffector::setAnimation() {
    const int direction = directionIndex();
    for (int row = 0; row < mRowCount; ++row) {
        for (int column = 0; column < mColumnCount; ++column) {
            VXBeamedSlide* from = fromCell(row, column);
            const VXRect r = from->getRegion();
            const VXPoint p = from->getPosition();
            mShiftX = cellWidth();
            mShiftY = cellHeight();
            // The image is placed by the scale-to-fit region, so it can stay put while the strip moves.
            from->setImageScaleType(VX_IMAGESCALE_FIT_REGION);
            from->setTextureScaleFitRegion(VXRect(0.0f, 0.0f, mShiftX, mShiftY));
            // The strips start with the attachment: the transition's start offset is not added.
            VXAnimationSet* set = makeCellSet(mDuration, 0, VXAnimation::INTERPOLATOR_LINEAR);
            switch (direction) {
                case VXTransitionAnimation::DIRECTION_LEFT:
                    // The origin stays and the width goes to 0, so the right edge travels to the
                    // left one.
                    addRegionAnimation(set, r, VXRect(r.origin.x, r.origin.y, 0.0f, r.size.height));
                    break;
                case VXTransitionAnimation::DIRECTION_RIGHT:
                    // The two animations cancel out for the image. With a cell 100 pixels wide,
                    // halfway through the cell is at +50 and its image at -50. This needs the same
                    // timing for both, which the shared set provides.
                    addScaleToFitRegionAnimation(set, VXRect(0.0f, 0.0f, mShiftX, mShiftY),
                                                 VXRect(-mShiftX, 0.0f, mShiftX, mShiftY));
                    addPositionAnimation(set, p, VXPoint(p.x + mShiftX, p.y));
                    break;
                case VXTransitionAnimation::DIRECTION_UP:
                    addRegionAnimation(set, r, VXRect(r.origin.x, r.origin.y, r.size.width, 0.0f));
                    break;
                // Any direction other than the three above is treated as down.
                default:
                    addScaleToFitRegionAnimation(set, VXRect(0.0f, 0.0f, mShiftX, mShiftY),
                                                 VXRect(0.0f, -mShiftY, mShiftX, mShiftY));
                    addPositionAnimation(set, p, VXPoint(p.x, p.y + mShiftY));
                    break;
            }
            attachSet(from, set);
        }
    }
}

}  // namespace VorlexaAnimation
