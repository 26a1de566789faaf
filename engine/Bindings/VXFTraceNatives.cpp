// Natives of com.vlx.android.vorlexaanimation.debug.VXFTrace (static natives).
#include "com_vlx_android_vorlexaanimation_debug_VXFTrace.h"

#include <jni.h>

#include "BaseType/VXFTrace.h"
#include "Bindings/VXJniUtil.h"

using VorlexaAnimation::VXFTrace;

extern "C" {

// Enabling and disabling both go to the one shared tracer, and its bool result reaches Java
// unchanged.
JNIEXPORT jboolean JNICALL Java_com_vlx_android_vorlexaanimation_debug_VXFTrace_nativeEnable(JNIEnv*, jclass) {
    return VXFTrace::getInstance()->enable() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_vlx_android_vorlexaanimation_debug_VXFTrace_nativeDisable(JNIEnv*, jclass) {
    return VXFTrace::getInstance()->disable() ? JNI_TRUE : JNI_FALSE;
}

// A text of 1024 characters or more gives no marker.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_debug_VXFTrace_nativeMark(JNIEnv* env, jclass,
                                                                                      jstring text) {
    // A null result covers the texts that are too long, and the check below then skips the marker
    // without an error to Java.
    const char* marker = VorlexaAnimation::jstringToChar(env, text);
    if (marker != nullptr) {
        // Whether tracing is enabled is not tested here; the tracer gets the text either way.
        VXFTrace::getInstance()->mark(marker);
    }
}

}  // extern "C"
