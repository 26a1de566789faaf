#ifndef VORLEXA_BINDINGS_VXANIMATIONCALLBACKS_H
#define VORLEXA_BINDINGS_VXANIMATIONCALLBACKS_H

// Reports of animation start, repetition and end to the static Java methods
// of the animation class (explicit animations) and of the slide-manager class
// (a slide's implicit animations), with the animation's listener id.  The
// listener proxies call them, once a surface init installed them, on the GL
// thread inside the frame; before any surface init they do nothing.  No JNI
// types here.  They are in the library's dynamic symbol table under these names.

#define VX_CALLBACK_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

VX_CALLBACK_EXPORT void nativeOnAnimationStart(int id);
VX_CALLBACK_EXPORT void nativeOnAnimationRepeat(int id);
VX_CALLBACK_EXPORT void nativeOnAnimationEnd(int id);
VX_CALLBACK_EXPORT void nativeImplicitOnAnimationStart(int id);
VX_CALLBACK_EXPORT void nativeImplicitOnAnimationRepeat(int id);
VX_CALLBACK_EXPORT void nativeImplicitOnAnimationEnd(int id);

#ifdef __cplusplus
}

namespace VorlexaAnimation {

// Gives the animation listener proxies these six as their reports; a surface
// init calls it (the animation code sits below the bindings). Again changes nothing.
void installAnimationCallbacks();

}  // namespace VorlexaAnimation
#endif

#endif
