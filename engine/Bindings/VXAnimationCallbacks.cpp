/*
 * Carries animation start, repeat and end events from native code to static Java methods, passing
 * only the animation's id. Installation hands the listener proxy a table of six functions; each
 * one names its Java class and method and goes through one shared helper.
 */
#include "Bindings/VXAnimationCallbacks.h"

#include "Animation/VXAnimationListenerProxy.h"
#include "Surface/VXSurfaceFrontEnd.h"

namespace {

// Resolved by name at run time, so renaming the Java class or its methods still compiles here but
// breaks the report.
const char* const kAnimationClass = "com/vlx/android/vorlexaanimation/animation/VXAnimation";
const char* const kSlideManagerClass = "com/vlx/android/vorlexaanimation/slide/VXSlideManager";

// The class and method are looked up on every call: nothing is cached between reports.
void report(const char* name, const char* className, const char* methodName, int id) {
    // "(I)V" is the JNI signature for one int argument and no result.
    VorlexaAnimation::VXSurfaceFrontEnd::callStaticByName(name, className, methodName, "(I)V", static_cast<jint>(id));
}

}  // namespace

extern "C" {

void nativeOnAnimationStart(int id) { report("nativeOnAnimationStart", kAnimationClass, "onVXAnimationStart", id); }

void nativeOnAnimationRepeat(int id) { report("nativeOnAnimationRepeat", kAnimationClass, "onVXAnimationRepeat", id); }

void nativeOnAnimationEnd(int id) { report("nativeOnAnimationEnd", kAnimationClass, "onVXAnimationEnd", id); }

void nativeImplicitOnAnimationStart(int id) {
    report("nativeImplicitOnAnimationStart", kSlideManagerClass, "onVXSlideImplicitAnimationStart", id);
}

void nativeImplicitOnAnimationRepeat(int id) {
    report("nativeImplicitOnAnimationRepeat", kSlideManagerClass, "onVXSlideImplicitAnimationRepeat", id);
}

void nativeImplicitOnAnimationEnd(int id) {
    report("nativeImplicitOnAnimationEnd", kSlideManagerClass, "onVXSlideImplicitAnimationEnd", id);
}

}  // extern "C"

namespace VorlexaAnimation {

void installAnimationCallbacks() {
    // Static storage keeps the table's address valid after this function returns. Entries are
    // matched by position and share one signature, so swapping two would compile unnoticed.
    static const VXAnimationListenerProxy::Reports kReports = {
        {nativeOnAnimationStart, nativeOnAnimationRepeat, nativeOnAnimationEnd},
        {nativeImplicitOnAnimationStart, nativeImplicitOnAnimationRepeat, nativeImplicitOnAnimationEnd},
    };
    VXAnimationListenerProxy::setReports(&kReports);
}

}  // namespace VorlexaAnimation
