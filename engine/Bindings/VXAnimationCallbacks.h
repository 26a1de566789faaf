#ifndef VORLEXA_BINDINGS_VXANIMATIONCALLBACKS_H
#define VORLEXA_BINDINGS_VXANIMATIONCALLBACKS_H

// Reports of animation start, repetition and end to the static Java methods
// of the animation class (explicit animations) and of the slide-manager class
// (a slide's implicit animations), with the animation's listener id.  Called
// on the GL thread inside the frame; before any surface init they do nothing.
// No JNI types here, so the animation code compiles without <jni.h>.

#ifdef __cplusplus
extern "C" {
#endif

void nativeOnAnimationStart(int id);
void nativeOnAnimationRepeat(int id);
void nativeOnAnimationEnd(int id);
void nativeImplicitOnAnimationStart(int id);
void nativeImplicitOnAnimationRepeat(int id);
void nativeImplicitOnAnimationEnd(int id);

#ifdef __cplusplus
}
#endif

#endif
