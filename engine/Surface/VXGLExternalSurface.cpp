// Natives of com.vlx.android.vorlexaanimation.glexternalsurface.VXGLExternalSurface
// (static natives) and the frame requests to it: a renderer into a surface the
// host supplies. It has no translucency, update-listener or first-load natives.
#include "com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface.h"

#include <jni.h>

#include "Slide/VXMessageHandler.h"
#include "Slide/VXRenderPartManager.h"
#include "Surface/VXSurfaceFrontEnd.h"
#include "Surface/VXSurfaceRequests.h"

using VorlexaAnimation::VXMessageHandler;
using VorlexaAnimation::VXRenderPartManager;
using VorlexaAnimation::VXSurfaceFrontEnd;

namespace {

// The front end is built on the first call, whichever thread makes it; C++ runs the initialiser of
// a local static once, and concurrent callers wait for it. Frame requests and the init native
// therefore share one instance.
VXSurfaceFrontEnd& frontEnd() {
    // Never destroyed: a request may come from any thread during process exit.
    static VXSurfaceFrontEnd* const instance = new VXSurfaceFrontEnd(
        "com/vlx/android/vorlexaanimation/glexternalsurface/VXGLExternalSurface", VXSurfaceFrontEnd::EXTERNAL_SURFACE);
    return *instance;
}

}  // namespace

extern "C" {

// C linkage gives this an unmangled name, so a caller needs only a matching declaration. A request
// that arrives before the init native builds the front end itself.
void requestRenderGLExternalSurface() { frontEnd().requestRender(); }

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeInitVXGLExternalSurface(JNIEnv* env,
                                                                                                         jclass,
                                                                                                         jint demo) {
    frontEnd().initSurface(env, demo);
}

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeResizeVXGLExternalSurface(
    JNIEnv*, jclass, jint width, jint height, jint third) {
    // The three values go on unchanged; a zero or negative size is not filtered here.
    VXRenderPartManager::getInstance()->resize(width, height, third);
}

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeRenderVXGLExternalSurface(JNIEnv*,
                                                                                                           jclass,
                                                                                                           jint flag) {
    // Only 1 counts as true: 0, 2 and -1 all pass false.
    VXRenderPartManager::getInstance()->drawFrame(flag == 1);
}

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeResumeVXGLExternalSurface(JNIEnv*,
                                                                                                           jclass) {
    // The native is static and receives no surface handle, so resume and pause act on the one
    // shared manager, not on a particular surface.
    VXRenderPartManager::getInstance()->resume();
}

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativePauseVXGLExternalSurface(JNIEnv*,
                                                                                                          jclass) {
    VXRenderPartManager::getInstance()->pause();
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeSetAssetManager(
    JNIEnv* env, jclass, jobject assetManager) {
    // A static call that does not go through frontEnd(), so it does not build the instance and may
    // come before the init native.
    VXSurfaceFrontEnd::setAssetManager(env, assetManager);
}

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeSwapAnimationVXGLExternalSurface(
    JNIEnv*, jclass) {
    // This goes to the message handler, not the render manager, and requests no frame here.
    VXMessageHandler::getInstance()->swapMessage();
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeEnableShowFPS(
    JNIEnv*, jclass, jboolean enable) {
    // Any non-zero jboolean enables it, unlike the render flag, which must be exactly 1.
    VXRenderPartManager::getInstance()->showFPSEnable(enable != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeEnableLogFPS(
    JNIEnv*, jclass, jboolean enable) {
    // Set through its own call, so logging can be switched without touching the display setting.
    VXRenderPartManager::getInstance()->logFPSEnable(enable != JNI_FALSE);
}

}  // extern "C"
