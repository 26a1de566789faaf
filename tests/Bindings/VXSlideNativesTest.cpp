// The slide natives with a real JVM and host bitmaps: what a bitmap becomes, what
// the natives refuse, and who frees the images they make.
#include <android/log.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Animation/VXAnimation.h"
#include "Animation/VXAnimationSet.h"
#include "BaseType/VXImage.h"
#include "Slide/VXMessage.h"
#include "Slide/VXMessageHandler.h"
#include "Slide/VXRenderPartManager.h"
#include "Render/VXTexture.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXSlide.h"
#include "Slide/VXSlideTextureContainer.h"
#include "VXBindingsFixture.h"
#include "VXLogCapture.h"
#include "VXNatives.h"

using namespace VorlexaAnimation;
using VorlexaTest::LogCapture;

namespace {

// Works on real handles: a native makes the slide, the handle table turns its handle back into the
// object, and the message handler holds what the natives posted. That handler is one shared
// instance, so a test that left messages behind would pass them to the next one. The natives get
// `env()` where they take or return JNI objects and a null environment elsewhere.
class SlideNatives : public VorlexaTest::BindingsTest {
protected:
    void TearDown() override {
        // Whatever the test left queued is applied, so nothing it made outlives it.
        VXMessageHandler::getInstance()->swapMessage();
        // The swap must come first: tests look at posted messages in the incoming queue, and
        // handling them is a separate second step. Both run before the base teardown.
        VXMessageHandler::getInstance()->handleMessage();
        BindingsTest::TearDown();
    }

    // Defaults give a slide that can be built: type 1 lies within 0..2, parent 0 means no parent,
    // and the colour has the four floats the native asks for. Without a bitmap the slide has no
    // image.
    jint newSlide(jobject bitmap = nullptr, int type = 1) {
        return Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitializeVXSlide(
            env(), nullptr, type, 0, 0, 0, 64, 32, floats({1, 0, 0, 1}), bitmap);
    }

    // Callers use the result without a null check, so the handle must belong to a live slide. Look
    // the slide up before `destroy`, because afterwards the table no longer knows the handle.
    VXSlide* slideOf(jint handle) { return table()->get<VXSlide>(handle, VXHandleTable::SLIDE, "test"); }

    // The image the drawn slide was made with (initialize hands it to the drawn copy only).
    VXImage* drawnImageOf(jint handle) {
        // Follows slide, beamed slide, projection slide, texture container, texture and image. A
        // missing link after the slide itself gives null, so a bitmap that made no image fails or
        // passes an expectation instead of crashing the test.
        VXBeamedSlide* beamed = slideOf(handle)->getBeamedSlide();
        if (beamed == nullptr || beamed->getProjectionSlide() == nullptr) return nullptr;
        VXSlideTextureContainer* container = beamed->getProjectionSlide()->getTextureContainer();
        if (container == nullptr || container->getTexture() == nullptr) return nullptr;
        return container->getTexture()->getImage();
    }

    // The handle is unknown as soon as this returns, but images the slide owned are only posted
    // for freeing. They go when the queue is swapped and handled, by the test or by `TearDown`.
    void destroy(jint handle) {
        Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeDestroyVXSlide(nullptr, nullptr, handle);
    }

    // The images the queue will free, in posting order.
    static std::vector<VXImage*> imagesToFree() {
        // Only reads the queue and takes nothing out, so repeated calls without a swap in between
        // give a growing list: first {first}, then {first, second}. The pointers are there to be
        // compared.
        std::vector<VXImage*> images;
        for (const VXMessage& message : VXMessageHandler::getInstance()->getIncomingQueue()) {
            if (message.mMessage == SM_FREE_IMAGE) images.push_back(message.argPointer<VXImage>());
        }
        return images;
    }
};

// One row drives both bitmap tests. `name` also becomes the end of the test's name, so it must be
// unique and hold only letters, digits and underscores, or gtest rejects it.
struct BitmapCase {
    const char* name;
    const char* config;
    int stride;  // padded past the row, so the image shows it took the bitmap's own
    int expectedFormat;  // -1: no image
};

// Joins the slide fixture with a parameter, so each TEST_P below runs once for each row of the
// table: two tests by five rows make ten runs.
class BitmapFormats : public SlideNatives, public testing::WithParamInterface<BitmapCase> {};

// Strides are in bytes for a row of 10 pixels. RGBA8888 needs 10 * 4 = 40 and gets 48, RGB565
// needs 20 and gets 24, RGBA4444 needs 20 and gets 22, A8 needs 10 and gets 11. The F16 row is
// exactly 10 * 8 = 80, as no image comes of it.
const BitmapCase kBitmapCases[] = {
    {"rgba8888_gives_format_2", "ARGB_8888", 48, VX_IMAGE_FORMAT_RGBA8888},
    {"rgb565_gives_format_1_and_the_stride", "RGB_565", 24, VX_IMAGE_FORMAT_RGB565},
    {"rgba4444_gives_format_3", "ARGB_4444", 22, VX_IMAGE_FORMAT_RGBA4444},
    {"a8_gives_format_4", "ALPHA_8", 11, VX_IMAGE_FORMAT_A8},
    {"f16_gives_no_image", "RGBA_F16", 80, -1},
};

}  // namespace

// The image a 10 x 6 bitmap of the case gave, or none.
static void expectImageOfTheCase(const BitmapCase& c, const VXImage* image) {
    // A negative format is no format to compare with. The absent image is the whole expectation,
    // and returning here keeps the checks below from reading through null.
    if (c.expectedFormat < 0) {
        EXPECT_EQ(nullptr, image);
        return;
    }
    // A fatal failure leaves only this helper, not the test that called it, so the caller still
    // goes on to destroy its slide.
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(c.expectedFormat, image->getFormat());
    // The padding matters here: a stride worked out from the width would be 40 for the first row,
    // not the 48 the bitmap reports.
    EXPECT_EQ(static_cast<uint32_t>(c.stride), image->getStride());
    EXPECT_EQ(10u, image->getWidth());
    EXPECT_EQ(6u, image->getHeight());
    EXPECT_NE(nullptr, image->getPixels());
}

TEST_P(BitmapFormats, InitializeMakesTheImageOfTheBitmap) {
    const BitmapCase& c = GetParam();
    const jint handle = newSlide(bitmap(c.config, 10, 6, c.stride));
    // Holds for the F16 row too: a bitmap that gives no image does not stop the slide from being
    // made. The assertion ends the test before a refused handle of -1 is looked up and
    // dereferenced.
    ASSERT_GT(handle, 0);
    expectImageOfTheCase(c, drawnImageOf(handle));
    destroy(handle);
}

TEST_P(BitmapFormats, SetBitmapGivesTheSameImageOrClearsIt) {
    const BitmapCase& c = GetParam();
    // The slide starts with a 4 x 4 image, so the 10 x 6 size checked later can only come from the
    // second bitmap.
    const jint handle = newSlide(bitmap("ARGB_8888", 4, 4, 16));
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBitmapVXSlide(env(), nullptr, handle,
                                                                              bitmap(c.config, 10, 6, c.stride));
    // Reads the slide's own image, not the drawn copy's: no message has been handled yet, so the
    // drawn side need not have the new image.
    expectImageOfTheCase(c, slideOf(handle)->getImage());
    destroy(handle);
}

// Full names read like
// Formats/BitmapFormats.InitializeMakesTheImageOfTheBitmap/rgb565_gives_format_1_and_the_stride,
// so a failure names its format directly.
INSTANTIATE_TEST_SUITE_P(Formats, BitmapFormats, testing::ValuesIn(kBitmapCases),
                         [](const testing::TestParamInfo<BitmapCase>& info) { return info.param.name; });

TEST_F(SlideNatives, InitializeRefusesWhatItCannotBuild) {
    struct Case {
        const char* name;
        jint type;
        jint parent;
        jfloatArray color;
        const char* line;
    };
    // Each row spoils one argument and keeps the others valid, so the expected line can only come
    // from the check on that argument. For example, `stale_parent` has a good type and colour but
    // a parent handle nobody was given.
    const Case cases[] = {
        {"short_colour", 1, 0, floats({1, 0, 0}), "nativeInitializeVXSlide : array holds 3 elements, 4 needed"},
        {"no_colour", 1, 0, nullptr, "nativeInitializeVXSlide : array is NULL"},
        {"unknown_slide_type", 3, 0, floats({1, 0, 0, 1}), "nativeInitializeVXSlide : value 3 is out of range 0..2"},
        {"negative_slide_type", -1, 0, floats({1, 0, 0, 1}), "out of range"},
        {"stale_parent", 1, 424242, floats({1, 0, 0, 1}), "nativeInitializeVXSlide : unknown or released handle 424242"},
    };
    // A refused call must not leave a half-made slide in the table, so the size is taken before
    // the five refusals and compared once after them.
    const size_t before = table()->size();
    for (const Case& c : cases) {
        // A new capture for each row matters: the line for type 3 also contains "out of range", so
        // with a shared capture it would satisfy the row for type -1.
        LogCapture log;
        EXPECT_EQ(-1, Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitializeVXSlide(
                          env(), nullptr, c.type, c.parent, 0, 0, 10, 10, c.color, nullptr))
            << c.name;
        EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, c.line)) << c.name;
    }
    EXPECT_EQ(before, table()->size());
}

TEST_F(SlideNatives, RegionReadsBackBeforeAnyFrame) {
    const jint handle = newSlide();
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRegionVXSlide(nullptr, nullptr, handle, 10, 20, 30, 40);
    jfloatArray region = Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeGetRegionVXSlide(env(), nullptr, handle);
    ASSERT_NE(nullptr, region);
    // The length is asserted before the copy, because asking JNI for four floats of a shorter
    // array raises a Java exception and leaves `values` unfilled.
    ASSERT_EQ(4, env()->GetArrayLength(region));
    jfloat values[4];
    env()->GetFloatArrayRegion(region, 0, 4, values);
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ((std::vector<float>{10, 20, 30, 40}), std::vector<float>(values, values + 4));

    destroy(handle);
    LogCapture log;
    EXPECT_EQ(nullptr, Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeGetRegionVXSlide(env(), nullptr, handle));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "nativeGetRegionVXSlide : unknown or released handle"));
}

// The images the natives make from bitmaps are the slide's: freed on the GL
// thread, after the message that replaced them, or after the slide itself.
TEST_F(SlideNatives, ImagesMadeFromBitmapsGoWithTheirSlide) {
    const jint handle = newSlide(bitmap("ARGB_8888", 4, 4, 16));
    // The pointer is taken now because the drawn slide is the only place this first image can be
    // found, and the next call replaces it.
    VXImage* first = drawnImageOf(handle);
    ASSERT_NE(nullptr, first);
    EXPECT_TRUE(imagesToFree().empty());

    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBitmapVXSlide(env(), nullptr, handle,
                                                                              bitmap("RGB_565", 4, 4, 8));
    VXImage* second = slideOf(handle)->getImage();
    EXPECT_EQ((std::vector<VXImage*>{first}), imagesToFree());
    std::vector<VXMessage> queue = VXMessageHandler::getInstance()->getIncomingQueue();
    // Guards the index below: with fewer than two messages, `size() - 2` would wrap to a huge
    // unsigned number.
    ASSERT_GE(queue.size(), 2u);
    // The last two messages are the new image and then the freeing of the old one. The other way
    // round, the drawn slide would still point at `first` after it was freed.
    EXPECT_EQ(SM_SET_IMAGE, queue[queue.size() - 2].mMessage) << "the new image is set before the old one goes";

    // An image Java made itself is only borrowed; the slide's own goes.
    VXImage* javaImage = new VXImage();
    const jint imageHandle = table()->add(javaImage, VXHandleTable::IMAGE);
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetImageVXSlide(nullptr, nullptr, handle, imageHandle);
    EXPECT_EQ(javaImage, slideOf(handle)->getImage());
    // Setting the borrowed image releases `second`, which a bitmap made. `javaImage` must stay out
    // of this list even after the next bitmap replaces it.
    EXPECT_EQ((std::vector<VXImage*>{first, second}), imagesToFree());

    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBitmapVXSlide(env(), nullptr, handle,
                                                                              bitmap("ALPHA_8", 4, 4, 4));
    VXImage* third = slideOf(handle)->getImage();
    destroy(handle);
    EXPECT_EQ((std::vector<VXImage*>{first, second, third}), imagesToFree());
    // Messages posted while the borrowed image was set are applied here, before it is deleted, so
    // none of them runs after it is gone.
    VXMessageHandler::getInstance()->swapMessage();
    VXMessageHandler::getInstance()->handleMessage();
    // The borrowed image is still Java's to free.
    delete table()->remove<VXImage>(imageHandle, VXHandleTable::IMAGE, "test");
}

TEST_F(SlideNatives, AStartedAnimationAndEverythingInItBecomeTheEngines) {
    const jint handle = newSlide();
    const jint set = Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeCreateVXAnimationSet(nullptr,
                                                                                                             nullptr);
    const jint child = Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeCreateVXBasicAnimation(
        nullptr, nullptr, VXPropertyAnimation::OPACITY);
    const jint otherSet = Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeCreateVXAnimationSet(
        nullptr, nullptr);
    auto add = Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeAddAnimationVXAnimationSet;
    ASSERT_TRUE(add(nullptr, nullptr, set, child));
    // The child now sits in two sets, of which only `set` will be started. This is the case where
    // Java keeps a set whose member passes to the engine.
    ASSERT_TRUE(add(nullptr, nullptr, otherSet, child));

    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStartAnimationVXSlide(nullptr, nullptr, handle, set);
    // The start only waits in a queue, as no frame is drawn in this test. Ownership has still
    // changed already, which the checks below rely on.
    EXPECT_EQ(1u, VXRenderPartManager::getInstance()->getQueuedStartCount());
    VXAnimationSet* javaSet =
        static_cast<VXAnimationSet*>(table()->get<VXAnimation>(otherSet, VXHandleTable::ANIMATION_SET, "test"));
    ASSERT_NE(nullptr, javaSet);
    EXPECT_EQ(0u, javaSet->getAnimationCount()) << "the engine's child left the set Java still holds";

    LogCapture log;
    auto remove = Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteVXAnimation;
    // Both handles left the table with the start, so these calls find nothing to delete and log
    // one error each. Were the handles still valid, Java would delete animations that the engine
    // also deletes.
    remove(nullptr, nullptr, set);
    remove(nullptr, nullptr, child);
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "unknown or released handle " + std::to_string(set)));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "unknown or released handle " + std::to_string(child)));
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStartAnimationVXSlide(nullptr, nullptr, handle, set);
    EXPECT_EQ(1u, VXRenderPartManager::getInstance()->getQueuedStartCount()) << "started once only";
    // `otherSet` was not started, so it is still Java's and has to be deleted here. Its former
    // child is no longer in it and is not touched.
    remove(nullptr, nullptr, otherSet);
    // Deleting the slide deletes what it was still waiting to start.
    destroy(handle);
}

// Java may put one animation into two of its sets and one set into the other:
// the started tree holds it once, whatever the order, so it is deleted once.
TEST_F(SlideNatives, AnAnimationInTwoNestedSetsIsStartedOnce) {
    struct Case {
        const char* name;
        bool childFirst;  // the outer set holds the child before the inner set
    };
    const Case cases[] = {{"inner_set_first", false}, {"child_first", true}};
    auto add = Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeAddAnimationVXAnimationSet;
    for (const Case& c : cases) {
        const jint handle = newSlide();
        const jint outer =
            Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeCreateVXAnimationSet(nullptr, nullptr);
        const jint inner =
            Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeCreateVXAnimationSet(nullptr, nullptr);
        const jint child =
            Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeCreateVXBasicAnimation(
                nullptr, nullptr, VXPropertyAnimation::OPACITY);
        // Both pointers are fetched before the start, because afterwards the handles of the
        // started tree can no longer be looked up.
        VXAnimation* started = table()->get<VXAnimation>(outer, VXHandleTable::ANIMATION_SET, "test");
        VXAnimation* shared = table()->get<VXAnimation>(child, VXHandleTable::ANIMATION_BASIC, "test");
        // Row 0 adds the inner set and then the child, row 1 the reverse. The child is already in
        // `inner`, so the outer set reaches it by two paths in both orders.
        const jint order[2][2] = {{inner, child}, {child, inner}};
        ASSERT_TRUE(add(nullptr, nullptr, inner, child)) << c.name;
        for (jint member : order[c.childFirst ? 1 : 0]) ASSERT_TRUE(add(nullptr, nullptr, outer, member)) << c.name;

        Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStartAnimationVXSlide(nullptr, nullptr, handle,
                                                                                        outer);
        size_t held = 0;
        // Walks the started tree with a stack of its own, beginning at the outer set, and counts
        // each membership of the shared child. A child left in both sets would give 2.
        std::vector<VXAnimation*> open(1, started);
        while (!open.empty()) {
            VXAnimation* next = open.back();
            open.pop_back();
            // Only a set has members, so the class type is checked before the cast.
            if (next->getClassType() != ANI_CLASS_SET) continue;
            for (VXAnimation* member : static_cast<VXAnimationSet*>(next)->getAnimations()) {
                held += member == shared;
                open.push_back(member);
            }
        }
        EXPECT_EQ(1u, held) << c.name;
        // The slide's deletion deletes the tree it was still waiting to start, each animation once.
        destroy(handle);
        // The queue is run within each round, so the deletion happens for this case's tree and the
        // next case starts with an empty queue.
        VXMessageHandler::getInstance()->swapMessage();
        VXMessageHandler::getInstance()->handleMessage();
    }
}

TEST_F(SlideNatives, EnumerationsOutsideTheirRangeAreRefused) {
    const jint handle = newSlide();
    VXSlide* slide = slideOf(handle);
    LogCapture log;
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetZOrderTypeVXSlide(nullptr, nullptr, handle, 2);
    // Follows an accepted 2 on purpose: reading back TOPMOST shows that a refused value keeps the
    // earlier setting rather than resetting it.
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetZOrderTypeVXSlide(nullptr, nullptr, handle, 3);
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetDeformTypeVXSlide(nullptr, nullptr, handle, 9);
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBlendTypeVXSlide(nullptr, nullptr, handle, -1);
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRTEffectTypeVXSlide(nullptr, nullptr, handle, 10);
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetScaleToFitTypeVXSlide(nullptr, nullptr, handle, 9);
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetDeformDirectionVXSlide(nullptr, nullptr, handle, 4);
    EXPECT_EQ(VX_ZORDER_TOPMOST, slide->getZOrderType());
    EXPECT_EQ(VX_DEFORM_NONE, slide->getDeformType());
    EXPECT_EQ(VX_BLEND_MULTIPLY, slide->getBlendType());
    EXPECT_EQ(VX_RTE_NONE, slide->getRTEffectType());
    // Seven calls were made and the first was valid, leaving six refusals: 3, 9, -1, 10, 9 and 4.
    // The scale-to-fit and direction refusals are seen only through this count.
    EXPECT_EQ(6u, log.count(ANDROID_LOG_ERROR, "is out of range"));
    destroy(handle);
}

TEST_F(SlideNatives, ParticleArraysAreCheckedAgainstTheirCounts) {
    const jint handle = newSlide();
    const VXProjectionSlide* node = slideOf(handle)->getBeamedSlide()->getProjectionSlide();
    // Every element starts as null and stays so. The first row still builds its effect, so only
    // the length of the name array matters here.
    auto names = [&](int n) { return env()->NewObjectArray(n, findClass("java/lang/String"), nullptr); };
    struct Case {
        const char* name;
        jint n;
        jobjectArray names;
        jintArray ints;
        jfloatArray floats;
        jintArray keyCounts;
        jfloatArray keys;
        const char* line;  // null: the effect is built
    };
    // Each emitter takes one name, 5 ints, 34 floats and one key count, and each key takes 4
    // floats. Two emitters thus need 10 ints and 68 floats, and key counts {2, 1} need (2 + 1) * 4
    // = 12 key floats. A key count of -2 counts as 0. The rows with a negative or huge count pass
    // empty arrays, yet expect the line about the count, so the count is judged before any length.
    const Case cases[] = {
        {"whole_arrays_make_an_effect", 2, names(2), ints(std::vector<jint>(10)), zeros(68), ints({2, 1}), zeros(12),
         nullptr},
        {"a_negative_key_count_means_no_keys", 1, names(1), ints(std::vector<jint>(5)), zeros(34), ints({-2}),
         zeros(0), nullptr},
        {"keys_of_emitter_one_missing", 2, names(2), ints(std::vector<jint>(10)), zeros(68), ints({2, 1}), zeros(11),
         "too few key floats (11, needs 12)"},
        {"short_ints", 2, names(2), ints(std::vector<jint>(9)), zeros(68), ints({0, 0}), zeros(0),
         "too few ints (9, needs 10)"},
        {"short_floats", 1, names(1), ints(std::vector<jint>(5)), zeros(33), ints({0}), zeros(0),
         "too few floats (33, needs 34)"},
        {"short_names", 2, names(1), ints(std::vector<jint>(10)), zeros(68), ints({0, 0}), zeros(0),
         "too few names (1, needs 2)"},
        {"short_key_counts", 2, names(2), ints(std::vector<jint>(10)), zeros(68), ints({0}), zeros(0),
         "too few key counts (1, needs 2)"},
        {"negative_count", -1, names(0), ints({}), zeros(0), ints({}), zeros(0), "negative emitter count (-1"},
        {"huge_count", 0x7fffffff, names(0), ints({}), zeros(0), ints({}), zeros(0),
         "emitters in an effect (2147483647) are above the bound of 64"},
        {"no_float_array", 1, names(1), ints(std::vector<jint>(5)), nullptr, ints({0}), zeros(0),
         "nativeCreateParticleEffectVXSlide : array is NULL"},
    };
    // All rows share one slide, so this counts the effects accepted so far. It reaches 2 after the
    // first two rows and must stay there through the eight refusals.
    size_t effects = 0;
    for (const Case& c : cases) {
        LogCapture log;
        Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeCreateParticleEffectVXSlide(
            env(), nullptr, handle, c.n, c.names, c.ints, c.floats, c.keyCounts, c.keys);
        if (c.line == nullptr) {
            EXPECT_EQ(0u, log.count(ANDROID_LOG_ERROR, "")) << c.name;
            ++effects;
        } else {
            // Exactly one error means that checking stops at the first fault.
            EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "")) << c.name;
            EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, c.line)) << c.name;
        }
        // The node is read without handling any message, so an accepted effect must be there as
        // soon as the native returns.
        EXPECT_EQ(effects, node->particleEffects().size()) << c.name << ": a refused effect leaves the slide as it was";
    }
    destroy(handle);
}

TEST_F(SlideNatives, WithoutAnAssetManagerNoModelLoads) {
    const jint handle = newSlide();
    LogCapture log;
    EXPECT_EQ(-1, Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeLoad3dModelFileVXSlide(
                      env(), nullptr, handle, env()->NewStringUTF("cube.vxm")));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "AssetManager has not been prepared"));
    EXPECT_FALSE(slideOf(handle)->getBeamedSlide()->getProjectionSlide()->has3DScene());
    // The failed load left no scene, so there is no node to remove, and the call logs that once.
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSceneNodeVXSlide(nullptr, nullptr, handle);
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "not exist scene node"));
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetModelRotationVXSlide(nullptr, nullptr, handle, 0, 0, 90);
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetModelPositionVXSlide(nullptr, nullptr, handle, 1, 2, 3);
    // The position is kept on the slide itself, so it can be set and read back although no model
    // was loaded.
    EXPECT_EQ(3.0f, slideOf(handle)->getModelPosition().z);
    destroy(handle);
}
