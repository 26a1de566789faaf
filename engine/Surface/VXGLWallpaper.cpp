// Natives of com.vlx.android.vorlexaanimation.glwallpaperservice.VXWallpaperNative
// (static natives) and the frame requests to VXGLWallpaperService: a live
// wallpaper. It has no update-listener or first-load natives.
#include "com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative.h"

#include <jni.h>

#include "Slide/VXMessageHandler.h"
#include "Slide/VXRenderPartManager.h"
#include "Surface/VXSurfaceFrontEnd.h"
#include "Surface/VXSurfaceRequests.h"

using VorlexaAnimation::VXMessageHandler;
using VorlexaAnimation::VXRenderPartManager;
using VorlexaAnimation::VXSurfaceFrontEnd;

namespace {

// C++ runs the initialiser once, on the first call, even when several threads arrive together. The
// init native and the frame requests therefore share one object, and with it the class and method
// that init stores in it.
VXSurfaceFrontEnd& frontEnd() {
    // Never destroyed: a request may come from any thread during process exit.
    static VXSurfaceFrontEnd* const instance = new VXSurfaceFrontEnd(
        "com/vlx/android/vorlexaanimation/glwallpaperservice/VXGLWallpaperService", VXSurfaceFrontEnd::WALLPAPER);
    return *instance;
}

}  // namespace

extern "C" {

// A request that comes before nativeInitVXGLSurface finds both the class and the method null and
// returns without calling Java. The name has C linkage and must stay equal to the declaration in
// VXSurfaceRequests.h.
void requestRenderGLWallpaper() { frontEnd().requestRender(); }

// JNI can find a native by a symbol name put together from package, class and method, so renaming
// any of these in Java means renaming the function here too.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeInitVXGLSurface(
    JNIEnv* env, jclass, jint demo) {
    // The host class is looked up during this call. FindClass uses the class loader of the Java
    // class whose native is running, which is how the application's own service class can be
    // found.
    frontEnd().initSurface(env, demo);
}

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeResizeVXGLSurface(JNIEnv*, jclass,
                                                                                                  jint width,
                                                                                                  jint height,
                                                                                                  jint third) {
    VXRenderPartManager::getInstance()->resize(width, height, third);
}

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeRenderVXGLSurface(JNIEnv*, jclass,
                                                                                                  jint flag) {
    // Just the value 1 gives true; 0, 2 or -1 give false. The demo argument of the init native
    // differs: there any value but 0 counts as on.
    VXRenderPartManager::getInstance()->drawFrame(flag == 1);
}

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeResumeVXGLSurface(JNIEnv*, jclass) {
    VXRenderPartManager::getInstance()->resume();
}

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativePauseVXGLSurface(JNIEnv*, jclass) {
    VXRenderPartManager::getInstance()->pause();
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeSetAssetManager(
    JNIEnv* env, jclass, jobject assetManager) {
    // The host class and method play no part here, so the call goes to the static helper and does
    // not create the front-end.
    VXSurfaceFrontEnd::setAssetManager(env, assetManager);
}

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeSwapAnimationVXGLSurface(JNIEnv*,
                                                                                                         jclass) {
    VXMessageHandler::getInstance()->swapMessage();
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeEnableShowFPS(
    JNIEnv*, jclass, jboolean enable) {
    // A jboolean is an unsigned byte; comparing it with JNI_FALSE turns any nonzero value into
    // true.
    VXRenderPartManager::getInstance()->showFPSEnable(enable != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeEnableLogFPS(
    JNIEnv*, jclass, jboolean enable) {
    VXRenderPartManager::getInstance()->logFPSEnable(enable != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeEnableTranslucent(
    JNIEnv*, jclass, jboolean enable) {
    VXRenderPartManager::getInstance()->enableTranslucent(enable != JNI_FALSE);
}

}  // extern "C"
