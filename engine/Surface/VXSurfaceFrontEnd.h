#ifndef VORLEXA_SURFACE_VXSURFACEFRONTEND_H
#define VORLEXA_SURFACE_VXSURFACEFRONTEND_H

#include <jni.h>

#include <atomic>

// The environment of the thread that last called a surface init native (the
// host's GL thread) and the VM it belongs to; null until the first init. Written
// by the init natives; read by the frame requests, nativeUpdate and the
// animation callbacks, which use gEnv only to learn the VM and then take their
// own thread's environment from it. Those may run on any thread while the host
// makes its surface again, so both are published atomically.
extern std::atomic<JNIEnv*> gEnv;
extern std::atomic<JavaVM*> g_VM;

namespace VorlexaAnimation {

// What the three surface front-ends (GL surface, external surface, wallpaper)
// have in common: each keeps its host class and that class's static
// "requestRenderView" "()V", through which the frame manager asks Java for one
// more frame, and all of them call into Java the same way.
class VXSurfaceFrontEnd {
public:
    // The frame manager's switches that decide where frame requests go.
    enum SurfaceKind { GL_SURFACE, EXTERNAL_SURFACE, WALLPAPER };

    // hostClass: the JNI name of the class that receives the frame requests.
    VXSurfaceFrontEnd(const char* hostClass, SurfaceKind kind);
    VXSurfaceFrontEnd(const VXSurfaceFrontEnd&) = delete;
    VXSurfaceFrontEnd& operator=(const VXSurfaceFrontEnd&) = delete;

    // GL thread, from an init native: keeps env and its VM, takes the class again
    // and looks the method up. The reference of an earlier init stays when it is
    // of the same class (a request may be using it), else it is deleted. A
    // missing class or method is logged and cleared; requests then do nothing.
    void initRequestRender(JNIEnv* env);

    // GL thread, the whole init native: initRequestRender, the hooks through
    // which the frame manager and the animations reach this layer and the demo
    // scenes (this kind's frame request, nativeUpdate, the animation callbacks,
    // the demo maker), the frame manager's create, its wallpaper and external
    // switches set for this kind of surface, and the demo scene on for any demo
    // value but 0. The last init decides which front-end receives the frame requests.
    void initSurface(JNIEnv* env, jint demo);

    // Any thread: one call of the static method, attaching the thread when the VM
    // does not know it. Nothing before a successful init. An exception thrown in
    // Java is cleared, so it never reaches the caller's Java frames.
    void requestRender();

    // Every call looks the class and the static method up again (nothing cached),
    // then calls it: with one int argument for "(I)V", none for "()V". name is the
    // caller's own, used in the three ERROR lines "Failed AttachCurrentThread
    // function in <name>", "<name> : NativesCls == NULL", "<name> : jMethod == NULL".
    // Before any init it does nothing and logs nothing.
    static void callStaticByName(const char* name, const char* className, const char* methodName,
                                 const char* signature, jint argument);

    // The asset manager of a host AssetManager object, handed to the frame manager
    // (null included, after an ERROR line, when the object gives none).
    static void setAssetManager(JNIEnv* env, jobject assetManager);

private:
    // The static "requestRenderView" "()V" of host; null, logged and cleared, when it has none.
    jmethodID requestMethodOf(JNIEnv* env, jclass host) const;

    const char* mHostClass;
    SurfaceKind mKind;
    // Written at init on the GL thread, read by requests from any thread.
    std::atomic<jclass> mClass;
    std::atomic<jmethodID> mMethod;
};

}  // namespace VorlexaAnimation

#endif
