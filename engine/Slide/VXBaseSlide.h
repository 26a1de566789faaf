#ifndef VORLEXA_SLIDE_VXBASESLIDE_H
#define VORLEXA_SLIDE_VXBASESLIDE_H

#include <vector>

#include "BaseType/VXColor.h"
#include "BaseType/VXPoint.h"
#include "BaseType/VXRect.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"

namespace VorlexaAnimation {

class VXAnimation;
class VXMutex;

// The drawing layer of a slide.
enum SlideZOrderType {
    VX_ZORDER_BOTTOM = 0,
    VX_ZORDER_NORMAL = 1,
    VX_ZORDER_TOPMOST = 2
};

// How colour and texture are combined.
enum SlideBlendType {
    VX_BLEND_MULTIPLY = 0,
    VX_BLEND_ADD = 1
};

enum SlideDeformType {
    VX_DEFORM_NONE = 0,
    VX_DEFORM_PAGE = 1,
    VX_DEFORM_TWIST = 2,
    VX_DEFORM_DRUM = 3,
    VX_DEFORM_EXPLODE = 4,
    VX_DEFORM_PHYS_PAGE = 5,
    VX_DEFORM_PHYS_PAGE_DOUBLE = 6,
    VX_DEFORM_MATH_PAGE = 7,
    VX_DEFORM_MATH_BOOK = 8
};

// Bit 0 transposes, bit 1 mirrors the deformation.
enum SlideDeformDirection {
    VX_DEFORM_DIR_DEFAULT = 0,
    VX_DEFORM_DIR_TRANSPOSE = 1,
    VX_DEFORM_DIR_MIRROR = 2,
    VX_DEFORM_DIR_TRANSPOSE_MIRROR = 3
};

// How the image is placed inside the slide (the render node resolves each value).
enum SlideImageScaleType {
    VX_IMAGESCALE_FIT_REGION = 0,
    VX_IMAGESCALE_STRETCH = 1,
    VX_IMAGESCALE_SHRINK_TOPLEFT = 2,
    VX_IMAGESCALE_SHRINK_CENTER = 3,
    VX_IMAGESCALE_SHRINK_BOTTOMRIGHT = 4,
    VX_IMAGESCALE_NATURAL_CENTER = 5,
    VX_IMAGESCALE_LONGSIDE_CENTER = 6,
    VX_IMAGESCALE_UNIFORM_INSIDE = 7,
    VX_IMAGESCALE_UNIFORM_FILL = 8
};

enum SlideRTEffectType {
    VX_RTE_NONE = 0,
    VX_RTE_RIPPLE = 1,
    VX_RTE_PULSE = 2,
    VX_RTE_DREAMVISION = 3,
    VX_RTE_WIZZLE = 4,
    VX_RTE_PAPERFOLD = 5,
    VX_RTE_MAGNIFY = 6,
    VX_RTE_GLASSTILE = 7,
    VX_RTE_ZOOMBLUR = 8,
    VX_RTE_DIRECTIONBLUR = 9
};

// The tag every setter records; it tells the render node what to resolve again.
// The property rows (Slide/VXSlideProperties.h) give each tag its property type
// and message code.
enum PropertyChangeType {
    VX_CHANGE_REGION = 0,
    VX_CHANGE_BOUNDS = 1,
    VX_CHANGE_POSITION = 2,
    VX_CHANGE_PIVOT_POINT = 3,
    VX_CHANGE_ZPOSITION = 4,
    VX_CHANGE_ROTATION = 5,
    VX_CHANGE_SCALE = 6,
    VX_CHANGE_BG_COLOR = 7,
    VX_CHANGE_CLIP_SUBSLIDE = 8,
    VX_CHANGE_OPACITY = 9,
    VX_CHANGE_HOLD_OPACITY = 10,
    VX_CHANGE_HIDDEN = 11,
    VX_CHANGE_CORNER_RADIUS = 12,
    VX_CHANGE_BORDER_WIDTH = 13,
    VX_CHANGE_BORDER_COLOR = 14,
    VX_CHANGE_SHADOW_COLOR = 15,
    VX_CHANGE_SHADOW_RADIUS = 16,
    VX_CHANGE_SHADOW_OPACITY = 17,
    VX_CHANGE_SHADOW_OFFSET = 18,
    VX_CHANGE_TEXTURE_REGION = 19,
    VX_CHANGE_BACKFACE_TEXTURE_REGION = 20,
    VX_CHANGE_LIGHT_TYPE = 21,
    VX_CHANGE_LIGHT_COLOR = 22,
    VX_CHANGE_LIGHT_RADIUS = 23,
    VX_CHANGE_LIGHT_OFFSET = 24,
    VX_CHANGE_LIGHT_OPACITY = 25,
    VX_CHANGE_LIGHT_ANGLE = 26,
    VX_CHANGE_LIGHT_POWER = 27,
    VX_CHANGE_TEXTURE_SCALEFIT_REGION = 28,
    VX_CHANGE_DEFORM_RATIO = 29,
    VX_CHANGE_RTE_RATIO = 30,
    VX_CHANGE_DEFORM_TYPE = 31,
    VX_CHANGE_DEFORM_DIRECTION = 32,
    VX_CHANGE_ZORDER_TYPE = 33,
    VX_CHANGE_IMAGESCALE_TYPE = 34,
    VX_CHANGE_BLEND_TYPE = 35,
    VX_CHANGE_ANTI_ALIASING = 36,
    VX_CHANGE_ORTHOGONAL = 37,
    VX_CHANGE_CUSTOM_RTE = 38,
    VX_CHANGE_HOLD_SCALE = 39,
    VX_CHANGE_CAPTURE = 40,
    VX_CHANGE_RT_EFFECT_TYPE = 41,
    VX_CHANGE_MODEL_POSITION = 42,
    VX_CHANGE_MODEL_ROTATION = 43,
    VX_CHANGE_MODEL_SCALE = 44,
    VX_CHANGE_ALL = 45
};

// The property record of one slide and the only way anything changes a slide.
// Every setter stores its value first and then reports the change through
// addChangePropery, so an override reading the slide sees the new value.
//
// The child list and the parent pointers of the children in it change only
// under this slide's "BaseSlideLock". A slide never lists a child twice,
// never lists itself or one of its ancestors, and a child joining this slide
// leaves its old parent first; only one "BaseSlideLock" is held at a time.
// Setters and getters take no lock: the owner of the slide serialises them.
class VXBaseSlide {
public:
    typedef std::vector<VXBaseSlide*> SlideList;

    VXBaseSlide();
    // Deletes the lock; neither deletes nor detaches the children and does not
    // leave the parent (the derived classes do that).
    virtual ~VXBaseSlide();
    VXBaseSlide(const VXBaseSlide&) = delete;
    VXBaseSlide& operator=(const VXBaseSlide&) = delete;

    virtual void addChangePropery(PropertyChangeType tag);
    virtual bool addAnimation(VXAnimation* animation) = 0;
    virtual void removeAnimation() = 0;

    virtual void setDeformDirection(SlideDeformDirection direction);
    virtual void setDeformType(SlideDeformType type);
    virtual void setDeformRatio(const VXVector3& ratio);
    virtual void setRTERatio(const VXVector3& ratio);
    virtual void setZOrderType(SlideZOrderType type);
    virtual void setBlendType(SlideBlendType type);
    virtual void setAntiAliasing(bool antiAliasing);
    virtual void setRTEffectType(SlideRTEffectType type);
    virtual void setImageScaleType(SlideImageScaleType type);
    virtual void setOrthogonal(bool orthogonal);
    virtual void setCustomRTE(bool customRTE);
    virtual void setHidden(bool hidden);
    virtual void setHoldOpacity(bool holdOpacity);
    virtual void setHoldScale(bool holdScale);
    virtual void setCapture(bool capture);

    // Geometry: region, bounds, position and pivot describe one rectangle; each
    // of these four setters recomputes the others before it tags.
    void setRegion(const VXRect& region);
    void setBounds(const VXRect& bounds);
    void setPosition(const VXPoint& position);
    void setPivotPoint(const VXPoint& pivot);
    // The region rule applied to the current region, without a tag.
    void updateGeometryByRegion();

    void setZPosition(const float& z);
    void setRotation(const VXVector4& rotation);
    // Takes x, y and z of the four-vector.
    void setScale(const VXVector4& scale);
    void setBgColor(const VXColor& color);
    void setClipSubSlide(bool clip);
    void setOpacity(float opacity);
    void setCornerRadius(float radius);
    void setBorderWidth(float width);
    void setBorderColor(const VXColor& color);
    void setShadowColor(const VXColor& color);
    void setShadowOpacity(const float& opacity);
    void setShadowRadius(float radius);
    void setShadowOffset(const VXPoint& offset);
    void setLightRadius(const float& radius);
    void setLightOpacity(const float& opacity);
    void setLightAngle(const float& angle);
    void setLightPower(const float& power);
    void setLightOffset(const VXPoint& offset);
    void setLightType(const int& type);
    void setLightColor(const VXColor& color);
    void setBackFaceTextureRegion(const VXRect& region);
    void setTextureRegion(const VXRect& region);
    void setTextureScaleFitRegion(const VXRect& region);
    void setModelPosition(const VXVector3& position);
    void setModelRotation(const VXVector4& rotation);
    void setModelScale(const VXVector3& scale);

    VXRect getRegion() const { return mRegion; }
    VXRect getBounds() const { return mBounds; }
    VXPoint getPosition() const { return mPosition; }
    VXPoint getPivotPoint() const { return mPivotPoint; }
    float getZPosition() const { return mZPosition; }
    VXVector4 getRotation() const { return mRotation; }
    VXVector3 getScale() const { return mScale; }
    VXColor getBgColor() const { return mBgColor; }
    bool getClipSubSlide() const { return mClipSubSlide; }
    float getOpacity() const { return mOpacity; }
    bool getHidden() const { return mHidden; }
    bool getHoldOpacity() const { return mHoldOpacity; }
    bool getHoldScale() const { return mHoldScale; }
    bool getCapture() const { return mCapture; }
    float getCornerRadius() const { return mCornerRadius; }
    float getBorderWidth() const { return mBorderWidth; }
    VXColor getBorderColor() const { return mBorderColor; }
    VXColor getShadowColor() const { return mShadowColor; }
    float getShadowRadius() const { return mShadowRadius; }
    VXPoint getShadowOffset() const { return mShadowOffset; }
    float getShadowOpacity() const { return mShadowOpacity; }
    float getLightOpacity() const { return mLightOpacity; }
    VXColor getLightColor() const { return mLightColor; }
    VXPoint getLightOffset() const { return mLightOffset; }
    int getLightType() const { return mLightType; }
    float getLightRadius() const { return mLightRadius; }
    float getLightAngle() const { return mLightAngle; }
    float getLightPower() const { return mLightPower; }
    VXRect getTextureRegion() const { return mTextureRegion; }
    VXRect getBackFaceTextureRegion() const { return mBackFaceTextureRegion; }
    VXRect getTextureScaleFitRegion() const { return mTextureScaleFitRegion; }
    VXVector3 getDeformRatio() const { return mDeformRatio; }
    VXVector3 getRTERatio() const { return mRTERatio; }
    SlideDeformDirection getDeformDirection() const { return mDeformDirection; }
    SlideDeformType getDeformType() const { return mDeformType; }
    SlideZOrderType getZOrderType() const { return mZOrderType; }
    SlideBlendType getBlendType() const { return mBlendType; }
    bool getAntiAliasing() const { return mAntiAliasing; }
    SlideRTEffectType getRTEffectType() const { return mRTEffectType; }
    SlideImageScaleType getImageScaleType() const { return mImageScaleType; }
    bool getOrthogonal() const { return mOrthogonal; }
    bool getCustomRTE() const { return mCustomRTE; }
    VXVector3 getModelPosition() const { return mModelPosition; }
    VXVector4 getModelRotation() const { return mModelRotation; }
    VXVector3 getModelScale() const { return mModelScale; }

    VXBaseSlide* getParent() const { return mParent; }
    // Unlocked: read under the lock or on a slide no other thread reaches.
    SlideList* getSubSlides() { return &mSubSlides; }
    const SlideList* getSubSlides() const { return &mSubSlides; }

    // Tree operations on this slide's own child list.
    bool addSubSlide(VXBaseSlide* child);
    bool insertSubSlide(int index, VXBaseSlide* child);
    bool removeSubSlide(VXBaseSlide* child);
    // Leaves the parent under the parent's lock.
    void removeFromSuperSlide();
    // Neither locks: called under the lock or on slides no other thread reaches.
    int getSlideIndex(VXBaseSlide* child) const;
    void setParent(VXBaseSlide* parent) { mParent = parent; }
    // True when slide is this slide or one of its ancestors.
    bool isSelfOrAncestor(const VXBaseSlide* slide) const;

    // Copies the child pointers, the parent pointer and every property except
    // the pivot point, the shadow opacity, the blend type, the anti-aliasing
    // flag and the model transform (the KEEP rows of the property table);
    // records no tag. The caller fixes the tree afterwards.
    void copyBaseProperties(const VXBaseSlide& source);
    void copy(const VXBaseSlide& source) { copyBaseProperties(source); }

protected:
    VXMutex* getBaseSlideLock() const { return mLock; }

    bool mOrthogonal = true;
    bool mCustomRTE = false;
    VXMutex* mLock;
    SlideList mSubSlides;
    VXBaseSlide* mParent = nullptr;
    VXRect mRegion;
    VXRect mBounds;
    VXPoint mPosition;
    VXPoint mPivotPoint{0.5f, 0.5f};
    float mZPosition = 0.0f;
    VXVector4 mRotation{0.0f, 0.0f, 0.0f, 1.0f};
    VXVector3 mScale{1.0f, 1.0f, 1.0f};
    VXColor mBgColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool mClipSubSlide = false;
    float mOpacity = 1.0f;
    bool mHoldScale = false;
    bool mCapture = false;
    bool mHoldOpacity = false;
    bool mHidden = false;
    float mCornerRadius = 0.0f;
    float mBorderWidth = 0.0f;
    VXColor mBorderColor{0.5f, 0.5f, 0.5f, 1.0f};
    VXColor mShadowColor{0.0f, 0.0f, 0.0f, 0.6f};
    float mShadowOpacity = 1.0f;
    float mShadowRadius = 0.0f;
    VXPoint mShadowOffset;
    float mLightRadius = 0.5f;
    float mLightOpacity = 1.0f;
    float mLightAngle = 0.0f;
    float mLightPower = 1.0f;
    VXPoint mLightOffset{0.5f, 0.5f};
    int mLightType = 0;
    VXColor mLightColor{1.0f, 1.0f, 1.0f, 1.0f};
    VXRect mBackFaceTextureRegion{0.0f, 0.0f, 1.0f, 1.0f};
    VXRect mTextureRegion{0.0f, 0.0f, 1.0f, 1.0f};
    VXRect mTextureScaleFitRegion{0.0f, 0.0f, 1.0f, 1.0f};
    VXVector3 mDeformRatio;
    VXVector3 mRTERatio;
    SlideRTEffectType mRTEffectType = VX_RTE_NONE;
    SlideBlendType mBlendType = VX_BLEND_MULTIPLY;
    SlideZOrderType mZOrderType = VX_ZORDER_NORMAL;
    SlideImageScaleType mImageScaleType = VX_IMAGESCALE_STRETCH;
    SlideDeformType mDeformType = VX_DEFORM_NONE;
    SlideDeformDirection mDeformDirection = VX_DEFORM_DIR_DEFAULT;
    VXVector3 mModelPosition;
    VXVector4 mModelRotation{0.0f, 0.0f, 0.0f, 1.0f};
    VXVector3 mModelScale{1.0f, 1.0f, 1.0f};
    bool mAntiAliasing = false;

private:
    // Detaches child from a parent other than this one; takes that parent's lock.
    static void leaveOldParent(VXBaseSlide* child);
    // A slide is in the child list of its parent and of no other slide, so
    // the list need not be searched: under this slide's lock.
    bool isListed(const VXBaseSlide* child) const { return child->mParent == this; }
};

}  // namespace VorlexaAnimation

#endif
