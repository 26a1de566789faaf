#include "Slide/VXMessageHandler.h"

#include <algorithm>

#include "Animation/VXSpriteAnimation.h"
#include "BaseType/VXImage.h"
#include "BaseType/VXLog.h"
#include "BaseType/VXMutex.h"
#include "Mathematics/VXVector3.h"
#include "Render/VXTextureManager.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"

namespace VorlexaAnimation {

namespace {

const size_t kQueueCapacity = 100;

// Every code of the list sits at its own value, so the names below are in code order.
#define VX_MESSAGE_VALUE(name, value) value,
constexpr int kListedCodes[] = {VX_MESSAGE_CODES(VX_MESSAGE_VALUE)};
#undef VX_MESSAGE_VALUE
static_assert(sizeof(kListedCodes) / sizeof(kListedCodes[0]) == SM_MSG_COUNT + 1, "one name per code");
#define VX_CHECK_MESSAGE_CODE(name, value) static_assert(kListedCodes[value] == value, #name " is listed at its value");
VX_MESSAGE_CODES(VX_CHECK_MESSAGE_CODE)
#undef VX_CHECK_MESSAGE_CODE

}  // namespace

#define VX_MESSAGE_NAME(name, value) #name,
const char* const VXMessageHandler::mMessageString[SM_MSG_COUNT + 1] = {VX_MESSAGE_CODES(VX_MESSAGE_NAME)};
#undef VX_MESSAGE_NAME

VXMessageHandler* VXMessageHandler::getInstance() {
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static VXMessageHandler* const instance = new VXMessageHandler();
    return instance;
}

VXMessageHandler::VXMessageHandler() : mLock(new VXMutex("Message Handler")) {
    // Posting allocates only when a queue grows past this.
    mHandlingQueue.reserve(kQueueCapacity);
    mIncomingQueue.reserve(kQueueCapacity);
}

const char* VXMessageHandler::getMessageString(int code) {
    // Code 59 still finds its own name in the table, while -1 and 60 get the fixed text.
    if (code < 0 || code > SM_MSG_COUNT) return "SM_UNKNOWN_MESSAGE";
    return mMessageString[code];
}

// Freeing a slide sorts after changes of default priority, so those committed in the same batch
// still reach a live object. Codes 4, 5 and 50 posted in that order with the default priority 1
// get 2, 1 and 0, and are applied as 50, 5, 4.
uint32_t VXMessageHandler::priorityOf(int code, uint32_t carried) {
    switch (code) {
        case SM_ADD_EXPLICIT_ANIMATION:
        case SM_STOP_ANIMATION:
            return 0;
        case SM_SET_ROTATION_FROM:
        case SM_FREE_SLIDE:
            return 2;
        default:
            return carried;
    }
}

// The stamps are written into the caller's message as well, since it is taken by reference.
// Counter and queue change under one lock, so sequence numbers follow the order in which messages
// entered the queue.
void VXMessageHandler::sendMessage(VXMessage& message) {
    VXMutex::VXAutolock lock(mLock, "VXMessageHandler::sendMessage");
    message.mPriority = priorityOf(message.mMessage, message.mPriority);
    message.mSequence = ++mSequence;
    mIncomingQueue.push_back(message);
}

// Messages committed earlier and not yet applied are sorted together with the
// new ones. Sequences are unique, so the order is total.
void VXMessageHandler::swapMessage() {
    VXMutex::VXAutolock lock(mLock, "VXMessageHandler::swapMessage");
    if (mIncomingQueue.empty()) return;
    mHandlingQueue.insert(mHandlingQueue.end(), mIncomingQueue.begin(), mIncomingQueue.end());
    // Sorting the merged queue lets a stop that arrives now overtake an ordinary change left over
    // from an earlier swap.
    std::sort(mHandlingQueue.begin(), mHandlingQueue.end());
    mIncomingQueue.clear();
}

void VXMessageHandler::handleMessage(VXRenderPartManager::FrameLock* frame) {
    VXMutex::VXAutolock lock(mLock, "VXMessageHandler::handleMessage");
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    // The batch changes drawn slides and render nodes: whoever reads them under the
    // main lock on another thread waits for the whole batch.
    VXRenderPartManager::FrameLock own(manager, frame != nullptr);
    if (frame != nullptr) frame->acquire();
    for (const VXMessage& message : mHandlingQueue) {
        if (mObserver != nullptr) mObserver(message, mObserverContext);
        if (message.mSlide != nullptr) {
            // The slide reads the touch-down vector but leaves freeing it to the handler.
            VXMessage applied = message;
            message.mSlide->slideProc(applied);
            manager->addMessageHandledSlide(message.mSlide);
        } else {
            messageProc(message);
        }
        freeCarriedData(message);
    }
    mHandlingQueue.clear();
}

void VXMessageHandler::messageProc(const VXMessage& message) {
    if (message.mSlide != nullptr) {
        VXLog::error("Slide pointer of message should be NULL in VXMessageHandler::handleMessage");
    }
    switch (message.mMessage) {
        case SM_FREE_SLIDE: {
            VXSlide* slide = message.argPointer<VXSlide>();
            if (slide != nullptr) slide->stopAnimationDirectly();
            VXRenderPartManager::getInstance()->removeMessageHandledSlide(slide);
            // The destructor takes "RenderPartMainLock": "Message Handler" comes first.
            delete slide;
            break;
        }
        case SM_FREE_IMAGE: {
            // Nothing keeps pointing at it: slides that show it show none, sprite
            // animations lose their sheet and borrowing textures let go of it now.
            // It is deleted once no texture that holds it (a transition's old
            // look) shows it any more.
            VXImage* image = message.argPointer<VXImage>();
            VXSlide::forgetImage(image);
            VXSpriteAnimation::forgetImage(image);
            VXTextureManager::releaseImage(image);
            break;
        }
        case SM_SET_ROOT_SLIDE:
            VXRenderPartManager::getInstance()->setRootSlide(message.mSlide);
            break;
        default:
            break;
    }
}

void VXMessageHandler::freeCarriedData(const VXMessage& message) {
    // Of the pointers a message can carry, the touch-down vector alone is deleted here; slides and
    // images to be freed are deleted in messageProc.
    if (message.mMessage == SM_SET_DEFORM_TOUCH_DOWN) delete message.argPointer<VXVector3>();
}

void VXMessageHandler::setObserver(Observer observer, void* context) {
    // Both fields change under the lock, so a running batch cannot pair one observer with
    // another's context.
    VXMutex::VXAutolock lock(mLock, "VXMessageHandler::setObserver");
    mObserver = observer;
    mObserverContext = context;
}

// The copy does not keep alive what its messages point to: a later batch may free a slide or
// vector that is still named in it.
std::vector<VXMessage> VXMessageHandler::getHandlingQueue() const {
    VXMutex::VXAutolock lock(mLock, "VXMessageHandler::getHandlingQueue");
    return mHandlingQueue;
}

std::vector<VXMessage> VXMessageHandler::getIncomingQueue() const {
    VXMutex::VXAutolock lock(mLock, "VXMessageHandler::getIncomingQueue");
    return mIncomingQueue;
}

}  // namespace VorlexaAnimation
