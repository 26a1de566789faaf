/*
 * Drives one property along a list of timed keys, a pair at a time. A running update checks the
 * keys' kinds once, lets the eased fraction pick a pair, and loads that pair's values into FROM
 * and TO for the base class to interpolate. The chosen indices are kept between frames, so the
 * values are reloaded when the pair changes, not on each frame.
 */
#include "Animation/VXKeyFrameAnimation.h"

#include <new>

#include "BaseType/VXLog.h"

namespace VorlexaAnimation {

VXKeyFrameAnimation::VXKeyFrameAnimation() : VXKeyFrameAnimation(NONE) {}

// -1 matches no real pair, so the first one found counts as new and gets loaded.
VXKeyFrameAnimation::VXKeyFrameAnimation(PropertyAnimationType type)
    : VXPropertyAnimation(ANI_CLASS_KEYFRAME, type), mFromKey(-1), mToKey(-1), mKindChecked(false), mKindValid(false) {}

VXKeyFrameAnimation::~VXKeyFrameAnimation() = default;

VXKeyFrameAnimation* VXKeyFrameAnimation::create(PropertyAnimationType type) {
    return new (std::nothrow) VXKeyFrameAnimation(type);
}

void VXKeyFrameAnimation::addKeyProperty(const VXKeyFrameProperty& key) { mKeys.push_back(key); }

void VXKeyFrameAnimation::update(unsigned int& now) {
    updateInfo(now);
    if (mStatus != ANIMATION_RUNNING) {
        return;
    }
    if (!mKindChecked) {
        checkType();
    }
    if (findKeyFrame()) {
        calculateAndApply();
    } else {
        // Nothing to write, but the timeline still ends (also by force).
        VXLog::error("Can not find out key-frame!!!");
    }
    finishIfEnded(now);
}

bool VXKeyFrameAnimation::findKeyFrame() {
    const int count = static_cast<int>(mKeys.size());
    if (count < 2) {
        return false;
    }
    const float f = mFraction;
    int from = -1;
    int to = -1;
    if (f <= 0.0f) {
        from = 0;
        to = 1;
    } else if (f >= 1.0f) {
        // Past the end the curve extrapolates between the first and the last key.
        from = 0;
        to = count - 1;
    } else {
        // There is no early exit: the last key at or before the fraction wins. Keys at 0, 0.5 and
        // 1 with fraction 0.7 give the pair 1 and 2. If the first key lies later than the
        // fraction, both indices stay -1 and nothing is written.
        for (int i = 0; i + 1 < count; ++i) {
            if (mKeys[i].mKeyTime <= f) {
                from = i;
                to = i + 1;
            }
        }
    }
    if (from == mFromKey && to == mToKey) {
        return true;
    }
    mFromKey = from;
    mToKey = to;
    if (from >= 0) {
        // initData passes FROM and TO on to the working copies the writers read; without it the
        // old pair would still be interpolated.
        mFrom = mKeys[from].mValue;
        mTo = mKeys[to].mValue;
        initData();
    }
    return true;
}

void VXKeyFrameAnimation::calculateAndApply() {
    if (mFromKey < 0 || mToKey < 0) {
        VXLog::error("FromKey or ToKey is not defined!!!");
        return;
    }
    const float fromTime = mKeys[mFromKey].mKeyTime;
    const float toTime = mKeys[mToKey].mKeyTime;
    float local = 0.0f;
    if (toTime == fromTime) {
        // Two keys at one time: the second key's value once the fraction gets there.
        local = mFraction >= fromTime ? 1.0f : 0.0f;
    } else {
        // Keys at 0.5 and 1 with fraction 0.7 give 0.2 / 0.5 = 0.4. The result is not clamped.
        local = (mFraction - fromTime) / (toTime - fromTime);
    }
    VXPropertyAnimation::calculateAndApply(local);
}

void VXKeyFrameAnimation::checkType() {
    const VXUnionProperty::ValueType kind = getValueType(mPropertyType);
    mKindValid = true;
    // ROTATION_FROM lies inside the range but has no value kind to compare keys with.
    if (mPropertyType >= REGION && mPropertyType <= PARTICLE_SCALE && mPropertyType != ROTATION_FROM) {
        for (size_t i = 0; i < mKeys.size(); ++i) {
            if (mKeys[i].mValue.getType() != kind) {
                mKindValid = false;
                VXLog::error("KeyFrameList %dth is wrong type!!!", static_cast<int>(i));
            }
        }
    }
    mKindChecked = true;
    if (!mKindValid) {
        VXLog::error("One of KeyFrameList is wrong type!!! please check it!!! ");
    }
}

VXAnimation* VXKeyFrameAnimation::clone() { return cloneOf(*this); }

void VXKeyFrameAnimation::copy(const VXKeyFrameAnimation& source) {
    VXPropertyAnimation::copy(source);
    mKeys = source.mKeys;
}

void VXKeyFrameAnimation::print() {
    VXLog::info("AniClassType : KeyFrameAnimation, PropertyType : %d", static_cast<int>(mPropertyType));
}

}  // namespace VorlexaAnimation
