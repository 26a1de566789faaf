/*
 * Takes the frame manager's main lock on construction unless already on the GL thread; mLocked
 * tells the destructor whether there is a lock to release.
 */
#include "Slide/VXFrameStateGuard.h"

#include "BaseType/VXMutex.h"
#include "Slide/VXRenderPartManager.h"

namespace VorlexaAnimation {

VXFrameStateGuard::VXFrameStateGuard() : mLocked(nullptr) {
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    if (manager->isGLThread()) return;
    mLocked = manager->getMainLock();
    mLocked->lock();
}

VXFrameStateGuard::~VXFrameStateGuard() {
    if (mLocked != nullptr) mLocked->unlock();
}

}  // namespace VorlexaAnimation
