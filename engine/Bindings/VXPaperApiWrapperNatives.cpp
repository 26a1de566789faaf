// Natives of com.vlx.android.vorlexaanimation.testcase.physicspaper.paperapi.PaperApiWrapper
// (static natives), the page-physics test wrapper. They may come from any
// thread: the simulator reads its flags atomically and defers the stop to the
// GL thread.
#include "com_vlx_android_vorlexaanimation_testcase_physicspaper_paperapi_PaperApiWrapper.h"

#include <jni.h>

#include "Deformation/VXPaperSimulator.h"

using VorlexaAnimation::VXPaperSimulator;

extern "C" {

JNIEXPORT jint JNICALL
Java_com_vlx_android_vorlexaanimation_testcase_physicspaper_paperapi_PaperApiWrapper_nativeRequestIfPageTurned(JNIEnv*,
                                                                                                              jclass) {
    return VXPaperSimulator::getInstance()->requestIfPageTurned();
}

JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_testcase_physicspaper_paperapi_PaperApiWrapper_nativeStop(JNIEnv*, jclass) {
    VXPaperSimulator::getInstance()->requestStop();
}

}  // extern "C"
