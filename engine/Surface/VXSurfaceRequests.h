#ifndef VORLEXA_SURFACE_VXSURFACEREQUESTS_H
#define VORLEXA_SURFACE_VXSURFACEREQUESTS_H

// The calls through which the frame manager reaches the Java host of the
// active surface. No JNI types here, so the frame manager compiles without
// <jni.h>. They are in the library's dynamic symbol table under these names.

#define VX_SURFACE_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

// Ask the host for one more frame (its static "requestRenderView" "()V"); any
// thread. Nothing before the front-end's init.
VX_SURFACE_EXPORT void requestRenderGLSurface();
VX_SURFACE_EXPORT void requestRenderGLExternalSurface();
VX_SURFACE_EXPORT void requestRenderGLWallpaper();

// Tells the GL-surface host (its static "nativeUpdate" "()V"), whichever
// front-end is active, that a frame consumed an image. GL thread, at the end
// of the frame; nothing before any init.
VX_SURFACE_EXPORT void nativeUpdate();

#ifdef __cplusplus
}
#endif

#endif
