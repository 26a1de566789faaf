/*
 * Builds and runs the grid of cells that stands in for a slide while a transition plays: one set
 * of cells shows pieces of the old look, the other pieces of the new. Initialization fixes the
 * size and timing, creates the cells, captures both looks into them and then lets the concrete
 * effect attach its animations through the builder functions at the end. The cells belong to the
 * effector, while the two slides are borrowed from the transition, which outlives neither in every
 * case and so tells the effector when to forget the new one. Captures have to be released before
 * the cells that use them are deleted.
 */
#include "Transition/VXTransitionEffector.h"

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "Animation/VXAnimationSet.h"
#include "Animation/VXKeyFrameAnimation.h"
#include "Animation/VXKeyFrameProperty.h"
#include "Mathematics/VXQuaternion.h"
#include "Mathematics/VXVector4.h"
#include "Render/VXCaptureData.h"
#include "Render/VXRenderScene.h"
#include "Render/VXRenderer.h"
#include "Render/VXSlideCapture.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXSlideTextureContainer.h"
#include "Transition/VXTransitionAnimation.h"

namespace VorlexaAnimation {

namespace {

// The effect depth swap of the turning effects.
constexpr float kDepthSwap = 0.01f;

// Per DirectionType: the signed turn axis and the unit step of the leaving look.
struct DirectionRule {
    // Multiplied by an angle in degrees this gives the old look's final rotation, so the sign
    // decides which way it turns.
    VXVector3 turn;
    VXPoint leave;
};
// The rows follow the order of DirectionType, because directionIndex() is used directly as the
// index; a new direction needs a row here and a wider clamp there.
const DirectionRule kDirectionRules[] = {
    {VXVector3(0.0f, 1.0f, 0.0f), VXPoint(-1.0f, 0.0f)},   // left
    {VXVector3(0.0f, -1.0f, 0.0f), VXPoint(1.0f, 0.0f)},   // right
    {VXVector3(-1.0f, 0.0f, 0.0f), VXPoint(0.0f, -1.0f)},  // up
    {VXVector3(1.0f, 0.0f, 0.0f), VXPoint(0.0f, 1.0f)},    // down
};

// Does nothing without a scene or a render node, so callers need not check either.
void renderOnce(VXProjectionSlide* node) {
    VXRenderScene* scene = VXRenderer::getScene();
    if (scene != nullptr && node != nullptr) scene->renderSpecifyTraversal(node);
}

// The first key belongs at fraction 0 and the second at fraction 1 of the set's duration; a null
// set is ignored further down.
void addTwoKeys(VXAnimationSet* set, VXPropertyAnimation::PropertyAnimationType type, const VXKeyFrameProperty& from,
                const VXKeyFrameProperty& to) {
    VXTransitionEffector::addKeyFrameAnimation(set, type, {from, to});
}

// With this constant 180 degrees becomes 3.141592, a half turn that ends just short of pi.
float radiansOf(float degrees) { return degrees * 3.141592f / 180.0f; }

VXVector4 quaternionOfDegrees(const VXVector3& degrees) {
    return VXTransitionEffector::rotationOfRadians(
        VXVector3(radiansOf(degrees.x), radiansOf(degrees.y), radiansOf(degrees.z)));
}

}  // namespace

// The order matters: the captures are released through the cells' render nodes, which are gone
// once the cells are deleted. VXTransitionAnimation makes the same two calls before deleting the
// effector, and the second round finds empty grids and returns at once.
VXTransitionEffector::~VXTransitionEffector() {
    cancelAnimation();
    removeNslide();
}

// Builds everything in one go and returns true only when the cells exist and setAnimation() has
// run. The argument checks come before any member is written, so a rejected call, including a
// second one while cells exist, changes nothing. The slides are borrowed, not owned.
bool VXTransitionEffector::initialize(VXTransitionAnimation* animation, VXBeamedSlide* target, VXBeamedSlide* parent,
                                      VXBeamedSlide* from, VXBeamedSlide* to, int duration, int offset,
                                      int transitionType) {
    if (animation == nullptr) return false;
    // Cells need a parent to stand in, and both looks to show.
    if (target == nullptr || parent == nullptr || from == nullptr || to == nullptr || hasCells()) return false;
    mTargetSlide = target;
    mParentSlide = parent;
    mFromSlide = from;
    mToSlide = to;
    mParentSlide->setOrthogonal(false);
    // The size comes from the new look, while placeCellPair() takes the origin from the target;
    // VXTransitionAnimation passes the same slide for both.
    const VXRect region = mToSlide->getRegion();
    mWidth = region.size.width;
    mHeight = region.size.height;
    mDuration = duration;
    mOffset = offset;
    mAnimation = animation;
    mDirectionType = animation->getDirectionType();
    mFromSize = animation->getFromSize();
    mToSize = animation->getToSize();
    mTransitionType = transitionType;
    // The grid must have its final orientation before the cells are created, since their number
    // and their row and column addresses depend on it. Timing and direction are set above because
    // setAnimation() and the cell preparation read them.
    setRowColumnCount();
    makeNslide();
    // makeNslide() reports failure only by leaving the grids empty.
    if (!hasCells()) return false;
    setAnimation();
    // The parent may be deleted while the cells play; nothing reads it again.
    mParentSlide = nullptr;
    return true;
}

// A 15 x 9 grid on a 720 x 1280 slide becomes 9 columns by 15 rows, the layout the delay tables
// use for portrait. A square slide counts as landscape. The swap changes the members themselves,
// so a second call would undo it. The two exempt effects keep their columns side by side; the
// two-page turn is prepared by addressing column 1 of row 0.
void VXTransitionEffector::setRowColumnCount() {
    const bool keepsGrid = mTransitionType == VXTransitionAnimation::TRANSITION_SIDE_WINDOW ||
                           mTransitionType == VXTransitionAnimation::TRANSITION_TWO_PAGE_TURN;
    if (!keepsGrid && mWidth < mHeight) std::swap(mColumnCount, mRowCount);
}

// The caller owns the returned cell; null means that memory ran out or the cell could not be
// initialized.
VXBeamedSlide* VXTransitionEffector::makeCell() {
    VXBeamedSlide* cell = new (std::nothrow) VXBeamedSlide();
    if (cell == nullptr) return nullptr;
    // A cell is its own property source: it keeps its defaults (slide type 0)
    // and gains a render node with no image, outside any tree for now.
    if (!cell->initialize(nullptr, cell, nullptr, VXBeamedSlide::VX_SLIDE_COLORED)) {
        delete cell;
        return nullptr;
    }
    return cell;
}

// All or nothing: if a single cell fails, the ones already made are deleted and both grids end up
// empty. A grid of 3 columns and 2 rows makes 6 pairs, so 12 cells.
void VXTransitionEffector::makeNslide() {
    if (hasCells() || mColumnCount < 1 || mRowCount < 1) return;
    // Widened before multiplying, so the product is not computed in int.
    const size_t count = static_cast<size_t>(mColumnCount) * static_cast<size_t>(mRowCount);
    // Filled with null first, so that removeNslide() can clean up a half-built grid: deleting a
    // null pointer does nothing.
    mFromCells.assign(count, nullptr);
    mToCells.assign(count, nullptr);
    for (size_t i = 0; i < count; ++i) {
        mFromCells[i] = makeCell();
        mToCells[i] = makeCell();
        if (mFromCells[i] == nullptr || mToCells[i] == nullptr) {
            removeNslide();
            return;
        }
    }
    // The new look is drawn once, so its render state and patches exist before it is captured.
    if (VXProjectionSlide* node = mToSlide->getProjectionSlide()) {
        node->invalidate(true);
        renderOnce(node);
    }
    // Runs before the cells are placed, so pivots, deforms and light are already set when
    // placeCellPair() draws each cell for the first time.
    preparePostEffectAnimation(mTransitionType);
    for (int row = 0; row < mRowCount; ++row) {
        for (int column = 0; column < mColumnCount; ++column) placeCellPair(row, column);
    }
}

void VXTransitionEffector::placeCellPair(int row, int column) {
    const float cellW = cellWidth();
    const float cellH = cellHeight();
    const VXPoint origin = mTargetSlide->getRegion().origin;
    const VXRect region(origin.x + static_cast<float>(column) * cellW, origin.y + static_cast<float>(row) * cellH,
                        cellW, cellH);
    // A zero-sized slide gives the cells an empty share of the capture instead of 0 / 0.
    const float u = mWidth > 0.0f ? 1.0f / mWidth : 0.0f;
    const float v = mHeight > 0.0f ? 1.0f / mHeight : 0.0f;
    const VXRect share(static_cast<float>(column) * cellW * u, static_cast<float>(row) * cellH * v, cellW * u,
                       cellH * v);
    VXBeamedSlide* from = fromCell(row, column);
    VXBeamedSlide* to = toCell(row, column);
    for (VXBeamedSlide* cell : {from, to}) {
        cell->setRegion(region);
        cell->setTextureRegion(share);
        cell->setOrthogonal(false);
    }
    // The beamed tree lists the from cell first; the render tree lists the to
    // cell first, so that at equal depth the old look is drawn over the new.
    mParentSlide->VXBaseSlide::addSubSlide(from);
    mParentSlide->VXBaseSlide::addSubSlide(to);
    if (VXProjectionSlide* parentNode = mParentSlide->getProjectionSlide()) {
        parentNode->addSubSlide(to->getProjectionSlide());
        parentNode->addSubSlide(from->getProjectionSlide());
    }
    renderOnce(to->getProjectionSlide());
    renderOnce(from->getProjectionSlide());
    // Each look is captured at its first cell; every later cell shares that capture.
    VXSlideCapture* captures = VXSlideCapture::getInstance();
    // Both slides are still visible here; VXTransitionAnimation stops their own captures and hides
    // them only after initialize() has succeeded.
    captures->setCaptureSlideToSlide(mToSlide->getProjectionSlide(), to->getProjectionSlide());
    captures->setCaptureSlideToSlide(mFromSlide->getProjectionSlide(), from->getProjectionSlide());
}

// Gives the cells the starting state their effect animates from. Effects without a case keep plain
// cells, though the random number is drawn for them too. The cases use fixed cell addresses, so
// the effect's grid must contain them, (0, 1) included for the two-page turn.
void VXTransitionEffector::preparePostEffectAnimation(int transitionType) {
    // Whole seconds: transitions prepared within one second share the number.
    srand48(static_cast<long>(time(nullptr)));
    // lrand48() returns 0 to 2^31 - 1, so 536870912 gives 0.25. The quotient is below 1 as a
    // double, but the cast to float can round the highest values up to exactly 1.
    mRandom = static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0);
    switch (transitionType) {
        case VXTransitionAnimation::TRANSITION_EXPLODE: {
            VXBeamedSlide* from = fromCell(0, 0);
            from->setDeformType(VX_DEFORM_EXPLODE);
            from->setDeformRatio(VXVector3(0.0f, 0.0f, 0.0f));
            break;
        }
        case VXTransitionAnimation::TRANSITION_WAVE:
        case VXTransitionAnimation::TRANSITION_WIZZLE: {
            const bool wave = transitionType == VXTransitionAnimation::TRANSITION_WAVE;
            // Both looks get the same effect and starting ratio, so neither stands out from the
            // other when they are mixed.
            for (VXBeamedSlide* cell : {fromCell(0, 0), toCell(0, 0)}) {
                cell->setCustomRTE(true);
                cell->setRTEffectType(wave ? VX_RTE_MAGNIFY : VX_RTE_WIZZLE);
                cell->setRTERatio(wave ? VXVector3(0.0f, 0.01f, 1.0f) : VXVector3(0.0f, 0.0f, 0.0f));
            }
            break;
        }
        case VXTransitionAnimation::TRANSITION_ONE_PAGE_TURN: {
            VXBeamedSlide* from = fromCell(0, 0);
            from->setLightPower(0.0f);
            from->setDeformType(VX_DEFORM_PAGE);
            from->setDeformRatio(VXVector3(0.0f, mRandom, 0.0f));
            // Old and new page share the middle of the right edge as pivot, so that they shrink
            // and swing together.
            from->setPivotPoint(VXPoint(1.0f, 0.5f));
            toCell(0, 0)->setPivotPoint(VXPoint(1.0f, 0.5f));
            break;
        }
        case VXTransitionAnimation::TRANSITION_TWO_PAGE_TURN: {
            // Turning right, the moving leaf is the right half of the new look; for left, up and
            // down it is the right half of the old look. The old look is drawn over the new at
            // equal depth, so only a leaf of the new look needs its z raised to 0.01.
            if (directionIndex() == VXTransitionAnimation::DIRECTION_RIGHT) {
                VXBeamedSlide* leaf = toCell(0, 1);
                leaf->setLightPower(0.0f);
                leaf->setZPosition(0.01f);
                leaf->setDeformType(VX_DEFORM_PAGE);
                leaf->setDeformDirection(VX_DEFORM_DIR_MIRROR);
                leaf->setDeformRatio(VXVector3(0.0f, mRandom, 0.0f));
            } else {
                VXBeamedSlide* leaf = fromCell(0, 1);
                leaf->setLightPower(0.0f);
                leaf->setDeformType(VX_DEFORM_PAGE);
                leaf->setDeformDirection(VX_DEFORM_DIR_DEFAULT);
                leaf->setDeformRatio(VXVector3(0.0f, mRandom, 0.0f));
            }
            // All four cells hinge on the slide's centre line.
            fromCell(0, 1)->setPivotPoint(VXPoint(0.0f, 0.5f));
            toCell(0, 1)->setPivotPoint(VXPoint(0.0f, 0.5f));
            fromCell(0, 0)->setPivotPoint(VXPoint(1.0f, 0.5f));
            toCell(0, 0)->setPivotPoint(VXPoint(1.0f, 0.5f));
            break;
        }
        case VXTransitionAnimation::TRANSITION_TWIST: {
            VXBeamedSlide* from = fromCell(0, 0);
            from->setLightPower(0.0f);
            from->setDeformType(VX_DEFORM_TWIST);
            from->setDeformRatio(VXVector3(-2.0f, 0.5f, 1.0f));
            break;
        }
        default:
            break;
    }
}

// Stops the captures of the slides the effector remembers, then shows the slide it is given. Null
// is allowed: after a hand-over the transition ends with no slide, and only the old look's capture
// is stopped.
void VXTransitionEffector::updateToSlideInfo(VXBeamedSlide* slide) {
    VXSlideCapture* captures = VXSlideCapture::getInstance();
    if (mFromSlide != nullptr) captures->stop(mFromSlide->getProjectionSlide());
    if (mToSlide != nullptr) captures->stop(mToSlide->getProjectionSlide());
    if (slide == nullptr) return;
    slide->setHidden(false);
    // Shown again, a slide whose capture flag is on is drawn through a capture
    // of its new look; the old look's copy is never captured again.
    captures->retake(slide->getProjectionSlide());
}

// Called once the slide belongs to someone else or is going away, so that a later
// updateToSlideInfo() cannot reach it through these pointers.
void VXTransitionEffector::forgetToSlide() {
    mToSlide = nullptr;
    mTargetSlide = nullptr;
}

// Leaves the cells in place; only their captures and animations go. It must not touch mFromSlide,
// because the transition's destructor has already deleted that copy by the time it calls this.
void VXTransitionEffector::cancelAnimation() {
    if (mFromCells.empty() || mToCells.empty()) return;
    VXSlideCapture* captures = VXSlideCapture::getInstance();
    for (std::vector<VXBeamedSlide*>* grid : {&mFromCells, &mToCells}) {
        for (VXBeamedSlide* cell : *grid) {
            if (cell == nullptr) continue;
            // The last cell to let a capture go deletes it.
            if (VXProjectionSlide* node = cell->getProjectionSlide()) {
                const VXSlideTextureContainer* container = node->getTextureContainer();
                // Front and back captures are held separately, and a cell may have either, both or
                // none, so each is checked and released by itself.
                if (container->hasCaptureData()) captures->releaseCaptureFromSlide(node);
                if (container->hasBackFaceCaptureData()) captures->releaseBackFaceCaptureFromSlide(node);
            }
            if (VXAnimation* animation = cell->getAnimation()) animation->cancel();
        }
    }
}

void VXTransitionEffector::removeNslide() {
    if (mFromCells.empty() && mToCells.empty()) return;
    // A deleted cell leaves its parent, the frame manager's changed slides and
    // its render node's tree by itself.
    for (std::vector<VXBeamedSlide*>* grid : {&mFromCells, &mToCells}) {
        // Taken by reference, so the null below is written into the grid and no deleted pointer
        // stays behind while the remaining cells are destroyed.
        for (VXBeamedSlide*& cell : *grid) {
            delete cell;
            cell = nullptr;
        }
        grid->clear();
    }
}

// Returns null for an address outside the grid or when no cells exist. The cell stays owned by the
// effector.
VXBeamedSlide* VXTransitionEffector::getFromCell(int row, int column) const {
    if (!hasCells() || row < 0 || row >= mRowCount || column < 0 || column >= mColumnCount) return nullptr;
    return fromCell(row, column);
}

VXBeamedSlide* VXTransitionEffector::getToCell(int row, int column) const {
    if (!hasCells() || row < 0 || row >= mRowCount || column < 0 || column >= mColumnCount) return nullptr;
    return toCell(row, column);
}

// The direction is stored unchecked, so 7 is read as down (3) and -4 as left (0), which keeps the
// rule table's index in range.
int VXTransitionEffector::directionIndex() const {
    return std::min(std::max(mDirectionType, static_cast<int>(VXTransitionAnimation::DIRECTION_LEFT)),
                    static_cast<int>(VXTransitionAnimation::DIRECTION_DOWN));
}

void VXTransitionEffector::setStagger(int duration, float stepFactor, int stepCount) {
    // Rounded, not truncated: a factor such as 0.03 has no exact float, and
    // where the product is kept wider than a float (x87), 1000 x 0.03f is
    // 29.9999993, which would truncate to 29.
    mStepOffset = static_cast<int>(std::lround(static_cast<float>(duration) * stepFactor));
    // Taken from the rounded step, so the last cell ends exactly with the transition: 1000 ms with
    // factor 0.05 and 9 steps gives a step of 50 and cells of 550, and the last one runs from 450
    // to 1000. Should the steps add up to more than the duration, this turns negative and
    // makeCellSet() raises it to 0.
    mCellDuration = duration - stepCount * mStepOffset;
}

VXVector3 VXTransitionEffector::turnAxis() const { return kDirectionRules[directionIndex()].turn; }

VXPoint VXTransitionEffector::leaveStep() const { return kDirectionRules[directionIndex()].leave; }

// Only the axis of travel changes, as the other step is 0: leaving right from (600, 360) with
// shifts of 1200 and 720 ends at (1800, 360), and arrivingPoint() gives the mirrored (-600, 360).
VXPoint VXTransitionEffector::leavingPoint(const VXPoint& p, float shiftX, float shiftY) const {
    const VXPoint step = leaveStep();
    return VXPoint(p.x + step.x * shiftX, p.y + step.y * shiftY);
}

VXPoint VXTransitionEffector::arrivingPoint(const VXPoint& p, float shiftX, float shiftY) const {
    const VXPoint step = leaveStep();
    return VXPoint(p.x - step.x * shiftX, p.y - step.y * shiftY);
}

void VXTransitionEffector::addHingeTurn(VXBeamedSlide* from, VXBeamedSlide* to, VXAnimationSet* fromSet,
                                        VXAnimationSet* toSet, float angle, float shiftX, float shiftY) const {
    // The centre, read before the pivots move the position.
    const VXPoint centre = from->getPosition();
    const VXPoint step = leaveStep();
    // The looks hinge on the edge they share. Leaving left, the old look pivots on its right edge
    // (1, 0.5) and the new one on its left edge (0, 0.5). With a centre at x 600, a width of 1200
    // and a shiftX of 600, the hinge travels from 1200 to 0: at first the old look fills the
    // slide, at the end the new one does.
    from->setPivotPoint(VXPoint(0.5f - 0.5f * step.x, 0.5f - 0.5f * step.y));
    to->setPivotPoint(VXPoint(0.5f + 0.5f * step.x, 0.5f + 0.5f * step.y));
    const VXPoint start = arrivingPoint(centre, shiftX, shiftY);
    const VXPoint end = leavingPoint(centre, shiftX, shiftY);
    const VXVector3 turned = turnAxis() * angle;
    const VXVector3 rest(0.0f, 0.0f, 0.0f);
    addRotationAnimation(fromSet, rest, turned);
    addPositionAnimation(fromSet, start, end);
    // The new look starts one full angle behind and ends flat, so the two keep the same angle
    // between them: for left and 90 degrees the old goes from 0 to 90 about y while the new goes
    // from -90 to 0.
    addRotationAnimation(toSet, rest - turned, rest);
    addPositionAnimation(toSet, start, end);
}

// Cell sets and builders.

VXAnimationSet* VXTransitionEffector::makeCellSet(int duration, int startOffset,
                                                  VXAnimation::InterpolatorType interpolator) const {
    VXAnimationSet* set = new (std::nothrow) VXAnimationSet();
    if (set == nullptr) return nullptr;
    // Clamped before the cast, because a negative int would turn into a huge unsigned duration.
    set->mDuration = static_cast<unsigned int>(std::max(duration, 0));
    set->mRepeatCount = static_cast<unsigned int>(mRepeatCount);
    set->mAutoReverse = mAutoReverse;
    set->mStartOffset = static_cast<unsigned int>(std::max(startOffset, 0));
    set->setInterpolator(interpolator);
    return set;
}

// For cells that all move together: they start one stagger step after the offset and run for the
// whole duration, not for mCellDuration.
VXAnimationSet* VXTransitionEffector::makeCellSet(VXAnimation::InterpolatorType interpolator) const {
    return makeCellSet(mDuration, mStepOffset + mOffset, interpolator);
}

// Puts a capture of the source on the back of the leaf. The region here is in the capture's own
// size, not in fractions: a 1200 x 720 capture with shares 0.5 and 1 gives a region of 600 x 720.
// Without a capture the leaf keeps the region it had.
void VXTransitionEffector::showBackFace(VXBeamedSlide* source, VXBeamedSlide* leaf, float widthShare,
                                        float heightShare) {
    if (source == nullptr || leaf == nullptr) return;
    VXProjectionSlide* leafNode = leaf->getProjectionSlide();
    if (leafNode == nullptr) return;
    VXSlideCapture::getInstance()->setBackFaceCaptureSlideToSlide(source->getProjectionSlide(), leafNode);
    const VXCaptureData* capture = leafNode->getTextureContainer()->getBackFaceCaptureTexture();
    if (capture == nullptr) return;
    const VXVector2& size = capture->getSize();
    leaf->setBackFaceTextureRegion(VXRect(0.0f, 0.0f, size.x * widthShare, size.y * heightShare));
}

// Takes over the set in every case: the cell owns it after a successful add, otherwise it is
// deleted here. Callers must add all animations first and not use the set afterwards.
void VXTransitionEffector::attachSet(VXBeamedSlide* cell, VXAnimationSet* set) {
    if (set == nullptr) return;
    if (cell == nullptr || !cell->addAnimation(set)) delete set;
}

// Paired with addToDepthAnimation(): the z values mirror each other and cross at 0, so the two
// looks exchange their depth order on the way.
void VXTransitionEffector::addFromDepthAnimation(VXAnimationSet* set) {
    addZPositionAnimation(set, -kDepthSwap, kDepthSwap);
}

void VXTransitionEffector::addToDepthAnimation(VXAnimationSet* set) {
    addZPositionAnimation(set, kDepthSwap, -kDepthSwap);
}

VXKeyFrameAnimation* VXTransitionEffector::addKeyFrameAnimation(VXAnimationSet* set,
                                                                VXPropertyAnimation::PropertyAnimationType type) {
    // A null set is accepted here, so effects can call the builders without checking whether
    // makeCellSet() ran out of memory.
    if (set == nullptr) return nullptr;
    VXKeyFrameAnimation* animation = VXKeyFrameAnimation::create(type);
    if (animation == nullptr) return nullptr;
    // The timing is copied once, so the set's duration, repeat and offset must be final before
    // animations are added to it.
    animation->mDuration = set->mDuration;
    animation->mRepeatCount = set->mRepeatCount;
    animation->mAutoReverse = set->mAutoReverse;
    animation->mStartOffset = set->mStartOffset;
    // On success the set owns the animation and the returned pointer is only borrowed, for adding
    // keys.
    if (!set->addAnimation(animation)) {
        delete animation;
        return nullptr;
    }
    return animation;
}

VXKeyFrameAnimation* VXTransitionEffector::addKeyFrameAnimation(VXAnimationSet* set,
                                                                VXPropertyAnimation::PropertyAnimationType type,
                                                                std::initializer_list<VXKeyFrameProperty> keys) {
    VXKeyFrameAnimation* animation = addKeyFrameAnimation(set, type);
    if (animation != nullptr) {
        for (const VXKeyFrameProperty& key : keys) animation->addKeyProperty(key);
    }
    return animation;
}

// Takes radians, unlike addRotationAnimation(), which takes degrees. A quaternion holds an
// orientation and no count of full turns, so a spin of more than one turn needs keys in between.
VXVector4 VXTransitionEffector::rotationOfRadians(const VXVector3& euler) {
    VXQuaternion q;
    q.setIdentity();
    q.setEuler(euler);
    return VXVector4(q);
}

void VXTransitionEffector::addRotationAnimation(VXAnimationSet* set, const VXVector3& from, const VXVector3& to) {
    addTwoKeys(set, VXPropertyAnimation::ROTATION, VXKeyFrameProperty(0.0f, quaternionOfDegrees(from)),
               VXKeyFrameProperty(1.0f, quaternionOfDegrees(to)));
}

void VXTransitionEffector::addScaleAnimation(VXAnimationSet* set, const VXVector3& from, const VXVector3& to) {
    addTwoKeys(set, VXPropertyAnimation::SCALE, VXKeyFrameProperty(0.0f, from), VXKeyFrameProperty(1.0f, to));
}

void VXTransitionEffector::addRegionAnimation(VXAnimationSet* set, const VXRect& from, const VXRect& to) {
    addTwoKeys(set, VXPropertyAnimation::REGION, VXKeyFrameProperty(0.0f, from), VXKeyFrameProperty(1.0f, to));
}

void VXTransitionEffector::addZPositionAnimation(VXAnimationSet* set, float from, float to) {
    addTwoKeys(set, VXPropertyAnimation::ZPOSITION, VXKeyFrameProperty(0.0f, from), VXKeyFrameProperty(1.0f, to));
}

void VXTransitionEffector::addPositionAnimation(VXAnimationSet* set, const VXPoint& from, const VXPoint& to) {
    addTwoKeys(set, VXPropertyAnimation::POSITION, VXKeyFrameProperty(0.0f, from), VXKeyFrameProperty(1.0f, to));
}

void VXTransitionEffector::addOpacityAnimation(VXAnimationSet* set, float from, float to) {
    addTwoKeys(set, VXPropertyAnimation::OPACITY, VXKeyFrameProperty(0.0f, from), VXKeyFrameProperty(1.0f, to));
}

void VXTransitionEffector::addScaleToFitRegionAnimation(VXAnimationSet* set, const VXRect& from, const VXRect& to) {
    addTwoKeys(set, VXPropertyAnimation::TEXTURE_SCALEFIT_REGION, VXKeyFrameProperty(0.0f, from),
               VXKeyFrameProperty(1.0f, to));
}

// Moves only the ratio; the deform type must already be on the cell, which holds because the cells
// are prepared before setAnimation() runs.
void VXTransitionEffector::addDeformAnimation(VXAnimationSet* set, const VXVector3& from, const VXVector3& to) {
    addTwoKeys(set, VXPropertyAnimation::DEFORM_RATIO, VXKeyFrameProperty(0.0f, from), VXKeyFrameProperty(1.0f, to));
}

}  // namespace VorlexaAnimation
