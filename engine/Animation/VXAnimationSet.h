#ifndef VORLEXA_ANIMATION_VXANIMATIONSET_H
#define VORLEXA_ANIMATION_VXANIMATIONSET_H

#include <cstddef>
#include <vector>

#include "Animation/VXAnimation.h"

namespace VorlexaAnimation {

// A group of animations under one timeline: the set's own interpolator
// decides its end, and with sharing on (the default) every child plays with
// the set's timing.  The set owns its children.
class VXAnimationSet : public VXAnimation {
public:
    VXAnimationSet();
    ~VXAnimationSet() override;

    // Passes the slide on to every child.
    void setBeamedSlide(VXBeamedSlide* slide) override;
    void update(unsigned int& now) override;
    void forceEnd() override;
    void calculateAndApply(const float& fraction) override;
    VXAnimation* clone() override;
    void print() override;
    // True when the set has no children.
    bool isEnd(unsigned int& now) override;
    // False for null, the set itself, a child already in the set and a set
    // that contains this one (no cycles).
    virtual bool addAnimation(VXAnimation* animation);

    // The child is not deleted and leaves the set (its in-set flag clears).
    void removeAnimation(VXAnimation* animation);
    bool isExist(const VXAnimation* animation) const;
    // Empties the list without deleting the children (Java deletes them itself).
    void clearAnimations();
    void shareAnimationInfo(bool share) { mShareAnimationInfo = share; }
    bool isSharingAnimationInfo() const { return mShareAnimationInfo; }
    // With sharing on: every child gets the set's interpolator type, duration,
    // repeat count, auto-reverse and start offset (not its listener or id).
    void shareAnimationInfo();
    size_t getAnimationCount() const { return mAnimations.size(); }
    const std::vector<VXAnimation*>& getAnimations() const { return mAnimations; }

private:
    // The child enters or leaves the list, which the child's holding sets mirror.
    void hold(VXAnimation* animation);
    void letGo(VXAnimation* animation);
    // Whether animation is this set or lies anywhere below it.
    bool containsDeep(const VXAnimation* animation) const;

    std::vector<VXAnimation*> mAnimations;  // insertion order, owned
    bool mShareAnimationInfo;
};

}  // namespace VorlexaAnimation

#endif
