#ifndef VORLEXA_SLIDE_VXMESSAGEHANDLER_H
#define VORLEXA_SLIDE_VXMESSAGEHANDLER_H

#include <cstdint>
#include <vector>

#include "Slide/VXMessage.h"
#include "Slide/VXRenderPartManager.h"

namespace VorlexaAnimation {

class VXMutex;

// Carries changes from application threads to the GL thread. A message is
// posted (incoming queue), committed by the next swap (handling queue, sorted
// by priority, then posting order) and applied by the next frame that handles
// messages, each exactly once.
//
// "Message Handler" guards both queues and the counter; handleMessage holds it
// for the whole batch, so it comes before "SlideLock" and "RenderPartMainLock"
// (which the batch holds too).
class VXMessageHandler {
public:
    // Sees every message as it is applied, under "Message Handler": for tests
    // and debugging. It must not post.
    typedef void (*Observer)(const VXMessage& message, void* context);

    // Created on first use and never destroyed.
    static VXMessageHandler* getInstance();
    VXMessageHandler(const VXMessageHandler&) = delete;
    VXMessageHandler& operator=(const VXMessageHandler&) = delete;

    // The name of a code; a fixed text for codes outside the table.
    static const char* getMessageString(int code);
    // Codes 50 and 51 come first, 52 and 4 last, the others keep their priority.
    static uint32_t priorityOf(int code, uint32_t carried);

    // Any thread: stamps the message's priority and sequence and queues a copy.
    void sendMessage(VXMessage& message);
    // Any thread: commits the incoming messages.
    void swapMessage();
    // GL thread: applies the committed messages in order, then forgets them, under
    // the main lock: a frame's lock given is taken here unless held and stays
    // taken for the rest of that frame; without one the batch takes it for itself.
    void handleMessage(VXRenderPartManager::FrameLock* frame = nullptr);
    // A message without a target slide.
    void messageProc(const VXMessage& message);

    void setObserver(Observer observer, void* context);
    // Copies of the queues, taken under the lock.
    std::vector<VXMessage> getHandlingQueue() const;
    std::vector<VXMessage> getIncomingQueue() const;

private:
    VXMessageHandler();
    ~VXMessageHandler() = delete;

    // Deletes what a message carries on the heap, applied or dropped.
    static void freeCarriedData(const VXMessage& message);

    static const char* const mMessageString[SM_MSG_COUNT + 1];

    VXMutex* mLock;
    std::vector<VXMessage> mHandlingQueue;
    std::vector<VXMessage> mIncomingQueue;
    uint64_t mSequence = 0;
    Observer mObserver = nullptr;
    void* mObserverContext = nullptr;
};

}  // namespace VorlexaAnimation

#endif
