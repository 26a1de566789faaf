/*
 * Forwards animation reports to a shared table of callbacks, picking the group by the proxy's kind
 * and the callback by member pointer. The proxy deletes itself when its holder count, which starts
 * at one, reaches zero.
 */
#include "Animation/VXAnimationListenerProxy.h"

#include <atomic>

#include "Animation/VXAnimation.h"

namespace VorlexaAnimation {

namespace {

std::atomic<const VXAnimationListenerProxy::Reports*> gReports{nullptr};

}  // namespace

void VXAnimationListenerProxy::setReports(const Reports* reports) {
    // Pairs with the acquire load in report: a thread that sees the pointer also sees the table
    // contents written before it.
    gReports.store(reports, std::memory_order_release);
}

void VXAnimationListenerProxy::onAnimationEnd(VXAnimation* animation) { report(animation, &Callbacks::onEnd); }

void VXAnimationListenerProxy::onAnimationRepeat(VXAnimation* animation) { report(animation, &Callbacks::onRepeat); }

void VXAnimationListenerProxy::onAnimationStart(VXAnimation* animation) { report(animation, &Callbacks::onStart); }

bool VXAnimationListenerProxy::retain() {
    mHolders.fetch_add(1);
    return true;
}

void VXAnimationListenerProxy::release() {
    // fetch_sub returns the count before subtracting, so 1 means the last holder; no member may be
    // touched afterwards.
    if (mHolders.fetch_sub(1) == 1) delete this;
}

void VXAnimationListenerProxy::releaseByJava() {
    // Set first, because release may delete this object.
    mDeletedByJava.store(true);
    release();
}

void VXAnimationListenerProxy::report(VXAnimation* animation, void (*Callbacks::*callback)(int)) const {
    const Reports* reports = gReports.load(std::memory_order_acquire);
    if (animation == nullptr || reports == nullptr || mDeletedByJava.load()) {
        return;
    }
    const Callbacks* callbacks = nullptr;
    if (mKind == PROXY_EXPLICIT) {
        callbacks = &reports->explicitAnimations;
    } else if (mKind == PROXY_IMPLICIT) {
        callbacks = &reports->implicitAnimations;
    }
    // Java's int carries the unsigned id bit for bit.
    if (callbacks != nullptr) (callbacks->*callback)(static_cast<int>(animation->getID()));
}

}  // namespace VorlexaAnimation
