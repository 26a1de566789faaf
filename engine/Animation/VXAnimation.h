#ifndef VORLEXA_ANIMATION_VXANIMATION_H
#define VORLEXA_ANIMATION_VXANIMATION_H

#include <new>
#include <vector>

namespace VorlexaAnimation {

class VXAnimationListener;
class VXAnimationSet;
class VXBeamedSlide;
class VXInterpolator;
class VXParticles;

// Class tag of every animation, returned by VXAnimation::getClassType and
// logged first by print.
enum AniClassType : int {
    ANI_CLASS_BASE = 0,  // also the plain property animation
    ANI_CLASS_BASIC = 1,
    ANI_CLASS_KEYFRAME = 2,
    ANI_CLASS_TRANSITION = 3,
    ANI_CLASS_SPRITE = 4,
    ANI_CLASS_SET = 5,
};

// The animation the frame manager drives once per frame on the GL thread.
// Times are milliseconds of the UTC day as the frame manager reads them; they
// wrap at midnight.  From the moment a beamed slide hands it over, the frame
// manager owns the animation and deletes it after its end.
class VXAnimation {
public:
    enum AnimationStatus : int {
        ANIMATION_NOT_STARTED = 0,
        ANIMATION_STARTING = 1,  // stays here when no interpolator could be made
        ANIMATION_RUNNING = 2,
        ANIMATION_ENDED = 3,     // ended or cancelled; final
    };

    // Easing curve ids.  Java passes any int: 0 and every value outside 1..41
    // mean linear, hence the fixed underlying type.
    enum InterpolatorType : int {
        INTERPOLATOR_LINEAR = 0,
        INTERPOLATOR_ACCELERATE = 1,
        INTERPOLATOR_DECELERATE = 2,
        INTERPOLATOR_ACCELERATE_DECELERATE = 3,
        INTERPOLATOR_ANTICIPATE = 4,
        INTERPOLATOR_ANTICIPATE_OVERSHOOT = 5,
        INTERPOLATOR_BOUNCE = 6,
        INTERPOLATOR_OVERSHOOT = 7,
        INTERPOLATOR_CYCLE = 8,
        INTERPOLATOR_BACK_EASE_IN = 9,
        INTERPOLATOR_BACK_EASE_IN_OUT = 10,
        INTERPOLATOR_BACK_EASE_OUT = 11,
        INTERPOLATOR_BOUNCE_EASE_IN = 12,
        INTERPOLATOR_BOUNCE_EASE_IN_OUT = 13,
        INTERPOLATOR_BOUNCE_EASE_OUT = 14,
        INTERPOLATOR_CIRCULAR_EASE_IN = 15,
        INTERPOLATOR_CIRCULAR_EASE_IN_OUT = 16,
        INTERPOLATOR_CIRCULAR_EASE_OUT = 17,
        INTERPOLATOR_CUBIC_EASE_IN = 18,
        INTERPOLATOR_CUBIC_EASE_IN_OUT = 19,
        INTERPOLATOR_CUBIC_EASE_OUT = 20,
        INTERPOLATOR_ELASTIC_EASE_IN = 21,
        INTERPOLATOR_ELASTIC_EASE_IN_OUT = 22,
        INTERPOLATOR_ELASTIC_EASE_OUT = 23,
        INTERPOLATOR_EXPONENTIAL_EASE_IN = 24,
        INTERPOLATOR_EXPONENTIAL_EASE_IN_OUT = 25,
        INTERPOLATOR_EXPONENTIAL_EASE_OUT = 26,
        INTERPOLATOR_QUAD_EASE_IN = 27,
        INTERPOLATOR_QUAD_EASE_IN_OUT = 28,
        INTERPOLATOR_QUAD_EASE_OUT = 29,
        INTERPOLATOR_QUART_EASE_IN = 30,
        INTERPOLATOR_QUART_EASE_IN_OUT = 31,
        INTERPOLATOR_QUART_EASE_OUT = 32,
        INTERPOLATOR_QUINT_EASE_IN = 33,
        INTERPOLATOR_QUINT_EASE_IN_OUT = 34,
        INTERPOLATOR_QUINT_EASE_OUT = 35,
        INTERPOLATOR_SINE_EASE_IN = 36,
        INTERPOLATOR_SINE_EASE_IN_OUT = 37,
        INTERPOLATOR_SINE_EASE_OUT = 38,
        INTERPOLATOR_STRONG_EASE_IN = 39,
        INTERPOLATOR_STRONG_EASE_IN_OUT = 40,
        INTERPOLATOR_STRONG_EASE_OUT = 41,
        INTERPOLATOR_COUNT = 42,
    };

    virtual ~VXAnimation();
    VXAnimation(const VXAnimation&) = delete;
    VXAnimation& operator=(const VXAnimation&) = delete;

    // Called by VXBeamedSlide::addAnimation; null detaches (the slide is going away).
    virtual void setBeamedSlide(VXBeamedSlide* slide);
    virtual void setParticles(VXParticles* particles);
    // The per-frame step with the frame time.
    virtual void update(unsigned int& now) = 0;
    // Only marks the interpolator: the end value is written on up to three more
    // frames before the status becomes ended.  Nothing before the first update.
    virtual void forceEnd();
    // Starts on the first call (reporting the start), then computes the
    // fraction and reports repetitions.
    virtual void updateInfo(unsigned int now);
    virtual void calculateAndApply(const float& fraction) = 0;
    // A new animation of the same class with the same settings, or null.
    virtual VXAnimation* clone() = 0;
    // One INFO line, beginning with the class tag.
    virtual void print() = 0;
    // True when there is no interpolator.
    virtual bool isEnd(unsigned int& now);

    AnimationStatus getStatus() const { return mStatus; }
    void setStatus(AnimationStatus status) { mStatus = status; }
    void startAnimation(unsigned int now);
    // Called by the frame manager right before it deletes the animation:
    // reports the end only when the animation really ended.
    void endAnimation(unsigned int now);
    void cancel();

    // A new interpolator of the type's class (outside 1..41: linear), or null
    // when memory runs out.
    static VXInterpolator* createInterpolator(InterpolatorType type);
    // Takes effect at the next start.
    void setInterpolator(InterpolatorType type) { mInterpolatorType = type; }
    InterpolatorType getInterpolatorType() const { return mInterpolatorType; }
    // Holds the listener (see VXAnimationListener::retain) until another one or the destructor.
    void setListener(VXAnimationListener* listener);
    VXAnimationListener* getListener() const { return mListener; }
    void setID(unsigned int id) { mID = id; }
    unsigned int getID() const { return mID; }
    AniClassType getClassType() const { return mClassType; }
    void setIsContainedInAniSet(bool contained) { mContainedInAniSet = contained; }
    bool isContainedInAniSet() const { return mContainedInAniSet; }
    // The sets whose lists hold this animation, kept by the sets themselves
    // (usually none or one), so a set finds a child without scanning its list.
    const std::vector<VXAnimationSet*>& getHoldingSets() const { return mHoldingSets; }

    // Where the frame manager holds the animation, so that it finds it in its lists
    // without a scan. queuedToStart is guarded by the manager's start-queue lock;
    // the other two belong to the GL thread.
    struct FrameListing {
        bool queuedToStart = false;
        bool listed = false;    // among the pending additions or the running animations
        bool retiring = false;  // among the pending removals
    };
    FrameListing& frameListing() { return mFrameListing; }
    VXBeamedSlide* getBeamedSlide() const { return mBeamedSlide; }
    VXParticles* getParticles() const { return mParticles; }
    // The eased fraction of the current frame; -1 before the first running update.
    float getFraction() const { return mFraction; }
    // Everything but the class tag, the target slide and the in-set flag; the
    // interpolator is cloned when the source has one.
    void copy(const VXAnimation& source);

    // Timing, written directly by the JNI layer and the slide's implicit
    // animations before the first update.  Milliseconds; a repeat count of 1
    // plays once.
    unsigned int mDuration;
    unsigned int mRepeatCount;
    bool mAutoReverse;
    unsigned int mStartOffset;

protected:
    explicit VXAnimation(AniClassType classType);

    // The frame of a single animation: updateInfo, the value for the fraction
    // while running, then the end step.
    void updateAndApply(unsigned int& now);
    // The end step of a single animation: status ended and, unless it runs in
    // a set, the removal request.
    void finishIfEnded(unsigned int& now);
    // A new Animation made from the constructor arguments, then a copy of
    // source; null when memory runs out.
    template <typename Animation, typename... Arguments>
    static VXAnimation* cloneOf(const Animation& source, Arguments... arguments) {
        Animation* copied = new (std::nothrow) Animation(arguments...);
        if (copied != nullptr) {
            copied->copy(source);
        }
        return copied;
    }
    // Asks the target slide to hand this animation to the frame manager, only
    // while it is that slide's current animation (a replaced animation is
    // already queued, and the slide's new one must not be dropped).
    void requestRemoval();

    AniClassType mClassType;
    VXBeamedSlide* mBeamedSlide;
    VXParticles* mParticles;
    VXAnimationListener* mListener;
    // The listener counts this animation among its names (see VXAnimationListener::retain).
    bool mListenerHeld;
    VXInterpolator* mInterpolator;
    InterpolatorType mInterpolatorType;
    float mFraction;
    unsigned int mLastCycleCount;
    unsigned int mID;
    bool mContainedInAniSet;
    AnimationStatus mStatus;

private:
    friend class VXAnimationSet;
    std::vector<VXAnimationSet*> mHoldingSets;
    FrameListing mFrameListing;
};

}  // namespace VorlexaAnimation

#endif
