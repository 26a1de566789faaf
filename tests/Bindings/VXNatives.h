// The natives under test, as the engine archive defines them: the tests call
// them directly with a real JVM's environment, as the JVM would.
#ifndef VORLEXA_TESTS_BINDINGS_VXNATIVES_H
#define VORLEXA_TESTS_BINDINGS_VXNATIVES_H

#include <jni.h>

extern "C" {

// VXAnimationNatives.cpp
void Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetInterpolatorVXAnimation(JNIEnv*, jclass, jint animationHandle, jint interpolator);
// C linkage leaves parameter types out of the symbol, so a declaration here that disagrees with
// its definition still links and then passes arguments wrongly. Change the two together, along
// with the Java method.
void Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetAnimationPropertyVXAnimation(JNIEnv*, jclass, jint animationHandle, jint duration, jint repeatCount, jboolean autoReverse, jint startOffset);
// Both handles are plain jints, so swapping them compiles without a warning. The animation comes
// first and the proxy second.
void Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetListenerVXAnimation(JNIEnv*, jclass, jint animationHandle, jint proxyHandle);
// Returns nothing, like the other delete natives here, so a test has to look elsewhere, such as in
// the handle table or the log, to see what a call did.
void Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteVXAnimation(JNIEnv*, jclass, jint animationHandle);
// The method's spelling is part of the symbol the JVM looks up, so it must stay letter for letter
// the same here, in the definition and in the Java class.
jint Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeCreteProxyVXAnimation(JNIEnv*, jclass, jint kind);
void Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteProxyVXAnimation(JNIEnv*, jclass, jint proxyHandle);
// This name has no VXAnimation ending, unlike its neighbours. The symbol has to repeat the Java
// method name exactly, so the endings cannot be evened out here alone.
void Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetListenerID(JNIEnv*, jclass, jint animationHandle, jint id);

// VXAnimationSetNatives.cpp
jint Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeCreateVXAnimationSet(JNIEnv*, jclass);
// The flag is a jint and not a jboolean, so the full 32-bit value reaches the native, where a
// jboolean would keep just the low 8 bits.
void Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeShareAnimationInfo(JNIEnv*, jclass, jint setHandle, jint flag);
// Adding reports a result while removing, below, does not. The set comes first and the child
// second in both, and the compiler cannot tell the two handles apart.
jboolean Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeAddAnimationVXAnimationSet(JNIEnv*, jclass, jint setHandle, jint childHandle);
void Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeRemoveAnimationVXAnimationSet(JNIEnv*, jclass, jint setHandle, jint childHandle);
// Takes duration, repeat count, auto-reverse and start offset in the same order as
// nativeSetAnimationPropertyVXAnimation, with the set's handle in the animation's place.
void Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeSetPropertyVXAnimationSet(JNIEnv*, jclass, jint setHandle, jint duration, jint repeatCount, jboolean autoReverse, jint startOffset);

// VXBasicAnimationNatives.cpp
jint Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeCreateVXBasicAnimation(JNIEnv*, jclass, jint propertyType);
// The environment is named where a native receives Java arrays, strings or bitmaps, since their
// contents can be reached only through it. A test must pass a real one here. The arrays carry
// their own lengths, so no count is passed.
void Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeSetValueVXBasicAnimation(JNIEnv* env, jclass, jint animationHandle, jint propertyType, jfloatArray from, jfloatArray to);

// VXKeyFrameAnimationNatives.cpp
jint Java_com_vlx_android_vorlexaanimation_animation_VXKeyFrameAnimation_nativeCreateVXKeyFrameAnimation(JNIEnv*, jclass, jint propertyType);
// One call carries one key time with one value array, so an animation with three keys takes three
// calls on the same handle.
void Java_com_vlx_android_vorlexaanimation_animation_VXKeyFrameAnimation_nativeAddKeyProperty(JNIEnv* env, jclass, jint animationHandle, jint propertyType, jfloat keyTime, jfloatArray value);

// VXSlideNatives.cpp
jint Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitializeVXSlide(JNIEnv* env, jclass, jint slideType, jint parentHandle, jfloat x, jfloat y, jfloat width, jfloat height, jfloatArray color, jobject bitmap);
// As with the other slide natives that act on one slide, the slide's handle follows the two JNI
// arguments. A jint carries no type, so passing an animation or image handle here compiles just as
// well.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeDestroyVXSlide(JNIEnv*, jclass, jint handle);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRootSlideVXSlide(JNIEnv*, jclass, jint handle);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeDisplaySlideTreesVXSlide(JNIEnv*, jclass, jint handle);
// Hands back a Java array as a local reference. A test reads the floats through the environment,
// for instance with GetFloatArrayRegion, and not through a native pointer.
jfloatArray Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeGetRegionVXSlide(JNIEnv* env, jclass, jint handle);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeAddSlideVXSlide(JNIEnv*, jclass, jint handle, jint childHandle);
// The child's handle comes before the index. Both are jints, so reversed arguments compile and
// name a different child and place.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeAddSlideIndexVXSlide(JNIEnv*, jclass, jint handle, jint childHandle, jint index);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSlideVXSlide(JNIEnv*, jclass, jint handle, jint childHandle);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveAllSlidesVXSlide(JNIEnv*, jclass, jint handle);
// Takes an index where nativeRemoveSlideVXSlide takes a child's handle. The two signatures are
// identical, so picking the wrong one shows up only at run time.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSlideAtVXSlide(JNIEnv*, jclass, jint handle, jint index);
// The last argument is a count and not an end index: children 2, 3 and 4 are written as start 2,
// count 3.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSlidesVXSlide(JNIEnv*, jclass, jint handle, jint start, jint count);
jboolean Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeIsSlideAnimating(JNIEnv*, jclass, jint handle);
// The nativeInit natives from here to nativeInitZPositionVXSlide have nativeSet counterparts
// below, mostly with the same parameters. A call to the wrong one of a pair compiles, so check the
// name when a test behaves unexpectedly.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitRegionVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat width, jfloat height);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitRotationVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z, jfloat w);
// The fourth float has no name but is still part of the signature, so calls must supply it.
// nativeSetScaleVXSlide takes three floats, so a call copied from one to the other does not
// compile.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitScaleVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z, jfloat);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitOpacityVXSlide(JNIEnv*, jclass, jint handle, jfloat opacity);
// The colour arrives as four separate floats in the order r, g, b, a, whereas
// nativeInitializeVXSlide takes its colour as one Java float array.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitBackgroundColorVXSlide(JNIEnv*, jclass, jint handle, jfloat r, jfloat g, jfloat b, jfloat a);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitZPositionVXSlide(JNIEnv*, jclass, jint handle, jfloat z);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRegionVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat width, jfloat height);
// Has the same parameter list as nativeSetRegionVXSlide but is a separate entry point. Results for
// one say nothing about the other, so each needs a test of its own.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBoundsVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat width, jfloat height);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetPositionVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetPivotPointVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetZPositionVXSlide(JNIEnv*, jclass, jint handle, jfloat z);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRotationVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z, jfloat w);
// Eight floats in a row: the whole starting rotation first, then the whole target, each as x, y,
// z, w. Interleaving from and to values would compile and mix the two rotations.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRotationFromVXSlide(JNIEnv*, jclass, jint handle, jfloat fromX, jfloat fromY, jfloat fromZ, jfloat fromW, jfloat toX, jfloat toY, jfloat toZ, jfloat toW);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetScaleVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z);
// Shares its shape, a handle and three floats, with the scale setter above and the ratio setter
// below, so the function name is all that separates them at a call.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetDeformRatioVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRTERatioVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackgroundColorVXSlide(JNIEnv*, jclass, jint handle, jfloat r, jfloat g, jfloat b, jfloat a);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetOpacityVXSlide(JNIEnv*, jclass, jint handle, jfloat opacity);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetCornerRadiusVXSlide(JNIEnv*, jclass, jint handle, jfloat radius);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBorderWidthVXSlide(JNIEnv*, jclass, jint handle, jfloat width);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBorderColorVXSlide(JNIEnv*, jclass, jint handle, jfloat r, jfloat g, jfloat b, jfloat a);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetShadowRadiusVXSlide(JNIEnv*, jclass, jint handle, jfloat radius);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetShadowColorVXSlide(JNIEnv*, jclass, jint handle, jfloat r, jfloat g, jfloat b, jfloat a);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetShadowOpacityVXSlide(JNIEnv*, jclass, jint handle, jfloat opacity);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetShadowOffsetVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y);
// The type is a bare jint, and nothing in the signature limits its range. A test can therefore
// pass numbers outside the engine's own set to see how the native treats them.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightTypeVXSlide(JNIEnv*, jclass, jint handle, jint type);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightAngleVXSlide(JNIEnv*, jclass, jint handle, jfloat angle);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightRadiusVXSlide(JNIEnv*, jclass, jint handle, jfloat radius);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightOpacityVXSlide(JNIEnv*, jclass, jint handle, jfloat opacity);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightPowerVXSlide(JNIEnv*, jclass, jint handle, jfloat power);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightOffsetVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightColorVXSlide(JNIEnv*, jclass, jint handle, jfloat r, jfloat g, jfloat b, jfloat a);
// The three texture region setters take an origin and a size, not two corners. A region from (1,
// 2) to (4, 6) is passed as 1, 2, 3, 4.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetTextureRegionVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat width, jfloat height);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceTextureRegionVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat width, jfloat height);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetTextureScaleToFitRegionVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat width, jfloat height);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetScaleToFitTypeVXSlide(JNIEnv*, jclass, jint handle, jint type);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetZOrderTypeVXSlide(JNIEnv*, jclass, jint handle, jint type);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetDeformTypeVXSlide(JNIEnv*, jclass, jint handle, jint type);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetDeformDirectionVXSlide(JNIEnv*, jclass, jint handle, jint direction);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBlendTypeVXSlide(JNIEnv*, jclass, jint handle, jint type);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRTEffectTypeVXSlide(JNIEnv*, jclass, jint handle, jint type);
// A jboolean is an unsigned 8-bit value, so an int argument is cut to its low byte: 256 arrives as
// 0, which is false. Pass JNI_TRUE or JNI_FALSE.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetClipSubSlidesVXSlide(JNIEnv*, jclass, jint handle, jboolean clip);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetHiddenVXSlide(JNIEnv*, jclass, jint handle, jboolean hidden);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetOrthogonalVXSlide(JNIEnv*, jclass, jint handle, jboolean orthogonal);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetCustomRTEVXSlide(JNIEnv*, jclass, jint handle, jboolean custom);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetHoldOpacityVXSlide(JNIEnv*, jclass, jint handle, jboolean hold);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetHoldScaleVXSlide(JNIEnv*, jclass, jint handle, jboolean hold);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetCaptureVXSlide(JNIEnv*, jclass, jint handle, jboolean capture);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetAntiAliasing(JNIEnv*, jclass, jint handle, jboolean antiAliasing);
// Takes the Java bitmap object itself and so needs a real environment, while nativeSetImageVXSlide
// below takes the handle of an image created beforehand through the VXImage natives.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBitmapVXSlide(JNIEnv* env, jclass, jint handle, jobject bitmap);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetImageVXSlide(JNIEnv*, jclass, jint handle, jint imageHandle);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceImageVXSlide(JNIEnv*, jclass, jint handle, jint imageHandle);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceImageFlipVXSlide(JNIEnv*, jclass, jint handle, jboolean flip);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceImageClearVXSlide(JNIEnv*, jclass, jint handle, jboolean clear);
// The start, run and set natives that follow share one signature, with the slide's handle first
// and the animation's second. Neither the compiler nor the linker notices a mix-up of the names or
// of the two handles.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStartAnimationVXSlide(JNIEnv*, jclass, jint handle, jint animationHandle);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRunExplicitAnimationVXSlide(JNIEnv*, jclass, jint handle, jint animationHandle);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetExplicitAnimationVXSlide(JNIEnv*, jclass, jint handle, jint animationHandle);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStopAnimationVXSlide(JNIEnv*, jclass, jint handle);
// The order differs from nativeSetAnimationPropertyVXAnimation: start offset comes before
// auto-reverse here, and auto-reverse is a jint. Since the values convert silently, arguments
// copied from the other call would compile and land in the wrong places.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetImplicitAnimationVXSlide(JNIEnv*, jclass, jint handle, jint propertyType, jint interpolator, jint duration, jint repeatCount, jint startOffset, jint autoReverse);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetProxyVXSlide(JNIEnv*, jclass, jint handle, jint proxyHandle, jint id);
// Returns the handle of the slide's own copy of the model, a positive number. A null path or a
// model that cannot be loaded gives -1 and leaves the slide's current scene in place.
jint Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeLoad3dModelFileVXSlide(JNIEnv* env, jclass, jint handle, jstring assetPath);
// Works without an environment. It ends the life of the model's handle together with the scene,
// and on a slide that has no scene it logs an error.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSceneNodeVXSlide(JNIEnv*, jclass, jint handle);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetModelPositionVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z);
// Takes three floats, where nativeSetRotationVXSlide for the slide itself takes four, so rotation
// values cannot be passed on from one to the other unchanged.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetModelRotationVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z);
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetModelScaleVXSlide(JNIEnv*, jclass, jint handle, jfloat x, jfloat y, jfloat z);
// Has no slide handle in its signature: the texture is given by a name and an image handle alone.
// The name is a Java string, so the caller needs a real environment.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeAddParticleTextureVXSlide(JNIEnv* env, jclass, jstring name, jint imageHandle);
// Strings, ints and floats travel in separate Java arrays, and the signature says nothing about
// how their lengths relate. A test that builds them has to keep them consistent with what the
// definition reads.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeCreateParticleEffectVXSlide(JNIEnv* env, jclass, jint handle, jint n, jobjectArray names, jintArray ints, jfloatArray floats, jintArray keyCounts, jfloatArray keys);

// VXSlideManagerNatives.cpp
jboolean Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeIsAnimatingVXSlideManager(JNIEnv*, jclass);
// The switch is a jint going in, but nativeIsEnableGlobalAnimation returns a jboolean. A test that
// compares the two should compare truth values, not raw numbers.
void Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeEnableGlobalAnimation(JNIEnv*, jclass, jint flag);
jboolean Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeIsEnableGlobalAnimation(JNIEnv*, jclass);
jfloat Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeGetFPS(JNIEnv*, jclass);
jint Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeCheckPageStatus(JNIEnv*, jclass, jint handle);

// VXImageNatives.cpp
jint Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeCreateVXImage(JNIEnv*, jclass);
// Images have handles of their own kind, created by nativeCreateVXImage, but they are jints like
// slide handles and the compiler does not keep them apart.
void Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeDeleteVXImage(JNIEnv*, jclass, jint handle);
void Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeLock(JNIEnv*, jclass, jint handle);
void Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeUnlock(JNIEnv*, jclass, jint handle);
// Differs from nativeSetBitmapVXSlide in its target: the handle here names an image, which can
// then be given to a slide through nativeSetImageVXSlide.
void Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeSetBitmap(JNIEnv* env, jclass, jint handle, jobject bitmap);
void Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeSetAlphaType(JNIEnv*, jclass, jint handle, jint alphaType);

// VXSceneNodeNatives.cpp
jint Java_com_vlx_android_vorlexaanimation_scene_VXSceneNode_nativeLoad3dModelFile(JNIEnv* env, jclass, jstring name);

// VXSpriteAnimationNatives.cpp
jint Java_com_vlx_android_vorlexaanimation_animation_VXSpriteAnimation_nativeCreateVXSpriteAnimation(JNIEnv*, jclass, jint mode, jint imageHandle, jint frameWidth, jint frameHeight);
// The interval is given as a start frame and an end frame, unlike nativeRemoveSlidesVXSlide, which
// takes a start and a count.
void Java_com_vlx_android_vorlexaanimation_animation_VXSpriteAnimation_nativeSetIntervalVXSpriteAnimation(JNIEnv*, jclass, jint animationHandle, jint startFrame, jint endFrame);

// VXTransitionAnimationNatives.cpp
jint Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeCreateVXTransitionAnimation__I(JNIEnv*, jclass, jint transitionType);
// The Java method is overloaded, so JNI adds two underscores and the argument types to the name:
// IFFFFI stands for an int, four floats and an int. Changing a parameter therefore changes the
// symbol too, and the other overload keeps its own ending, I.
jint Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeCreateVXTransitionAnimation__IFFFFI(JNIEnv*, jclass, jint transitionType, jfloat, jfloat, jfloat, jfloat, jint);
void Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeSetDirectionTypeVXTransitionAnimation(JNIEnv*, jclass, jint animationHandle, jint direction);

// VXGLExternalSurface.cpp
void Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeInitVXGLExternalSurface(JNIEnv* env, jclass, jint demo);
// The third jint has no telling name but must still be passed, as in the resize natives of the
// other two surface classes below.
void Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeResizeVXGLExternalSurface(JNIEnv*, jclass, jint width, jint height, jint third);
void Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeRenderVXGLExternalSurface(JNIEnv*, jclass, jint flag);
void Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeResumeVXGLExternalSurface(JNIEnv*, jclass);
void Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativePauseVXGLExternalSurface(JNIEnv*, jclass);
// Takes a Java AssetManager and needs a real environment. The model tests bypass it and set the
// native asset manager on VXRenderPartManager themselves.
void Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeSetAssetManager(JNIEnv* env, jclass, jobject assetManager);
void Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeSwapAnimationVXGLExternalSurface(JNIEnv*, jclass);
void Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeEnableShowFPS(JNIEnv*, jclass, jboolean enable);
void Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeEnableLogFPS(JNIEnv*, jclass, jboolean enable);

// VXGLSurface.cpp
void Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeInitVXGLSurface(JNIEnv* env, jclass, jint demo);
// These repeat the VXGLExternalSurface set under another package and class. The symbols differ, so
// both sets link into one test binary, and a call exercises just the class in its name.
void Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeResizeVXGLSurface(JNIEnv*, jclass, jint width, jint height, jint third);
void Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeRenderVXGLSurface(JNIEnv*, jclass, jint flag);
void Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeResumeVXGLSurface(JNIEnv*, jclass);
void Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativePauseVXGLSurface(JNIEnv*, jclass);
void Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeSetAssetManager(JNIEnv* env, jclass, jobject assetManager);
void Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeSwapAnimationVXGLSurface(JNIEnv*, jclass);
void Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableShowFPS(JNIEnv*, jclass, jboolean enable);
void Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableLogFPS(JNIEnv*, jclass, jboolean enable);
void Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableTranslucent(JNIEnv*, jclass, jboolean enable);
void Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableUpdateListener(JNIEnv*, jclass, jboolean enable);
// Returns a jboolean and takes no handle, so what it reports cannot be tied to a particular
// surface by the caller.
jboolean Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeGetFirstLoadFinished(JNIEnv*, jclass);

// VXGLWallpaper.cpp
void Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeInitVXGLSurface(JNIEnv* env, jclass, jint demo);
// The class part of the name is VXWallpaperNative although the methods end in VXGLSurface. Package
// and class are part of the symbol, which keeps these apart from the glsurface natives with the
// same method names.
void Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeResizeVXGLSurface(JNIEnv*, jclass, jint width, jint height, jint third);
void Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeRenderVXGLSurface(JNIEnv*, jclass, jint flag);
void Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeResumeVXGLSurface(JNIEnv*, jclass);
void Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativePauseVXGLSurface(JNIEnv*, jclass);
void Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeSetAssetManager(JNIEnv* env, jclass, jobject assetManager);
void Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeSwapAnimationVXGLSurface(JNIEnv*, jclass);
void Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeEnableShowFPS(JNIEnv*, jclass, jboolean enable);
void Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeEnableLogFPS(JNIEnv*, jclass, jboolean enable);
// This set ends here: nativeEnableUpdateListener and nativeGetFirstLoadFinished are declared for
// VXGLSurface but not for the wallpaper class, so a test shared between the two cannot rely on
// them.
void Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeEnableTranslucent(JNIEnv*, jclass, jboolean enable);

}  // extern "C"

#endif
