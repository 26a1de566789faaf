/*
 * Stores the properties of a slide, keeps its rectangle consistent and maintains the tree of child
 * slides. Each property setter writes its value and then reports a tag through the virtual
 * addChangePropery, even when the value is unchanged. The geometry setters first derive the
 * dependent members, so the tag is sent when region, bounds and position agree. The tree
 * operations change a child list under the lock of the slide that owns it, and moving a child
 * takes the two parents' locks one after the other.
 */
#include "Slide/VXBaseSlide.h"

#include <algorithm>

#include "BaseType/VXEraseFromList.h"
#include "BaseType/VXLog.h"
#include "BaseType/VXMutex.h"
#include "Slide/VXSlideProperties.h"

namespace VorlexaAnimation {

VXBaseSlide::VXBaseSlide() : mLock(new VXMutex("BaseSlideLock")) {}

VXBaseSlide::~VXBaseSlide() { delete mLock; }

// Does nothing here. The setters call it virtually, so an override in a derived class receives
// every tag they report.
void VXBaseSlide::addChangePropery(PropertyChangeType) {}

void VXBaseSlide::setDeformDirection(SlideDeformDirection direction) {
    mDeformDirection = direction;
    addChangePropery(VX_CHANGE_DEFORM_DIRECTION);
}

void VXBaseSlide::setDeformType(SlideDeformType type) {
    mDeformType = type;
    addChangePropery(VX_CHANGE_DEFORM_TYPE);
}

void VXBaseSlide::setDeformRatio(const VXVector3& ratio) {
    mDeformRatio = ratio;
    addChangePropery(VX_CHANGE_DEFORM_RATIO);
}

void VXBaseSlide::setRTERatio(const VXVector3& ratio) {
    mRTERatio = ratio;
    addChangePropery(VX_CHANGE_RTE_RATIO);
}

void VXBaseSlide::setZOrderType(SlideZOrderType type) {
    mZOrderType = type;
    addChangePropery(VX_CHANGE_ZORDER_TYPE);
}

void VXBaseSlide::setBlendType(SlideBlendType type) {
    mBlendType = type;
    addChangePropery(VX_CHANGE_BLEND_TYPE);
}

void VXBaseSlide::setAntiAliasing(bool antiAliasing) {
    mAntiAliasing = antiAliasing;
    addChangePropery(VX_CHANGE_ANTI_ALIASING);
}

void VXBaseSlide::setRTEffectType(SlideRTEffectType type) {
    mRTEffectType = type;
    addChangePropery(VX_CHANGE_RT_EFFECT_TYPE);
}

void VXBaseSlide::setImageScaleType(SlideImageScaleType type) {
    mImageScaleType = type;
    addChangePropery(VX_CHANGE_IMAGESCALE_TYPE);
}

void VXBaseSlide::setOrthogonal(bool orthogonal) {
    mOrthogonal = orthogonal;
    addChangePropery(VX_CHANGE_ORTHOGONAL);
}

void VXBaseSlide::setCustomRTE(bool customRTE) {
    mCustomRTE = customRTE;
    addChangePropery(VX_CHANGE_CUSTOM_RTE);
}

void VXBaseSlide::setHidden(bool hidden) {
    mHidden = hidden;
    addChangePropery(VX_CHANGE_HIDDEN);
}

void VXBaseSlide::setHoldOpacity(bool holdOpacity) {
    mHoldOpacity = holdOpacity;
    addChangePropery(VX_CHANGE_HOLD_OPACITY);
}

void VXBaseSlide::setHoldScale(bool holdScale) {
    mHoldScale = holdScale;
    addChangePropery(VX_CHANGE_HOLD_SCALE);
}

void VXBaseSlide::setCapture(bool capture) {
    mCapture = capture;
    addChangePropery(VX_CHANGE_CAPTURE);
}

// Scale and rotation act about the pivot when the slide is drawn, so they never
// enter the geometry rules.
void VXBaseSlide::setRegion(const VXRect& region) {
    // The region is the input here and the pivot stays fixed. Bounds and position must be derived
    // before the tag goes out, or an override reading them would see the old rectangle.
    mRegion = region;
    updateGeometryByRegion();
    addChangePropery(VX_CHANGE_REGION);
}

void VXBaseSlide::updateGeometryByRegion() {
    const float w = mRegion.size.width;
    const float h = mRegion.size.height;
    // The bounds restart at origin 0, 0 and take only the region's size.
    mBounds = VXRect(0.0f, 0.0f, w, h);
    // The position is where the pivot lies in the parent's coordinates. A region at 10, 20 of size
    // 100 x 50 with pivot 0.5, 0.5 gives position 10 + 50 = 60, 20 + 25 = 45.
    mPosition = VXPoint(mRegion.origin.x + w * mPivotPoint.x, mRegion.origin.y + h * mPivotPoint.y);
}

void VXBaseSlide::setBounds(const VXRect& bounds) {
    mBounds = bounds;
    const float w = bounds.size.width;
    const float h = bounds.size.height;
    // The position stays and the region grows or shrinks around it: with position 60, 45 and pivot
    // 0.5, 0.5, bounds of 200 x 50 put the region at 60 - 100 = -40, 45 - 25 = 20. The origin of
    // the bounds is stored but plays no part in the region.
    mRegion = VXRect(mPosition.x - w * mPivotPoint.x, mPosition.y - h * mPivotPoint.y, w, h);
    addChangePropery(VX_CHANGE_BOUNDS);
}

void VXBaseSlide::setPosition(const VXPoint& position) {
    mPosition = position;
    const float w = mBounds.size.width;
    const float h = mBounds.size.height;
    // Moves the region without resizing it; the size comes from the bounds, which stay as they
    // are.
    mRegion = VXRect(position.x - w * mPivotPoint.x, position.y - h * mPivotPoint.y, w, h);
    addChangePropery(VX_CHANGE_POSITION);
}

void VXBaseSlide::setPivotPoint(const VXPoint& pivot) {
    mPivotPoint = pivot;
    // The region stays where it is, so the slide's rectangle does not move; only the position
    // follows the pivot. For a region at 10, 20 of size 100 x 50, changing the pivot from 0.5, 0.5
    // to 0, 0 moves the position from 60, 45 to 10, 20.
    mPosition = VXPoint(mRegion.origin.x + mBounds.size.width * pivot.x,
                        mRegion.origin.y + mBounds.size.height * pivot.y);
    addChangePropery(VX_CHANGE_PIVOT_POINT);
}

void VXBaseSlide::setZPosition(const float& z) {
    mZPosition = z;
    addChangePropery(VX_CHANGE_ZPOSITION);
}

void VXBaseSlide::setRotation(const VXVector4& rotation) {
    mRotation = rotation;
    addChangePropery(VX_CHANGE_ROTATION);
}

void VXBaseSlide::setScale(const VXVector4& scale) {
    // The fourth component is dropped.
    mScale = VXVector3(scale.x, scale.y, scale.z);
    addChangePropery(VX_CHANGE_SCALE);
}

void VXBaseSlide::setBgColor(const VXColor& color) {
    mBgColor = color;
    addChangePropery(VX_CHANGE_BG_COLOR);
}

void VXBaseSlide::setClipSubSlide(bool clip) {
    mClipSubSlide = clip;
    addChangePropery(VX_CHANGE_CLIP_SUBSLIDE);
}

// Stored as given, with no clamp to the range 0 to 1.
void VXBaseSlide::setOpacity(float opacity) {
    mOpacity = opacity;
    addChangePropery(VX_CHANGE_OPACITY);
}

void VXBaseSlide::setCornerRadius(float radius) {
    mCornerRadius = radius;
    addChangePropery(VX_CHANGE_CORNER_RADIUS);
}

void VXBaseSlide::setBorderWidth(float width) {
    mBorderWidth = width;
    addChangePropery(VX_CHANGE_BORDER_WIDTH);
}

void VXBaseSlide::setBorderColor(const VXColor& color) {
    mBorderColor = color;
    addChangePropery(VX_CHANGE_BORDER_COLOR);
}

void VXBaseSlide::setShadowColor(const VXColor& color) {
    mShadowColor = color;
    addChangePropery(VX_CHANGE_SHADOW_COLOR);
}

void VXBaseSlide::setShadowOpacity(const float& opacity) {
    mShadowOpacity = opacity;
    addChangePropery(VX_CHANGE_SHADOW_OPACITY);
}

void VXBaseSlide::setShadowRadius(float radius) {
    mShadowRadius = radius;
    addChangePropery(VX_CHANGE_SHADOW_RADIUS);
}

void VXBaseSlide::setShadowOffset(const VXPoint& offset) {
    mShadowOffset = offset;
    addChangePropery(VX_CHANGE_SHADOW_OFFSET);
}

void VXBaseSlide::setLightRadius(const float& radius) {
    mLightRadius = radius;
    addChangePropery(VX_CHANGE_LIGHT_RADIUS);
}

void VXBaseSlide::setLightOpacity(const float& opacity) {
    mLightOpacity = opacity;
    addChangePropery(VX_CHANGE_LIGHT_OPACITY);
}

void VXBaseSlide::setLightAngle(const float& angle) {
    mLightAngle = angle;
    addChangePropery(VX_CHANGE_LIGHT_ANGLE);
}

void VXBaseSlide::setLightPower(const float& power) {
    mLightPower = power;
    addChangePropery(VX_CHANGE_LIGHT_POWER);
}

void VXBaseSlide::setLightOffset(const VXPoint& offset) {
    mLightOffset = offset;
    addChangePropery(VX_CHANGE_LIGHT_OFFSET);
}

void VXBaseSlide::setLightType(const int& type) {
    mLightType = type;
    addChangePropery(VX_CHANGE_LIGHT_TYPE);
}

void VXBaseSlide::setLightColor(const VXColor& color) {
    mLightColor = color;
    addChangePropery(VX_CHANGE_LIGHT_COLOR);
}

void VXBaseSlide::setBackFaceTextureRegion(const VXRect& region) {
    mBackFaceTextureRegion = region;
    addChangePropery(VX_CHANGE_BACKFACE_TEXTURE_REGION);
}

void VXBaseSlide::setTextureRegion(const VXRect& region) {
    mTextureRegion = region;
    addChangePropery(VX_CHANGE_TEXTURE_REGION);
}

void VXBaseSlide::setTextureScaleFitRegion(const VXRect& region) {
    mTextureScaleFitRegion = region;
    addChangePropery(VX_CHANGE_TEXTURE_SCALEFIT_REGION);
}

void VXBaseSlide::setModelPosition(const VXVector3& position) {
    mModelPosition = position;
    addChangePropery(VX_CHANGE_MODEL_POSITION);
}

void VXBaseSlide::setModelRotation(const VXVector4& rotation) {
    mModelRotation = rotation;
    addChangePropery(VX_CHANGE_MODEL_ROTATION);
}

void VXBaseSlide::setModelScale(const VXVector3& scale) {
    mModelScale = scale;
    addChangePropery(VX_CHANGE_MODEL_SCALE);
}

// Walks up the parent pointers and takes no lock. The walk ends only because the tree has no
// cycle, which is why addSubSlide and insertSubSlide ask this before they link a child.
bool VXBaseSlide::isSelfOrAncestor(const VXBaseSlide* slide) const {
    for (const VXBaseSlide* s = this; s != nullptr; s = s->mParent) {
        if (s == slide) return true;
    }
    return false;
}

void VXBaseSlide::leaveOldParent(VXBaseSlide* child) {
    if (child->mParent != nullptr) child->removeFromSuperSlide();
}

bool VXBaseSlide::addSubSlide(VXBaseSlide* child) {
    if (child == nullptr) return false;
    // Asked of this slide about the child: if the child is already above this slide, linking it
    // below would close a loop.
    if (isSelfOrAncestor(child)) {
        VXLog::error("VXBaseSlide::addSubSlide : a slide cannot hold itself or an ancestor !!!");
        return false;
    }
    {
        VXMutex::VXAutolock lock(mLock, "VXBaseSlide::addSubSlide");
        // A child that is already here keeps its place in the list; the call returns false without
        // logging.
        if (isListed(child)) return false;
    }
    // One "BaseSlideLock" at a time: the old parent's, then this one's.
    leaveOldParent(child);
    VXMutex::VXAutolock lock(mLock, "VXBaseSlide::addSubSlide");
    // Checked again because no lock was held while the child left its old parent, and another
    // thread may have added it here meanwhile.
    if (isListed(child)) return false;
    // New children go to the end of the list. The list entry and the parent pointer change under
    // the same lock, since isListed relies on the pointer alone.
    mSubSlides.push_back(child);
    child->mParent = this;
    return true;
}

bool VXBaseSlide::insertSubSlide(int index, VXBaseSlide* child) {
    if (child == nullptr) return false;
    {
        VXMutex::VXAutolock lock(mLock, "VXBaseSlide::insertSubSlide");
        // An index equal to the size is valid and appends: with three children, 0 to 3 are
        // accepted. The negative test comes first because the cast would turn -1 into a huge
        // number.
        if (index < 0 || static_cast<size_t>(index) > mSubSlides.size()) {
            VXLog::error("insertSubSlide is failed : because index is out of range.!!!");
            return false;
        }
        if (isListed(child)) return false;
    }
    if (isSelfOrAncestor(child)) {
        VXLog::error("VXBaseSlide::insertSubSlide : a slide cannot hold itself or an ancestor !!!");
        return false;
    }
    // Reached only after all checks have passed, so a call refused above leaves the child with its
    // old parent. This list does not shift, because the child is not in it.
    leaveOldParent(child);
    VXMutex::VXAutolock lock(mLock, "VXBaseSlide::insertSubSlide");
    // Another thread may have changed the list while no lock was held.
    if (static_cast<size_t>(index) > mSubSlides.size()) {
        VXLog::error("insertSubSlide is failed : because index is out of range.!!!");
        // By now the child has left its old parent, so a refusal here leaves it without one.
        return false;
    }
    if (isListed(child)) return false;
    mSubSlides.insert(mSubSlides.begin() + index, child);
    child->mParent = this;
    return true;
}

bool VXBaseSlide::removeSubSlide(VXBaseSlide* child) {
    VXMutex::VXAutolock lock(mLock, "VXBaseSlide::removeSubSlide");
    // A null child and a child that is not in this list are both logged and refused, and the
    // child's parent pointer is left alone.
    if (child == nullptr || !eraseFromList(mSubSlides, child)) {
        VXLog::error("VXBaseSlide::removeSubSlide : Failed to remove slide!!!");
        return false;
    }
    child->mParent = nullptr;
    return true;
}

void VXBaseSlide::removeFromSuperSlide() {
    // The parent is read once, so the lock taken and the list searched belong to the same slide.
    VXBaseSlide* parent = mParent;
    if (parent == nullptr) return;
    VXMutex::VXAutolock lock(parent->mLock, "VXBaseSlide::removeFromSuperSlide");
    // The pointer is cleared only if the parent really listed this slide; a pointer set by
    // setParent or copyBaseProperties alone stays.
    if (eraseFromList(parent->mSubSlides, this)) mParent = nullptr;
}

// Returns -1 when the child is not in the list, null included.
int VXBaseSlide::getSlideIndex(VXBaseSlide* child) const {
    SlideList::const_iterator it = std::find(mSubSlides.begin(), mSubSlides.end(), child);
    return it == mSubSlides.end() ? -1 : static_cast<int>(it - mSubSlides.begin());
}

void VXBaseSlide::copyBaseProperties(const VXBaseSlide& source) {
    // Both slides now list the same children, but those children's parent pointers are not
    // touched. Likewise the parent's own list does not gain this slide.
    mSubSlides = source.mSubSlides;
    mParent = source.mParent;
// Expands to one test per property row. A row named Opacity and marked COPY becomes mOpacity =
// source.mOpacity, while a KEEP row assigns nothing. Each row name must therefore match a member
// once the m is put in front. The members are written directly rather than through the setters, so
// no geometry is derived again and no tag is sent.
#define VX_COPY_PROPERTY(Name, Value, Tag, Type, Code, Resolve, Copy) \
    if (VXSlideCopy::Copy == VXSlideCopy::COPY) m##Name = source.m##Name;
    VX_SLIDE_PROPERTIES(VX_COPY_PROPERTY)
#undef VX_COPY_PROPERTY
}

}  // namespace VorlexaAnimation
