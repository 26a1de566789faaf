// The animation natives with a real JVM: how Java's float arrays become property
// values, how sets hold Java's animations, and who owns an animation when.
#include <android/log.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Animation/VXAnimationListenerProxy.h"
#include "Animation/VXAnimationSet.h"
#include "Animation/VXBasicAnimation.h"
#include "Animation/VXKeyFrameAnimation.h"
#include "Animation/VXSpriteAnimation.h"
#include "BaseType/VXImage.h"
#include "Mathematics/VXQuaternion.h"
#include "Slide/VXMessageHandler.h"
#include "Transition/VXTransitionAnimation.h"
#include "Slide/VXRenderPartManager.h"
#include "VXBindingsFixture.h"
#include "VXLogCapture.h"
#include "VXNatives.h"

using namespace VorlexaAnimation;
using VorlexaTest::LogCapture;

namespace {

// The creation helpers pass null for the environment and the class, so they work only while these
// natives use neither. What comes back is a table handle, not a pointer.
jint createBasic(int type) {
    return Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeCreateVXBasicAnimation(nullptr, nullptr,
                                                                                                         type);
}
jint createKeyFrame(int type) {
    return Java_com_vlx_android_vorlexaanimation_animation_VXKeyFrameAnimation_nativeCreateVXKeyFrameAnimation(
        nullptr, nullptr, type);
}
jint createSet() {
    return Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeCreateVXAnimationSet(nullptr, nullptr);
}
bool addToSet(jint set, jint animation) {
    return Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeAddAnimationVXAnimationSet(
               nullptr, nullptr, set, animation) == JNI_TRUE;
}
// One native deletes every kind of animation here: basic, key frame, set, sprite and transition
// handles all go through it.
void deleteAnimation(jint animation) {
    Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteVXAnimation(nullptr, nullptr, animation);
}

// The table only confirms that the handle is some animation; the cast to T is unchecked, so the
// caller must know which class it created. A null result stays null through the cast, which lets
// tests assert on it before use.
template <typename T>
T* lookUp(jint handle) {
    return static_cast<T*>(
        VXHandleTable::getInstance()->get<VXAnimation>(handle, VXHandleTable::ANY_ANIMATION, "test"));
}

// Copies the whole storage whatever the value's kind, so unused trailing elements are compared
// too. A point of (1, 2) is expected to read back as 1, 2, 0, 0.
std::vector<float> valueOf(const VXUnionProperty& value) {
    return std::vector<float>(value.getData(), value.getData() + VXUnionProperty::VALUE_COUNT);
}

// The quaternion of Euler degrees, built the way the engine documents it.
std::vector<float> quaternionOfDegrees(float x, float y, float z) {
    // Keep this shortened pi: the key frame test compares the quaternion with the engine's using
    // exact float equality, and a more precise constant could change the last bits.
    const float k = 3.141592f / 180.0f;
    VXQuaternion q;
    q.setEuler(VXVector3(x * k, y * k, z * k));
    return {q.x, q.y, q.z, q.w};
}

// One decoding example: type is the number handed to the native, kind is the tag the stored value
// must carry. Both expected vectors need four elements, because the test indexes 0 to 3 without
// looking at their size.
struct DecodingCase {
    const char* name;
    int type;
    std::vector<float> from;
    std::vector<float> to;
    VXUnionProperty::ValueType kind;
    std::vector<float> expectedFrom;
    std::vector<float> expectedTo;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const DecodingCase& c, std::ostream* os) { *os << c.name; }

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores. The first row passes five floats where four are read: the extra 99 must be ignored,
// not refused. Rotations are given as three Euler degrees but expected as four quaternion
// elements, with (0, 0, 0) giving the identity (0, 0, 0, 1).
const std::vector<DecodingCase> kDecodingCases = {
    {"region_reads_a_rectangle", 1, {1, 2, 3, 4, 99}, {5, 6, 7, 8}, VXUnionProperty::TYPE_RECT, {1, 2, 3, 4}, {5, 6, 7, 8}},
    {"texture_scalefit_region_reads_a_rectangle", 25, {1, 2, 3, 4}, {5, 6, 7, 8}, VXUnionProperty::TYPE_RECT,
     {1, 2, 3, 4}, {5, 6, 7, 8}},
    {"light_offset_reads_a_point", 23, {1, 2}, {3, 4}, VXUnionProperty::TYPE_POINT, {1, 2, 0, 0}, {3, 4, 0, 0}},
    {"light_power_reads_one_float", 24, {0.25f}, {0.75f}, VXUnionProperty::TYPE_FLOAT, {0.25f, 0, 0, 0},
     {0.75f, 0, 0, 0}},
    {"rotation_becomes_the_setEuler_quaternion", 6, {0, 0, 0}, {0, 0, 90}, VXUnionProperty::TYPE_VECTOR4,
     {0, 0, 0, 1}, quaternionOfDegrees(0, 0, 90)},
    {"model_rotation_becomes_a_quaternion", 30, {30, 0, 0}, {0, 45, 10}, VXUnionProperty::TYPE_VECTOR4,
     quaternionOfDegrees(30, 0, 0), quaternionOfDegrees(0, 45, 10)},
    {"scale_reads_three_floats", 7, {1, 2, 3}, {4, 5, 6}, VXUnionProperty::TYPE_VECTOR3, {1, 2, 3, 0}, {4, 5, 6, 0}},
    {"model_scale_reads_three_floats", 31, {1, 2, 3}, {4, 5, 6}, VXUnionProperty::TYPE_VECTOR3, {1, 2, 3, 0},
     {4, 5, 6, 0}},
    {"light_colour_reads_four_floats", 20, {0.1f, 0.2f, 0.3f, 0.4f}, {1, 0.5f, 0, 1}, VXUnionProperty::TYPE_COLOR,
     {0.1f, 0.2f, 0.3f, 0.4f}, {1, 0.5f, 0, 1}},
};

class AnimationNatives : public VorlexaTest::BindingsTest {};
// Adds the case parameter to the JVM fixture, so each row of the table runs as its own test with
// its own SetUp and TearDown.
class ValueDecoding : public AnimationNatives, public testing::WithParamInterface<DecodingCase> {};

}  // namespace

// Sends both arrays through the native, then reads the animation object behind the handle
// directly, since the stored kind and floats are what matter here.
TEST_P(ValueDecoding, FromAndToFollowThePropertyKind) {
    const DecodingCase& c = GetParam();
    // The animation's own type is opacity: the type passed only chooses how the arrays read.
    const jint handle = createBasic(VXPropertyAnimation::OPACITY);
    ASSERT_GT(handle, 0);
    // The arrays are built by hand because the fixture's floats() takes an initializer list, while
    // the case holds vectors.
    jfloatArray from = env()->NewFloatArray(static_cast<jsize>(c.from.size()));
    env()->SetFloatArrayRegion(from, 0, static_cast<jsize>(c.from.size()), c.from.data());
    jfloatArray to = env()->NewFloatArray(static_cast<jsize>(c.to.size()));
    env()->SetFloatArrayRegion(to, 0, static_cast<jsize>(c.to.size()), c.to.data());
    // Capture starts after the setup, so the empty check at the end covers the native call and the
    // lookup: a readable pair of arrays must not log anything.
    LogCapture log;
    Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeSetValueVXBasicAnimation(env(), nullptr, handle,
                                                                                                   c.type, from, to);
    VXBasicAnimation* animation = lookUp<VXBasicAnimation>(handle);
    ASSERT_NE(nullptr, animation);
    EXPECT_EQ(c.kind, animation->mFrom.getType());
    EXPECT_EQ(c.kind, animation->mTo.getType());
    const std::vector<float> gotFrom = valueOf(animation->mFrom);
    const std::vector<float> gotTo = valueOf(animation->mTo);
    // All four elements are checked even for smaller kinds, so a decoder that leaves stray data
    // behind a point or a single float fails here.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(c.expectedFrom[i], gotFrom[i]) << "FROM element " << i;
        EXPECT_FLOAT_EQ(c.expectedTo[i], gotTo[i]) << "TO element " << i;
    }
    EXPECT_EQ(VXPropertyAnimation::OPACITY, animation->getPropertyType());
    EXPECT_TRUE(log.lines().empty());
    deleteAnimation(handle);
}

// The lambda replaces the default numeric suffixes with the case names, so a single row can be
// picked out with a test filter.
INSTANTIATE_TEST_SUITE_P(Kinds, ValueDecoding, testing::ValuesIn(kDecodingCases),
                         [](const testing::TestParamInfo<DecodingCase>& info) { return info.param.name; });

// Rotation-from, particle scale and every type outside the table carry no value
// from Java; short and missing arrays are refused. Either way FROM and TO stay.
TEST_F(AnimationNatives, TypesWithoutAValueAndShortArraysLeaveFromAndTo) {
    struct Case {
        const char* name;
        int type;
        jfloatArray from;
        jfloatArray to;
        bool refused;  // an ERROR line, as opposed to a silent no-op
    };
    // The table is local because its arrays need the fixture's JVM environment, which exists only
    // while a test runs. In short_to the FROM array is complete and only TO is too short; FROM
    // must still keep its old value, so both arrays have to be accepted before either one is
    // stored.
    const Case cases[] = {
        {"rotation_from", VXPropertyAnimation::ROTATION_FROM, floats({1, 2, 3, 4}), floats({1, 2, 3, 4}), false},
        {"particle_scale", VXPropertyAnimation::PARTICLE_SCALE, floats({1, 2, 3}), floats({1, 2, 3}), false},
        {"count", VXPropertyAnimation::PROPERTY_ANI_COUNT, floats({1}), floats({1}), false},
        {"negative", -4, floats({1}), floats({1}), false},
        {"short_from", VXPropertyAnimation::REGION, floats({1, 2, 3}), floats({1, 2, 3, 4}), true},
        {"short_to", VXPropertyAnimation::ROTATION, floats({1, 2, 3}), floats({1, 2}), true},
        {"empty_from", VXPropertyAnimation::OPACITY, zeros(0), floats({1}), true},
        {"null_to", VXPropertyAnimation::BG_COLOR, floats({1, 1, 1, 1}), nullptr, true},
    };
    const jint handle = createBasic(VXPropertyAnimation::OPACITY);
    VXBasicAnimation* animation = lookUp<VXBasicAnimation>(handle);
    ASSERT_NE(nullptr, animation);
    for (const Case& c : cases) {
        // Restoring 5 and 6 for each row keeps the rows independent: a value wrongly written by
        // one case cannot affect the next.
        animation->mFrom = VXUnionProperty(5.0f);
        animation->mTo = VXUnionProperty(6.0f);
        // A fresh capture for each row makes the count below belong to that row alone.
        LogCapture log;
        Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeSetValueVXBasicAnimation(
            env(), nullptr, handle, c.type, c.from, c.to);
        EXPECT_EQ(VXUnionProperty::TYPE_FLOAT, animation->mFrom.getType()) << c.name;
        EXPECT_EQ(5.0f, animation->mFrom.getData()[0]) << c.name;
        EXPECT_EQ(6.0f, animation->mTo.getData()[0]) << c.name;
        // A refused row must log exactly one error even though the call has two arrays, and a type
        // without a value must log none.
        EXPECT_EQ(c.refused ? 1u : 0u, log.count(ANDROID_LOG_ERROR, "VXBasicAnimationJNILib_setValue")) << c.name;
    }
    deleteAnimation(handle);
}

// Of the first four calls only those at 0.0 and 1.0 store a key. The one at 0.3 has a type that
// carries no value and is skipped silently; the one at 0.6 has two floats where a rotation needs
// three and is refused with an error.
TEST_F(AnimationNatives, KeysAreAddedOnlyForTypesWithAValue) {
    const jint handle = createKeyFrame(VXPropertyAnimation::ROTATION);
    VXKeyFrameAnimation* animation = lookUp<VXKeyFrameAnimation>(handle);
    ASSERT_NE(nullptr, animation);
    auto addKey = [&](int type, float time, jfloatArray value) {
        Java_com_vlx_android_vorlexaanimation_animation_VXKeyFrameAnimation_nativeAddKeyProperty(env(), nullptr, handle,
                                                                                                 type, time, value);
    };
    LogCapture log;
    addKey(VXPropertyAnimation::ROTATION, 0.0f, floats({0, 0, 0}));
    addKey(VXPropertyAnimation::ROTATION_FROM, 0.3f, floats({1, 2, 3, 4}));
    addKey(VXPropertyAnimation::ROTATION, 0.6f, floats({0, 0}));
    addKey(VXPropertyAnimation::ROTATION, 1.0f, floats({0, 0, 90}));
    // This has to be a fatal assertion, because the lines below index both keys. It also shows
    // that a rejected call leaves no empty key between the two good ones.
    ASSERT_EQ(2u, animation->getKeys().size());
    EXPECT_EQ(0.0f, animation->getKeys()[0].mKeyTime);
    EXPECT_EQ(1.0f, animation->getKeys()[1].mKeyTime);
    EXPECT_EQ(VXUnionProperty::TYPE_VECTOR4, animation->getKeys()[1].mValue.getType());
    // The whole vectors are compared exactly, without a tolerance, so the degrees must be
    // converted here just as the engine converts them.
    EXPECT_EQ(quaternionOfDegrees(0, 0, 90), valueOf(animation->getKeys()[1].mValue));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "array holds 2 elements, 3 needed"));

    // A missing array is refused like a short one: the key count stays at 2.
    addKey(VXPropertyAnimation::ROTATION, 0.5f, nullptr);
    EXPECT_EQ(2u, animation->getKeys().size());
    deleteAnimation(handle);
}

// Follows two children through their set to pin down ownership. The set keeps only references, so
// deleting a child must unlink it from the set, and deleting the set must release its children
// without freeing them.
TEST_F(AnimationNatives, SetsHoldJavasAnimationsWithoutOwningThem) {
    const jint set = createSet();
    const jint child = createBasic(VXPropertyAnimation::OPACITY);
    const jint other = createBasic(VXPropertyAnimation::OPACITY);
    EXPECT_TRUE(addToSet(set, child));
    EXPECT_FALSE(addToSet(set, child)) << "a child is in a set once";
    EXPECT_FALSE(addToSet(set, set)) << "a set is not its own child";
    EXPECT_TRUE(addToSet(set, other));
    // Joining a set does not start the child; it only marks it as contained.
    EXPECT_EQ(VXAnimation::ANIMATION_NOT_STARTED, lookUp<VXAnimation>(child)->getStatus());
    EXPECT_TRUE(lookUp<VXAnimation>(child)->isContainedInAniSet());

    // A child Java deletes leaves the set first: the set never points at freed memory.
    deleteAnimation(other);
    // The count drops from 2 to 1 through the child's deletion alone, with no separate call to
    // remove it from the set.
    EXPECT_EQ(1u, lookUp<VXAnimationSet>(set)->getAnimationCount());

    // Deleting the set keeps the child, which stays usable and Java's.
    deleteAnimation(set);
    VXAnimation* survivor = lookUp<VXAnimation>(child);
    ASSERT_NE(nullptr, survivor);
    // The mark must be cleared when the set goes, or the child would still claim to belong to a
    // set that no longer exists.
    EXPECT_FALSE(survivor->isContainedInAniSet());
    Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetAnimationPropertyVXAnimation(
        nullptr, nullptr, child, 250, 2, JNI_TRUE, 40);
    // The arguments 250, 2, true and 40 land in duration, repeat count, auto reverse and start
    // offset, which also proves that the surviving object is still writable through its handle.
    EXPECT_EQ(250u, survivor->mDuration);
    EXPECT_EQ(2u, survivor->mRepeatCount);
    EXPECT_TRUE(survivor->mAutoReverse);
    EXPECT_EQ(40u, survivor->mStartOffset);
    LogCapture log;
    // The set's handle is dead by now while the child's is live, so the refusal must name the
    // set's number.
    EXPECT_FALSE(addToSet(set, child));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "VXAnimationSetJNILib_addAnimation : unknown or released handle " +
                                                    std::to_string(set)));
    deleteAnimation(child);
}

// A set is configured partly through its own natives and partly through those of the base
// animation, such as interpolator and listener ID, which must accept a set handle as well.
TEST_F(AnimationNatives, SetTimingAndSharingReachTheSet) {
    const jint set = createSet();
    VXAnimationSet* animationSet = lookUp<VXAnimationSet>(set);
    ASSERT_NE(nullptr, animationSet);
    EXPECT_TRUE(animationSet->isSharingAnimationInfo());
    // Sharing starts switched on, so passing 2 has a visible effect: it turns sharing off rather
    // than counting as true.
    Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeShareAnimationInfo(nullptr, nullptr, set, 2);
    EXPECT_FALSE(animationSet->isSharingAnimationInfo()) << "only 1 switches sharing on";
    Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeShareAnimationInfo(nullptr, nullptr, set, 1);
    EXPECT_TRUE(animationSet->isSharingAnimationInfo());
    Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeSetPropertyVXAnimationSet(nullptr, nullptr, set,
                                                                                                 300, 3, JNI_FALSE, 20);
    EXPECT_EQ(300u, animationSet->mDuration);
    EXPECT_EQ(3u, animationSet->mRepeatCount);
    EXPECT_FALSE(animationSet->mAutoReverse);
    EXPECT_EQ(20u, animationSet->mStartOffset);
    Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetInterpolatorVXAnimation(nullptr, nullptr, set,
                                                                                               VXAnimation::INTERPOLATOR_BOUNCE);
    EXPECT_EQ(VXAnimation::INTERPOLATOR_BOUNCE, animationSet->getInterpolatorType());
    Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetListenerID(nullptr, nullptr, set, -3);
    // The signed Java int is stored as unsigned with the same 32 bits: -3 becomes 4294967296 - 3,
    // which is 0xFFFFFFFD.
    EXPECT_EQ(0xFFFFFFFDu, animationSet->getID());
    deleteAnimation(set);
}

// Walks a proxy through its life: create, attach, survive a wrong handle, detach, delete, delete
// again. It is detached before it is deleted, so the animation never holds a pointer to a freed
// listener.
TEST_F(AnimationNatives, ListenerProxiesAreHandlesOfTheirOwn) {
    const jint proxy =
        Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeCreteProxyVXAnimation(nullptr, nullptr, 1);
    ASSERT_GT(proxy, 0);
    const jint animation = createBasic(VXPropertyAnimation::OPACITY);
    Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetListenerVXAnimation(nullptr, nullptr, animation,
                                                                                           proxy);
    VXAnimationListener* listener = lookUp<VXAnimation>(animation)->getListener();
    ASSERT_NE(nullptr, listener);
    // The cast is valid because the listener just attached is the proxy made above, created with
    // kind 1.
    EXPECT_EQ(1, static_cast<VXAnimationListenerProxy*>(listener)->getKind());

    LogCapture log;
    // An animation handle is not a proxy: refused, and the listener stays.
    Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetListenerVXAnimation(nullptr, nullptr, animation,
                                                                                           animation);
    EXPECT_EQ(listener, lookUp<VXAnimation>(animation)->getListener());
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "not of the kinds"));
    // Handle 0 means no listener and clears the current one, unlike a handle of the wrong kind,
    // which leaves it in place.
    Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetListenerVXAnimation(nullptr, nullptr, animation,
                                                                                           0);
    EXPECT_EQ(nullptr, lookUp<VXAnimation>(animation)->getListener());

    Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteProxyVXAnimation(nullptr, nullptr, proxy);
    // Clearing the capture here leaves only the second deletion to be counted. That call must find
    // the handle gone and report it once instead of freeing the proxy twice.
    log.clear();
    Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteProxyVXAnimation(nullptr, nullptr, proxy);
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "unknown or released handle " + std::to_string(proxy)));
    deleteAnimation(animation);
}

TEST_F(AnimationNatives, SpriteNeedsALiveImage) {
    LogCapture log;
    // Image handle 0 gets the sprite's own message, and the returned 0 tells the caller that no
    // handle was made.
    EXPECT_EQ(0, Java_com_vlx_android_vorlexaanimation_animation_VXSpriteAnimation_nativeCreateVXSpriteAnimation(
                     nullptr, nullptr, 1, 0, 16, 16));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR,
                             "Can not create VXSpriteAnimation instance. Because image handle is NULL !!!"));
    EXPECT_EQ(0, Java_com_vlx_android_vorlexaanimation_animation_VXSpriteAnimation_nativeCreateVXSpriteAnimation(
                     nullptr, nullptr, 1, 987654, 16, 16))
        << "a stale image gives the sprite's failure value, 0";

    // The image is registered directly in the table, without a native, so the test keeps
    // responsibility for freeing it.
    VXImage* sheet = new VXImage();
    const jint image = table()->add(sheet, VXHandleTable::IMAGE);
    const jint sprite = Java_com_vlx_android_vorlexaanimation_animation_VXSpriteAnimation_nativeCreateVXSpriteAnimation(
        nullptr, nullptr, 2, image, 16, 16);
    ASSERT_GT(sprite, 0);
    EXPECT_EQ(ANI_CLASS_SPRITE, lookUp<VXAnimation>(sprite)->getClassType());
    Java_com_vlx_android_vorlexaanimation_animation_VXSpriteAnimation_nativeSetIntervalVXSpriteAnimation(nullptr, nullptr,
                                                                                                       sprite, 3, 1);
    // A sprite handle is not a basic animation.
    log.clear();
    // Both arrays are valid for an opacity value, so the only reason left to refuse the call is
    // that the handle names a sprite.
    Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeSetValueVXBasicAnimation(
        env(), nullptr, sprite, VXPropertyAnimation::OPACITY, floats({1}), floats({0}));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "VXBasicAnimationJNILib_setValue : handle " + std::to_string(sprite)));
    deleteAnimation(sprite);
    // The sprite goes first, so it never outlives its image. Removing the entry hands back the
    // pointer for deletion here, which relies on the sprite's deletion not having freed the image.
    delete table()->remove<VXImage>(image, VXHandleTable::IMAGE, "test");
}

// Covers both creation overloads. JNI adds the argument types to the names of overloaded natives:
// __I takes one int, and __IFFFFI takes an int, four floats and an int.
TEST_F(AnimationNatives, TransitionsAreCreatedConfiguredAndDeleted) {
    const jint plain =
        Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeCreateVXTransitionAnimation__I(
            nullptr, nullptr, 3);
    const jint sized =
        Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeCreateVXTransitionAnimation__IFFFFI(
            nullptr, nullptr, 17, 100, 80, 60, 40, 1);
    ASSERT_GT(plain, 0);
    ASSERT_GT(sized, 0);
    // Asking for the transition kind, rather than any animation as lookUp does, lets the table
    // confirm the class before the cast.
    VXTransitionAnimation* transition = static_cast<VXTransitionAnimation*>(
        table()->get<VXAnimation>(sized, VXHandleTable::ANIMATION_TRANSITION, "test"));
    ASSERT_NE(nullptr, transition);
    EXPECT_EQ(17, transition->getTransitionType());
    // The first two of the four floats are the from size, so 100 and 80 must arrive in that order.
    EXPECT_EQ(VXSize(100, 80), transition->getFromSize());
    EXPECT_EQ(1, transition->getDirectionType());
    Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeSetDirectionTypeVXTransitionAnimation(
        nullptr, nullptr, sized, 2);
    EXPECT_EQ(2, transition->getDirectionType());

    // Only a transition takes a direction; a stale handle is refused with the table's line.
    LogCapture log;
    // Live handles are positive, so this sum is larger than both and matches neither: handles 5
    // and 6, for example, would give 111.
    Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeSetDirectionTypeVXTransitionAnimation(
        nullptr, nullptr, plain + sized + 100, 2);
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "VXTransitionAnimationJNILib_setDirectionType"));
    deleteAnimation(plain);
    deleteAnimation(sized);
}
