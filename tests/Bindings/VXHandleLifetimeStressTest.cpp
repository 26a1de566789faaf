// A handle destroyed on one thread while another thread's native is still using
// its object: the native either completes on the live object or is refused, and
// the object goes only after the last native that looked it up has returned. A
// few threads share a handful of handles, one of them destroying and creating
// them again, while the GL thread commits and draws; the sanitizer build turns
// any use of a freed object into a failure, the thread sanitizer build any race.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <vector>

#include "VXNatives.h"
#include "VXNativesStressFixture.h"

using namespace std::chrono_literals;

namespace {

const int kShared = 4;
const int kUsers = 2;
const auto kDuration = 1500ms;

class HandleLifetimeStress : public VorlexaTest::NativesStressTest {
protected:
    template <size_t N>
    static jint pick(const std::array<std::atomic<jint>, N>& slots, std::minstd_rand& random) {
        return slots[random() % N].load();
    }
};

jfloatArray floatArray(JNIEnv* env, std::initializer_list<float> values) {
    const std::vector<jfloat> copy(values.begin(), values.end());
    jfloatArray array = env->NewFloatArray(static_cast<jsize>(copy.size()));
    env->SetFloatArrayRegion(array, 0, static_cast<jsize>(copy.size()), copy.data());
    return array;
}

}  // namespace

// Slides shared by handle: one thread destroys and makes them again (some
// under another shared slide), the others make children under them, move
// children between them, set their properties, ask about them and start
// animations on them.
TEST_F(HandleLifetimeStress, StressSlidesDestroyedWhileOtherThreadsUseThem) {
    std::array<std::atomic<jint>, kShared> shared;
    for (auto& slot : shared) slot.store(newSlide(env(), root(), 4));
    std::array<std::vector<jint>, kUsers + 1> own;

    runThreads(kUsers + 1, kDuration, [&](JNIEnv* env, int thread, std::minstd_rand& random) {
        const float value = static_cast<float>(random() % 100) / 100.0f;
        if (thread == 0) {
            const jint parent = random() % 3 == 0 ? pick(shared, random) : root();
            const jint made = newSlide(env, parent, value * 40);
            destroySlide(shared[random() % kShared].exchange(made));
            return;
        }
        std::vector<jint>& mine = own[thread];
        const jint slide = pick(shared, random);
        switch (random() % 8) {
            case 0:
                mine.push_back(newSlide(env, slide, value * 10));
                break;
            case 1:
                if (!mine.empty()) mine.push_back(newSlide(env, mine[random() % mine.size()], 1));
                break;
            case 2:
                if (!mine.empty()) {
                    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeAddSlideVXSlide(
                        env, nullptr, slide, mine[random() % mine.size()]);
                }
                break;
            case 3:
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetOpacityVXSlide(env, nullptr, slide, value);
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRegionVXSlide(env, nullptr, slide, value,
                                                                                           0, 16, 16);
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetImplicitAnimationVXSlide(
                    env, nullptr, slide, 9, 0, 30, 1, 0, 0);
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetHiddenVXSlide(env, nullptr, slide,
                                                                                           value < 0.1f);
                break;
            case 4:
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeAddSlideIndexVXSlide(
                    env, nullptr, pick(shared, random), slide, 0);
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSlideAtVXSlide(env, nullptr, slide, 0);
                break;
            case 5: {
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeIsSlideAnimating(env, nullptr, slide);
                Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeCheckPageStatus(env, nullptr, slide);
                jfloatArray region =
                    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeGetRegionVXSlide(env, nullptr, slide);
                if (region != nullptr) env->DeleteLocalRef(region);
                break;
            }
            case 6: {
                const jint fade =
                    Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeCreateVXBasicAnimation(
                        env, nullptr, 9);
                jfloatArray from = floatArray(env, {1});
                jfloatArray to = floatArray(env, {0.5f});
                Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeSetValueVXBasicAnimation(
                    env, nullptr, fade, 9, from, to);
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetAnimationPropertyVXAnimation(
                    env, nullptr, fade, 40, 1, JNI_FALSE, 0);
                if (random() % 2 == 0) {
                    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStartAnimationVXSlide(env, nullptr, slide,
                                                                                                    fade);
                } else {
                    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetExplicitAnimationVXSlide(env, nullptr,
                                                                                                          slide, fade);
                }
                // Still Java's when the slide was gone; refused when the slide took it.
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteVXAnimation(env, nullptr, fade);
                break;
            }
            default:
                if (mine.size() > 6) {
                    const size_t index = random() % mine.size();
                    destroySlide(mine[index]);
                    mine.erase(mine.begin() + static_cast<long>(index));
                }
                break;
        }
    });
    for (auto& slot : shared) destroySlide(slot.exchange(0));
    for (auto& mine : own) {
        for (jint slide : mine) destroySlide(slide);
    }
    waitFrames(3);
    // Only the root is left.
    EXPECT_EQ(handlesAtStart(), table()->size());
}

namespace {

// A basic, a key-frame animation or a set, of opacity.
jint newAnimation(JNIEnv* env, unsigned int kind) {
    switch (kind % 3) {
        case 0:
            return Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeCreateVXBasicAnimation(
                env, nullptr, 9);
        case 1:
            return Java_com_vlx_android_vorlexaanimation_animation_VXKeyFrameAnimation_nativeCreateVXKeyFrameAnimation(
                env, nullptr, 9);
        default:
            return Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeCreateVXAnimationSet(env,
                                                                                                             nullptr);
    }
}

}  // namespace

// Animations shared by handle: one thread deletes them, or starts them on a
// slide, and makes new ones; the others set their timing, values, keys and
// listener, move them into and out of the shared sets, and give them to the
// slide as explicit animations, which clones them with everything in them.
TEST_F(HandleLifetimeStress, StressAnimationsDeletedOrStartedWhileOtherThreadsUseThem) {
    const jint slide = newSlide(env(), root(), 8);
    const jint proxy =
        Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeCreteProxyVXAnimation(env(), nullptr, 2);
    std::array<std::atomic<jint>, kShared> shared;
    for (size_t i = 0; i < shared.size(); ++i) shared[i].store(newAnimation(env(), static_cast<unsigned int>(i)));

    runThreads(kUsers + 1, kDuration, [&](JNIEnv* env, int thread, std::minstd_rand& random) {
        if (thread == 0) {
            const jint old = shared[random() % kShared].exchange(newAnimation(env, random()));
            if (random() % 3 == 0) {
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStartAnimationVXSlide(env, nullptr, slide,
                                                                                                old);
            } else {
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteVXAnimation(env, nullptr, old);
            }
            return;
        }
        const jint animation = pick(shared, random);
        const float value = static_cast<float>(random() % 100) / 100.0f;
        switch (random() % 6) {
            case 0:
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetInterpolatorVXAnimation(
                    env, nullptr, animation, static_cast<jint>(random() % 42));
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetAnimationPropertyVXAnimation(
                    env, nullptr, animation, 20 + static_cast<jint>(random() % 40), 1, JNI_FALSE, 0);
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetListenerVXAnimation(
                    env, nullptr, animation, random() % 2 == 0 ? proxy : 0);
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetListenerID(env, nullptr, animation,
                                                                                                7);
                break;
            case 1: {
                jfloatArray from = floatArray(env, {value});
                jfloatArray to = floatArray(env, {1 - value});
                Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeSetValueVXBasicAnimation(
                    env, nullptr, animation, 9, from, to);
                Java_com_vlx_android_vorlexaanimation_animation_VXKeyFrameAnimation_nativeAddKeyProperty(
                    env, nullptr, animation, 9, value, from);
                break;
            }
            case 2:
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeAddAnimationVXAnimationSet(
                    env, nullptr, pick(shared, random), animation);
                break;
            case 3:
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeRemoveAnimationVXAnimationSet(
                    env, nullptr, pick(shared, random), animation);
                break;
            case 4:
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetExplicitAnimationVXSlide(env, nullptr,
                                                                                                      slide, animation);
                break;
            default:
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeSetPropertyVXAnimationSet(
                    env, nullptr, animation, 30, 1, JNI_TRUE, 0);
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeShareAnimationInfo(
                    env, nullptr, animation, static_cast<jint>(random() % 2));
                break;
        }
    });
    for (auto& slot : shared) {
        Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteVXAnimation(env(), nullptr,
                                                                                            slot.exchange(0));
    }
    destroySlide(slide);
    // Whatever the slide still runs ends with it; then no callback can name the proxy.
    waitFrames(3);
    Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteProxyVXAnimation(env(), nullptr, proxy);
    EXPECT_EQ(handlesAtStart(), table()->size());
}

// Images shared by handle: one thread deletes them and makes new ones; the
// others give some of them new bitmaps and settings under the image's own lock,
// as Java does (an image deleted while locked goes after the unlock), and make
// sprite sheets of the others and show them for a moment on a slide of their
// own, front and back.
TEST_F(HandleLifetimeStress, StressImagesDeletedWhileOtherThreadsUseThem) {
    std::array<jint, kUsers + 1> slides;
    for (jint& slide : slides) slide = newSlide(env(), root(), 8);
    jobject bitmaps[2] = {env()->NewGlobalRef(bitmap("ARGB_8888", 8, 8, 32)),
                          env()->NewGlobalRef(bitmap("RGB_565", 4, 4, 8))};
    auto newImage = [&bitmaps](JNIEnv* env, unsigned int which) {
        const jint image = Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeCreateVXImage(env, nullptr);
        Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeSetBitmap(env, nullptr, image, bitmaps[which % 2]);
        return image;
    };
    std::array<std::atomic<jint>, kShared> shown;
    std::array<std::atomic<jint>, kShared> changed;
    for (size_t i = 0; i < kShared; ++i) {
        shown[i].store(newImage(env(), static_cast<unsigned int>(i)));
        changed[i].store(newImage(env(), static_cast<unsigned int>(i)));
    }

    runThreads(kUsers + 1, kDuration, [&](JNIEnv* env, int thread, std::minstd_rand& random) {
        if (thread == 0) {
            auto& slots = random() % 2 == 0 ? shown : changed;
            const jint old = slots[random() % kShared].exchange(newImage(env, random()));
            Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeDeleteVXImage(env, nullptr, old);
            return;
        }
        const jint slide = slides[thread];
        switch (random() % 4) {
            case 0: {
                const jint image = pick(changed, random);
                Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeLock(env, nullptr, image);
                Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeSetBitmap(env, nullptr, image,
                                                                                       bitmaps[random() % 2]);
                Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeSetAlphaType(
                    env, nullptr, image, static_cast<jint>(random() % 2));
                Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeUnlock(env, nullptr, image);
                break;
            }
            case 1: {
                const jint sprite =
                    Java_com_vlx_android_vorlexaanimation_animation_VXSpriteAnimation_nativeCreateVXSpriteAnimation(
                        env, nullptr, 1, pick(shown, random), 2, 2);
                Java_com_vlx_android_vorlexaanimation_animation_VXSpriteAnimation_nativeSetIntervalVXSpriteAnimation(
                    env, nullptr, sprite, 0, 3);
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteVXAnimation(env, nullptr,
                                                                                                    sprite);
                break;
            }
            case 2:
                // Shown for a moment: no slide keeps an image Java deletes, as Java must see to.
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetImageVXSlide(env, nullptr, slide,
                                                                                          pick(shown, random));
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetImageVXSlide(env, nullptr, slide, 0);
                break;
            default:
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceImageVXSlide(env, nullptr, slide,
                                                                                                  pick(shown, random));
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceImageVXSlide(env, nullptr, slide,
                                                                                                  0);
                break;
        }
    });
    for (auto* slots : {&shown, &changed}) {
        for (auto& slot : *slots) {
            Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeDeleteVXImage(env(), nullptr,
                                                                                       slot.exchange(0));
        }
    }
    for (jint slide : slides) destroySlide(slide);
    waitFrames(3);
    for (jobject bitmap : bitmaps) env()->DeleteGlobalRef(bitmap);
    EXPECT_EQ(handlesAtStart(), table()->size());
}

// Images that Java deletes while slides show them, front and back, and while
// sprite animations of them wait or play: from the free on, nothing points at
// them any more. One thread deletes the images and makes new ones; the others
// give them to a shared slide without taking them back, play sprites of them on
// it, give it bitmaps of its own and transitions that copy its old look.
TEST_F(HandleLifetimeStress, StressImagesDeletedWhileSlidesAndSpritesShowThem) {
    const jint slide = newSlide(env(), root(), 8);
    jobject sheet = env()->NewGlobalRef(bitmap("ARGB_8888", 8, 8, 32));
    auto newImage = [sheet](JNIEnv* env) {
        const jint image = Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeCreateVXImage(env, nullptr);
        Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeSetBitmap(env, nullptr, image, sheet);
        return image;
    };
    std::array<std::atomic<jint>, kShared> shown;
    for (auto& slot : shown) slot.store(newImage(env()));

    runThreads(kUsers + 2, kDuration, [&](JNIEnv* env, int thread, std::minstd_rand& random) {
        if (thread == 0) {
            const jint old = shown[random() % kShared].exchange(newImage(env));
            Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeDeleteVXImage(env, nullptr, old);
            return;
        }
        const jint image = pick(shown, random);
        switch (random() % 6) {
            case 0:
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetImageVXSlide(env, nullptr, slide, image);
                break;
            case 1:
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceImageVXSlide(env, nullptr, slide,
                                                                                                  image);
                break;
            case 2:
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBitmapVXSlide(env, nullptr, slide, sheet);
                break;
            case 3:
            case 4: {
                const jint sprite =
                    Java_com_vlx_android_vorlexaanimation_animation_VXSpriteAnimation_nativeCreateVXSpriteAnimation(
                        env, nullptr, 0, image, 2, 2);
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetAnimationPropertyVXAnimation(
                    env, nullptr, sprite, 10 + static_cast<jint>(random() % 20), 1, JNI_FALSE, 0);
                if (random() % 2 == 0) {
                    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStartAnimationVXSlide(env, nullptr, slide,
                                                                                                    sprite);
                } else {
                    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetExplicitAnimationVXSlide(
                        env, nullptr, slide, sprite);
                }
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteVXAnimation(env, nullptr,
                                                                                                    sprite);
                break;
            }
            default: {
                const jint transition =
                    Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeCreateVXTransitionAnimation__I(
                        env, nullptr, static_cast<jint>(random() % 4));
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetAnimationPropertyVXAnimation(
                    env, nullptr, transition, 20, 1, JNI_FALSE, 0);
                Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetExplicitAnimationVXSlide(env, nullptr,
                                                                                                      slide, transition);
                Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteVXAnimation(env, nullptr,
                                                                                                    transition);
                break;
            }
        }
    });
    for (auto& slot : shown) {
        Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeDeleteVXImage(env(), nullptr, slot.exchange(0));
    }
    destroySlide(slide);
    waitFrames(3);
    env()->DeleteGlobalRef(sheet);
    EXPECT_EQ(handlesAtStart(), table()->size());
}
