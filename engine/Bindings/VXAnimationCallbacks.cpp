#include "Bindings/VXAnimationCallbacks.h"

#include <android/log.h>
#include <jni.h>

// The surface front-ends set these at init (the environment of the GL thread
// and its VM); they live here until the front-ends own them.
JNIEnv* gEnv = nullptr;
JavaVM* g_VM = nullptr;

namespace {

constexpr const char* kTag = "VorlexaAnimation";
constexpr const char* kAnimationClass = "com/vlx/android/vorlexaanimation/animation/VXAnimation";
constexpr const char* kSlideManagerClass = "com/vlx/android/vorlexaanimation/slide/VXSlideManager";

struct JavaCallback {
    const char* name;  // the native's own name, used in its log lines
    const char* className;
    const char* methodName;
};

const JavaCallback kStart = {"nativeOnAnimationStart", kAnimationClass, "onVXAnimationStart"};
const JavaCallback kRepeat = {"nativeOnAnimationRepeat", kAnimationClass, "onVXAnimationRepeat"};
const JavaCallback kEnd = {"nativeOnAnimationEnd", kAnimationClass, "onVXAnimationEnd"};
const JavaCallback kImplicitStart = {"nativeImplicitOnAnimationStart", kSlideManagerClass,
                                     "onVXSlideImplicitAnimationStart"};
const JavaCallback kImplicitRepeat = {"nativeImplicitOnAnimationRepeat", kSlideManagerClass,
                                      "onVXSlideImplicitAnimationRepeat"};
const JavaCallback kImplicitEnd = {"nativeImplicitOnAnimationEnd", kSlideManagerClass,
                                   "onVXSlideImplicitAnimationEnd"};

void clearPendingException(JNIEnv* env) {
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    }
}

// The calling thread's own environment, attaching it only when the VM does
// not know it yet.  The thread is never detached: it is the host's GL thread.
JNIEnv* currentEnv() {
    if (g_VM == nullptr) {
        if (gEnv == nullptr || gEnv->GetJavaVM(&g_VM) != JNI_OK) {
            g_VM = nullptr;
            return nullptr;
        }
    }
    JNIEnv* env = nullptr;
    const jint state = g_VM->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_EDETACHED) {
        env = nullptr;
        if (g_VM->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
            return nullptr;
        }
    } else if (state != JNI_OK) {
        return nullptr;
    }
    return env;
}

void callJava(const JavaCallback& callback, int id) {
    // No surface has been initialised: nothing to report to.
    if (gEnv == nullptr && g_VM == nullptr) {
        return;
    }
    JNIEnv* env = currentEnv();
    if (env == nullptr) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "Failed AttachCurrentThread function in %s", callback.name);
        return;
    }
    jclass natives = env->FindClass(callback.className);
    if (natives == nullptr) {
        clearPendingException(env);
        __android_log_print(ANDROID_LOG_ERROR, kTag, "%s : NativesCls == NULL", callback.name);
        return;
    }
    jmethodID method = env->GetStaticMethodID(natives, callback.methodName, "(I)V");
    if (method == nullptr) {
        clearPendingException(env);
        env->DeleteLocalRef(natives);
        __android_log_print(ANDROID_LOG_ERROR, kTag, "%s : jMethod == NULL", callback.name);
        return;
    }
    env->CallStaticVoidMethod(natives, method, static_cast<jint>(id));
    if (env->ExceptionCheck()) {
        // A throwing listener must not leave the exception pending in the frame.
        env->ExceptionClear();
        __android_log_print(ANDROID_LOG_ERROR, kTag, "%s : the Java callback threw an exception", callback.name);
    }
    env->DeleteLocalRef(natives);
}

}  // namespace

extern "C" {

void nativeOnAnimationStart(int id) { callJava(kStart, id); }
void nativeOnAnimationRepeat(int id) { callJava(kRepeat, id); }
void nativeOnAnimationEnd(int id) { callJava(kEnd, id); }
void nativeImplicitOnAnimationStart(int id) { callJava(kImplicitStart, id); }
void nativeImplicitOnAnimationRepeat(int id) { callJava(kImplicitRepeat, id); }
void nativeImplicitOnAnimationEnd(int id) { callJava(kImplicitEnd, id); }

}  // extern "C"
