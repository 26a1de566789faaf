#ifndef VORLEXA_SLIDE_VXSLIDE_H
#define VORLEXA_SLIDE_VXSLIDE_H

#include <cstdint>
#include <vector>

#include "Animation/VXPropertyAnimation.h"
#include "Slide/VXBaseSlide.h"

namespace VorlexaAnimation {

class VXAnimationListener;
class VXAnimationSet;
class VXBasicAnimation;
class VXBeamedSlide;
class VXImage;
class VXMutex;
class VXParticleEffect;
class VXProjectionSlide;
class VXSceneNode;
class VXSlideForInitProperty;
struct VXMessage;

// The slide Java holds. Its own VXBaseSlide part is the model: application
// threads write it under "SlideLock", and every change that must reach the
// drawn tree travels as a message. The drawn copy, the beamed slide, belongs to
// the GL thread, which applies the messages (slideProc) and starts what they
// prepared (runSlideAnimation).
//
// Locks: an application thread holds at most one "SlideLock" and never posts
// while it holds one; the GL thread takes "SlideLock" inside "Message Handler"
// and "RenderPartMainLock" (slideProc) and inside "RenderPartMainLock"
// (runSlideAnimation). Changes of the model tree hold "SlideTreeLock" before
// any of them. The list of live slides is locked after "RenderPartMainLock"
// and before "SlideLock" (forgetImage).
class VXSlide : public VXBaseSlide {
public:
    // One timing row of the implicit animations, per property type.
    struct ImplicitTiming {
        int interpolator = 0;
        int duration = 0;
        int repeatCount = 0;
        int startOffset = 0;
        int autoReverse = 0;
    };
    static constexpr int kImplicitTypeCount = 33;

    VXSlide();
    explicit VXSlide(int slideType);
    // GL thread (the slide-free message): the slide leaves every list that
    // points at it, its animations lose their target, and what it still holds
    // for the GL side (a clone, an implicit set) is deleted with it.
    ~VXSlide() override;

    // The model records no change tags.
    void addChangePropery(PropertyChangeType tag) override;
    // GL thread: straight to the beamed slide.
    bool addAnimation(VXAnimation* animation) override;
    void removeAnimation() override;

    // Posting setters: the model is written under "SlideLock", then the message is posted.
    void setDeformDirection(SlideDeformDirection direction) override;
    void setDeformType(SlideDeformType type) override;
    // Writes the model; on an analytic page or book a ratio with z = 0 also posts a touch-down.
    void setDeformRatio(const VXVector3& ratio) override;
    // Model only; travels with setImplicitAnimation.
    void setRTERatio(const VXVector3& ratio) override;
    void setZOrderType(SlideZOrderType type) override;
    void setBlendType(SlideBlendType type) override;
    void setAntiAliasing(bool antiAliasing) override;
    void setRTEffectType(SlideRTEffectType type) override;
    void setImageScaleType(SlideImageScaleType type) override;
    void setOrthogonal(bool orthogonal) override;
    void setCustomRTE(bool customRTE) override;
    void setHidden(bool hidden) override;
    void setHoldOpacity(bool holdOpacity) override;
    void setHoldScale(bool holdScale) override;
    void setCapture(bool capture) override;
    void setClipSubSlide(bool clip);
    void setLightType(const int& type);
    // Not owned; null clears. An image of the slide's own (setOwnImage) is
    // freed after the message that replaces it (destroyImage).
    void setImage(VXImage* image);
    // As setImage, and the image becomes the slide's own: it is freed when the
    // slide is given another image or destroyed. A transition's copy of the old
    // look that still shows it keeps it until the transition is deleted.
    void setOwnImage(VXImage* image);
    void setBackFaceImage(VXImage* image);
    void setBackFaceImageFlip(bool flip);
    void setBackFaceImageClear(bool clear);

    // Stores region and colour and makes the beamed slide; false when it exists
    // already. A parent given joins the slide at once on the GL thread, else
    // through the add message, as addModelSlide does.
    virtual bool initialize(VXSlide* parent, const VXRect& region, const VXColor& bgColor, VXImage* image);

    // Any thread: a new slide of the type (VXBeamedSlide::SlideType), initialized
    // without a parent, with ownImage (null for none) as its own image (see
    // setOwnImage). Null after "Error creating VXSlide" or "Error VXSlide
    // INITIALIZE" when it cannot be made; the image is deleted then.
    static VXSlide* create(int slideType, const VXRect& region, const VXColor& bgColor, VXImage* ownImage);

    // Any thread: the slide is deleted on the GL thread after the other messages
    // of its batch, and its own image after it.
    static void destroySlide(VXSlide* slide);

    // Any thread: the image is deleted on the GL thread by the image-free
    // message, after every message posted before it (see forgetImage). Null is
    // ignored.
    static void destroyImage(VXImage* image);

    // GL thread, when the image is freed (the image-free message): no slide
    // points at it from then on. A model that holds it, front or back face,
    // holds none, and a drawn copy that shows it shows none, as setImage (null)
    // leaves it. Reaches every live slide: never on the frame path.
    static void forgetImage(const VXImage* image);

    VXBeamedSlide* getBeamedSlide() const { return mBeamedSlide; }
    // The beamed slide's type, -1 before initialize.
    int getSlideType() const;
    VXImage* getImage() const { return mImage; }
    VXImage* getBackFaceImage() const { return mBackFaceImage; }
    bool getBackFaceImageFlip() const { return mBackFaceImageFlip; }
    bool getBackFaceImageClear() const { return mBackFaceImageClear; }
    bool isAnimating() const;
    // Any thread: isAnimating, and the page status of the render patch (-1 while
    // there is none), as the last completed frame left them (an application
    // thread waits for a frame in progress to end; see VXFrameStateGuard).
    bool isAnimatingAsLastDrawn() const;
    int getPageStatus() const;
    // The model's region, read under "SlideLock".
    VXRect getModelRegion() const;

    // Initial values: an implicit animation of the property starts from here
    // instead of from the drawn value. Rotations in Euler degrees (w ignored).
    void initRegion(const VXRect& region);
    void initPosition(const VXPoint& position);
    void initPivotPoint(const VXPoint& pivot);
    void initZPosition(float z);
    void initRotation(const VXVector4& degrees);
    void initScale(const VXVector3& scale);
    void initBgColor(const VXColor& color);
    void initOpacity(float opacity);
    void initCornerRadius(float radius);
    void initBorderWidth(float width);
    void initBorderColor(const VXColor& color);
    void initShadowRadius(float radius);
    void initShadowColor(const VXColor& color);
    void initShadowOpacity(float opacity);
    void initShadowOffset(const VXPoint& offset);
    void initTextureRegion(const VXRect& region);
    void initBackFaceTextureRegion(const VXRect& region);
    void initLightRadius(float radius);
    void initLightColor(const VXColor& color);
    void initLightOpacity(float opacity);
    void initLightAngle(float angle);
    void initLightOffset(const VXPoint& offset);
    void initLightPower(float power);
    void initTextureScaleFitRegion(const VXRect& region);
    void initDeformRatio(const VXVector3& ratio);
    void initRTERatio(const VXVector3& ratio);
    void initModelPosition(const VXVector3& position);
    void initModelRotation(const VXVector4& degrees);
    void initModelScale(const VXVector3& scale);
    bool hasInitValue(int type) const;
    const VXSlideForInitProperty* getInitHolder() const { return mInitHolder; }

    // Model setters that post nothing: the property travels with
    // setImplicitAnimation. The geometry setters keep the rectangle consistent.
    void setRegion(const VXRect& region);
    void setBounds(const VXRect& bounds);
    void setPosition(const VXPoint& position);
    void setPivotPoint(const VXPoint& pivot);
    void setZPosition(float z);
    void setScale(const VXVector3& scale);
    void setBgColor(const VXColor& color);
    void setOpacity(float opacity);
    void setCornerRadius(float radius);
    void setBorderWidth(float width);
    void setBorderColor(const VXColor& color);
    void setShadowColor(const VXColor& color);
    void setShadowRadius(float radius);
    void setShadowOffset(const VXPoint& offset);
    void setShadowOpacity(float opacity);
    void setLightOpacity(float opacity);
    void setLightColor(const VXColor& color);
    void setLightOffset(const VXPoint& offset);
    void setLightRadius(float radius);
    void setLightAngle(float angle);
    void setLightPower(float power);
    void setTextureRegion(const VXRect& region);
    void setBackFaceTextureRegion(const VXRect& region);
    void setTextureScaleFitRegion(const VXRect& region);
    void setModelPosition(const VXVector3& position);
    void setModelScale(const VXVector3& scale);
    // Euler degrees (w ignored), stored as quaternions.
    void setRotation(const VXVector4& degrees);
    void setModelRotation(const VXVector4& degrees);
    // from and to in Euler degrees; the integer part of to.w picks where the
    // position animation of the turn starts.
    void setRotationFrom(const VXVector4& from, const VXVector4& to);
    int getRotationFromMode() const { return mRotationFromMode; }
    VXVector4 getRotationFrom() const { return mRotationFrom; }

    // The listener and id given to the next implicit animation set. Not owned.
    void setImplicitAnimationListenerInfo(VXAnimationListener* listener, unsigned int id);

    // Model tree (application threads): the model changes under "SlideLock",
    // then the beamed tree follows through a message. A child with another
    // parent leaves it first (with its own remove message); the slide itself
    // and its ancestors are refused. All of them, leaveModelTree and the
    // printing of the tree, hold the process's "SlideTreeLock" throughout.
    void addModelSlide(VXSlide* child);
    void addModelSlide(VXSlide* child, int index);
    void removeModelSlide(VXSlide* child);
    void removeSlideAt(int index);
    void removeAllSlides();
    // The children whose indices lie in [start, start + count) and in the list.
    void removeSlides(int start, int count);
    // Any thread, before destroySlide, when other threads may still walk the
    // model tree: the slide leaves its parent's children and its own children
    // lose their parent now, without messages (the slide's deletion takes the
    // drawn copies apart), so that no thread reaches the slide through the tree
    // once it is deleted.
    void leaveModelTree();

    // Beamed tree (GL thread: slideProc and the demo scenes).
    void addSlide(VXSlide* child);
    void addSlide(VXSlide* child, int index);
    void removeSlide(VXSlide* child);

    // On the GL thread the animation is attached at once; from another thread
    // it waits for the next frame. Refused: null, and one that already has a target.
    void startAnimation(VXAnimation* animation);
    void stopAnimation();
    // GL thread.
    void stopAnimationDirectly();
    // Keeps a clone (the caller keeps its animation) and posts its message; a
    // clone still waiting is retired to the GL thread.
    void setExplicitAnimation(VXAnimation* animation);
    // Application thread: the timing of the property's implicit animation (a
    // duration above 0 replaces the row), then the property's message.
    void setImplicitAnimation(int type, int interpolator, int duration, int repeatCount, int startOffset,
                              int autoReverse);
    ImplicitTiming getImplicitTiming(int type) const;

    // GL thread, under "Message Handler": applies one message to the beamed slide.
    void slideProc(VXMessage& message);
    // GL thread, inside slideProc: one property's animation joins the batch's set.
    void addImplicitAnimation(VXPropertyAnimation::PropertyAnimationType type);
    // FROM is the initial value when one was given, else the drawn value; TO the model's.
    void setAnimationFromAndTo(VXPropertyAnimation::PropertyAnimationType& type, VXBasicAnimation*& animation);
    // GL thread, under "RenderPartMainLock": attaches what the batch prepared.
    void runSlideAnimation();
    // GL thread: the implicit set being collected, the explicit clone held.
    VXAnimationSet* getImplicitSet() const { return mImplicitSet; }
    VXAnimation* getExplicitClone() const { return mExplicitClone; }
    bool isExplicitPending() const { return mExplicitPending; }

    // Told of the models a slide shows as its 3D scene changes (the natives keep
    // a Java id for each).
    class ModelListener {
    public:
        // Before "RenderPartMainLock" is taken: the model is about to be shown;
        // false refuses it, and the slide stays as it was.
        virtual bool admit(VXSceneNode* model) = 0;
        // Under "RenderPartMainLock", with the change: the slide shows model from
        // now on (null: none); the one it showed before went with its scene.
        virtual void shown(VXSlide* slide, VXSceneNode* model) = 0;

    protected:
        ~ModelListener() = default;
    };
    // 3D models and particles. The render node is the GL thread's: it changes
    // under "RenderPartMainLock", after everything that can be made without the
    // lock was made. Any thread, but never inside a frame, which holds the lock.
    //
    // The slide's own copy of a model of the assets, in a new 3D scene of the
    // drawn slide's size that replaces the scene shown before (deleted with its
    // model). Null, with the slide as it was, when it cannot be loaded or shown.
    VXSceneNode* load3DModel(const char* assetPath, ModelListener* listener = nullptr);
    // The 3D scene goes with its model; false after "not exist scene node" when
    // there is none.
    bool remove3DModel(ModelListener* listener = nullptr);
    // The render node owns the effect from now on. Null is ignored.
    void addParticleEffect(VXParticleEffect* effect);

    void displaySlideTrees();
    void printSubSlides(int level);

    // The message code that carries a property type's implicit change; 0 (a
    // code that changes nothing) for types outside 1..32.
    static int messageCodeOf(int type);

private:
    void post(int code, intptr_t arg1 = 0, int arg2 = 0);
    // Writes a model field under "SlideLock", then posts its code.
    template <typename Field, typename Value>
    void writeAndPost(Field& field, const Value& value, int code);
    template <typename Field, typename Value>
    void writeModel(Field& field, const Value& value);
    template <typename Field, typename Value>
    void writeInit(Field& field, const Value& value, int type);
    // The model children in the range, taken under the lock.
    std::vector<VXSlide*> modelChildren(int start, int count) const;
    // The model part of adding a child (append for a negative index): refuses
    // null, itself and its ancestors; a child with another parent leaves it first.
    // Under "SlideTreeLock", as the next one.
    bool attachModelChild(VXSlide* child, int index);
    // removeModelSlide without taking the tree lock.
    void detachModelChild(VXSlide* child);
    // Deletes clones replaced before they were handed over. Under "SlideLock", GL thread.
    void deleteRetiredClones();
    // forgetImage for this slide.
    void dropImage(const VXImage* image);
    // setImage and setOwnImage.
    void replaceImage(VXImage* image, bool own);
    // The render node of the drawn copy; null, logged, when there is none.
    VXProjectionSlide* renderNode(const char* caller) const;
    // The model's value of the property with this change tag goes to the beamed slide.
    void copyToBeamed(int property);

    VXBeamedSlide* mBeamedSlide = nullptr;
    VXAnimation* mExplicitClone = nullptr;
    bool mExplicitPending = false;
    // The held clone was prepared by its message (a transition captured its old look).
    bool mExplicitPrepared = false;
    ImplicitTiming mImplicitTable[kImplicitTypeCount];
    VXAnimationListener* mListener = nullptr;
    bool mListenerHeld = false;  // see VXAnimationListener::rename
    unsigned int mListenerID = 0;
    VXImage* mImage = nullptr;
    // The image the slide frees (setOwnImage); under "SlideLock".
    VXImage* mOwnImage = nullptr;
    VXImage* mBackFaceImage = nullptr;
    bool mBackFaceImageFlip = true;
    bool mBackFaceImageClear = false;
    int mSlideType = 0;
    int mRotationFromMode = 0;
    VXMutex* mSlideLock;
    // Bit t: the property type t has an initial value.
    uint64_t mInitSet = 0;
    VXSlideForInitProperty* mInitHolder;
    VXAnimationSet* mImplicitSet = nullptr;
    VXVector4 mRotationFrom;
    // Replaced clones waiting for the GL thread.
    std::vector<VXAnimation*> mRetiredClones;
};

}  // namespace VorlexaAnimation

#endif
