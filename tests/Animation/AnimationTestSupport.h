// Shared by the animation tests: a listener that records its reports and a
// driver that runs an animation over chosen frame times.
#ifndef VORLEXA_TESTS_ANIMATION_ANIMATIONTESTSUPPORT_H
#define VORLEXA_TESTS_ANIMATION_ANIMATIONTESTSUPPORT_H

#include <string>
#include <vector>

#include "Animation/VXAnimation.h"
#include "Animation/VXAnimationListener.h"

namespace VorlexaTest {

class RecordingListener : public VorlexaAnimation::VXAnimationListener {
public:
    void onAnimationEnd(VorlexaAnimation::VXAnimation* animation) override { record("end", animation); }
    void onAnimationRepeat(VorlexaAnimation::VXAnimation* animation) override { record("repeat", animation); }
    void onAnimationStart(VorlexaAnimation::VXAnimation* animation) override { record("start", animation); }

    std::vector<std::string> events;
    std::vector<VorlexaAnimation::VXAnimation*> sources;

private:
    void record(const char* event, VorlexaAnimation::VXAnimation* animation) {
        events.push_back(event);
        sources.push_back(animation);
    }
};

// Updates the animation every step milliseconds from start until it ends (or
// maxFrames pass), then ends it as the frame manager would; returns the
// number of updates made.
inline int runToEnd(VorlexaAnimation::VXAnimation& animation, unsigned int start, unsigned int step,
                    int maxFrames = 10000) {
    unsigned int now = start;
    int frames = 0;
    while (frames < maxFrames && animation.getStatus() != VorlexaAnimation::VXAnimation::ANIMATION_ENDED) {
        animation.update(now);
        ++frames;
        now += step;
    }
    animation.endAnimation(now);
    return frames;
}

}  // namespace VorlexaTest

#endif
