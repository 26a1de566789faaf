#ifndef VORLEXA_TRANSITION_VXTRANSITIONEFFECTOR_H
#define VORLEXA_TRANSITION_VXTRANSITIONEFFECTOR_H

#include <initializer_list>
#include <vector>

#include "Animation/VXAnimation.h"
#include "Animation/VXPropertyAnimation.h"
#include "BaseType/VXPoint.h"
#include "BaseType/VXRect.h"
#include "BaseType/VXSize.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"

namespace VorlexaAnimation {

class VXAnimationSet;
class VXBeamedSlide;
class VXKeyFrameAnimation;
class VXKeyFrameProperty;
class VXTransitionAnimation;

// One page-transition effect. Attached to a slide, it cuts the slide's old
// look (the transition's copy) and its new look (the slide itself) into a grid
// of cell pairs under the slide's parent, each cell showing its share of a
// capture of one look, and gives every cell an ordinary animation set. After
// that no effector code runs per frame: the frame manager plays the cell sets.
//
// The effector owns both grids and their cells; the cell sets belong to the
// frame manager from their attachment. GL thread only.
class VXTransitionEffector {
public:
    virtual ~VXTransitionEffector();
    VXTransitionEffector(const VXTransitionEffector&) = delete;
    VXTransitionEffector& operator=(const VXTransitionEffector&) = delete;

    // A new effector for the transition type, or null for a type outside 0..21.
    // Defined with the table of makers beside the effector classes
    // (VXTransitionEffectorTable.cpp), so this class knows none of them.
    static VXTransitionEffector* createEffector(int transitionType);

    // Builds the cells, lends them the captures and gives them their sets.
    // False, building nothing, without an animation, or without a target, a
    // parent, an old-look copy or a new-look slide.
    bool initialize(VXTransitionAnimation* animation, VXBeamedSlide* target, VXBeamedSlide* parent,
                    VXBeamedSlide* from, VXBeamedSlide* to, int duration, int offset, int transitionType);

    // Steps of initialize.
    void setRowColumnCount();
    void makeNslide();
    void preparePostEffectAnimation(int transitionType);

    // The two looks give up their captures (the cells keep theirs) and the
    // given slide is shown again, captured again when its capture flag is on.
    virtual void updateToSlideInfo(VXBeamedSlide* slide);
    // The new-look slide is going away or was handed back: nothing touches it any more.
    void forgetToSlide();

    // Tear-down: the cells give back their captures and lose their sets, then they are deleted.
    void cancelAnimation();
    void removeNslide();

    // Animation builders: a key-frame animation of one property with the set's
    // timing and the keys (0, from) and (1, to), added to the set. Rotations
    // are Euler angles in degrees.
    static void addRotationAnimation(VXAnimationSet* set, const VXVector3& from, const VXVector3& to);
    static void addScaleAnimation(VXAnimationSet* set, const VXVector3& from, const VXVector3& to);
    static void addRegionAnimation(VXAnimationSet* set, const VXRect& from, const VXRect& to);
    static void addZPositionAnimation(VXAnimationSet* set, float from, float to);
    static void addPositionAnimation(VXAnimationSet* set, const VXPoint& from, const VXPoint& to);
    static void addOpacityAnimation(VXAnimationSet* set, float from, float to);
    static void addScaleToFitRegionAnimation(VXAnimationSet* set, const VXRect& from, const VXRect& to);
    static void addDeformAnimation(VXAnimationSet* set, const VXVector3& from, const VXVector3& to);
    // An empty key-frame animation of the property with the set's timing, added
    // to the set for its caller's keys; null when memory runs out.
    static VXKeyFrameAnimation* addKeyFrameAnimation(VXAnimationSet* set,
                                                     VXPropertyAnimation::PropertyAnimationType type);
    // The same with its keys, in increasing key time.
    static VXKeyFrameAnimation* addKeyFrameAnimation(VXAnimationSet* set,
                                                     VXPropertyAnimation::PropertyAnimationType type,
                                                     std::initializer_list<VXKeyFrameProperty> keys);
    // The rotation value of Euler angles in radians, as the slide stores it.
    static VXVector4 rotationOfRadians(const VXVector3& euler);

    int getDuration() const { return mDuration; }
    int getOffset() const { return mOffset; }
    int getStepOffset() const { return mStepOffset; }
    int getCellDuration() const { return mCellDuration; }
    int getTransitionType() const { return mTransitionType; }
    int getColumnCount() const { return mColumnCount; }
    int getRowCount() const { return mRowCount; }
    float getWidth() const { return mWidth; }
    float getHeight() const { return mHeight; }
    float getRandom() const { return mRandom; }
    int getDirectionType() const { return mDirectionType; }
    bool hasCells() const { return !mFromCells.empty(); }
    // Row j, column k; null outside the grid or before the cells exist.
    VXBeamedSlide* getFromCell(int row, int column) const;
    VXBeamedSlide* getToCell(int row, int column) const;

protected:
    // A 1 x 1 grid; the grid effectors set their landscape counts, and a
    // portrait slide exchanges them (except for the side window and the
    // two-page turn).
    VXTransitionEffector() = default;

    // The effect's own cell sets.
    virtual void setAnimation() = 0;

    // The source's capture becomes the leaf's back face; when the leaf then
    // holds one, its back-face region is the part of it given in fractions of
    // the capture's width and height (regions of a back-face capture are in its pixels).
    static void showBackFace(VXBeamedSlide* source, VXBeamedSlide* leaf, float widthShare, float heightShare);
    // A cell set: the effector's repeat count and auto-reverse flag, the given
    // duration and start offset, then the interpolator. Null when memory runs out.
    VXAnimationSet* makeCellSet(int duration, int startOffset, VXAnimation::InterpolatorType interpolator) const;
    // The whole transition's set: duration mDuration, start offset mStepOffset + mOffset.
    VXAnimationSet* makeCellSet(VXAnimation::InterpolatorType interpolator) const;
    // The cell takes the set (the frame manager owns it from then on); a set
    // the cell refuses is deleted.
    static void attachSet(VXBeamedSlide* cell, VXAnimationSet* set);
    // The small depth swap that keeps the old look's cell over the new look's
    // while both turn: the from set goes -0.01 -> 0.01, the to set 0.01 -> -0.01.
    static void addFromDepthAnimation(VXAnimationSet* set);
    static void addToDepthAnimation(VXAnimationSet* set);

    // Staggered cells: the start step is the duration times the factor, to
    // the nearest millisecond; each cell runs for the duration less stepCount steps.
    void setStagger(int duration, float stepFactor, int stepCount);
    // The direction read as an index 0..3: a value outside is clamped to the table.
    int directionIndex() const;
    // Of the direction: the axis, signed, that a turning look turns about
    // toward its end (y for left and right, x for up and down).
    VXVector3 turnAxis() const;
    // Of the direction: the unit step toward where the old look leaves.
    VXPoint leaveStep() const;
    // p shifted toward where the old look leaves, and toward where the new one comes from.
    VXPoint leavingPoint(const VXPoint& p, float shiftX, float shiftY) const;
    VXPoint arrivingPoint(const VXPoint& p, float shiftX, float shiftY) const;
    // The cube's and the curtain's hinge: the from cell pivots on its leading
    // edge, the to cell on its trailing one, and both ride the hinge across
    // the cell (from C - step * shift to C + step * shift, C the from cell's
    // centre) while the from cell turns away by angle degrees and the to cell
    // turns in.
    void addHingeTurn(VXBeamedSlide* from, VXBeamedSlide* to, VXAnimationSet* fromSet, VXAnimationSet* toSet,
                      float angle, float shiftX, float shiftY) const;
    bool isPortrait() const { return mWidth < mHeight; }
    VXBeamedSlide* fromCell(int row, int column) const { return mFromCells[row * mColumnCount + column]; }
    VXBeamedSlide* toCell(int row, int column) const { return mToCells[row * mColumnCount + column]; }
    float cellWidth() const { return mWidth / static_cast<float>(mColumnCount); }
    float cellHeight() const { return mHeight / static_cast<float>(mRowCount); }

    int mDuration = 0;
    int mOffset = 0;
    int mStepOffset = 0;
    int mCellDuration = 0;
    int mTransitionType = 0;
    // Nothing changes these: the cells always run once, forward.
    int mRepeatCount = 1;
    bool mAutoReverse = false;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    int mColumnCount = 1;
    int mRowCount = 1;
    VXBeamedSlide* mFromSlide = nullptr;
    VXBeamedSlide* mToSlide = nullptr;
    // Row-major, mRowCount x mColumnCount; empty until built. Owned.
    std::vector<VXBeamedSlide*> mFromCells;
    std::vector<VXBeamedSlide*> mToCells;
    VXBeamedSlide* mTargetSlide = nullptr;
    // Read only while the cells are built: the parent may go before the transition does.
    VXBeamedSlide* mParentSlide = nullptr;
    VXTransitionAnimation* mAnimation = nullptr;
    int mDirectionType = 0;
    VXSize mFromSize;
    VXSize mToSize;
    // Drawn at preparation; the page turns vary their curl with it.
    float mRandom = 0.5f;

private:
    // A cell with its own render node, not yet in any tree; null when memory runs out.
    static VXBeamedSlide* makeCell();
    // The cell pair at (row, column) joins the parent in both trees and shows its captures.
    void placeCellPair(int row, int column);
};

}  // namespace VorlexaAnimation

#endif
