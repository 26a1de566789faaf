// Natives of com.vlx.android.vorlexaanimation.animation.VXAnimationSet (static natives).
#include <jni.h>

#include <new>

#include "Animation/VXAnimationSet.h"
#include "BaseType/VXLog.h"
#include "Bindings/VXAnimationHandles.h"
#include "Bindings/VXHandleTable.h"
#include "com_vlx_android_vorlexaanimation_animation_VXAnimationSet.h"

using VorlexaAnimation::VXAnimation;
using VorlexaAnimation::VXAnimationHandles;
using VorlexaAnimation::VXAnimationSet;
using VorlexaAnimation::VXHandleTable;

namespace {

// Logged whole through "%s"; the line does not tell which of the two handles was 0.
const char* const kAddZeroText = "VXAnimationSetJNILib_addAnimation : error!! aniSet == 0 || aniHandle == 0";
const char* const kRemoveZeroText = "VXAnimationSetJNILib_removeAnimation : error!! aniSet == 0 || aniHandle == 0";

// Both types carry the lock of Java's animations besides the object, so a variable of either keeps
// other threads' animation natives out until its scope ends.
typedef VXAnimationHandles::Ref<VXAnimationSet> SetRef;
typedef VXAnimationHandles::Ref<VXAnimation> AnimationRef;

// Only the kind ANIMATION_SET is accepted, and that is what makes the cast down to VXAnimationSet
// valid; the handle of a basic animation is refused with an ERROR line.
SetRef findSet(jint setHandle, const char* zeroText, const char* caller) {
    return VXAnimationHandles::find<VXAnimationSet>(setHandle, VXHandleTable::ANIMATION_SET, zeroText, caller);
}

// The set and the child of a set export; null for either when one is missing.
bool findSetAndChild(jint setHandle, jint childHandle, const char* zeroText, const char* caller, SetRef& set,
                     AnimationRef& child) {
    // Both handles are tested before either lookup, so a call such as set 5 with child 0 logs this
    // one line and takes no lock.
    if (setHandle == VXHandleTable::NO_HANDLE || childHandle == VXHandleTable::NO_HANDLE) {
        VorlexaAnimation::VXLog::error("%s", zeroText);
        return false;
    }
    // Each lookup locks Java's animations again. The lock is recursive, so the second one on this
    // thread does not block, and it is free for others only after both Refs are gone.
    set = findSet(setHandle, nullptr, caller);
    // Any kind will do, so a child may itself be a set. This lookup runs even if the set was not
    // found, which gives each bad handle its own log line.
    child = VXAnimationHandles::find(childHandle, VXHandleTable::ANY_ANIMATION, nullptr, caller);
    return set != nullptr && child != nullptr;
}

}  // namespace

extern "C" {

// Children share the set's timing by default.
JNIEXPORT jint JNICALL Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeCreateVXAnimationSet(
    JNIEnv*, jclass) {
    // A null from the allocation may be passed straight on: add logs the text and returns the
    // failure value. Otherwise the set is entered under its own kind, which findSet asks for
    // later.
    return VXAnimationHandles::add(new (std::nothrow) VXAnimationSet(), "Can't create basicAnimation!");
}

// Only 1 switches sharing on; nothing is returned.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeShareAnimationInfo(
    JNIEnv*, jclass, jint setHandle, jint flag) {
    // Handle 0 is ignored without a log line, as no text is passed for it.
    SetRef set = findSet(setHandle, nullptr, "VXAnimationSetJNILib_shareAnimationInfo");
    if (set == nullptr) return;
    set->shareAnimationInfo(flag == 1);
}

// False for a child already in the set, for the set itself and for a set that holds this one.
JNIEXPORT jboolean JNICALL
Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeAddAnimationVXAnimationSet(JNIEnv*, jclass,
                                                                                                 jint setHandle,
                                                                                                 jint childHandle) {
    // Declared in the native rather than in the helper, so that lock and holds last through the
    // call on the set.
    SetRef set;
    AnimationRef child;
    // Java gets the same false for a bad handle as for a child the set refuses; only the log tells
    // them apart.
    if (!findSetAndChild(setHandle, childHandle, kAddZeroText, "VXAnimationSetJNILib_addAnimation", set, child)) {
        return JNI_FALSE;
    }
    // The set stores a plain pointer. A delete of the child on another thread has to wait for the
    // lock, and then takes the child out of this set before deleting it.
    return set->addAnimation(child.get()) ? JNI_TRUE : JNI_FALSE;
}

// The child is not deleted: it stays Java's.
JNIEXPORT void JNICALL
Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeRemoveAnimationVXAnimationSet(JNIEnv*, jclass,
                                                                                                    jint setHandle,
                                                                                                    jint childHandle) {
    SetRef set;
    AnimationRef child;
    if (!findSetAndChild(setHandle, childHandle, kRemoveZeroText, "VXAnimationSetJNILib_removeAnimation", set,
                         child)) {
        return;
    }
    // The child's handle stays live, so Java can add it to another set or must still delete it.
    set->removeAnimation(child.get());
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeSetPropertyVXAnimationSet(
    JNIEnv*, jclass, jint setHandle, jint duration, jint repeatCount, jboolean autoReverse, jint startOffset) {
    // Accepts sets only, unlike the timing native all animation classes share; the values are
    // written the same way.
    SetRef set = findSet(setHandle, nullptr, "VXAnimationSetJNILib_setProperty");
    if (set == nullptr) return;
    VXAnimationHandles::writeTiming(set.get(), duration, repeatCount, autoReverse != JNI_FALSE, startOffset);
}

}  // extern "C"
