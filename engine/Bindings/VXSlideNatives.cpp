// Natives of com.vlx.android.vorlexaanimation.slide.VXSlide (static natives): the
// slide object API. Each one turns Java values into the engine's records and
// makes one call on the Java-facing slide, which records the change and posts
// the message that takes it to the drawn slide. They run on application threads.
#include <jni.h>

#include "Animation/VXAnimationListenerProxy.h"
#include "BaseType/VXLog.h"
#include "Bindings/VXAnimationHandles.h"
#include "Bindings/VXBitmapImages.h"
#include "Bindings/VXHandleTable.h"
#include "Bindings/VXJniArray.h"
#include "Bindings/VXJniString.h"
#include "Bindings/VXSceneNodeHandles.h"
#include "Particle/VXParticleEffectArrays.h"
#include "Particle/VXParticleEffectManager.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"
#include "com_vlx_android_vorlexaanimation_slide_VXSlide.h"

using namespace VorlexaAnimation;

namespace {

// What a native looks up stays alive until it returns, whatever other threads
// do with the handle meanwhile.
typedef VXHandleTable::Ref<VXSlide> SlideRef;
typedef VXHandleTable::Ref<VXImage> ImageRef;

// The reference is empty when the table refuses the handle, so it has to be tested before use. The
// caller's name is handed on to the table for its log. Natives for which 0 is an ordinary value
// test for it before they come here.
SlideRef findSlide(jint handle, const char* caller) {
    return VXHandleTable::getInstance()->hold<VXSlide>(handle, VXHandleTable::SLIDE, caller);
}

// A handle of 0 is no slide; a stale one is refused (false) with the table's ERROR line.
bool findOptionalSlide(jint handle, const char* caller, SlideRef& slide) {
    // Drops whatever the caller's reference held before, so that handle 0 comes back as true with
    // an empty reference and not with an earlier slide. The result therefore says whether the
    // native may go on, not whether there is a slide.
    slide.reset();
    if (handle == VXHandleTable::NO_HANDLE) return true;
    slide = findSlide(handle, caller);
    return slide != nullptr;
}

// Keeps the same contract as findOptionalSlide: true with an empty image for 0, false for a handle
// the table refuses. The image setters depend on the difference, since 0 clears an image while a
// refused handle must leave it alone.
bool findOptionalImage(jint handle, const char* caller, ImageRef& image) {
    image.reset();
    if (handle == VXHandleTable::NO_HANDLE) return true;
    image = VXHandleTable::getInstance()->hold<VXImage>(handle, VXHandleTable::IMAGE, caller);
    return image != nullptr;
}

// Destroyed once no native uses the slide any more: the slide-free message goes
// after every message those natives posted, and the slide's model handle goes
// with it. It leaves the model tree first, so that no native that walks the
// tree can reach it after its deletion.
void disposeSlide(VXSlide* slide) {
    slide->leaveModelTree();
    // releaseSlideModel may follow this call because it uses the slide's address as a map key and
    // reads nothing through it. Code added after this line must keep to that.
    VXSlide::destroySlide(slide);
    VXSceneNodeHandles::releaseSlideModel(slide);
}

// Enumerations arrive as any int: a value outside 0..last names nothing and is refused.
bool inRange(jint value, int last, const char* caller) {
    // Both ends are allowed. With last = 3, the values 0 and 3 pass, while -1 and 4 are logged and
    // refused. The enumeration setters cast the value right after this test, so it has to come
    // before the cast.
    if (value >= 0 && value <= last) return true;
    VXLog::error("%s : value %d is out of range 0..%d !!!", caller, static_cast<int>(value), last);
    return false;
}

// The effect the packed arrays describe (see VXParticleEffectArrays), built
// with the arrays checked whole; null, logged, when they are refused. Every
// array is released before it returns.
VXParticleEffect* particleEffectOf(JNIEnv* env, jint n, jobjectArray names, jintArray ints, jfloatArray floats,
                                   jintArray keyCounts, jfloatArray keys, const char* caller) {
    // Bounded before any name is read.
    if (!VXParticleEffectArrays::checkEmitterCount(n)) return nullptr;
    // Whole arrays: the effect's own check compares every length with what n needs.
    VXJniStringArray textureNames(env, names, n, caller);
    // The 0 asks for no minimum length, where nativeInitializeVXSlide asks for 4 floats. The
    // lengths needed here depend on n and on the key counts, and are compared later as a whole.
    VXJniIntArray intValues(env, ints, 0, caller);
    VXJniFloatArray floatValues(env, floats, 0, caller);
    VXJniIntArray counts(env, keyCounts, 0, caller);
    VXJniFloatArray keyValues(env, keys, 0, caller);
    // One unusable array refuses the whole effect, before any of its pointers goes into the record
    // below.
    if (!intValues.isValid() || !floatValues.isValid() || !counts.isValid() || !keyValues.isValid()) return nullptr;
    // The record holds plain pointers into the wrappers above, each with its own length. The
    // wrappers are locals that let go of the Java arrays at the end of this function, so build has
    // to run here, and the effect it returns must not keep any of these pointers.
    VXParticleEffectArrays arrays;
    arrays.emitterCount = n;
    arrays.names = textureNames.data();
    arrays.nameCount = textureNames.count();
    arrays.ints = intValues.data();
    arrays.intCount = static_cast<size_t>(intValues.length());
    arrays.floats = floatValues.data();
    arrays.floatCount = static_cast<size_t>(floatValues.length());
    arrays.keyCounts = counts.data();
    arrays.keyCountCount = static_cast<size_t>(counts.length());
    arrays.keys = keyValues.data();
    arrays.keyFloatCount = static_cast<size_t>(keyValues.length());
    return arrays.build();
}

}  // namespace

extern "C" {

// Creation, tree and queries.

JNIEXPORT jint JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitializeVXSlide(
    JNIEnv* env, jclass, jint slideType, jint parentHandle, jfloat x, jfloat y, jfloat width, jfloat height,
    jfloatArray color, jobject bitmap) {
    const char* const caller = "nativeInitializeVXSlide";
    // Declared outside the block because it outlives the array: the wrapper goes at the closing
    // brace, and from there on just the four copied floats are used.
    VXColor bgColor;
    {
        VXJniFloatArray rgba(env, color, 4, caller);
        // Tested before the elements are read: rgba[0] to rgba[3] may be touched only once the
        // array is known to hold four floats.
        if (!rgba.isValid()) return VXHandleTable::FAILED_HANDLE;
        bgColor = VXColor(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
    // The arguments are checked before VXSlide::create, so a call refused here or at the parent
    // has built neither a slide nor an image that would need deleting.
    if (!inRange(slideType, VXBeamedSlide::VX_SLIDE_NEAREST, caller)) return VXHandleTable::FAILED_HANDLE;
    SlideRef parent;
    // Parent 0 makes a slide without a parent. A stale parent refuses the creation altogether, so
    // Java does not get a slide that silently stands outside the tree it asked for.
    if (!findOptionalSlide(parentHandle, caller, parent)) return VXHandleTable::FAILED_HANDLE;
    VXSlide* slide =
        VXSlide::create(slideType, VXRect(x, y, width, height), bgColor, VXBitmapImages::create(env, bitmap));
    // Nothing has entered the handle table at this point, so there is no handle to take back.
    if (slide == nullptr) return VXHandleTable::FAILED_HANDLE;
    // Held: another thread may destroy the new handle before this native returns.
    SlideRef made = VXHandleTable::getInstance()->addHeld(slide, VXHandleTable::SLIDE);
    if (made == nullptr) {
        VXLog::error("Error creating VXSlide");
        // Known to no one else: deleted with its image at once.
        delete slide;
        return VXHandleTable::FAILED_HANDLE;
    }
    // Joined only once it has its handle, so that a refused handle leaves no message naming it.
    if (parent != nullptr) parent->addModelSlide(slide);
    // The id comes from the reference held here, so it can still be returned when another thread
    // has already retired the handle. In that case the slide itself goes when this reference does.
    return made.id();
}

// The slide is deleted later on the GL thread; its handle is retired at once.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeDestroyVXSlide(JNIEnv*, jclass,
                                                                                              jint handle) {
    // Handle 0 is no slide, and destroying it is quietly nothing.
    if (handle == VXHandleTable::NO_HANDLE) return;
    // disposeSlide is handed over as the clean-up for the moment when the last hold goes. If
    // another native still holds the slide, the clean-up waits for it and may then run on that
    // native's thread, so disposeSlide must not assume the thread that asked for the destruction.
    VXHandleTable::getInstance()->discard<VXSlide, &disposeSlide>(handle, VXHandleTable::SLIDE, "nativeDestroyVXSlide");
}

// 0 clears the root.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRootSlideVXSlide(JNIEnv*, jclass,
                                                                                                   jint handle) {
    // Starts empty and stays so for handle 0, which is how the null root reaches setRootSlide. A
    // stale handle returns before that call, and the root in place is kept.
    SlideRef slide;
    if (!findOptionalSlide(handle, "nativeSetRootSlideVXSlide", slide)) return;
    VXRenderPartManager::getInstance()->setRootSlide(slide.get());
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeDisplaySlideTreesVXSlide(
    JNIEnv*, jclass, jint handle) {
    // Logged ahead of the lookup, so the request shows in the log even when its handle is refused.
    VXLog::info("VXSlideJNILib_displaySlideTrees : slide=%d", static_cast<int>(handle));
    // A reference declared in the condition lives to the end of the if statement. The slide is
    // thus held through the whole call, and a refused handle skips it. The one-line natives of
    // this form rest on that; calling through a bare pointer taken from a temporary reference
    // would lose the hold too early.
    if (SlideRef slide = findSlide(handle, "nativeDisplaySlideTreesVXSlide")) slide->displaySlideTrees();
}

// x, y, width, height of the model as last set, before any frame; null for a stale handle.
JNIEXPORT jfloatArray JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeGetRegionVXSlide(JNIEnv* env,
                                                                                                       jclass,
                                                                                                       jint handle) {
    SlideRef slide = findSlide(handle, "nativeGetRegionVXSlide");
    // Java has to expect null here, and gets the same answer when the result array cannot be
    // allocated below.
    if (slide == nullptr) return nullptr;
    const VXRect region = slide->getModelRegion();
    // The order is fixed by what Java reads back by index: a slide at (10, 20) that is 300 wide
    // and 400 high gives {10, 20, 300, 400}.
    const jfloat values[4] = {region.origin.x, region.origin.y, region.size.width, region.size.height};
    // On failure JNI returns null and leaves an OutOfMemoryError pending. Left pending, it would
    // be thrown as soon as the native returns to Java.
    jfloatArray result = env->NewFloatArray(4);
    if (result == nullptr) {
        // Out of memory: reported as no region, not thrown.
        env->ExceptionClear();
        return nullptr;
    }
    env->SetFloatArrayRegion(result, 0, 4, values);
    return result;
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeAddSlideVXSlide(JNIEnv*, jclass,
                                                                                               jint handle,
                                                                                               jint childHandle) {
    SlideRef slide = findSlide(handle, "nativeAddSlideVXSlide");
    SlideRef child;
    // The slide is tested first, and the || then skips the child's lookup, so at most one refused
    // handle is reported per call. A child handle of 0 passes the test and reaches addModelSlide
    // as a null pointer; a stale one ends the native with the tree unchanged.
    if (slide == nullptr || !findOptionalSlide(childHandle, "nativeAddSlideVXSlide", child)) return;
    slide->addModelSlide(child.get());
}

// Works as nativeAddSlideVXSlide with a place among the children. The index is handed on as it
// came, so negative and too large values are for addModelSlide to deal with.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeAddSlideIndexVXSlide(
    JNIEnv*, jclass, jint handle, jint childHandle, jint index) {
    SlideRef slide = findSlide(handle, "nativeAddSlideIndexVXSlide");
    SlideRef child;
    if (slide == nullptr || !findOptionalSlide(childHandle, "nativeAddSlideIndexVXSlide", child)) return;
    slide->addModelSlide(child.get(), index);
}

// Takes the child out of the tree without retiring its handle: the reference here is just a hold
// for the length of the call. Java goes on owning the child and ends it with nativeDestroyVXSlide.
// Child 0 arrives at removeModelSlide as null.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSlideVXSlide(JNIEnv*, jclass,
                                                                                                  jint handle,
                                                                                                  jint childHandle) {
    SlideRef slide = findSlide(handle, "nativeRemoveSlideVXSlide");
    SlideRef child;
    if (slide == nullptr || !findOptionalSlide(childHandle, "nativeRemoveSlideVXSlide", child)) return;
    slide->removeModelSlide(child.get());
}

// Needs no child handles, and retires none: whatever handles Java has for the children stay in the
// table after this call.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveAllSlidesVXSlide(JNIEnv*,
                                                                                                      jclass,
                                                                                                      jint handle) {
    if (SlideRef slide = findSlide(handle, "nativeRemoveAllSlidesVXSlide")) slide->removeAllSlides();
}

// Names the child by its place instead of its handle. The place is counted at the moment of the
// call, so after one removal an index that Java worked out earlier may mean another slide.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSlideAtVXSlide(JNIEnv*, jclass,
                                                                                                    jint handle,
                                                                                                    jint index) {
    if (SlideRef slide = findSlide(handle, "nativeRemoveSlideAtVXSlide")) slide->removeSlideAt(index);
}

// Both numbers go to the slide unchecked, zero and negative ones included. The range is taken out
// in one call, which spares Java from recounting places between single removals.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSlidesVXSlide(
    JNIEnv*, jclass, jint handle, jint start, jint count) {
    if (SlideRef slide = findSlide(handle, "nativeRemoveSlidesVXSlide")) slide->removeSlides(start, count);
}

JNIEXPORT jboolean JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeIsSlideAnimating(JNIEnv*, jclass,
                                                                                                    jint handle) {
    SlideRef slide = findSlide(handle, "nativeIsSlideAnimating");
    // The && binds tighter than the ?:, so the null test guards the call and a refused handle
    // gives JNI_FALSE. Java cannot tell that answer from a slide at rest.
    return slide != nullptr && slide->isAnimatingAsLastDrawn() ? JNI_TRUE : JNI_FALSE;
}

// Initial values: an implicit animation of the property starts from here.

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitRegionVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat width, jfloat height) {
    // The init natives have the same parameters as most of their set counterparts further down but
    // lead to the slide's init methods. Mixing the two up compiles without complaint and changes
    // where an implicit animation begins.
    if (SlideRef slide = findSlide(handle, "nativeInitRegionVXSlide")) slide->initRegion(VXRect(x, y, width, height));
}

// All four floats are handed on here, whereas nativeInitScaleVXSlide drops its fourth one before
// the slide is called.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitRotationVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z, jfloat w) {
    if (SlideRef slide = findSlide(handle, "nativeInitRotationVXSlide")) slide->initRotation(VXVector4(x, y, z, w));
}

// w is not used.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitScaleVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z, jfloat) {
    // The unnamed jfloat has to stay in the parameter list: the list must match both the Java
    // declaration and the generated header, and without it the JNI call would pass its arguments
    // to the wrong signature.
    if (SlideRef slide = findSlide(handle, "nativeInitScaleVXSlide")) slide->initScale(VXVector3(x, y, z));
}

// The opacity is passed on as it came, with no limit applied here.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitOpacityVXSlide(JNIEnv*, jclass,
                                                                                                  jint handle,
                                                                                                  jfloat opacity) {
    if (SlideRef slide = findSlide(handle, "nativeInitOpacityVXSlide")) slide->initOpacity(opacity);
}

// The components go in the order r, g, b, a, the same as in the float array that
// nativeInitializeVXSlide reads.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitBackgroundColorVXSlide(
    JNIEnv*, jclass, jint handle, jfloat r, jfloat g, jfloat b, jfloat a) {
    if (SlideRef slide = findSlide(handle, "nativeInitBackgroundColorVXSlide")) slide->initBgColor(VXColor(r, g, b, a));
}

// Gives the depth an implicit animation starts from; nativeSetZPositionVXSlide is the native that
// makes the change.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitZPositionVXSlide(JNIEnv*, jclass,
                                                                                                    jint handle,
                                                                                                    jfloat z) {
    if (SlideRef slide = findSlide(handle, "nativeInitZPositionVXSlide")) slide->initZPosition(z);
}

// Property setters of the model slide.

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRegionVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat width, jfloat height) {
    if (SlideRef slide = findSlide(handle, "nativeSetRegionVXSlide")) slide->setRegion(VXRect(x, y, width, height));
}

// Takes the same four floats as nativeSetRegionVXSlide but goes to setBounds, a call of its own on
// the slide. The compiler cannot tell the two apart, so the name is what keeps them straight.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBoundsVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat width, jfloat height) {
    if (SlideRef slide = findSlide(handle, "nativeSetBoundsVXSlide")) slide->setBounds(VXRect(x, y, width, height));
}

// Moves the slide by one point, without its size, so Java need not know the current width and
// height as it must for nativeSetRegionVXSlide.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetPositionVXSlide(JNIEnv*, jclass,
                                                                                                  jint handle,
                                                                                                  jfloat x, jfloat y) {
    if (SlideRef slide = findSlide(handle, "nativeSetPositionVXSlide")) slide->setPosition(VXPoint(x, y));
}

// The pivot travels as a VXPoint like the position, and its values are not checked or converted on
// the way.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetPivotPointVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y) {
    if (SlideRef slide = findSlide(handle, "nativeSetPivotPointVXSlide")) slide->setPivotPoint(VXPoint(x, y));
}

// The counterpart of nativeInitZPositionVXSlide: after an init with 0, setting 100 here lets an
// implicit animation of the property begin at 0.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetZPositionVXSlide(JNIEnv*, jclass,
                                                                                                   jint handle,
                                                                                                   jfloat z) {
    if (SlideRef slide = findSlide(handle, "nativeSetZPositionVXSlide")) slide->setZPosition(z);
}

// Euler degrees; w is ignored by the slide.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRotationVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z, jfloat w) {
    if (SlideRef slide = findSlide(handle, "nativeSetRotationVXSlide")) slide->setRotation(VXVector4(x, y, z, w));
}

// The eight floats are two groups of four, the start first and the end second. They are all
// jfloat, so a swapped pair would go unnoticed by the compiler and change the rotation.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRotationFromVXSlide(
    JNIEnv*, jclass, jint handle, jfloat fromX, jfloat fromY, jfloat fromZ, jfloat fromW, jfloat toX, jfloat toY,
    jfloat toZ, jfloat toW) {
    if (SlideRef slide = findSlide(handle, "nativeSetRotationFromVXSlide")) {
        slide->setRotationFrom(VXVector4(fromX, fromY, fromZ, fromW), VXVector4(toX, toY, toZ, toW));
    }
}

// Takes three floats where nativeInitScaleVXSlide takes four. The two parameter lists differ on
// the Java side as well and cannot be brought into line here alone.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetScaleVXSlide(JNIEnv*, jclass,
                                                                                               jint handle, jfloat x,
                                                                                               jfloat y, jfloat z) {
    if (SlideRef slide = findSlide(handle, "nativeSetScaleVXSlide")) slide->setScale(VXVector3(x, y, z));
}

// The three ratios go over in one vector, so the slide records one change and not three.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetDeformRatioVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z) {
    if (SlideRef slide = findSlide(handle, "nativeSetDeformRatioVXSlide")) slide->setDeformRatio(VXVector3(x, y, z));
}

// Has the same shape as nativeSetDeformRatioVXSlide but feeds setRTERatio. The two ratios are
// separate on the slide, and setting one here does not touch the other.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRTERatioVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z) {
    if (SlideRef slide = findSlide(handle, "nativeSetRTERatioVXSlide")) slide->setRTERatio(VXVector3(x, y, z));
}

// Changes the colour that nativeInitializeVXSlide or nativeInitBackgroundColorVXSlide gave the
// slide at first.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackgroundColorVXSlide(
    JNIEnv*, jclass, jint handle, jfloat r, jfloat g, jfloat b, jfloat a) {
    if (SlideRef slide = findSlide(handle, "nativeSetBackgroundColorVXSlide")) slide->setBgColor(VXColor(r, g, b, a));
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetOpacityVXSlide(JNIEnv*, jclass,
                                                                                                 jint handle,
                                                                                                 jfloat opacity) {
    if (SlideRef slide = findSlide(handle, "nativeSetOpacityVXSlide")) slide->setOpacity(opacity);
}

// The float setters from here to the light offset hand their numbers on without any limit. A rule
// about allowed values would have to be kept by the slide, or be added to each native by itself.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetCornerRadiusVXSlide(
    JNIEnv*, jclass, jint handle, jfloat radius) {
    if (SlideRef slide = findSlide(handle, "nativeSetCornerRadiusVXSlide")) slide->setCornerRadius(radius);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBorderWidthVXSlide(
    JNIEnv*, jclass, jint handle, jfloat width) {
    if (SlideRef slide = findSlide(handle, "nativeSetBorderWidthVXSlide")) slide->setBorderWidth(width);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBorderColorVXSlide(
    JNIEnv*, jclass, jint handle, jfloat r, jfloat g, jfloat b, jfloat a) {
    if (SlideRef slide = findSlide(handle, "nativeSetBorderColorVXSlide")) slide->setBorderColor(VXColor(r, g, b, a));
}

// Radius, colour, opacity and offset of the shadow have a native each. Java code that changes
// several of them makes several calls, and each one is recorded by the slide as a change of its
// own.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetShadowRadiusVXSlide(
    JNIEnv*, jclass, jint handle, jfloat radius) {
    if (SlideRef slide = findSlide(handle, "nativeSetShadowRadiusVXSlide")) slide->setShadowRadius(radius);
}

// The colour has an alpha of its own beside the separate shadow opacity. Both are passed on as
// they are and nothing is multiplied here.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetShadowColorVXSlide(
    JNIEnv*, jclass, jint handle, jfloat r, jfloat g, jfloat b, jfloat a) {
    if (SlideRef slide = findSlide(handle, "nativeSetShadowColorVXSlide")) slide->setShadowColor(VXColor(r, g, b, a));
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetShadowOpacityVXSlide(
    JNIEnv*, jclass, jint handle, jfloat opacity) {
    if (SlideRef slide = findSlide(handle, "nativeSetShadowOpacityVXSlide")) slide->setShadowOpacity(opacity);
}

// Two floats become one VXPoint, so the horizontal and the vertical offset change together.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetShadowOffsetVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y) {
    if (SlideRef slide = findSlide(handle, "nativeSetShadowOffsetVXSlide")) slide->setShadowOffset(VXPoint(x, y));
}

// The type goes on as a plain int, without the inRange test and the cast that the enumeration
// setters below use, so setLightType sees every number Java sends.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightTypeVXSlide(JNIEnv*, jclass,
                                                                                                   jint handle,
                                                                                                   jint type) {
    if (SlideRef slide = findSlide(handle, "nativeSetLightTypeVXSlide")) slide->setLightType(type);
}

// No unit is converted on the way: the slide gets the angle exactly as Java gave it.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightAngleVXSlide(JNIEnv*, jclass,
                                                                                                    jint handle,
                                                                                                    jfloat angle) {
    if (SlideRef slide = findSlide(handle, "nativeSetLightAngleVXSlide")) slide->setLightAngle(angle);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightRadiusVXSlide(
    JNIEnv*, jclass, jint handle, jfloat radius) {
    if (SlideRef slide = findSlide(handle, "nativeSetLightRadiusVXSlide")) slide->setLightRadius(radius);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightOpacityVXSlide(
    JNIEnv*, jclass, jint handle, jfloat opacity) {
    if (SlideRef slide = findSlide(handle, "nativeSetLightOpacityVXSlide")) slide->setLightOpacity(opacity);
}

// Power and opacity of the light are separate numbers with separate calls; neither is derived from
// the other here.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightPowerVXSlide(JNIEnv*, jclass,
                                                                                                    jint handle,
                                                                                                    jfloat power) {
    if (SlideRef slide = findSlide(handle, "nativeSetLightPowerVXSlide")) slide->setLightPower(power);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightOffsetVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y) {
    if (SlideRef slide = findSlide(handle, "nativeSetLightOffsetVXSlide")) slide->setLightOffset(VXPoint(x, y));
}

// Like the shadow, the light is set piece by piece, and its colour carries an alpha beside the
// opacity set by nativeSetLightOpacityVXSlide.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightColorVXSlide(
    JNIEnv*, jclass, jint handle, jfloat r, jfloat g, jfloat b, jfloat a) {
    if (SlideRef slide = findSlide(handle, "nativeSetLightColorVXSlide")) slide->setLightColor(VXColor(r, g, b, a));
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetTextureRegionVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat width, jfloat height) {
    if (SlideRef slide = findSlide(handle, "nativeSetTextureRegionVXSlide")) {
        slide->setTextureRegion(VXRect(x, y, width, height));
    }
}

// The back face has a texture region of its own. nativeSetTextureRegionVXSlide does not change it,
// so Java has to call both when the two sides should match.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceTextureRegionVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat width, jfloat height) {
    if (SlideRef slide = findSlide(handle, "nativeSetBackFaceTextureRegionVXSlide")) {
        slide->setBackFaceTextureRegion(VXRect(x, y, width, height));
    }
}

// Supplies a third rectangle, separate from the texture regions of the two faces; the slide's
// method behind it is called setTextureScaleFitRegion.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetTextureScaleToFitRegionVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat width, jfloat height) {
    if (SlideRef slide = findSlide(handle, "nativeSetTextureScaleToFitRegionVXSlide")) {
        slide->setTextureScaleFitRegion(VXRect(x, y, width, height));
    }
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetScaleToFitTypeVXSlide(
    JNIEnv*, jclass, jint handle, jint type) {
    const char* const caller = "nativeSetScaleToFitTypeVXSlide";
    SlideRef slide = findSlide(handle, caller);
    // The upper bound is the enumerator named here, which must stay the highest one: a value added
    // behind it would be refused until this line names the new one. Either failed test leaves the
    // slide with the type it had, and the range is not looked at for a refused handle.
    if (slide == nullptr || !inRange(type, VX_IMAGESCALE_UNIFORM_FILL, caller)) return;
    // The cast does no checking of its own. It yields a named value because the test above has
    // limited the int and the enumeration is taken to run from 0 without gaps.
    slide->setImageScaleType(static_cast<SlideImageScaleType>(type));
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetZOrderTypeVXSlide(JNIEnv*, jclass,
                                                                                                    jint handle,
                                                                                                    jint type) {
    const char* const caller = "nativeSetZOrderTypeVXSlide";
    SlideRef slide = findSlide(handle, caller);
    // Follows the same order as the scale type: hold the slide, test the range, then cast.
    // Out-of-range numbers are refused and logged, not moved to the nearest valid type.
    if (slide == nullptr || !inRange(type, VX_ZORDER_TOPMOST, caller)) return;
    slide->setZOrderType(static_cast<SlideZOrderType>(type));
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetDeformTypeVXSlide(JNIEnv*, jclass,
                                                                                                    jint handle,
                                                                                                    jint type) {
    const char* const caller = "nativeSetDeformTypeVXSlide";
    SlideRef slide = findSlide(handle, caller);
    // VX_DEFORM_MATH_BOOK stands for the end of the enumeration here, so new deform types placed
    // after it need this bound moved as well.
    if (slide == nullptr || !inRange(type, VX_DEFORM_MATH_BOOK, caller)) return;
    slide->setDeformType(static_cast<SlideDeformType>(type));
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetDeformDirectionVXSlide(
    JNIEnv*, jclass, jint handle, jint direction) {
    const char* const caller = "nativeSetDeformDirectionVXSlide";
    SlideRef slide = findSlide(handle, caller);
    // Type and direction of a deformation arrive in separate calls, each checked against its own
    // enumeration. Whether the two suit each other is not looked at here.
    if (slide == nullptr || !inRange(direction, VX_DEFORM_DIR_TRANSPOSE_MIRROR, caller)) return;
    slide->setDeformDirection(static_cast<SlideDeformDirection>(direction));
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBlendTypeVXSlide(JNIEnv*, jclass,
                                                                                                   jint handle,
                                                                                                   jint type) {
    const char* const caller = "nativeSetBlendTypeVXSlide";
    SlideRef slide = findSlide(handle, caller);
    // A refused blend type leaves the blending in use unchanged; there is no fallback to a
    // default.
    if (slide == nullptr || !inRange(type, VX_BLEND_ADD, caller)) return;
    slide->setBlendType(static_cast<SlideBlendType>(type));
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRTEffectTypeVXSlide(
    JNIEnv*, jclass, jint handle, jint type) {
    const char* const caller = "nativeSetRTEffectTypeVXSlide";
    SlideRef slide = findSlide(handle, caller);
    // Checks the number of the effect alone. Its ratio comes through nativeSetRTERatioVXSlide, in
    // a call of its own.
    if (slide == nullptr || !inRange(type, VX_RTE_DIRECTIONBLUR, caller)) return;
    slide->setRTEffectType(static_cast<SlideRTEffectType>(type));
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetClipSubSlidesVXSlide(
    JNIEnv*, jclass, jint handle, jboolean clip) {
    // A jboolean is an unsigned byte, so it is compared with JNI_FALSE: any nonzero byte counts as
    // true. A comparison with JNI_TRUE would take a 2 for false. The other boolean setters do the
    // same.
    if (SlideRef slide = findSlide(handle, "nativeSetClipSubSlidesVXSlide")) slide->setClipSubSlide(clip != JNI_FALSE);
}

// Hiding is a property of the slide and not a removal: the handle stays valid and the slide can be
// shown again by a call with false.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetHiddenVXSlide(JNIEnv*, jclass,
                                                                                                jint handle,
                                                                                                jboolean hidden) {
    if (SlideRef slide = findSlide(handle, "nativeSetHiddenVXSlide")) slide->setHidden(hidden != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetOrthogonalVXSlide(
    JNIEnv*, jclass, jint handle, jboolean orthogonal) {
    if (SlideRef slide = findSlide(handle, "nativeSetOrthogonalVXSlide")) slide->setOrthogonal(orthogonal != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetCustomRTEVXSlide(
    JNIEnv*, jclass, jint handle, jboolean custom) {
    if (SlideRef slide = findSlide(handle, "nativeSetCustomRTEVXSlide")) slide->setCustomRTE(custom != JNI_FALSE);
}

// Sets a flag and no opacity; the value itself still comes from nativeSetOpacityVXSlide.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetHoldOpacityVXSlide(
    JNIEnv*, jclass, jint handle, jboolean hold) {
    if (SlideRef slide = findSlide(handle, "nativeSetHoldOpacityVXSlide")) slide->setHoldOpacity(hold != JNI_FALSE);
}

// The scale has a hold flag of its own, independent of the one for the opacity.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetHoldScaleVXSlide(
    JNIEnv*, jclass, jint handle, jboolean hold) {
    if (SlideRef slide = findSlide(handle, "nativeSetHoldScaleVXSlide")) slide->setHoldScale(hold != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetCaptureVXSlide(JNIEnv*, jclass,
                                                                                                 jint handle,
                                                                                                 jboolean capture) {
    if (SlideRef slide = findSlide(handle, "nativeSetCaptureVXSlide")) slide->setCapture(capture != JNI_FALSE);
}

// This name lacks the suffix most of its neighbours carry. The JNI name is bound to the Java
// method's name, so it cannot be evened out on this side alone.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetAntiAliasing(JNIEnv*, jclass,
                                                                                               jint handle,
                                                                                               jboolean antiAliasing) {
    if (SlideRef slide = findSlide(handle, "nativeSetAntiAliasing")) slide->setAntiAliasing(antiAliasing != JNI_FALSE);
}

// Images and animations.

// The image made from the bitmap belongs to the slide; another format, a null
// bitmap or unlockable pixels clear the slide's image.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBitmapVXSlide(JNIEnv* env, jclass,
                                                                                                jint handle,
                                                                                                jobject bitmap) {
    if (SlideRef slide = findSlide(handle, "nativeSetBitmapVXSlide")) {
        // The bitmap is turned into an image only once the slide is held. With a stale handle no
        // image is made, so none is left without an owner. For the same reason nothing may be put
        // between create and setOwnImage that could return early.
        slide->setOwnImage(VXBitmapImages::create(env, bitmap));
    }
}

// Java's image is borrowed; image 0 clears the slide's image.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetImageVXSlide(JNIEnv*, jclass,
                                                                                               jint handle,
                                                                                               jint imageHandle) {
    // Slide 0 is passed over before the table is asked. That differs from image 0 below, which is
    // a request to clear.
    if (handle == VXHandleTable::NO_HANDLE) return;
    SlideRef slide = findSlide(handle, "nativeSetImageVXSlide");
    ImageRef image;
    // A stale image handle returns here and the slide keeps the image it has; only a handle of
    // exactly 0 goes on with a null image.
    if (slide == nullptr || !findOptionalImage(imageHandle, "nativeSetImageVXSlide", image)) return;
    // The reference covers this call and no more. It is let go when the native returns, and the
    // image remains the one behind Java's handle.
    slide->setImage(image.get());
}

// Treats its two handles as nativeSetImageVXSlide does: slide 0 is ignored, image 0 goes on as
// null, and a stale image changes nothing. The front image is not affected.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceImageVXSlide(
    JNIEnv*, jclass, jint handle, jint imageHandle) {
    if (handle == VXHandleTable::NO_HANDLE) return;
    SlideRef slide = findSlide(handle, "nativeSetBackFaceImageVXSlide");
    ImageRef image;
    if (slide == nullptr || !findOptionalImage(imageHandle, "nativeSetBackFaceImageVXSlide", image)) return;
    slide->setBackFaceImage(image.get());
}

// Sets a flag beside the back-face image and needs no image handle, so it can be called before or
// after the image itself is set.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceImageFlipVXSlide(
    JNIEnv*, jclass, jint handle, jboolean flip) {
    if (handle == VXHandleTable::NO_HANDLE) return;
    if (SlideRef slide = findSlide(handle, "nativeSetBackFaceImageFlipVXSlide")) {
        slide->setBackFaceImageFlip(flip != JNI_FALSE);
    }
}

// The flag is passed on as a value and can be taken back with false. It is not the same call as
// nativeSetBackFaceImageVXSlide with image 0, which hands over a null image.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceImageClearVXSlide(
    JNIEnv*, jclass, jint handle, jboolean clear) {
    if (handle == VXHandleTable::NO_HANDLE) return;
    if (SlideRef slide = findSlide(handle, "nativeSetBackFaceImageClearVXSlide")) {
        slide->setBackFaceImageClear(clear != JNI_FALSE);
    }
}

// The animation becomes the engine's: its handle is retired here, and the frame
// manager deletes it after its end.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStartAnimationVXSlide(
    JNIEnv*, jclass, jint handle, jint animationHandle) {
    SlideRef slide = findSlide(handle, "nativeStartAnimationVXSlide");
    // The slide has to be tested before takeOver, since takeOver retires the animation's handle.
    // In the other order a stale slide would leave an animation that neither Java nor a slide
    // owns.
    if (slide == nullptr) return;
    VXAnimation* animation = VXAnimationHandles::takeOver(animationHandle, "nativeStartAnimationVXSlide");
    // Null means that the handle was refused and nothing was taken. Otherwise the pointer goes
    // straight to the slide, and this native must not use it after the call.
    if (animation != nullptr) slide->startAnimation(animation);
}

// Goes through the same steps as nativeStartAnimationVXSlide and ends in the same startAnimation,
// so ownership passes in the same way. Only the name given to the log differs, and a change to one
// of the two natives belongs in both.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRunExplicitAnimationVXSlide(
    JNIEnv*, jclass, jint handle, jint animationHandle) {
    SlideRef slide = findSlide(handle, "nativeRunExplicitAnimationVXSlide");
    if (slide == nullptr) return;
    VXAnimation* animation = VXAnimationHandles::takeOver(animationHandle, "nativeRunExplicitAnimationVXSlide");
    if (animation != nullptr) slide->startAnimation(animation);
}

// The slide runs a clone: the animation stays Java's.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetExplicitAnimationVXSlide(
    JNIEnv*, jclass, jint handle, jint animationHandle) {
    SlideRef slide = findSlide(handle, "nativeSetExplicitAnimationVXSlide");
    if (slide == nullptr) return;
    // Cloned under the lock of Java's animations: nothing leaves a set meanwhile.
    VXAnimationHandles::Ref<VXAnimation> animation = VXAnimationHandles::find(
        animationHandle, VXHandleTable::ANY_ANIMATION, nullptr, "nativeSetExplicitAnimationVXSlide");
    // Locals are destroyed in reverse order, so the animation's reference goes before the slide's.
    // The lock on Java's animations is therefore free again when the slide's hold ends, which may
    // be the last one and run disposeSlide.
    if (animation != nullptr) slide->setExplicitAnimation(animation.get());
}

// Takes no animation handle: nativeStartAnimationVXSlide has already retired the one it was given,
// so Java has no name left for a running animation.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStopAnimationVXSlide(JNIEnv*, jclass,
                                                                                                    jint handle) {
    if (SlideRef slide = findSlide(handle, "nativeStopAnimationVXSlide")) slide->stopAnimation();
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetImplicitAnimationVXSlide(
    JNIEnv*, jclass, jint handle, jint propertyType, jint interpolator, jint duration, jint repeatCount,
    jint startOffset, jint autoReverse) {
    if (SlideRef slide = findSlide(handle, "nativeSetImplicitAnimationVXSlide")) {
        // Six ints in a row, in the same order as the Java parameters. The compiler would not
        // notice two of them swapped. None is checked here, and autoReverse stays an int although
        // it reads like a flag.
        slide->setImplicitAnimation(propertyType, interpolator, duration, repeatCount, startOffset, autoReverse);
    }
}

// Proxy 0 removes the listener of the slide's implicit animations.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetProxyVXSlide(JNIEnv*, jclass,
                                                                                               jint handle,
                                                                                               jint proxyHandle,
                                                                                               jint id) {
    SlideRef slide = findSlide(handle, "nativeSetProxyVXSlide");
    if (slide == nullptr) return;
    // Empty to begin with, so that proxy 0 skips the lookup and reaches the slide as null.
    VXHandleTable::Ref<VXAnimationListenerProxy> proxy;
    if (proxyHandle != VXHandleTable::NO_HANDLE) {
        proxy = VXHandleTable::getInstance()->hold<VXAnimationListenerProxy>(proxyHandle, VXHandleTable::LISTENER_PROXY,
                                                                             "nativeSetProxyVXSlide");
        // A stale proxy must not fall through: the empty reference would look like proxy 0 and
        // remove the listener that is in place.
        if (proxy == nullptr) return;
    }
    // The cast keeps the bits of the id: an id of -1 goes on as 4294967295. Code that hands the id
    // back to Java has to turn it into a jint again to get -1.
    slide->setImplicitAnimationListenerInfo(proxy.get(), static_cast<unsigned int>(id));
}

// 3D models and particles.

JNIEXPORT jint JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeLoad3dModelFileVXSlide(
    JNIEnv* env, jclass, jint handle, jstring assetPath) {
    const char* const caller = "nativeLoad3dModelFileVXSlide";
    SlideRef slide = findSlide(handle, caller);
    // The same -1 stands for a stale slide, a null path and a model that does not load; what tells
    // them apart is the log.
    if (slide == nullptr) return VXHandleTable::FAILED_HANDLE;
    VXJniString path(env, assetPath);
    // Tested before the info line below, which formats the path with %s and needs a real string.
    if (path.c_str() == nullptr) {
        VXLog::error("%s : asset path is NULL !!!", caller);
        return VXHandleTable::FAILED_HANDLE;
    }
    VXLog::info("nativeSlide: loadModelFileFromAssetManager(%s)", path.c_str());
    // The listener lives on this native's stack, so load3DModel has to be done with it when it
    // returns. During the load, admit stores the new id in it, and shown ties that id to the
    // slide.
    VXSceneNodeHandles::SlideModel ids;
    // The condition is evaluated first, so id is read after admit has filled it in. Reading it
    // ahead of the load would always give -1.
    return slide->load3DModel(path.c_str(), &ids) != nullptr ? ids.id() : VXHandleTable::FAILED_HANDLE;
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSceneNodeVXSlide(JNIEnv*,
                                                                                                      jclass,
                                                                                                      jint handle) {
    if (SlideRef slide = findSlide(handle, "nativeRemoveSceneNodeVXSlide")) {
        // Nothing is admitted on a removal, so this listener's own id remains -1. It does no harm:
        // with a null model, shown passes on 0 in its place, and the id of the model removed is
        // retired.
        VXSceneNodeHandles::SlideModel ids;
        slide->remove3DModel(&ids);
    }
}

// Moves the 3D model, not the slide: nativeSetPositionVXSlide does that with two floats, while
// this one takes three.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetModelPositionVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z) {
    if (SlideRef slide = findSlide(handle, "nativeSetModelPositionVXSlide")) {
        slide->setModelPosition(VXVector3(x, y, z));
    }
}

// Euler degrees.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetModelRotationVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z) {
    if (SlideRef slide = findSlide(handle, "nativeSetModelRotationVXSlide")) {
        // Java sends three angles and the vector has four places, so the last is filled with 0.
        slide->setModelRotation(VXVector4(x, y, z, 0.0f));
    }
}

// Scales the 3D model; the slide's own scale is set through nativeSetScaleVXSlide and is left as
// it is.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetModelScaleVXSlide(
    JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z) {
    if (SlideRef slide = findSlide(handle, "nativeSetModelScaleVXSlide")) slide->setModelScale(VXVector3(x, y, z));
}

// A name registered before keeps its texture. Image 0 is refused by the manager.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeAddParticleTextureVXSlide(
    JNIEnv* env, jclass, jstring name, jint imageHandle) {
    // There is no slide handle among the parameters: the texture goes to the one particle effect
    // manager under its name, and is not tied to the slide that first needs it.
    ImageRef image;
    // A stale image ends the call before the name is read. Image 0 passes this point with an empty
    // reference.
    if (!findOptionalImage(imageHandle, "nativeAddParticleTextureVXSlide", image)) return;
    VXJniString textureName(env, name);
    VXParticleEffectManager::getInstance()->addTextureOnce(textureName.c_str(), image.get());
}

// A refused input leaves the slide as it was.
JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeCreateParticleEffectVXSlide(
    JNIEnv* env, jclass, jint handle, jint n, jobjectArray names, jintArray ints, jfloatArray floats,
    jintArray keyCounts, jfloatArray keys) {
    const char* const caller = "nativeCreateParticleEffectVXSlide";
    // The slide is held before the arrays are unpacked, so a stale handle costs no copying and
    // builds no effect that nobody would own.
    if (SlideRef slide = findSlide(handle, caller)) {
        // The effect is not kept here, and a refused one arrives as null. The slide stays held
        // while the arrays are read and checked, so it cannot be destroyed between the lookup and
        // this call.
        slide->addParticleEffect(particleEffectOf(env, n, names, ints, floats, keyCounts, keys, caller));
    }
}

}  // extern "C"
