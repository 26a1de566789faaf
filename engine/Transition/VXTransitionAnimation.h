#ifndef VORLEXA_TRANSITION_VXTRANSITIONANIMATION_H
#define VORLEXA_TRANSITION_VXTRANSITIONANIMATION_H

#include "Animation/VXAnimation.h"
#include "BaseType/VXSize.h"

namespace VorlexaAnimation {

class VXBeamedSlide;
class VXTransitionEffector;

// A page transition: it takes a slide from its old look to its new one through
// one of 22 effects. Prepared when its message is applied (a copy of the slide
// keeps the old look before the batch's later changes reach the slide), it
// builds its effector when the frame attaches it; from then on it only keeps
// time, with both looks hidden behind the effector's cells, and at its end it
// shows the slide again. The frame manager deletes it, with its copy and its
// cells, in the next frame. GL thread only.
class VXTransitionAnimation : public VXAnimation {
public:
    // The effect; Java passes any int, and a value outside 0..21 has no effector.
    enum TransitionType : int {
        TRANSITION_FLIP = 0,
        TRANSITION_ROTATE = 1,
        TRANSITION_ROTATE_CUBE = 2,
        TRANSITION_SCALE = 3,
        TRANSITION_SLIDE = 4,
        TRANSITION_SMOOTH = 5,
        TRANSITION_TUMBLE = 6,
        TRANSITION_CURTAIN = 7,
        TRANSITION_DOMINO_FLIP = 8,
        TRANSITION_SIDE_WINDOW = 9,
        TRANSITION_SNAIL = 10,
        TRANSITION_THROUGH = 11,
        TRANSITION_EXPLODE = 12,
        TRANSITION_WAVE = 13,
        TRANSITION_WIZZLE = 14,
        TRANSITION_ZOOM_IN = 15,
        TRANSITION_BLIND = 16,
        TRANSITION_ONE_PAGE_TURN = 17,
        TRANSITION_TWO_PAGE_TURN = 18,
        TRANSITION_TWIST = 19,
        TRANSITION_BREAK = 20,
        TRANSITION_TORNADO = 21,
        TRANSITION_TYPE_COUNT = 22,
    };

    // Where the old look leaves to; stored unchecked, read by the effectors
    // clamped to 0..3.
    enum DirectionType : int {
        DIRECTION_LEFT = 0,
        DIRECTION_RIGHT = 1,
        DIRECTION_UP = 2,
        DIRECTION_DOWN = 3,
    };

    VXTransitionAnimation();
    explicit VXTransitionAnimation(int transitionType);
    // Frees the old-look copy with its subtree, then the effector with its cells.
    ~VXTransitionAnimation() override;

    // Null when memory runs out.
    static VXTransitionAnimation* createAnimation(int transitionType);
    static VXTransitionAnimation* createAnimation(int transitionType, const VXSize& fromSize, const VXSize& toSize,
                                                  int directionType);

    // Takes the old look: a copy of the slide with its subtree, drawn once, in
    // the slide's parent. A transition running on the slide gives the slide
    // back first. Once per transition.
    void prepareTransitionAnimation(VXBeamedSlide* slide);
    // Attaching builds the effect; null detaches (a started transition then
    // shows its slide again).
    void setBeamedSlide(VXBeamedSlide* slide) override;
    void update(unsigned int& now) override;
    void forceEnd() override;
    // Nothing to write: the cells animate themselves, the interpolator only
    // decides when the transition ends.
    void calculateAndApply(const float& fraction) override;
    VXAnimation* clone() override;
    void print() override;

    // The Java-side settings: timing, type, sizes and direction.
    void copy(const VXTransitionAnimation& source);

    void setDirectionType(int directionType) { mDirectionType = directionType; }
    int getDirectionType() const { return mDirectionType; }
    VXTransitionEffector* getEffector() const { return mEffector; }
    int getTransitionType() const { return mTransitionType; }
    const VXSize& getFromSize() const { return mFromSize; }
    const VXSize& getToSize() const { return mToSize; }
    VXBeamedSlide* getFromSlide() const { return mFromSlide; }
    VXBeamedSlide* getToSlide() const { return mToSlide; }
    bool isStarted() const { return mStarted; }

private:
    // The end: the looks give up their captures, the slide leaves the
    // transition and is shown again; the cells keep their last state.
    void processEnd();
    // The copy gives up its capture and goes with its subtree; the slide gives up its capture.
    void stopCaptureSlide();
    void deleteFromSlide();
    // A later transition takes the slide over: this one shows it again and no longer touches it.
    void handOverSlide();
    // Nothing touches the slide any more; with show, its captures are stopped and it is shown first.
    void releaseSlide(bool show);

    VXSize mFromSize;
    VXSize mToSize;
    int mTransitionType;
    VXBeamedSlide* mFromSlide = nullptr;  // owned
    VXBeamedSlide* mToSlide = nullptr;
    VXTransitionEffector* mEffector = nullptr;  // owned
    bool mStarted = false;
    int mDirectionType = DIRECTION_LEFT;
};

}  // namespace VorlexaAnimation

#endif
