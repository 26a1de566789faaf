/*
 * Calls the engine's exported JNI functions directly, in place of the Java side, so that
 * benchmarks can build scenes and draw frames. Slide, animation and swap calls are handed to the
 * application thread through onAppThread, while init, resize and render run on the caller's thread
 * with mEnv. A scene change is drawn after a swap followed by a frame, the pair that commit makes.
 * The engine reads its time from gNow through hostClock, and frame and advanceClock move it.
 * mSlides records what is still to be destroyed, so the destructor can empty the scene while the
 * GL context exists.
 */
#include "NativesHost.h"

#include <sys/time.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <unordered_set>

#include "Animation/VXPropertyAnimation.h"
#include "AppThread.h"
#include "BaseType/VXTime.h"
#include "BenchJvm.h"
#include "PeerScene.h"
#include "Render/VXRenderer.h"
#include "VXNatives.h"

namespace VorlexaBench {

namespace {

// The natives as Java calls them, by shorter names.
constexpr auto initSurface = &Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeInitVXGLSurface;
constexpr auto resizeSurface = &Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeResizeVXGLSurface;
constexpr auto renderSurface = &Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeRenderVXGLSurface;
constexpr auto swapSurface =
    &Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeSwapAnimationVXGLSurface;
constexpr auto initializeSlide = &Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitializeVXSlide;
constexpr auto destroySlide = &Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeDestroyVXSlide;
constexpr auto setRootSlide = &Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRootSlideVXSlide;
constexpr auto startAnimation = &Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStartAnimationVXSlide;
constexpr auto stopAnimation = &Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStopAnimationVXSlide;
constexpr auto createSet = &Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeCreateVXAnimationSet;
constexpr auto setSetTiming =
    &Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeSetPropertyVXAnimationSet;
constexpr auto addToSet =
    &Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeAddAnimationVXAnimationSet;
constexpr auto createBasic =
    &Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeCreateVXBasicAnimation;
constexpr auto setBasicValues =
    &Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeSetValueVXBasicAnimation;

// PeerSceneBenchmarks.cpp has its own 16 ms constant and subtracts it before calling frame, so the
// two must change together.
const int kFrameMs = 16;
// A repeat count of -1 plays for ever.
const jint kForever = -1;

// Milliseconds, shared by all hosts in the process. A new host does not reset it, so the engine's
// time runs on from one benchmark to the next instead of jumping back.
std::atomic<int64_t> gNow{36000000};

// Splits gNow into whole seconds and the rest in microseconds: 36000016 ms gives tv_sec 36000 and
// tv_usec 16000.
void hostClock(struct timeval* time) {
    const int64_t ms = gNow.load(std::memory_order_relaxed);
    time->tv_sec = static_cast<time_t>(ms / 1000);
    time->tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
}

// Writes from element 0 and leaves elements beyond the given values as they were. More values than
// the array holds would leave a Java exception pending on env.
void setFloats(JNIEnv* env, jfloatArray array, std::initializer_list<float> values) {
    env->SetFloatArrayRegion(array, 0, static_cast<jsize>(values.size()), values.begin());
}

}  // namespace

// The callers' lambdas capture locals by reference and set results such as group, which relies on
// run returning only after the work is done.
template <typename Work>
void NativesHost::onAppThread(Work work) {
    mApp->run(work);
}

// Each early return leaves mRoot at 0, which is what isReady tests. The fake clock is installed
// before initSurface so that the engine does not start on real time and then switch.
NativesHost::NativesHost() {
    mEnv = benchJniEnv();
    if (mEnv == nullptr || !mContext.create(kPeerWidth, kPeerHeight)) return;
    mApp.reset(new AppThread());
    if (!mApp->isReady()) return;
    ::VXTime::setClockSource(&hostClock);
    initSurface(mEnv, nullptr, 0);
    resizeSurface(mEnv, nullptr, kPeerWidth, kPeerHeight, 0);
    // NewFloatArray returns local references, valid only on the thread that made them, so these
    // three arrays are used only inside work given to onAppThread.
    onAppThread([this](JNIEnv* app) {
        mColor = app->NewFloatArray(4);
        mFrom = app->NewFloatArray(2);
        mTo = app->NewFloatArray(2);
        setFloats(app, mColor, {0, 0, 0, 1});
        mRoot = initializeSlide(app, nullptr, 0, 0, 0, 0, kPeerWidth, kPeerHeight, mColor, nullptr);
        if (mRoot > 0) setRootSlide(app, nullptr, mRoot);
    });
    if (mRoot <= 0) return;
    // The renderer takes the new root with the next resize.
    resizeSurface(mEnv, nullptr, kPeerWidth, kPeerHeight, 0);
    commit();
}

// A host that failed before its application thread was ready skips the scene's teardown but still
// gives the clock back. Members are destroyed after this body, mContext last, so the context
// outlives the finalize call.
NativesHost::~NativesHost() {
    if (mApp != nullptr && mApp->isReady()) {
        destroySlides(mSlides);
        onAppThread([this](JNIEnv* app) {
            setRootSlide(app, nullptr, 0);
            if (mRoot > 0) destroySlide(app, nullptr, mRoot);
        });
        commit();
        commit();
        // The renderer's GL names go with the context.
        VorlexaAnimation::VXRenderer::finalize();
    }
    ::VXTime::setClockSource(nullptr);
}

jint NativesHost::addGroup(jint parent) {
    jint group = 0;
    onAppThread([&](JNIEnv* app) {
        setFloats(app, mColor, {0, 0, 0, 0});
        group = initializeSlide(app, nullptr, 0, parent, 0, 0, kPeerWidth, kPeerHeight, mColor, nullptr);
    });
    // A handle of 0 or less means failure: it is returned to the caller but not recorded for
    // destruction.
    if (group > 0) mSlides.push_back(group);
    return group;
}

void NativesHost::addPeerQuads(jint parent, int first, int count, std::vector<jint>& slides) {
    onAppThread([&](JNIEnv* app) {
        for (int i = first; i < first + count; ++i) {
            const PeerQuad quad = peerQuad(i);
            setFloats(app, mColor, {quad.rgb[0], quad.rgb[1], quad.rgb[2], 1});
            const jint slide =
                initializeSlide(app, nullptr, 0, parent, quad.x, quad.y, kQuadSide, kQuadSide, mColor, nullptr);
            // Slides that could not be made are left out, so the list can grow by less than count.
            if (slide <= 0) continue;
            slides.push_back(slide);
            mSlides.push_back(slide);
        }
    });
}

// Pairs slides[i] with peer quad first + i, so the list must hold the quads in order, without a
// group's handle among them. Quad 1 starts at x 37, y 53, so its centre moves from (42, 58) to
// (82, 58) after a phase of 919 ms.
void NativesHost::startPeerAnimations(const std::vector<jint>& slides, int first) {
    using VorlexaAnimation::VXPropertyAnimation;
    onAppThread([&](JNIEnv* app) {
        for (size_t i = 0; i < slides.size(); ++i) {
            const PeerQuad quad = peerQuad(first + static_cast<int>(i));
            // The set's timing is its children's: both play on the quad's phase.
            const jint set = createSet(app, nullptr);
            setSetTiming(app, nullptr, set, kPeerPeriodMs, kForever, JNI_TRUE, quad.phaseMs);
            const jint fade = createBasic(app, nullptr, VXPropertyAnimation::OPACITY);
            setFloats(app, mFrom, {kOpacityFrom});
            setFloats(app, mTo, {kOpacityTo});
            setBasicValues(app, nullptr, fade, VXPropertyAnimation::OPACITY, mFrom, mTo);
            // A slide's position is its centre.
            const float centreX = quad.x + kQuadSide / 2;
            const float centreY = quad.y + kQuadSide / 2;
            const jint move = createBasic(app, nullptr, VXPropertyAnimation::POSITION);
            setFloats(app, mFrom, {centreX, centreY});
            setFloats(app, mTo, {centreX + kQuadTravel, centreY});
            setBasicValues(app, nullptr, move, VXPropertyAnimation::POSITION, mFrom, mTo);
            addToSet(app, nullptr, set, fade);
            addToSet(app, nullptr, set, move);
            startAnimation(app, nullptr, slides[i], set);
        }
    });
}

void NativesHost::stopAnimations(const std::vector<jint>& slides) {
    onAppThread([&](JNIEnv* app) {
        for (jint slide : slides) stopAnimation(app, nullptr, slide);
    });
}

void NativesHost::destroySlides(std::vector<jint>& slides) {
    // The handles are copied because the destructor passes mSlides itself, which the erase below
    // changes. A set also keeps that erase linear when there are thousands of slides.
    const std::unordered_set<jint> going(slides.begin(), slides.end());
    onAppThread([&](JNIEnv* app) {
        for (auto it = slides.rbegin(); it != slides.rend(); ++it) destroySlide(app, nullptr, *it);
    });
    mSlides.erase(std::remove_if(mSlides.begin(), mSlides.end(), [&](jint slide) { return going.count(slide) != 0; }),
                  mSlides.end());
    slides.clear();
}

void NativesHost::swap() {
    onAppThread([](JNIEnv* app) { swapSurface(app, nullptr); });
}

void NativesHost::frame() {
    // The clock moves before the render, so the frame is drawn at the new time.
    advanceClock(kFrameMs);
    renderSurface(mEnv, nullptr, 1);
}

void NativesHost::commit() {
    swap();
    frame();
}

// Adds to whatever frame will add: to draw 1100 ms after the last frame, a caller advances by 1084
// and then calls frame.
void NativesHost::advanceClock(int milliseconds) { gNow.fetch_add(milliseconds, std::memory_order_relaxed); }

}  // namespace VorlexaBench
