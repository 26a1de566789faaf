// Natives of com.vlx.android.vorlexaanimation.animation.VXAnimation (static
// natives): settings every animation class shares, deletion, and listener proxies.
#include <jni.h>

#include <new>

#include "Animation/VXAnimation.h"
#include "Animation/VXAnimationListenerProxy.h"
#include "BaseType/VXLog.h"
#include "Bindings/VXAnimationHandles.h"
#include "Bindings/VXHandleTable.h"
#include "com_vlx_android_vorlexaanimation_animation_VXAnimation.h"

using VorlexaAnimation::VXAnimation;
using VorlexaAnimation::VXAnimationHandles;
using VorlexaAnimation::VXAnimationListenerProxy;
using VorlexaAnimation::VXHandleTable;

namespace {

// Animations and slides that still name it keep it, silent, until they let go.
void releaseProxy(VXAnimationListenerProxy* proxy) { proxy->releaseByJava(); }

}  // namespace

extern "C" {

// The interpolator number is cast to the enum as it comes; this native makes no range check of its
// own.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetInterpolatorVXAnimation(
    JNIEnv*, jclass, jint animationHandle, jint interpolator) {
    // The Ref carries the lock of Java's animations as well as the hold, and both last until the
    // native returns, so the setter below runs before another native can change this animation.
    VXAnimationHandles::Ref<VXAnimation> animation = VXAnimationHandles::find(
        animationHandle, VXHandleTable::ANY_ANIMATION,
        "VXAnimationJNILib_setInterpolator : aniHandle is null, error!!!", "VXAnimationJNILib_setInterpolator");
    // The lookup has already logged the reason, so the native only has to leave.
    if (animation == nullptr) return;
    animation->setInterpolator(static_cast<VXAnimation::InterpolatorType>(interpolator));
}

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetAnimationPropertyVXAnimation(
    JNIEnv*, jclass, jint animationHandle, jint duration, jint repeatCount, jboolean autoReverse, jint startOffset) {
    VXAnimationHandles::Ref<VXAnimation> animation =
        VXAnimationHandles::find(animationHandle, VXHandleTable::ANY_ANIMATION,
                                 "VXAnimationJNILib_setAnimationProperty : aniHandle is null, error!!!",
                                 "VXAnimationJNILib_setAnimationProperty");
    if (animation == nullptr) return;
    // Any jboolean other than 0 counts as true. The three numbers are cast to unsigned inside
    // writeTiming, so a repeat count of -1 is kept as 4294967295.
    VXAnimationHandles::writeTiming(animation.get(), duration, repeatCount, autoReverse != JNI_FALSE, startOffset);
}

// A proxy of 0 removes the listener.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetListenerVXAnimation(
    JNIEnv*, jclass, jint animationHandle, jint proxyHandle) {
    // The animation is looked up first: a bad animation handle ends the native before the proxy
    // handle is examined or logged.
    VXAnimationHandles::Ref<VXAnimation> animation = VXAnimationHandles::find(
        animationHandle, VXHandleTable::ANY_ANIMATION, "VXAnimationJNILib_setListener : aniHandle is null, error!!!",
        "VXAnimationJNILib_setListener");
    if (animation == nullptr) return;
    // An empty Ref gives null from get(), and that null is what setListener receives when the
    // proxy handle is 0.
    VXHandleTable::Ref<VXAnimationListenerProxy> proxy;
    if (proxyHandle != VXHandleTable::NO_HANDLE) {
        proxy = VXHandleTable::getInstance()->hold<VXAnimationListenerProxy>(proxyHandle, VXHandleTable::LISTENER_PROXY,
                                                                             "VXAnimationJNILib_setListener");
        // A stale or wrong-kind proxy handle leaves the present listener in place; only an
        // explicit 0 removes it.
        if (proxy == nullptr) return;
    }
    // The proxy stays held across this call. If another thread deletes its handle meanwhile,
    // releaseProxy waits for this hold to end, so setListener never works on a proxy that Java's
    // release has already reached.
    animation->setListener(proxy.get());
}

// Handle 0 is dropped without a log line, while a stale one, such as a second delete of the same
// animation, is logged in remove. No Ref may be held at this call, because the animation is
// deleted when its last holder lets go.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteVXAnimation(
    JNIEnv*, jclass, jint animationHandle) {
    if (animationHandle == VXHandleTable::NO_HANDLE) return;
    VXAnimationHandles::remove(animationHandle, "VXAnimationJNILib_deleteAnimation");
}

JNIEXPORT jint JNICALL Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeCreteProxyVXAnimation(
    JNIEnv*, jclass, jint kind) {
    // With nothrow, lack of memory gives null instead of an exception, which must not leave a
    // native and enter Java. Java then sees the same failure value as for a table without free
    // ids.
    VXAnimationListenerProxy* proxy = new (std::nothrow) VXAnimationListenerProxy(kind);
    if (proxy == nullptr) {
        VorlexaAnimation::VXLog::error("Can't create animationListenerProxy!");
        return VXHandleTable::FAILED_HANDLE;
    }
    // The table takes the proxy only when it returns an id. After a failure no animation can name
    // the proxy yet, so it is deleted directly rather than through releaseByJava, and the failure
    // value is still returned below.
    const jint handle = VXHandleTable::getInstance()->add(proxy, VXHandleTable::LISTENER_PROXY);
    if (handle == VXHandleTable::FAILED_HANDLE) {
        VorlexaAnimation::VXLog::error("Can't create animationListenerProxy!");
        delete proxy;
    }
    return handle;
}

// From now on the proxy reports nothing, also for the animations that still name
// it; it goes after the last of them. A native on another thread still using it
// finishes first.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteProxyVXAnimation(
    JNIEnv*, jclass, jint proxyHandle) {
    if (proxyHandle == VXHandleTable::NO_HANDLE) return;
    // The handle is refused from this call on, even when releaseProxy has to wait for a holder on
    // another thread. Without holders, releaseProxy runs before the call returns.
    VXHandleTable::getInstance()->discard<VXAnimationListenerProxy, &releaseProxy>(
        proxyHandle, VXHandleTable::LISTENER_PROXY, "VXAnimationJNILib_deleteProxy");
}

// The id comes back as the only argument of every start, repeat and end callback.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetListenerID(
    JNIEnv*, jclass, jint animationHandle, jint id) {
    // No text is given for handle 0, so 0 is ignored silently, while a stale handle still logs the
    // table's line.
    VXAnimationHandles::Ref<VXAnimation> animation = VXAnimationHandles::find(
        animationHandle, VXHandleTable::ANY_ANIMATION, nullptr, "VXAnimationJNILib_setListenerID");
    if (animation == nullptr) return;
    animation->setID(static_cast<unsigned int>(id));
}

}  // extern "C"
