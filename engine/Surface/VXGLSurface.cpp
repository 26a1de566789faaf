// Natives of com.vlx.android.vorlexaanimation.glsurface.VXGLSurface (static
// natives), the frame requests to it, and nativeUpdate. Init, resize and
// render come from the host's GL thread.
#include "com_vlx_android_vorlexaanimation_glsurface_VXGLSurface.h"

#include <jni.h>

#include "Render/VXTextureManager.h"
#include "Slide/VXMessageHandler.h"
#include "Slide/VXRenderPartManager.h"
#include "Surface/VXSurfaceFrontEnd.h"
#include "Surface/VXSurfaceRequests.h"

using VorlexaAnimation::VXMessageHandler;
using VorlexaAnimation::VXRenderPartManager;
using VorlexaAnimation::VXSurfaceFrontEnd;
using VorlexaAnimation::VXTextureManager;

namespace {

// Used both to build the front end and to call nativeUpdate, so the two cannot name different
// classes. It has the slash form that JNI class lookup expects, and being a string it is not
// checked against the Java class when this is compiled.
const char* const kGLSurfaceClass = "com/vlx/android/vorlexaanimation/glsurface/VXGLSurface";

// One instance for the process, made by whichever caller comes first; the language guarantees that
// its initialiser runs once even when two threads arrive together.
VXSurfaceFrontEnd& frontEnd() {
    // Never destroyed: a request may come from any thread during process exit.
    static VXSurfaceFrontEnd* const instance = new VXSurfaceFrontEnd(kGLSurfaceClass, VXSurfaceFrontEnd::GL_SURFACE);
    return *instance;
}

}  // namespace

extern "C" {

void requestRenderGLSurface() { frontEnd().requestRender(); }

// Despite its name this runs from C++ to Java: it is no JNI export but calls the static Java
// method of that name.
void nativeUpdate() {
    // The signature ()V means no arguments and no result. The Java method must keep that shape,
    // its name and its static modifier, since a mismatch would only show at run time. The front
    // end instance is not needed, so this call does not build it.
    VXSurfaceFrontEnd::callStaticByName("nativeUpdate", kGLSurfaceClass, "nativeUpdate", "()V", 0);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeInitVXGLSurface(JNIEnv* env,
                                                                                                       jclass,
                                                                                                       jint demo) {
    // The env belongs to the calling thread, so it is handed on for use during this call and must
    // not be kept for another thread.
    frontEnd().initSurface(env, demo);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeResizeVXGLSurface(
    JNIEnv*, jclass, jint width, jint height, jint third) {
    VXRenderPartManager::getInstance()->resize(width, height, third);
}

// Only 1 applies the committed messages first.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeRenderVXGLSurface(JNIEnv*,
                                                                                                         jclass,
                                                                                                         jint flag) {
    // The flag is compared, not converted: 1 gives true, while 0 and also 2 give false. A caller
    // that passes some other nonzero value to mean yes gets a frame drawn without the newly
    // committed messages.
    VXRenderPartManager::getInstance()->drawFrame(flag == 1);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeResumeVXGLSurface(JNIEnv*,
                                                                                                         jclass) {
    // Resume and pause are not among the calls promised to come from the GL thread, so code added
    // here must not count on a current GL context.
    VXRenderPartManager::getInstance()->resume();
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativePauseVXGLSurface(JNIEnv*,
                                                                                                        jclass) {
    VXRenderPartManager::getInstance()->pause();
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeSetAssetManager(
    JNIEnv* env, jclass, jobject assetManager) {
    VXSurfaceFrontEnd::setAssetManager(env, assetManager);
}

// The commit point: what was posted before it is applied by the next render with flag 1.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeSwapAnimationVXGLSurface(
    JNIEnv*, jclass) {
    // Changes posted after this call wait for the next swap, which lets Java group several changes
    // into one batch.
    VXMessageHandler::getInstance()->swapMessage();
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableShowFPS(JNIEnv*, jclass,
                                                                                                     jboolean enable) {
    // A jboolean is an unsigned byte; testing against JNI_FALSE makes 2 count as on, where a test
    // against JNI_TRUE would not. The other switches below do the same.
    VXRenderPartManager::getInstance()->showFPSEnable(enable != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableLogFPS(JNIEnv*, jclass,
                                                                                                    jboolean enable) {
    VXRenderPartManager::getInstance()->logFPSEnable(enable != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableTranslucent(
    JNIEnv*, jclass, jboolean enable) {
    VXRenderPartManager::getInstance()->enableTranslucent(enable != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableUpdateListener(
    JNIEnv*, jclass, jboolean enable) {
    VXRenderPartManager::getInstance()->enableUpdateListener(enable != JNI_FALSE);
}

JNIEXPORT jboolean JNICALL Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeGetFirstLoadFinished(
    JNIEnv*, jclass) {
    // The answer comes from a static member of the texture manager, so it is not tied to this
    // surface's front end.
    return VXTextureManager::getFirstLoadFinished() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
