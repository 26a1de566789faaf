/*
 * Checks how VXMessageHandler carries changes from the sender to the frame. sendMessage stamps a
 * priority and a sequence number and puts the message in the incoming queue, swapMessage merges
 * that queue into the sorted handling queue, and handleMessage applies the handling queue and
 * empties it. The handler is a singleton, so tests drain what they send and unset the observer.
 * Arguments that hold pointers hand their object to the handler, which frees it after use.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <android/log.h>

#include "BaseType/VXImage.h"
#include "Mathematics/VXVector3.h"
#include "Render/VXTexture.h"
#include "Render/VXTextureManager.h"
#include "Slide/VXMessageHandler.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"
#include "Slide/VXSlideTestTrees.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::CountedImage;

namespace {

VXMessageHandler* handler() { return VXMessageHandler::getInstance(); }

// Records every message as the handler applies it.
struct Recorder {
    // Holds copies, so the messages can still be read after handleMessage has emptied its queue.
    std::vector<VXMessage> handled;
    // Static so that it can be passed as a plain function. The context must be the Recorder that
    // was given to setObserver.
    static void observe(const VXMessage& message, void* context) {
        static_cast<Recorder*>(context)->handled.push_back(message);
    }
};

// Handler-level messages whose codes change nothing there, told apart by argument 2.
VXMessage post(int code, int tag) {
    VXMessage message(nullptr, code, 0, tag);
    // sendMessage writes the priority and sequence into the message it is given, so the copy
    // returned here carries both.
    handler()->sendMessage(message);
    return message;
}

std::vector<int> tagsOf(const std::vector<VXMessage>& messages) {
    std::vector<int> tags;
    for (const VXMessage& m : messages) tags.push_back(m.mArg2);
    return tags;
}

}  // namespace

// Tags are sent as 1, 50, 4, 2 and come out as 50, 1, 2, 4. The animation has priority 0 and goes
// first, the deletion has priority 2 and goes last, and 1 and 2 share priority 1 and keep the
// order they were sent in.
TEST(MessageHandler, ExplicitAnimationsFirstDeletionsLast) {
    Recorder recorder;
    handler()->setObserver(&Recorder::observe, &recorder);
    const VXMessage a = post(SM_SET_CLIP_SUBSLIDE, 1);
    post(SM_ADD_EXPLICIT_ANIMATION, 50);
    post(SM_FREE_SLIDE, 4);
    post(SM_SET_HIDDEN, 2);
    // Holds only if the count stands at zero when the test begins.
    EXPECT_EQ(1u, a.mSequence) << "the first message carries sequence 1";
    EXPECT_TRUE(handler()->getHandlingQueue().empty()) << "nothing is committed before the swap";
    handler()->swapMessage();
    EXPECT_EQ((std::vector<int>{50, 1, 2, 4}), tagsOf(handler()->getHandlingQueue()));
    EXPECT_TRUE(handler()->getIncomingQueue().empty());
    handler()->handleMessage();
    EXPECT_EQ((std::vector<int>{50, 1, 2, 4}), tagsOf(recorder.handled));
    EXPECT_TRUE(handler()->getHandlingQueue().empty());
    // Handled once: another frame applies nothing.
    handler()->handleMessage();
    EXPECT_EQ(4u, recorder.handled.size());
    // The recorder lives on this stack frame, so the observer must be unset before the test
    // returns or later messages would be written to a dead object.
    handler()->setObserver(nullptr, nullptr);
}

// Messages of the second swap are sorted in among those still waiting from the first. By priority
// the tags group as 3, then 2 and 4, then 1 and 5. Tag 1 was sent first but sets a rotation start,
// which has priority 2.
TEST(MessageHandler, TwoSwapsMergeIntoOneSortedQueue) {
    post(SM_SET_ROTATION_FROM, 1);
    post(SM_SET_OPACITY, 2);
    handler()->swapMessage();
    post(SM_STOP_ANIMATION, 3);
    post(SM_SET_REGION, 4);
    post(SM_FREE_SLIDE, 5);
    handler()->swapMessage();
    handler()->swapMessage();  // nothing incoming: no change
    const std::vector<VXMessage> queue = handler()->getHandlingQueue();
    EXPECT_EQ((std::vector<int>{3, 2, 4, 1, 5}), tagsOf(queue));
    // The order is strict: the sequence number separates messages of equal priority, so no two
    // compare as equal.
    for (size_t i = 1; i < queue.size(); ++i) EXPECT_TRUE(queue[i - 1] < queue[i]) << i;
    // Drains the queue so that nothing waits for the next test.
    handler()->handleMessage();
}

TEST(MessageHandler, PriorityOfEveryCode) {
    // 0 for the explicit animation and stop, 2 for slide deletion and rotation-from.
    for (int code = 0; code <= SM_MSG_COUNT; ++code) {
        SCOPED_TRACE(VXMessageHandler::getMessageString(code));
        const uint32_t expected =
            (code == 50 || code == 51) ? 0u : (code == 4 || code == 52) ? 2u : 1u;
        VXMessage message(nullptr, code);
        handler()->sendMessage(message);
        EXPECT_EQ(expected, message.mPriority);
        // Code 0 gets sequence 1 and code 59 gets 60, so the count grows by one for each message
        // whatever its priority.
        EXPECT_EQ(static_cast<uint64_t>(code + 1), message.mSequence);
        EXPECT_EQ(expected, handler()->getIncomingQueue().back().mPriority);
    }
    // A priority carried in is kept for the ordinary codes.
    VXMessage carried(nullptr, SM_SET_OPACITY);
    carried.mPriority = 7;
    handler()->sendMessage(carried);
    EXPECT_EQ(7u, carried.mPriority);
    handler()->swapMessage();
    handler()->handleMessage();
}

TEST(MessageHandler, NamesOfTheCodes) {
    struct Row {
        int code;
        const char* name;
    };
    // The last valid code is the count itself, 59. The rows at -1, 60 and far above check that a
    // code outside the table gets the fallback name and is not used as an index.
    const Row rows[] = {
        {0, "SM_SET_ROOT_SLIDE"},      {4, "SM_FREE_SLIDE"},       {37, "SM_SET_IMAGESCALE_REGION"},
        {49, "SM_FREE_IMAGE"},         {54, "SM_SET_DEFORM_TOUCH_DOWN"}, {58, "SM_SET_MODEL_SCALE"},
        {59, "SM_MSG_COUNT"},          {-1, "SM_UNKNOWN_MESSAGE"},  {60, "SM_UNKNOWN_MESSAGE"},
        {1 << 30, "SM_UNKNOWN_MESSAGE"},
    };
    for (const Row& row : rows) EXPECT_STREQ(row.name, VXMessageHandler::getMessageString(row.code)) << row.code;
    for (int code = 0; code <= SM_MSG_COUNT; ++code) {
        EXPECT_EQ(0, std::strncmp("SM_", VXMessageHandler::getMessageString(code), 3)) << code;
    }
}

TEST(MessageHandler, TouchDownVectorIsFreedAppliedOrDropped) {
    // A targeted one goes to its slide; one without a target is dropped. The
    // sanitizer build reports the vector if either path leaks it.
    VXSlide slide;
    ASSERT_TRUE(slide.initialize(nullptr, VXRect(0, 0, 10, 10), VXColor(), nullptr));
    VXSlide* target = &slide;
    // The message carries the heap vector in its first argument and ownership goes with it, so
    // nothing in this test deletes it.
    VXMessage applied(target, SM_SET_DEFORM_TOUCH_DOWN, VXMessage::fromPointer(new VXVector3(1, 2, 0)));
    VXMessage dropped(nullptr, SM_SET_DEFORM_TOUCH_DOWN, VXMessage::fromPointer(new VXVector3(3, 4, 0)));
    handler()->sendMessage(applied);
    handler()->sendMessage(dropped);
    handler()->swapMessage();
    handler()->handleMessage();
    // The targeted slide was entered once in the frame manager's map.
    const std::map<VXSlide*, VXSlide*>& handled = VXRenderPartManager::getInstance()->getMessageHandledSlides();
    ASSERT_EQ(1u, handled.size());
    EXPECT_EQ(target, handled.begin()->first);
    // The slide read the point before the handler freed it.
    const VXSlideOutfit* outfit = slide.getBeamedSlide()->getProjectionSlide()->getOutfit();
    EXPECT_TRUE(outfit->mHoldDeformFlag);
    EXPECT_EQ(1.0f, outfit->mHoldDeformPoint.x);
    EXPECT_EQ(2.0f, outfit->mHoldDeformPoint.y);
    // The map holds a pointer to a slide on this stack, so the entry has to go before the slide
    // does.
    VXRenderPartManager::getInstance()->removeMessageHandledSlide(target);
}

TEST(MessageHandler, HandlerLevelCodes) {
    VorlexaTest::LogCapture log;
    // Each CountedImage adds one here when it is deleted, which makes a missed or a double delete
    // visible.
    int deletions = 0;
    VXMessage freeImage(nullptr, SM_FREE_IMAGE, VXMessage::fromPointer(new CountedImage(&deletions)));
    VXMessage freeNothing(nullptr, SM_FREE_IMAGE, 0);
    VXMessage root(nullptr, SM_SET_ROOT_SLIDE);
    VXMessage freeSlide(nullptr, SM_FREE_SLIDE, 0);
    for (VXMessage* m : {&freeImage, &freeNothing, &root, &freeSlide}) handler()->sendMessage(*m);
    handler()->swapMessage();
    handler()->handleMessage();
    // Of the two free messages only one carried an image; the one with a zero argument deletes
    // nothing.
    EXPECT_EQ(1, deletions);
    EXPECT_EQ(nullptr, VXRenderPartManager::getInstance()->getRootSlide());
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "VXRenderPartManager::setRootSlide"));

    // A message with a target reaching the handler's own procedure is logged and still applied.
    log.clear();
    // The target is an invented address, so the procedure may compare it with null but must not
    // read through it.
    VXMessage stray(reinterpret_cast<VXSlide*>(static_cast<uintptr_t>(0x2000)), SM_FREE_IMAGE,
                    VXMessage::fromPointer(new CountedImage(&deletions)));
    // Called directly, without the queue, because a message with a target would normally go to its
    // slide.
    handler()->messageProc(stray);
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR,
                            "Slide pointer of message should be NULL in VXMessageHandler::handleMessage"));
    EXPECT_EQ(2, deletions);
}

TEST(MessageHandler, FreeingAnImageDetachesTheTexturesThatShowIt) {
    // On the heap because the handler deletes it; the other image stays on the stack and must not
    // be touched.
    VXImage* image = new VXImage();
    VXImage other;
    VXTexture showing;
    VXTexture unrelated;
    showing.setImage(image);
    unrelated.setImage(&other);
    // The message names only the image, so the textures are entered in the manager, where those
    // showing it can be found.
    VXTextureManager::add(&showing);
    VXTextureManager::add(&unrelated);

    VXMessage freeImage(nullptr, SM_FREE_IMAGE, VXMessage::fromPointer(image));
    handler()->sendMessage(freeImage);
    handler()->swapMessage();
    handler()->handleMessage();

    EXPECT_EQ(nullptr, showing.getImage()) << "no texture may keep the freed pixels";
    EXPECT_EQ(&other, unrelated.getImage());
    // The textures live on the stack, so their entries are taken out before they go out of scope.
    VXTextureManager::remove(&showing);
    VXTextureManager::remove(&unrelated);
}
