// The natives under test, declared by the JNI headers that javac writes from
// the Java host classes (the engine's natives sources include the same ones):
// the tests call them directly with a real JVM's environment, as the JVM would.
#ifndef VORLEXA_TESTS_BINDINGS_VXNATIVES_H
#define VORLEXA_TESTS_BINDINGS_VXNATIVES_H

#include "com_vlx_android_vorlexaanimation_animation_VXAnimation.h"
#include "com_vlx_android_vorlexaanimation_animation_VXAnimationSet.h"
#include "com_vlx_android_vorlexaanimation_animation_VXBasicAnimation.h"
#include "com_vlx_android_vorlexaanimation_animation_VXKeyFrameAnimation.h"
#include "com_vlx_android_vorlexaanimation_animation_VXSpriteAnimation.h"
#include "com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation.h"
#include "com_vlx_android_vorlexaanimation_basetype_VXImage.h"
#include "com_vlx_android_vorlexaanimation_debug_VXFTrace.h"
#include "com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface.h"
#include "com_vlx_android_vorlexaanimation_glsurface_VXGLSurface.h"
#include "com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative.h"
#include "com_vlx_android_vorlexaanimation_scene_VXSceneNode.h"
#include "com_vlx_android_vorlexaanimation_slide_VXSlide.h"
#include "com_vlx_android_vorlexaanimation_slide_VXSlideManager.h"
#include "com_vlx_android_vorlexaanimation_testcase_physicspaper_paperapi_PaperApiWrapper.h"

#endif
