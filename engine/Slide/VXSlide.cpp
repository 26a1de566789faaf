/*
 * Keeps the model values of one slide, which any thread may set, and brings them to its drawn
 * copy, the beamed slide, by messages. A setter writes a field under mSlideLock and may post a
 * code; slideProc later receives the code, reads the field as it is by then, and either copies it
 * over or collects an animation towards it. runSlideAnimation then hands over what a batch
 * collected, an explicit animation before an implicit set. The parent and child links exist twice,
 * in the model tree and in the beamed tree, and the second follows the first by message.
 */
#include "Slide/VXSlide.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

#include "Animation/VXAnimationListener.h"
#include "Animation/VXAnimationSet.h"
#include "Animation/VXBasicAnimation.h"
#include "BaseType/VXImage.h"
#include "BaseType/VXInstanceRegistry.h"
#include "BaseType/VXLog.h"
#include "BaseType/VXMutex.h"
#include "Mathematics/VXQuaternion.h"
#include "Model/VX3DScene.h"
#include "Model/VXModelManager.h"
#include "Model/VXModelNode.h"
#include "Particle/VXParticleEffect.h"
#include "Render/VXSlideCapture.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXFrameStateGuard.h"
#include "Slide/VXMessageHandler.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlideForInitProperty.h"
#include "Slide/VXSlideProperties.h"
#include "Transition/VXTransitionAnimation.h"

namespace VorlexaAnimation {

namespace {

typedef VXPropertyAnimation::PropertyAnimationType PropertyType;

// Java gives rotations as Euler angles in degrees; w is ignored.
VXVector4 quaternionOfDegrees(const VXVector4& degrees) {
    // The result holds quaternion components, not angles, so it must not be converted again. An
    // input of 180 on one axis goes to setEuler as 3.141592 radians.
    VXQuaternion q;
    q.setEuler(VXVector3(degrees.x * 3.141592f / 180.0f, degrees.y * 3.141592f / 180.0f,
                         degrees.z * 3.141592f / 180.0f));
    return VXVector4(q);
}

// The model tree's links (parents and child lists of every Java-facing slide) change
// only under this lock, from the first check of a change to the message it posts,
// so that a slide that leaves the tree is found by no other thread afterwards.
// Taken before "Message Handler" and "SlideLock"; never inside them.
VXMutex* modelTreeLock() {
    // Never destroyed, as the engine's singletons.
    static VXMutex* const lock = new VXMutex("SlideTreeLock");
    return lock;
}

// Every slide from its construction to its destruction. Never destroyed, as the
// engine's singletons.
VXInstanceRegistry<VXSlide>& liveSlides() {
    static VXInstanceRegistry<VXSlide>* const slides = new VXInstanceRegistry<VXSlide>();
    return *slides;
}

// The integer part of a float from Java, 0 when it has none in range.
int truncatedMode(float value) {
    // Converting a float outside int's range is undefined in C++, so the range is tested first.
    // The bound is the largest float below 2^31. 1.9 gives 1 and -0.5 gives 0; NaN fails both
    // comparisons and also gives 0.
    return (value > -2147483520.0f && value < 2147483520.0f) ? static_cast<int>(value) : 0;
}

// The model's value of each property, given to the drawn copy with its setter
// (the beamed slide's own setRegion applies the region rule once more).
typedef void (*CopyProperty)(const VXBaseSlide& model, VXBeamedSlide& beamed);

// One captureless lambda for each row of VX_SLIDE_PROPERTIES, stored as a plain function pointer.
// The table follows the row order, so an index is valid here only if it is that row's place in the
// same list, as with kSlideProperties.
#define VX_COPY_PROPERTY(Name, Value, Tag, Type, Code, Resolve, Copy) \
    [](const VXBaseSlide& model, VXBeamedSlide& beamed) { beamed.set##Name(model.get##Name()); },
constexpr CopyProperty kCopyProperty[] = {VX_SLIDE_PROPERTIES(VX_COPY_PROPERTY)};
#undef VX_COPY_PROPERTY

// A continuous property's value as an animation's FROM or TO, read from the
// model, the drawn copy or the initial values; discrete properties have none.
typedef VXUnionProperty (*ReadProperty)(const VXBaseSlide& slide);

// Type is tested at compile time, so for a property of type NONE the lambda is not even
// instantiated and its value type needs no conversion to VXUnionProperty. The entry is then null
// and must not be called.
template <PropertyType Type, typename Value, Value (VXBaseSlide::*Get)() const>
constexpr ReadProperty readerOf() {
    if constexpr (Type == VXPropertyAnimation::NONE) {
        return nullptr;
    } else {
        return [](const VXBaseSlide& slide) { return VXUnionProperty((slide.*Get)()); };
    }
}

#define VX_READ_PROPERTY(Name, Value, Tag, Type, Code, Resolve, Copy) \
    readerOf<VXPropertyAnimation::Type, Value, &VXBaseSlide::get##Name>(),
constexpr ReadProperty kReadProperty[] = {VX_SLIDE_PROPERTIES(VX_READ_PROPERTY)};
#undef VX_READ_PROPERTY

// The position half of the rotation-from pair passes false for withInterpolator and so keeps the
// interpolator it was created with.
void applyTiming(VXAnimation* animation, const VXSlide::ImplicitTiming& row, bool withInterpolator) {
    if (withInterpolator) animation->setInterpolator(static_cast<VXAnimation::InterpolatorType>(row.interpolator));
    animation->mDuration = static_cast<unsigned int>(row.duration);
    // -1 stays: it repeats for ever.
    animation->mRepeatCount = static_cast<unsigned int>(row.repeatCount);
    animation->mStartOffset = static_cast<unsigned int>(row.startOffset);
    animation->mAutoReverse = row.autoReverse != 0;
}

// The set plays the batch's longest timing, compared unsigned.
void widenTiming(VXAnimationSet* set, const VXAnimation* animation) {
    // Each field is widened by itself, so the result can mix rows: 300 ms with 2 repeats and 500
    // ms with 0 repeats give a set of 500 ms with 2 repeats. A repeat count of -1 has become
    // 4294967295 by now and wins over any finite count. Auto-reverse is left to the single
    // animations.
    set->mDuration = std::max(set->mDuration, animation->mDuration);
    set->mRepeatCount = std::max(set->mRepeatCount, animation->mRepeatCount);
    set->mStartOffset = std::max(set->mStartOffset, animation->mStartOffset);
}

}  // namespace

VXSlide::VXSlide() : VXSlide(0) {}

// The slide has no beamed slide until initialize succeeds in making one, so the methods below test
// mBeamedSlide before they use it.
VXSlide::VXSlide(int slideType)
    : mSlideType(slideType), mSlideLock(new VXMutex("SlideLock")), mInitHolder(new VXSlideForInitProperty()) {
    // From here on forgetImage can reach the slide from another thread.
    liveSlides().enter(this);
}

VXSlide::~VXSlide() {
    // Leaves the registry before anything is freed, so that a later forgetImage does not visit a
    // slide that is half gone.
    liveSlides().leave(this);
    VXRenderPartManager::getInstance()->removeAllRelatedToSlide(this);
    // Never handed over: nothing else will delete them.
    delete mExplicitClone;
    mExplicitClone = nullptr;
    delete mImplicitSet;
    mImplicitSet = nullptr;
    deleteRetiredClones();
    // Lets go of a listener that no implicit set has taken over.
    VXAnimationListener::rename(mListener, mListenerHeld, nullptr);
    if (mParent != nullptr) removeFromSuperSlide();
    {
        VXMutex::VXAutolock lock(getBaseSlideLock(), "VXSlide::~VXSlide");
        // Children are not owned: they are only cut loose, since their parent pointer would
        // otherwise point to freed memory.
        for (VXBaseSlide* child : mSubSlides) child->setParent(nullptr);
        mSubSlides.clear();
    }
    // The lock goes only after the steps above that still use it or may be reached through the
    // parent.
    delete mSlideLock;
    delete mBeamedSlide;
    delete mInitHolder;
    // Still here only when the slide is deleted without destroySlide, before
    // any frame drew it (a slide whose handle could not be made).
    delete mOwnImage;
}

void VXSlide::addChangePropery(PropertyChangeType) {}

// Works once for a slide: a second call finds the beamed slide and returns false without touching
// the region or colour. The parent may be null, as from create, and the slide then joins a tree
// later.
bool VXSlide::initialize(VXSlide* parent, const VXRect& region, const VXColor& bgColor, VXImage* image) {
    bool initialized;
    {
        VXMutex::VXAutolock lock(mSlideLock, "VXSlide::initialize");
        if (mBeamedSlide != nullptr) return false;
        mRegion = region;
        mBgColor = bgColor;
        // mRegion was written directly and not through setRegion, so the values derived from it
        // are brought up to date here, before the beamed slide copies the model.
        updateGeometryByRegion();
        // The beamed slide copies the model; it joins the beamed tree below.
        mBeamedSlide = new VXBeamedSlide();
        initialized = mBeamedSlide->initialize(nullptr, this, image,
                                               static_cast<VXBeamedSlide::SlideType>(mSlideType));
    }
    if (parent != nullptr) {
        // The beamed tree is the GL thread's: from another thread the slide joins it by message.
        if (VXRenderPartManager::getInstance()->isGLThread()) {
            VXMutex::VXAutolock tree(modelTreeLock(), "VXSlide::initialize");
            // On the GL thread both trees change in this one step and no add message is posted.
            // The beamed link is made only when the model accepted the child, so the two trees do
            // not drift apart.
            if (parent->attachModelChild(this, -1)) parent->addSlide(this);
        } else {
            parent->addModelSlide(this);
        }
    }
    return initialized;
}

// Takes ownImage over whatever the outcome: on failure it is deleted here and the caller gets
// null; on success the slide owns it. The caller must not free it in either case.
VXSlide* VXSlide::create(int slideType, const VXRect& region, const VXColor& bgColor, VXImage* ownImage) {
    VXSlide* slide = new (std::nothrow) VXSlide(slideType);
    if (slide == nullptr) {
        VXLog::error("Error creating VXSlide");
        delete ownImage;
        return nullptr;
    }
    if (!slide->initialize(nullptr, region, bgColor, ownImage)) {
        VXLog::error("Error VXSlide INITIALIZE");
        // mOwnImage is still null at this point, so the destructor does not delete the image and
        // the next line deletes it exactly once.
        delete slide;
        delete ownImage;
        return nullptr;
    }
    // No other thread knows the slide yet.
    slide->mOwnImage = ownImage;
    return slide;
}

// Hands the slide to the message handler instead of deleting it on the calling thread. The caller
// must not use the pointer afterwards.
void VXSlide::destroySlide(VXSlide* slide) {
    if (slide == nullptr) return;
    VXImage* own = nullptr;
    {
        VXMutex::VXAutolock lock(slide->mSlideLock, "VXSlide::destroySlide");
        own = slide->mOwnImage;
        // Taken away from the slide so that its destructor finds null; the image is freed by its
        // own message below and would otherwise be deleted twice.
        slide->mOwnImage = nullptr;
    }
    VXMessage message(nullptr, SM_FREE_SLIDE, VXMessage::fromPointer(slide));
    VXMessageHandler::getInstance()->sendMessage(message);
    // Posted after the slide's deletion, which lets go of it first.
    destroyImage(own);
}

// Null is accepted and posts nothing, which lets replaceImage and destroySlide call this without
// asking whether there was an own image.
void VXSlide::destroyImage(VXImage* image) {
    if (image == nullptr) return;
    VXMessage message(nullptr, SM_FREE_IMAGE, VXMessage::fromPointer(image));
    VXMessageHandler::getInstance()->sendMessage(message);
}

// Clears the pointer wherever a live slide still shows this image, which may be several slides at
// once. Only the address is compared; the image itself is not read.
void VXSlide::forgetImage(const VXImage* image) {
    if (image == nullptr) return;
    liveSlides().forEach([image](VXSlide* slide) { slide->dropImage(image); });
}

void VXSlide::dropImage(const VXImage* image) {
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::dropImage");
    // A message of this slide applied later finds no image, as after setImage (null).
    if (mImage == image) mImage = nullptr;
    if (mBackFaceImage == image) mBackFaceImage = nullptr;
    // The model and the drawn copy are cleared under one lock. slideProc takes the same lock, so
    // it cannot copy the old pointer back between the two steps.
    if (mBeamedSlide != nullptr) mBeamedSlide->clearImage(image);
}

// -1 stands for a slide that has not been initialized, even though mSlideType already holds the
// requested type.
int VXSlide::getSlideType() const { return mBeamedSlide != nullptr ? mBeamedSlide->getSlideType() : -1; }

bool VXSlide::isAnimating() const { return mBeamedSlide != nullptr && mBeamedSlide->isAnimating(); }

bool VXSlide::isAnimatingAsLastDrawn() const {
    // Lives until the function returns, so isAnimating is evaluated while the guard is in place.
    VXFrameStateGuard guard;
    return isAnimating();
}

int VXSlide::getPageStatus() const {
    VXFrameStateGuard guard;
    const VXProjectionSlide* node = mBeamedSlide != nullptr ? mBeamedSlide->getProjectionSlide() : nullptr;
    // -1 when there is no beamed slide or it has no projection slide.
    return node != nullptr ? node->getPageStatus() : -1;
}

VXRect VXSlide::getModelRegion() const {
    // A region is several floats; without the lock a reader could get the position of one
    // setRegion and the size of another.
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::getModelRegion");
    return mRegion;
}

// The message names this slide as its target, and slideProc is where it arrives. Methods that post
// release mSlideLock first, because slideProc takes that same lock.
void VXSlide::post(int code, intptr_t arg1, int arg2) {
    VXMessage message(this, code, arg1, arg2);
    VXMessageHandler::getInstance()->sendMessage(message);
}

template <typename Field, typename Value>
void VXSlide::writeModel(Field& field, const Value& value) {
    // Held for the one assignment only. A caller that must change several fields as a unit, such
    // as setRotationFrom, has to take the lock itself.
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::writeModel");
    field = value;
}

// A frame landing between the write and the post still finds the new value.
template <typename Field, typename Value>
void VXSlide::writeAndPost(Field& field, const Value& value, int code) {
    // The write must come first: the message carries just the code, and slideProc reads the field.
    // Two quick calls with values 1 and 2 may therefore copy 2 twice, which does no harm.
    writeModel(field, value);
    post(code);
}

// Stores a start value for a later animation and marks it as given. It posts nothing and leaves
// both the model and the drawn copy alone; setAnimationFromAndTo picks the value up.
template <typename Field, typename Value>
void VXSlide::writeInit(Field& field, const Value& value, int type) {
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::init");
    field = value;
    // One bit for each property type, so type 5 sets 32. The 64-bit one matters for types of 31
    // and above, and a type must stay below 64.
    mInitSet |= uint64_t(1) << type;
}

bool VXSlide::hasInitValue(int type) const {
    // Tested before the shift, since shifting by a negative or too large count is undefined.
    if (type < 0 || type >= kImplicitTypeCount) return false;
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::hasInitValue");
    return (mInitSet >> type) & 1u;
}

// Posting setters.
void VXSlide::setDeformDirection(SlideDeformDirection direction) {
    // This group changes discrete properties and images. Each call posts its own code, so the
    // change reaches the drawn copy without a call of setImplicitAnimation.
    writeAndPost(mDeformDirection, direction, SM_SET_DEFORM_DIRECTION);
}
void VXSlide::setDeformType(SlideDeformType type) { writeAndPost(mDeformType, type, SM_SET_DEFORM_TYPE); }
void VXSlide::setZOrderType(SlideZOrderType type) { writeAndPost(mZOrderType, type, SM_SET_ZORDER_TYPE); }
void VXSlide::setBlendType(SlideBlendType type) { writeAndPost(mBlendType, type, SM_SET_BLEND_TYPE); }
void VXSlide::setAntiAliasing(bool antiAliasing) {
    writeAndPost(mAntiAliasing, antiAliasing, SM_SET_ANTI_ALIASING);
}
void VXSlide::setRTEffectType(SlideRTEffectType type) { writeAndPost(mRTEffectType, type, SM_SET_RT_EFFECT_TYPE); }
void VXSlide::setImageScaleType(SlideImageScaleType type) {
    writeAndPost(mImageScaleType, type, SM_SET_IMAGESCALE_TYPE);
}
void VXSlide::setOrthogonal(bool orthogonal) { writeAndPost(mOrthogonal, orthogonal, SM_SET_ORTHOGONAL); }
void VXSlide::setCustomRTE(bool customRTE) { writeAndPost(mCustomRTE, customRTE, SM_SET_CUSTOM_RTE); }
void VXSlide::setHidden(bool hidden) { writeAndPost(mHidden, hidden, SM_SET_HIDDEN); }
void VXSlide::setHoldOpacity(bool holdOpacity) { writeAndPost(mHoldOpacity, holdOpacity, SM_SET_HOLD_OPACITY); }
void VXSlide::setHoldScale(bool holdScale) { writeAndPost(mHoldScale, holdScale, SM_SET_HOLD_SCALE); }
void VXSlide::setCapture(bool capture) { writeAndPost(mCapture, capture, SM_SET_CAPTURE); }
void VXSlide::setClipSubSlide(bool clip) { writeAndPost(mClipSubSlide, clip, SM_SET_CLIP_SUBSLIDE); }
void VXSlide::setLightType(const int& type) { writeAndPost(mLightType, type, SM_SET_LIGHT_TYPE); }
// The caller keeps ownership of an image set this way; with setOwnImage it passes to the slide,
// which frees it when it is replaced or the slide is destroyed.
void VXSlide::setImage(VXImage* image) { replaceImage(image, false); }
void VXSlide::setOwnImage(VXImage* image) { replaceImage(image, true); }

// Suppose the slide owns A. Setting B with own false leaves mOwnImage null and frees A. Setting A
// again, even with own false, keeps A as own and frees nothing. setOwnImage(null) shows nothing
// and frees A.
void VXSlide::replaceImage(VXImage* image, bool own) {
    VXImage* previous = nullptr;
    {
        VXMutex::VXAutolock lock(mSlideLock, "VXSlide::setImage");
        mImage = image;
        previous = mOwnImage;
        // Shown again, the slide's own image stays its own.
        mOwnImage = own || image == previous ? image : nullptr;
        // The same image stays in use, so it must not be freed below.
        if (previous == image) previous = nullptr;
    }
    post(SM_SET_IMAGE);
    // Posted after the slide's new image, so the slide lets go of it first.
    destroyImage(previous);
}
void VXSlide::setBackFaceImage(VXImage* image) { writeAndPost(mBackFaceImage, image, SM_SET_BACKFACE_IMAGE); }
void VXSlide::setBackFaceImageFlip(bool flip) {
    writeAndPost(mBackFaceImageFlip, flip, SM_SET_BACKFACE_IMAGE_FLIP);
}
void VXSlide::setBackFaceImageClear(bool clear) {
    writeAndPost(mBackFaceImageClear, clear, SM_SET_BACKFACE_IMAGE_CLEAR);
}

// Stores the ratio like any continuous property, without a message. For the two page-like deform
// types, a z of exactly 0 also marks a touch-down, which is sent at once with its own point.
void VXSlide::setDeformRatio(const VXVector3& ratio) {
    bool touchDown;
    {
        VXMutex::VXAutolock lock(mSlideLock, "VXSlide::setDeformRatio");
        // Read under the same lock as the write, so the deform type belongs to the moment at which
        // the ratio is stored.
        touchDown = (mDeformType == VX_DEFORM_MATH_PAGE || mDeformType == VX_DEFORM_MATH_BOOK) && ratio.z == 0.0f;
        VXBaseSlide::setDeformRatio(ratio);
    }
    if (!touchDown) return;
    // The message handler deletes the copy once the message is applied or dropped.
    VXVector3* point = new (std::nothrow) VXVector3(ratio);
    // A message has room for integers only, so the point travels as a pointer to a heap copy, made
    // because ratio may not outlive this call. If the allocation fails, only the touch-down is
    // lost; the ratio is already stored.
    if (point != nullptr) post(SM_SET_DEFORM_TOUCH_DOWN, VXMessage::fromPointer(point));
}

void VXSlide::setRTERatio(const VXVector3& ratio) {
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::setRTERatio");
    VXBaseSlide::setRTERatio(ratio);
}

// Model setters that post nothing.
void VXSlide::setRegion(const VXRect& region) {
    // Region, bounds, position and pivot use the base class setters, not a plain field write, and
    // the lock covers the whole call. Like the setters below, they become visible only when
    // setImplicitAnimation posts the property's code.
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::setRegion");
    VXBaseSlide::setRegion(region);
}
void VXSlide::setBounds(const VXRect& bounds) {
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::setBounds");
    VXBaseSlide::setBounds(bounds);
}
void VXSlide::setPosition(const VXPoint& position) {
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::setPosition");
    VXBaseSlide::setPosition(position);
}
void VXSlide::setPivotPoint(const VXPoint& pivot) {
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::setPivotPoint");
    VXBaseSlide::setPivotPoint(pivot);
}
void VXSlide::setZPosition(float z) { writeModel(mZPosition, z); }
void VXSlide::setScale(const VXVector3& scale) { writeModel(mScale, scale); }
void VXSlide::setBgColor(const VXColor& color) { writeModel(mBgColor, color); }
void VXSlide::setOpacity(float opacity) { writeModel(mOpacity, opacity); }
void VXSlide::setCornerRadius(float radius) { writeModel(mCornerRadius, radius); }
void VXSlide::setBorderWidth(float width) { writeModel(mBorderWidth, width); }
void VXSlide::setBorderColor(const VXColor& color) { writeModel(mBorderColor, color); }
void VXSlide::setShadowColor(const VXColor& color) { writeModel(mShadowColor, color); }
void VXSlide::setShadowRadius(float radius) { writeModel(mShadowRadius, radius); }
void VXSlide::setShadowOffset(const VXPoint& offset) { writeModel(mShadowOffset, offset); }
void VXSlide::setShadowOpacity(float opacity) { writeModel(mShadowOpacity, opacity); }
void VXSlide::setLightOpacity(float opacity) { writeModel(mLightOpacity, opacity); }
void VXSlide::setLightColor(const VXColor& color) { writeModel(mLightColor, color); }
void VXSlide::setLightOffset(const VXPoint& offset) { writeModel(mLightOffset, offset); }
void VXSlide::setLightRadius(float radius) { writeModel(mLightRadius, radius); }
void VXSlide::setLightAngle(float angle) { writeModel(mLightAngle, angle); }
void VXSlide::setLightPower(float power) { writeModel(mLightPower, power); }
void VXSlide::setTextureRegion(const VXRect& region) { writeModel(mTextureRegion, region); }
void VXSlide::setBackFaceTextureRegion(const VXRect& region) { writeModel(mBackFaceTextureRegion, region); }
void VXSlide::setTextureScaleFitRegion(const VXRect& region) { writeModel(mTextureScaleFitRegion, region); }
void VXSlide::setModelPosition(const VXVector3& position) { writeModel(mModelPosition, position); }
void VXSlide::setModelScale(const VXVector3& scale) { writeModel(mModelScale, scale); }
// The model holds the quaternion, so getRotation does not return the degrees given here.
void VXSlide::setRotation(const VXVector4& degrees) { writeModel(mRotation, quaternionOfDegrees(degrees)); }
void VXSlide::setModelRotation(const VXVector4& degrees) {
    writeModel(mModelRotation, quaternionOfDegrees(degrees));
}

void VXSlide::setRotationFrom(const VXVector4& from, const VXVector4& to) {
    const VXVector4 toRotation = quaternionOfDegrees(to);
    const VXVector4 fromRotation = quaternionOfDegrees(from);
    const int mode = truncatedMode(to.w);
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::setRotationFrom");
    // All three are written under one lock, so that addImplicitAnimation cannot combine the start
    // of one call with the end or mode of another.
    mRotationFromMode = mode;
    mRotation = toRotation;
    mRotationFrom = fromRotation;
}

// Initial values, stored straight into the holder's fields.
void VXSlide::initRegion(const VXRect& region) { writeInit(mInitHolder->mRegion, region, VXPropertyAnimation::REGION); }
// Each init call marks its own type only. An initial region, for example, does not give a position
// animation a start value; that still begins at the drawn position.
void VXSlide::initPosition(const VXPoint& position) {
    writeInit(mInitHolder->mPosition, position, VXPropertyAnimation::POSITION);
}
void VXSlide::initPivotPoint(const VXPoint& pivot) {
    writeInit(mInitHolder->mPivotPoint, pivot, VXPropertyAnimation::PIVOT_POINT);
}
void VXSlide::initZPosition(float z) { writeInit(mInitHolder->mZPosition, z, VXPropertyAnimation::ZPOSITION); }
// Converted just as setRotation does, so that both ends of an animation are quaternions.
void VXSlide::initRotation(const VXVector4& degrees) {
    writeInit(mInitHolder->mRotation, quaternionOfDegrees(degrees), VXPropertyAnimation::ROTATION);
}
void VXSlide::initScale(const VXVector3& scale) { writeInit(mInitHolder->mScale, scale, VXPropertyAnimation::SCALE); }
void VXSlide::initBgColor(const VXColor& color) {
    writeInit(mInitHolder->mBgColor, color, VXPropertyAnimation::BG_COLOR);
}
void VXSlide::initOpacity(float opacity) {
    writeInit(mInitHolder->mOpacity, opacity, VXPropertyAnimation::OPACITY);
}
void VXSlide::initCornerRadius(float radius) {
    writeInit(mInitHolder->mCornerRadius, radius, VXPropertyAnimation::CORNER_RADIUS);
}
void VXSlide::initBorderWidth(float width) {
    writeInit(mInitHolder->mBorderWidth, width, VXPropertyAnimation::BORDER_WIDTH);
}
void VXSlide::initBorderColor(const VXColor& color) {
    writeInit(mInitHolder->mBorderColor, color, VXPropertyAnimation::BORDER_COLOR);
}
void VXSlide::initShadowRadius(float radius) {
    writeInit(mInitHolder->mShadowRadius, radius, VXPropertyAnimation::SHADOW_RADIUS);
}
void VXSlide::initShadowColor(const VXColor& color) {
    writeInit(mInitHolder->mShadowColor, color, VXPropertyAnimation::SHADOW_COLOR);
}
void VXSlide::initShadowOpacity(float opacity) {
    writeInit(mInitHolder->mShadowOpacity, opacity, VXPropertyAnimation::SHADOW_OPACITY);
}
void VXSlide::initShadowOffset(const VXPoint& offset) {
    writeInit(mInitHolder->mShadowOffset, offset, VXPropertyAnimation::SHADOW_OFFSET);
}
void VXSlide::initTextureRegion(const VXRect& region) {
    writeInit(mInitHolder->mTextureRegion, region, VXPropertyAnimation::TEXTURE_REGION);
}
void VXSlide::initBackFaceTextureRegion(const VXRect& region) {
    writeInit(mInitHolder->mBackFaceTextureRegion, region, VXPropertyAnimation::BACKFACE_TEXTURE_REGION);
}
void VXSlide::initLightRadius(float radius) {
    writeInit(mInitHolder->mLightRadius, radius, VXPropertyAnimation::LIGHT_RADIUS);
}
void VXSlide::initLightColor(const VXColor& color) {
    writeInit(mInitHolder->mLightColor, color, VXPropertyAnimation::LIGHT_COLOR);
}
void VXSlide::initLightOpacity(float opacity) {
    writeInit(mInitHolder->mLightOpacity, opacity, VXPropertyAnimation::LIGHT_OPACITY);
}
void VXSlide::initLightAngle(float angle) {
    writeInit(mInitHolder->mLightAngle, angle, VXPropertyAnimation::LIGHT_ANGLE);
}
void VXSlide::initLightOffset(const VXPoint& offset) {
    writeInit(mInitHolder->mLightOffset, offset, VXPropertyAnimation::LIGHT_OFFSET);
}
void VXSlide::initLightPower(float power) {
    writeInit(mInitHolder->mLightPower, power, VXPropertyAnimation::LIGHT_POWER);
}
void VXSlide::initTextureScaleFitRegion(const VXRect& region) {
    writeInit(mInitHolder->mTextureScaleFitRegion, region, VXPropertyAnimation::TEXTURE_SCALEFIT_REGION);
}
void VXSlide::initDeformRatio(const VXVector3& ratio) {
    writeInit(mInitHolder->mDeformRatio, ratio, VXPropertyAnimation::DEFORM_RATIO);
}
void VXSlide::initRTERatio(const VXVector3& ratio) {
    writeInit(mInitHolder->mRTERatio, ratio, VXPropertyAnimation::RTE_RATIO);
}
void VXSlide::initModelPosition(const VXVector3& position) {
    writeInit(mInitHolder->mModelPosition, position, VXPropertyAnimation::MODEL_POSITION);
}
void VXSlide::initModelRotation(const VXVector4& degrees) {
    writeInit(mInitHolder->mModelRotation, quaternionOfDegrees(degrees), VXPropertyAnimation::MODEL_ROTATION);
}
void VXSlide::initModelScale(const VXVector3& scale) {
    writeInit(mInitHolder->mModelScale, scale, VXPropertyAnimation::MODEL_SCALE);
}

// One listener serves a whole implicit set, not a single property. A second call before the set is
// handed over replaces both listener and id. With no implicit set in a batch, the listener goes on
// waiting.
void VXSlide::setImplicitAnimationListenerInfo(VXAnimationListener* listener, unsigned int id) {
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::setImplicitAnimationListenerInfo");
    // Named until the next implicit set takes it over, as by an animation.
    VXAnimationListener::rename(mListener, mListenerHeld, listener);
    mListenerID = id;
}

// Model tree.

bool VXSlide::attachModelChild(VXSlide* child, int index) {
    // The caller must hold the model tree lock. True means that the child is linked in the model
    // only: the caller still has to post the addition or, on the GL thread, apply it.
    if (child == nullptr) {
        VXLog::error("VXSlide::addSubSlide : slide is NULL !!!");
        return false;
    }
    // A loop would let printSubSlides recurse without end. Adding a grandparent below its
    // grandchild is refused here, before any link has changed.
    if (isSelfOrAncestor(child)) {
        VXLog::error("VXSlide::addSubSlide : a slide cannot hold itself or an ancestor !!!");
        return false;
    }
    // The old parent's beamed slide lets the child go by its own message first.
    VXSlide* oldParent = static_cast<VXSlide*>(child->getParent());
    if (oldParent != nullptr && oldParent != this) oldParent->detachModelChild(child);
    bool added;
    {
        VXMutex::VXAutolock lock(mSlideLock, "VXSlide::addModelSlide");
        // A negative index appends; other indexes are checked by insertSubSlide, whose refusal is
        // reported as false.
        added = index < 0 ? VXBaseSlide::addSubSlide(child) : VXBaseSlide::insertSubSlide(index, child);
    }
    if (!added) VXLog::error("VXSlide::addSubSlide : failed to add slide!!!");
    return added;
}

void VXSlide::addModelSlide(VXSlide* child) {
    VXMutex::VXAutolock tree(modelTreeLock(), "VXSlide::addModelSlide");
    // Posted while the tree lock is still held, so that two threads moving slides post their
    // messages in the order in which the model changed.
    if (attachModelChild(child, -1)) post(SM_ADD_SLIDE, VXMessage::fromPointer(child));
}

void VXSlide::addModelSlide(VXSlide* child, int index) {
    if (index < 0) {
        // A negative index would append here; the beamed tree refuses it too.
        VXLog::error("insertSubSlide is failed : because index is out of range.!!!");
        return;
    }
    VXMutex::VXAutolock tree(modelTreeLock(), "VXSlide::addModelSlide");
    if (attachModelChild(child, index)) post(SM_INSERT_SLIDE, VXMessage::fromPointer(child), index);
}

void VXSlide::removeModelSlide(VXSlide* child) {
    VXMutex::VXAutolock tree(modelTreeLock(), "VXSlide::removeModelSlide");
    detachModelChild(child);
}

// The caller holds the model tree lock. Only the link is removed; the child lives on. If the child
// was not in the list, nothing is posted and the beamed tree stays as it is.
void VXSlide::detachModelChild(VXSlide* child) {
    bool removed;
    {
        VXMutex::VXAutolock lock(mSlideLock, "VXSlide::removeModelSlide");
        removed = VXBaseSlide::removeSubSlide(child);
    }
    if (!removed) {
        VXLog::error("VXSlide::removeSlide : VXBaseSlide::removeSubSlide() !!!");
        return;
    }
    post(SM_REMOVE_SLIDE, VXMessage::fromPointer(child));
}

// Returns a copy of the requested part of the list, so that callers can detach children while they
// loop over it. The copy stays valid only while the caller holds the tree lock, which keeps the
// children from leaving.
std::vector<VXSlide*> VXSlide::modelChildren(int start, int count) const {
    std::vector<VXSlide*> children;
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::modelChildren");
    VXMutex::VXAutolock listLock(getBaseSlideLock(), "VXSlide::modelChildren");
    // Worked out in 64 bits, because start plus INT_MAX overflows an int. With 5 children, start
    // -1 and count 3 give first 0 and end 2, so two slides. Start 7 gives first 7 and end 5, so
    // none. A negative count counts as 0.
    const int64_t size = static_cast<int64_t>(mSubSlides.size());
    const int64_t first = std::max<int64_t>(start, 0);
    const int64_t end = std::min<int64_t>(static_cast<int64_t>(start) + std::max(count, 0), size);
    for (int64_t i = first; i < end; ++i) children.push_back(static_cast<VXSlide*>(mSubSlides[i]));
    return children;
}

void VXSlide::removeSlideAt(int index) {
    VXMutex::VXAutolock tree(modelTreeLock(), "VXSlide::removeSlideAt");
    // An index outside the list yields an empty vector, so nothing is removed and nothing is
    // logged.
    for (VXSlide* child : modelChildren(index, 1)) detachModelChild(child);
}

void VXSlide::removeAllSlides() {
    VXMutex::VXAutolock tree(modelTreeLock(), "VXSlide::removeAllSlides");
    for (VXSlide* child : modelChildren(0, INT_MAX)) detachModelChild(child);
}

// Taken once, before the first removal: removing by index while the list
// shrinks would skip every other child.
void VXSlide::removeSlides(int start, int count) {
    VXMutex::VXAutolock tree(modelTreeLock(), "VXSlide::removeSlides");
    for (VXSlide* child : modelChildren(start, count)) detachModelChild(child);
}

// Cuts the slide out of the model tree in both directions: its parent no longer lists it, and its
// children become parentless. The children are not deleted.
void VXSlide::leaveModelTree() {
    VXMutex::VXAutolock tree(modelTreeLock(), "VXSlide::leaveModelTree");
    if (mParent != nullptr) removeFromSuperSlide();
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::leaveModelTree");
    VXMutex::VXAutolock listLock(getBaseSlideLock(), "VXSlide::leaveModelTree");
    for (VXBaseSlide* child : mSubSlides) child->setParent(nullptr);
    mSubSlides.clear();
}

// Beamed tree.

void VXSlide::addSlide(VXSlide* child) {
    if (child == nullptr) {
        VXLog::error("VXSlide::addSubSlide : slide is NULL !!!");
        return;
    }
    // Works on the beamed tree and so belongs on the GL thread; slideProc and initialize call it
    // there. A slide that has no beamed slide yet is skipped without a log line.
    if (mBeamedSlide == nullptr || child->mBeamedSlide == nullptr) return;
    if (!mBeamedSlide->addSubSlide(child->mBeamedSlide)) {
        VXLog::error("VXSlide::addSubSlide : failed to add beamed slide!!!");
        return;
    }
    // A node that leaves its parent gives its capture up; joining one, a slide
    // whose capture flag is on is captured again from its subtree as it is now.
    VXSlideCapture::getInstance()->retake(child->mBeamedSlide->getProjectionSlide());
}

void VXSlide::addSlide(VXSlide* child, int index) {
    if (mBeamedSlide == nullptr || child == nullptr || child->mBeamedSlide == nullptr) return;
    if (mBeamedSlide->insertSubSlide(index, child->mBeamedSlide)) {
        VXSlideCapture::getInstance()->retake(child->mBeamedSlide->getProjectionSlide());
    }
}

void VXSlide::removeSlide(VXSlide* child) {
    if (mBeamedSlide == nullptr || child == nullptr || child->mBeamedSlide == nullptr) return;
    if (!mBeamedSlide->removeSubSlide(child->mBeamedSlide)) {
        VXLog::error("VXSlide::removeSlide :  !mBeamedSlide->removeSubSlide(beamedSlide) !!!");
    }
}

// Animations.

bool VXSlide::addAnimation(VXAnimation* animation) {
    // False means that the animation was not taken, so it is still the caller's to delete, as
    // runSlideAnimation does.
    return animation != nullptr && mBeamedSlide != nullptr && mBeamedSlide->addAnimation(animation);
}

void VXSlide::removeAnimation() {
    if (mBeamedSlide == nullptr) {
        VXLog::error("VXSlide::removeAnimation : mBeamedSlide=NULL");
        return;
    }
    mBeamedSlide->removeAnimation();
}

// Starts the given animation at once through the render part manager, with neither a clone nor a
// message, unlike setExplicitAnimation.
void VXSlide::startAnimation(VXAnimation* animation) {
    if (animation == nullptr) {
        VXLog::error("VXSlide::startAnimation : animation is NULL !!!");
        return;
    }
    if (mBeamedSlide == nullptr) return;
    if (!VXRenderPartManager::getInstance()->startSlideAnimation(mBeamedSlide, animation)) {
        VXLog::error("VXSlide::startAnimation : addAnimation failed!");
    }
}

// Takes its place behind the messages already posted, whereas stopAnimationDirectly acts within
// the call, on the calling thread.
void VXSlide::stopAnimation() { post(SM_STOP_ANIMATION); }

void VXSlide::stopAnimationDirectly() {
    if (isAnimating()) mBeamedSlide->stopAnimation();
}

// Keeps a clone, so the caller's animation remains the caller's. The clone passes through three
// steps: held here, marked pending when slideProc sees its message, and handed over by
// runSlideAnimation. If a second call comes before that, the first clone is retired and never
// plays.
void VXSlide::setExplicitAnimation(VXAnimation* animation) {
    if (animation == nullptr) {
        VXLog::error("VXSlide::setExplicitAnimation : animation is NULL !!!");
        return;
    }
    VXAnimation* clone = animation->clone();
    if (clone == nullptr) {
        VXLog::error("VXSlide::setExplicitAnimation : clone failed !!!");
        return;
    }
    {
        VXMutex::VXAutolock lock(mSlideLock, "VXSlide::setExplicitAnimation");
        // A clone still waiting may hold GL-side objects (a transition's old
        // look): only the GL thread deletes it.
        if (mExplicitClone != nullptr) mRetiredClones.push_back(mExplicitClone);
        mExplicitClone = clone;
        // The new clone waits for its own message.
        mExplicitPending = false;
        mExplicitPrepared = false;
    }
    post(SM_ADD_EXPLICIT_ANIMATION, VXMessage::fromPointer(clone));
}

// slideProc calls this under mSlideLock, since setExplicitAnimation adds to the same list from
// other threads. The list is cleared so that no clone is deleted twice.
void VXSlide::deleteRetiredClones() {
    for (VXAnimation* clone : mRetiredClones) delete clone;
    mRetiredClones.clear();
}

// Picks the code whose arrival makes slideProc handle this type. A type without a row in the
// property table gives a negative index, which must not reach kSlideProperties.
int VXSlide::messageCodeOf(int type) {
    // The rotation-from pair is no property of its own: its message starts two animations.
    if (type == VXPropertyAnimation::ROTATION_FROM) return SM_SET_ROTATION_FROM;
    // The particle scale, which moves no slide, posts the code that changes nothing.
    const int property = slidePropertyOfType(type);
    return property >= 0 ? kSlideProperties[property].code : SM_SET_ROOT_SLIDE;
}

// Makes a property's model value visible, so it is called after the setter. With duration 250 the
// drawn copy moves to the value over that time; with 0 or less the stored timing stays untouched
// and slideProc copies the value at once.
void VXSlide::setImplicitAnimation(int type, int interpolator, int duration, int repeatCount, int startOffset,
                                   int autoReverse) {
    if (type < 1 || type > VXPropertyAnimation::PARTICLE_SCALE) {
        VXLog::error("Invalid property type is entered VXSlide::setImplicitAnimation %d", type);
        return;
    }
    // Only positive durations reach the table, so the unsigned casts in applyTiming cannot turn a
    // negative one into a huge time.
    if (duration > 0) {
        VXMutex::VXAutolock lock(mSlideLock, "VXSlide::setImplicitAnimation");
        ImplicitTiming& row = mImplicitTable[type];
        row.interpolator = interpolator;
        row.duration = duration;
        row.repeatCount = repeatCount;
        // A delay cannot lie in the past.
        row.startOffset = std::max(startOffset, 0);
        row.autoReverse = autoReverse;
    }
    // The duration in the message only decides between animating and copying. The timing itself is
    // read from the table when the message is applied, so a newer row for the same type wins.
    post(messageCodeOf(type), duration, type);
}

VXSlide::ImplicitTiming VXSlide::getImplicitTiming(int type) const {
    // A type outside the table gets a default timing, not an error.
    if (type < 0 || type >= kImplicitTypeCount) return ImplicitTiming();
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::getImplicitTiming");
    return mImplicitTable[type];
}

// GL side.

void VXSlide::copyToBeamed(int property) { kCopyProperty[property](*this, *mBeamedSlide); }

// Applies one message to the drawn copy. The lock is held throughout, so the fields read here
// cannot change halfway. Values come from the model, not from the message, except for child
// slides, the insert index and the touch point.
void VXSlide::slideProc(VXMessage& message) {
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::slideProc");
    // Comes before the test for a beamed slide, so the clones go with the next message of whatever
    // kind.
    deleteRetiredClones();
    if (mBeamedSlide == nullptr) return;
    // While an explicit clone waits, the batch's property changes are copied.
    const int duration = mExplicitPending ? 0 : static_cast<int>(message.mArg1);
    // An opacity message with duration 250 normally adds an animation. While an explicit clone is
    // pending its duration counts as 0, and the opacity is copied, so that the explicit animation
    // does not compete with an implicit one.
    const int code = message.mMessage;
    const int property = slidePropertyOfCode(code);
    if (property >= 0) {
        // The code's own property: the message carries its type as argument 2 too.
        const VXSlideProperty& row = kSlideProperties[property];
        // A discrete property is copied even when the message has a duration, because there are no
        // values between its two states.
        if (row.isAnimated() && duration >= 1) {
            addImplicitAnimation(row.type);
        } else {
            copyToBeamed(property);
        }
        // The capture follows its flag at once.
        if (code == SM_SET_CAPTURE) {
            // By now the flag has been copied to the beamed slide. The model's flag is tested, so
            // a newer setCapture call already decides here.
            if (mCapture) {
                VXSlideCapture::getInstance()->start(mBeamedSlide->getProjectionSlide());
            } else {
                VXSlideCapture::getInstance()->stop(mBeamedSlide->getProjectionSlide());
            }
        }
    } else {
        switch (code) {
            case SM_ADD_SLIDE:
                if (VXSlide* child = message.argPointer<VXSlide>()) addSlide(child);
                break;
            case SM_INSERT_SLIDE:
                if (VXSlide* child = message.argPointer<VXSlide>()) addSlide(child, message.mArg2);
                break;
            case SM_REMOVE_SLIDE:
                if (VXSlide* child = message.argPointer<VXSlide>()) removeSlide(child);
                break;
            case SM_SET_IMAGE:
                // mImage is null if forgetImage ran after the message was posted; the slide then
                // shows no image instead of a freed one.
                mBeamedSlide->setImage(mImage);
                if (mImage != nullptr && mImage->getPixels() != nullptr) {
                    VXRenderPartManager::getInstance()->setImageHandled(true);
                }
                break;
            case SM_SET_BACKFACE_IMAGE:
                mBeamedSlide->setBackFaceImage(mBackFaceImage);
                break;
            case SM_SET_BACKFACE_IMAGE_FLIP:
                mBeamedSlide->setBackFaceImageFlip(mBackFaceImageFlip);
                break;
            case SM_SET_BACKFACE_IMAGE_CLEAR:
                mBeamedSlide->setBackFaceImageClear(mBackFaceImageClear);
                break;
            case SM_ADD_EXPLICIT_ANIMATION:
                // The clone held now, not argument 1: a later clone replaces an earlier one.
                if (mExplicitClone == nullptr) break;
                // Two quick calls can leave two messages and one clone. The first message prepares
                // that clone and the second finds the flag set; preparing again would take the
                // look after changes already made in between.
                if (mExplicitClone->getClassType() == ANI_CLASS_TRANSITION && !mExplicitPrepared) {
                    // The old look is taken now, before the batch's later messages change the slide.
                    static_cast<VXTransitionAnimation*>(mExplicitClone)->prepareTransitionAnimation(mBeamedSlide);
                    mExplicitPrepared = true;
                }
                // From now on the batch's property messages are copied, and runSlideAnimation
                // plays the clone.
                mExplicitPending = true;
                break;
            case SM_STOP_ANIMATION:
                mBeamedSlide->stopAnimation();
                break;
            case SM_SET_ROTATION_FROM:
                // There is no single property to copy, so a message without a duration leaves the
                // drawn rotation and position alone.
                if (duration >= 1) addImplicitAnimation(VXPropertyAnimation::ROTATION_FROM);
                break;
            case SM_SET_DEFORM_TOUCH_DOWN:
                // The handler deletes the vector after this.
                if (const VXVector3* point = message.argPointer<VXVector3>()) {
                    mBeamedSlide->deformRatioTouchDown(point->x, point->y);
                }
                break;
            default:
                break;
        }
    }
    // Reached after each handled message, including codes the switch does not know.
    if (VXProjectionSlide* node = mBeamedSlide->getProjectionSlide()) node->resetInvalidate();
}

// Adds one property's animation to the set that this batch is collecting, creating the set for the
// first of them. Called from slideProc with mSlideLock held; nothing plays until runSlideAnimation
// hands the set over.
void VXSlide::addImplicitAnimation(PropertyType type) {
    if (mBeamedSlide == nullptr || type < 1 || type >= kImplicitTypeCount) return;
    if (mImplicitSet == nullptr) {
        mImplicitSet = new (std::nothrow) VXAnimationSet();
        if (mImplicitSet == nullptr) {
            VXLog::error("VXSlide::addImplicitAnimation : set creation failed !!!");
            return;
        }
    }
    const ImplicitTiming& row = mImplicitTable[type];
    if (type != VXPropertyAnimation::ROTATION_FROM) {
        VXBasicAnimation* animation = VXBasicAnimation::create(type);
        if (animation == nullptr) {
            VXLog::error("VXSlide::addImplicitAnimation : animation creation failed (%d) !!!", type);
            return;
        }
        setAnimationFromAndTo(type, animation);
        applyTiming(animation, row, true);
        // The set has a single interpolator, so the last property added this way decides it, while
        // each animation keeps its own.
        mImplicitSet->setInterpolator(static_cast<VXAnimation::InterpolatorType>(row.interpolator));
        mImplicitSet->addAnimation(animation);
        widenTiming(mImplicitSet, animation);
        return;
    }
    // ROTATION_FROM turns the slide while it moves, so it needs two animations. Both are created
    // before either is used, and if one fails the other is deleted, so that no half of the pair
    // plays.
    VXBasicAnimation* rotation = VXBasicAnimation::create(VXPropertyAnimation::ROTATION);
    VXBasicAnimation* position = VXBasicAnimation::create(VXPropertyAnimation::POSITION);
    if (rotation == nullptr || position == nullptr) {
        delete rotation;
        delete position;
        VXLog::error("VXSlide::addImplicitAnimation : animation creation failed (%d) !!!", type);
        return;
    }
    // Both ends come from setRotationFrom and not from the drawn copy, so the turn starts at the
    // given angle whatever is on screen.
    rotation->mFrom = mRotationFrom;
    rotation->mTo = mRotation;
    applyTiming(rotation, row, true);
    // The drawn copy's size is used, not the model's. For a region of 200 by 100 the move starts
    // at (50, 100) in mode 1, at (98, 100) in mode 0 and at (100, 98) in any other mode.
    const VXRect region = mBeamedSlide->getRegion();
    const float w = region.size.width;
    const float h = region.size.height;
    switch (mRotationFromMode) {
        case 1:
            position->mFrom = VXPoint(h / 2.0f, w / 2.0f);
            break;
        case 0:
            position->mFrom = VXPoint(h / 2.0f + 48.0f, w / 2.0f);
            break;
        default:
            position->mFrom = VXPoint(w / 2.0f, h / 2.0f + 48.0f);
            break;
    }
    // The move ends at the model's position, which therefore has to be set before the message is
    // applied.
    position->mTo = mPosition;
    applyTiming(position, row, false);
    mImplicitSet->addAnimation(rotation);
    mImplicitSet->addAnimation(position);
    // Both halves share one timing row, so widening by the rotation covers the position too. The
    // set's interpolator is not changed here.
    widenTiming(mImplicitSet, rotation);
}

// Fills in both ends of a single-property animation. The type must be a continuous one, since the
// reader of a discrete property is null.
void VXSlide::setAnimationFromAndTo(PropertyType& type, VXBasicAnimation*& animation) {
    if (mBeamedSlide == nullptr || animation == nullptr) return;
    // The rotation-from pair and the particle scale set nothing.
    const int property = slidePropertyOfType(type);
    if (property < 0) return;
    const ReadProperty read = kReadProperty[property];
    // Reading does not clear the mark, so a value given by an init call is the start of later
    // animations of this type too.
    const bool fromInit = (mInitSet >> type) & 1u;
    // The start is the initial value if one was given, otherwise what is drawn now, so that a
    // change made without an init call goes on from the picture on screen. The cast gives both
    // branches the same base type.
    animation->mFrom = read(fromInit ? static_cast<const VXBaseSlide&>(*mInitHolder) : *mBeamedSlide);
    animation->mTo = read(*this);
}

// Called once a batch's messages have been applied. It hands over at most one animation, and the
// slide's pointer is cleared first, so the next batch starts afresh.
void VXSlide::runSlideAnimation() {
    if (mBeamedSlide == nullptr) return;
    VXMutex::VXAutolock lock(mSlideLock, "VXSlide::runSlideAnimation");
    if (mExplicitPending) {
        // An implicit set collected before stays for a later batch.
        VXAnimation* clone = mExplicitClone;
        mExplicitClone = nullptr;
        mExplicitPending = false;
        mExplicitPrepared = false;
        // A refused animation was not taken over and has no other owner, so it is deleted here.
        if (clone != nullptr && !mBeamedSlide->addAnimation(clone)) delete clone;
        return;
    }
    if (mImplicitSet == nullptr) return;
    VXAnimationSet* set = mImplicitSet;
    mImplicitSet = nullptr;
    if (mListener != nullptr) {
        // The set receives the listener before the slide gives up its own hold on it. The slide's
        // pointer is then cleared, so the next set does not report to the same listener.
        set->setListener(mListener);
        set->setID(mListenerID);
        VXAnimationListener::rename(mListener, mListenerHeld, nullptr);
    }
    if (!mBeamedSlide->addAnimation(set)) delete set;
}

// 3D models and particles.

VXProjectionSlide* VXSlide::renderNode(const char* caller) const {
    // The common entry check for models and particles: null, with a log line naming the caller, if
    // the slide is not initialized or has no projection slide.
    VXProjectionSlide* node = mBeamedSlide != nullptr ? mBeamedSlide->getProjectionSlide() : nullptr;
    if (node == nullptr) VXLog::error("%s : the slide has no render node !!!", caller);
    return node;
}

// The returned model belongs to the scene attached to the slide, so the caller must not delete it,
// and it is gone once another model is loaded or remove3DModel is called. Null means that the
// slide still shows what it showed before.
VXSceneNode* VXSlide::load3DModel(const char* assetPath, ModelListener* listener) {
    VXProjectionSlide* node = renderNode("VXSlide::load3DModel");
    if (node == nullptr) return nullptr;
    if (assetPath == nullptr) {
        VXLog::error("VXSlide::load3DModel : asset path is NULL !!!");
        return nullptr;
    }
    // Loading comes before the main lock is taken, so that reading a file does not hold that lock.
    VXModelNode* model = VXModelManager::getInstance()->loadModelFileFromAssetManager(assetPath, true);
    if (model == nullptr) return nullptr;
    VX3DScene* scene = new (std::nothrow) VX3DScene(0.0f, 0.0f);
    // The scene is tested first, so the listener is not asked about a model that cannot be shown.
    // If it refuses, both objects are deleted; deleting a null scene does nothing.
    if (scene == nullptr || (listener != nullptr && !listener->admit(model))) {
        VXLog::error("VXSlide::load3DModel : no room for the scene !!!");
        delete scene;
        delete model;
        return nullptr;
    }
    VXMutex::VXAutolock lock(VXRenderPartManager::getInstance()->getMainLock(), "VXSlide::load3DModel");
    const VXRect region = mBeamedSlide->getRegion();
    scene->setSize(region.size.width, region.size.height);
    // The scene attached before goes, with its model.
    node->set3DScene(scene);
    scene->setParent(this);
    scene->addSceneNode(model);
    // Told under the main lock, after the model is in place, so its calls come in the order in
    // which the scenes changed.
    if (listener != nullptr) listener->shown(this, model);
    return model;
}

// True only if there was a scene to take away. The listener hears of the removal, with a null
// model, only in that case.
bool VXSlide::remove3DModel(ModelListener* listener) {
    VXProjectionSlide* node = renderNode("VXSlide::remove3DModel");
    if (node == nullptr) return false;
    bool removed = false;
    {
        VXMutex::VXAutolock lock(VXRenderPartManager::getInstance()->getMainLock(), "VXSlide::remove3DModel");
        if (node->has3DScene()) {
            node->set3DScene(nullptr);
            if (listener != nullptr) listener->shown(this, nullptr);
            removed = true;
        }
    }
    if (!removed) VXLog::error("not exist scene node");
    return removed;
}

// Takes the effect over from the caller: it goes to the projection slide, or is deleted here when
// there is none.
void VXSlide::addParticleEffect(VXParticleEffect* effect) {
    if (effect == nullptr) return;
    VXProjectionSlide* node = renderNode("VXSlide::addParticleEffect");
    if (node == nullptr) {
        delete effect;
        return;
    }
    VXMutex::VXAutolock lock(VXRenderPartManager::getInstance()->getMainLock(), "VXSlide::addParticleEffect");
    node->addParticleEffect(effect);
}

// Debug dump.

void VXSlide::displaySlideTrees() {
    VXLog::info("SlideTrees::ParentSlide=%p", static_cast<void*>(this));
    // No slide of the subtree can leave it, and so be freed, while it is printed.
    VXMutex::VXAutolock tree(modelTreeLock(), "VXSlide::displaySlideTrees");
    printSubSlides(0);
}

// Prints depth first, each child before its own children. The caller holds the tree lock for the
// whole walk, while the lists themselves are locked only as each one is copied.
void VXSlide::printSubSlides(int level) {
    char tabs[64];
    // Level 0 prints one tab. The last byte is kept for the terminator, so from level 62 on the
    // indent stays at 63 tabs while the logged depth goes on counting.
    const int count = std::min(std::max(level + 1, 0), static_cast<int>(sizeof(tabs)) - 1);
    std::fill(tabs, tabs + count, '\t');
    tabs[count] = '\0';
    for (VXSlide* child : modelChildren(0, INT_MAX)) {
        VXLog::info("SlideTrees::%s %p, depth=%d, slideType=%d", tabs, static_cast<void*>(child), level + 1,
                    child->getSlideType());
        child->printSubSlides(level + 1);
    }
}

}  // namespace VorlexaAnimation
