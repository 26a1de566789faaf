#include "Surface/VXSurfaceFrontEnd.h"

#include <android/asset_manager_jni.h>

#include <cstring>

#include "BaseType/VXLog.h"
#include "Bindings/VXAnimationCallbacks.h"
#include "Deformation/VXDeformationPolys.h"
#include "Slide/VXRenderPartManager.h"
#include "Surface/VXSurfaceRequests.h"
#include "TestBed/TestBedDelegator.h"

std::atomic<JNIEnv*> gEnv(nullptr);
std::atomic<JavaVM*> g_VM(nullptr);

namespace VorlexaAnimation {

namespace {

// A failed FindClass or GetStaticMethodID leaves a Java exception pending, and most JNI calls are
// not allowed until it is cleared. The failure paths therefore call this before they release
// references or return.
void clearPendingException(JNIEnv* env) {
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    }
}

// The calling thread's own environment, attaching the thread only when the VM
// does not know it yet. The thread is never detached: it is the host's GL thread
// or an application thread that asked for a frame.
JNIEnv* currentEnv() {
    JavaVM* vm = g_VM.load();
    if (vm == nullptr) {
        // An environment kept without its VM: the VM is learnt from it once.
        JNIEnv* initEnv = gEnv.load();
        if (initEnv == nullptr || initEnv->GetJavaVM(&vm) != JNI_OK || vm == nullptr) {
            return nullptr;
        }
        JavaVM* expected = nullptr;
        g_VM.compare_exchange_strong(expected, vm);
    }
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_EDETACHED) {
        env = nullptr;
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
            return nullptr;
        }
    } else if (state != JNI_OK) {
        return nullptr;
    }
    return env;
}

// The exported frame request of each kind of surface, and where the frame
// manager keeps it.
struct FrameRequest {
    VXRenderPartManager::FrameRequestTarget target;
    void (*request)();
};

FrameRequest frameRequestOf(VXSurfaceFrontEnd::SurfaceKind kind) {
    switch (kind) {
        case VXSurfaceFrontEnd::EXTERNAL_SURFACE:
            return {VXRenderPartManager::REQUEST_EXTERNAL_SURFACE, requestRenderGLExternalSurface};
        case VXSurfaceFrontEnd::WALLPAPER:
            return {VXRenderPartManager::REQUEST_WALLPAPER, requestRenderGLWallpaper};
        case VXSurfaceFrontEnd::GL_SURFACE:
            break;
    }
    return {VXRenderPartManager::REQUEST_GL_SURFACE, requestRenderGLSurface};
}

}  // namespace

// The name is kept as a pointer, not copied, so the string must live as long as the object; a
// literal does.
VXSurfaceFrontEnd::VXSurfaceFrontEnd(const char* hostClass, SurfaceKind kind)
    : mHostClass(hostClass), mKind(kind), mClass(nullptr), mMethod(nullptr) {}

void VXSurfaceFrontEnd::initRequestRender(JNIEnv* env) {
    gEnv.store(env);
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) == JNI_OK) {
        g_VM.store(vm);
    }
    jclass local = env->FindClass(mHostClass);
    if (local == nullptr) {
        clearPendingException(env);
    }
    jclass held = mClass.load();
    if (local != nullptr && held != nullptr && env->IsSameObject(local, held)) {
        // The class of the surface before: its reference stays, since a request on
        // another thread may be calling through it at this moment.
        env->DeleteLocalRef(local);
        mMethod.store(requestMethodOf(env, held));
        return;
    }
    // Requests stop until the new class and method are known.
    mMethod.store(nullptr);
    jclass old = mClass.exchange(nullptr);
    if (old != nullptr) {
        env->DeleteGlobalRef(old);
    }
    if (local == nullptr) {
        VXLog::error("initRequestRender : %s not found !!!", mHostClass);
        return;
    }
    jclass global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (global == nullptr) {
        clearPendingException(env);
        VXLog::error("initRequestRender : NewGlobalRef of %s failed !!!", mHostClass);
        return;
    }
    jmethodID method = requestMethodOf(env, global);
    mClass.store(global);
    mMethod.store(method);
}

jmethodID VXSurfaceFrontEnd::requestMethodOf(JNIEnv* env, jclass host) const {
    jmethodID method = env->GetStaticMethodID(host, "requestRenderView", "()V");
    if (method == nullptr) {
        clearPendingException(env);
        VXLog::error("initRequestRender : %s.requestRenderView not found !!!", mHostClass);
    }
    return method;
}

void VXSurfaceFrontEnd::initSurface(JNIEnv* env, jint demo) {
    initRequestRender(env);
    // Render draws the deformation meshes only once they are registered.
    VXDeformationPolys::registerAll();
    VXRenderPartManager* manager = VXRenderPartManager::getInstance();
    // What the layers below reach up to: this kind's frame request (the modes set
    // below choose among the kinds), the update report, the animation reports
    // and the demo scenes.
    const FrameRequest request = frameRequestOf(mKind);
    manager->setFrameRequestHook(request.target, request.request);
    manager->setUpdateHook(nativeUpdate);
    installAnimationCallbacks();
    installTestBed();
    manager->create();
    manager->setWallpaperMode(mKind == WALLPAPER);
    manager->setExternalMode(mKind == EXTERNAL_SURFACE);
    manager->testBedEnable(demo != 0);
}

void VXSurfaceFrontEnd::requestRender() {
    jmethodID method = mMethod.load();
    jclass host = mClass.load();
    if (method == nullptr || host == nullptr) {
        return;
    }
    JNIEnv* env = currentEnv();
    if (env == nullptr) {
        return;
    }
    env->CallStaticVoidMethod(host, method);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        VXLog::error("requestRenderView of %s threw an exception", mHostClass);
    }
}

void VXSurfaceFrontEnd::callStaticByName(const char* name, const char* className, const char* methodName,
                                         const char* signature, jint argument) {
    // No surface has been initialised: nothing to report to.
    if (gEnv.load() == nullptr && g_VM.load() == nullptr) {
        return;
    }
    JNIEnv* env = currentEnv();
    if (env == nullptr) {
        VXLog::error("Failed AttachCurrentThread function in %s", name);
        return;
    }
    jclass natives = env->FindClass(className);
    if (natives == nullptr) {
        clearPendingException(env);
        VXLog::error("%s : NativesCls == NULL", name);
        return;
    }
    jmethodID method = env->GetStaticMethodID(natives, methodName, signature);
    if (method == nullptr) {
        clearPendingException(env);
        env->DeleteLocalRef(natives);
        VXLog::error("%s : jMethod == NULL", name);
        return;
    }
    if (std::strcmp(signature, "(I)V") == 0) {
        env->CallStaticVoidMethod(natives, method, argument);
    } else {
        env->CallStaticVoidMethod(natives, method);
    }
    if (env->ExceptionCheck()) {
        // A throwing Java method must not leave the exception pending in the frame.
        env->ExceptionClear();
        VXLog::error("%s : the Java method threw an exception", name);
    }
    env->DeleteLocalRef(natives);
}

void VXSurfaceFrontEnd::setAssetManager(JNIEnv* env, jobject assetManager) {
    AAssetManager* manager = AAssetManager_fromJava(env, assetManager);
    if (manager == nullptr) {
        VXLog::error("nativeSetAssetManager: load AssetManager fail !!!");
    }
    VXLog::info("nativeSetAssetManager: setAssetManager");
    VXRenderPartManager::getInstance()->setAssetManager(manager);
}

}  // namespace VorlexaAnimation
