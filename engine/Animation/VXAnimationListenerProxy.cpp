#include "Animation/VXAnimationListenerProxy.h"

#include "Animation/VXAnimation.h"
#include "Bindings/VXAnimationCallbacks.h"

namespace VorlexaAnimation {

void VXAnimationListenerProxy::onAnimationEnd(VXAnimation* animation) {
    report(animation, nativeOnAnimationEnd, nativeImplicitOnAnimationEnd);
}

void VXAnimationListenerProxy::onAnimationRepeat(VXAnimation* animation) {
    report(animation, nativeOnAnimationRepeat, nativeImplicitOnAnimationRepeat);
}

void VXAnimationListenerProxy::onAnimationStart(VXAnimation* animation) {
    report(animation, nativeOnAnimationStart, nativeImplicitOnAnimationStart);
}

bool VXAnimationListenerProxy::retain() {
    mHolders.fetch_add(1);
    return true;
}

void VXAnimationListenerProxy::release() {
    if (mHolders.fetch_sub(1) == 1) delete this;
}

void VXAnimationListenerProxy::releaseByJava() {
    mDeletedByJava.store(true);
    release();
}

void VXAnimationListenerProxy::report(VXAnimation* animation, void (*explicitCallback)(int),
                                      void (*implicitCallback)(int)) const {
    if (animation == nullptr || mDeletedByJava.load()) {
        return;
    }
    // Java's int carries the unsigned id bit for bit.
    const int id = static_cast<int>(animation->getID());
    if (mKind == PROXY_EXPLICIT) {
        explicitCallback(id);
    } else if (mKind == PROXY_IMPLICIT) {
        implicitCallback(id);
    }
}

}  // namespace VorlexaAnimation
