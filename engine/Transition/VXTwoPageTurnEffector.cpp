#include "Transition/VXTwoPageTurnEffector.h"

#include "Animation/VXAnimationSet.h"
#include "Animation/VXKeyFrameAnimation.h"
#include "Animation/VXKeyFrameProperty.h"
#include "Slide/VXBeamedSlide.h"
#include "Transition/VXTransitionAnimation.h"

namespace VorlexaAnimation {

VXTwoPageTurnEffector::VXTwoPageTurnEffector() {
    mColumnCount = mGridColumns;
    mRowCount = mGridRows;
}

VXTwoPageTurnEffector::~VXTwoPageTurnEffector() = default;

void VXTwoPageTurnEffector::setAnimation() {
    // Forward, the old right-hand page turns over onto the left; back
    // (direction right), the new right-hand page turns back from the left.
    const bool back = directionIndex() == VXTransitionAnimation::DIRECTION_RIGHT;
    VXBeamedSlide* leaf = back ? toCell(0, 1) : fromCell(0, 1);
    // The leaf's back shows the left half of the other look.
    showBackFace(back ? mFromSlide : mToSlide, leaf, 0.5f, 1.0f);
    VXAnimationSet* set = makeCellSet(VXAnimation::INTERPOLATOR_ACCELERATE_DECELERATE);
    addDeformAnimation(set, VXVector3(0.0f, mRandom, 0.0f), VXVector3(1.0f, mRandom, 0.0f));
    addKeyFrameAnimation(set, VXPropertyAnimation::LIGHT_POWER,
                         {VXKeyFrameProperty(0.0f, 0.0f), VXKeyFrameProperty(0.3f, 1.0f), VXKeyFrameProperty(0.7f, 1.0f),
                          VXKeyFrameProperty(1.0f, 0.0f)});
    if (!back) {
        attachSet(leaf, set);
        return;
    }
    addZPositionAnimation(set, -0.01f, 0.01f);
    attachSet(leaf, set);
    // The old left-hand page vanishes within the first 5 % of the time, on its own timeline.
    VXKeyFrameAnimation* vanish = VXKeyFrameAnimation::create(VXPropertyAnimation::OPACITY);
    if (vanish == nullptr) return;
    vanish->mDuration = static_cast<unsigned int>(mDuration);
    vanish->mRepeatCount = static_cast<unsigned int>(mRepeatCount);
    vanish->mAutoReverse = mAutoReverse;
    vanish->mStartOffset = static_cast<unsigned int>(mStepOffset + mOffset);
    vanish->addKeyProperty(VXKeyFrameProperty(0.0f, 1.0f));
    vanish->addKeyProperty(VXKeyFrameProperty(0.05f, 0.0f));
    vanish->addKeyProperty(VXKeyFrameProperty(1.0f, 0.0f));
    if (!fromCell(0, 0)->addAnimation(vanish)) delete vanish;
}

}  // namespace VorlexaAnimation
