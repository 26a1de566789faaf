#ifndef VORLEXA_ANIMATION_VXKEYFRAMEANIMATION_H
#define VORLEXA_ANIMATION_VXKEYFRAMEANIMATION_H

#include <vector>

#include "Animation/VXKeyFrameProperty.h"
#include "Animation/VXPropertyAnimation.h"

namespace VorlexaAnimation {

// Moves one property through a list of keys: the eased fraction picks the
// pair of keys around it, is rescaled to that pair, and the property
// machinery interpolates between the two keys' values.
class VXKeyFrameAnimation : public VXPropertyAnimation {
public:
    VXKeyFrameAnimation();
    explicit VXKeyFrameAnimation(PropertyAnimationType type);
    ~VXKeyFrameAnimation() override;

    // Null when memory runs out.
    static VXKeyFrameAnimation* create(PropertyAnimationType type);

    void update(unsigned int& now) override;
    VXAnimation* clone() override;
    void print() override;

    // Keys go in ascending key time (normally from 0 to 1); they are never sorted.
    void addKeyProperty(const VXKeyFrameProperty& key);
    // Chooses the pair of keys for the current fraction; false with fewer than
    // two keys.  A new pair becomes FROM and TO.
    bool findKeyFrame();
    // Checks every key's kind against the type once; the animation runs on
    // whatever the outcome.
    void checkType();
    using VXPropertyAnimation::calculateAndApply;
    // Writes the value between the current pair of keys.
    void calculateAndApply();

    // The property copy and the keys; the pair and the kind check start afresh.
    void copy(const VXKeyFrameAnimation& source);

    const std::vector<VXKeyFrameProperty>& getKeys() const { return mKeys; }
    // Indices of the current pair into the keys, -1 while unset.
    int getFromKeyIndex() const { return mFromKey; }
    int getToKeyIndex() const { return mToKey; }

private:
    std::vector<VXKeyFrameProperty> mKeys;
    // Indices rather than pointers: adding a key may move the list.
    int mFromKey;
    int mToKey;
    bool mKindChecked;
    bool mKindValid;
};

}  // namespace VorlexaAnimation

#endif
