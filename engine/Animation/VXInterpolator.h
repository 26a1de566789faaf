#ifndef VORLEXA_ANIMATION_VXINTERPOLATOR_H
#define VORLEXA_ANIMATION_VXINTERPOLATOR_H

namespace VorlexaAnimation {

// The timeline of one animation and its easing curve: turns the frame time
// (milliseconds of the UTC day) into the eased fraction, and answers whether
// the timeline has ended.  Elapsed times are taken across midnight.
class VXInterpolator {
public:
    VXInterpolator();
    virtual ~VXInterpolator();
    VXInterpolator(const VXInterpolator&) = delete;
    VXInterpolator& operator=(const VXInterpolator&) = delete;

    // The eased fraction for now; refreshes the cycle count.  Not clamped:
    // several curves leave 0..1.
    virtual float getTimeInterpolation(unsigned int& now) = 0;
    // A new interpolator of the same class with this one's timeline, or null.
    virtual VXInterpolator* clone() = 0;

    // The first cycle begins at now + offset.  Set the repeat count first: the
    // end time is computed from it.
    void setStartTime(unsigned int now, unsigned int duration, unsigned int startOffset);
    void setRepeatCount(unsigned int repeatCount) { mRepeatCount = repeatCount; }
    void setAutoReverse(bool autoReverse) { mAutoReverse = autoReverse; }
    void forceEnd() { mForceEndRequested = true; }
    // Whole cycles elapsed as of the previous fraction.
    unsigned int getCurrentCount() const { return mCycleCount; }
    bool isEnd(unsigned int& now);
    // The timeline, without the forced-end state.
    void copy(const VXInterpolator& source);

protected:
    // The timeline fraction in 0..1 (1 once an end was forced).
    void preProcess(const unsigned int& now, float& t);
    void postProcess(const unsigned int& now, float& value);
    void checkRepeatCount(float& t);
    void checkAutoReverse(float& t) const;
    void checkCurrentCount(const unsigned int& now);

private:
    unsigned int mStartTime;
    unsigned int mEndTime;
    unsigned int mDuration;
    unsigned int mStartOffset;
    unsigned int mRepeatCount;
    bool mAutoReverse;
    bool mForceEndRequested;
    bool mForceEndApplied;
    unsigned int mCycleCount;
    unsigned int mFramesSinceForcedEnd;
};

}  // namespace VorlexaAnimation

#endif
