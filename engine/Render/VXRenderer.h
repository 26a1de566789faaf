#ifndef VORLEXA_RENDER_VXRENDERER_H
#define VORLEXA_RENDER_VXRENDERER_H

#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector2.h"

namespace VorlexaAnimation {

class VXProjectionSlide;
class VXRenderScene;

// The GPU families the renderer tells apart; only VideoCore changes behaviour
// (its render targets get no stencil buffer).
enum VXGPUFamily { VX_GPU_UNKNOWN = 0, VX_GPU_VIDEOCORE, VX_GPU_ADRENO, VX_GPU_MALI, VX_GPU_SGX, VX_GPU_TEGRA };

// The GL-side driver of the drawing: it starts the GL-owning managers when the
// surface is created, owns the single render scene, follows resizes, runs the
// per-frame update and draw, and rebuilds every GL object after a context loss.
// All static; GL thread only (the frame manager calls the frame steps under its
// main lock, the surface callbacks the rest).
class VXRenderer {
public:
    // Surface created, context current. A second call means a new context: the
    // GL names held so far are dropped without being deleted and a restore is
    // requested, so the next update uploads every texture again.
    static void initialize();
    // Whether the calling thread has a current GL context: the driver then names
    // its version. Without one every GL call does nothing.
    static bool hasCurrentContext();
    // Deletes the scene; other GL objects are left alone, the context may be gone.
    static void finalize();
    static void resize(int width, int height);
    // The work happens in the next updateScene, with the new context current.
    static void restore();
    // A non-null root is resolved and made the absolute root; the scene is made
    // when missing. A null root leaves the scene drawing nothing.
    static void setRootSlide(VXProjectionSlide* root);
    // The next frame rebuilds the layer lists and re-initialises every drawn patch.
    static void requestRender();
    // Seconds since the previous drawn frame; the shader clock does not use it
    // (it advances 1/60 s per frame).
    static void updateScene(float frameTime);
    static void renderScene();
    // Hands the particle renderer its camera: identity world and view, and the
    // current 2D projection (copied at every call, so a resize reaches it).
    static void setCamera();

    static VXRenderScene* getScene() { return mBackScene; }
    static VXVector2 getViewSize() { return mViewSize; }
    // Normalised touch position kept for the deformation meshes (initialize
    // hands them this getter); nothing here reads it.
    static const VXVector2& getTouchPosition() { return mTouchPosition; }
    static void setTouchPosition(const VXVector2& position) { mTouchPosition = position; }
    static bool isRestoreRequested() { return mRequestedRestore; }
    static bool isFinalizeRequested() { return mRequestedFinalize; }
    static const VXMatrix& getCameraWorld() { return mCameraWorld; }
    static const VXMatrix& getCameraView() { return mCameraView; }
    static const VXMatrix& getCameraProjection() { return mCameraProjection; }

    static bool isVideoCore() { return mIsVideoCore; }
    static bool isAdreno() { return mIsAdreno; }
    static bool isMali() { return mIsMali; }
    static bool isSGX() { return mIsSGX; }
    static bool isTegra() { return mIsTegra; }

    // The family named first in the order VideoCore, Adreno, Mali, SGX, Tegra
    // that the renderer string contains; null counts as empty.
    static VXGPUFamily detectGPUFamily(const char* renderer);

    // The shader clock's step per rendered frame.
    static constexpr float kShaderClockStep = 1.0f / 60.0f;

private:
    VXRenderer() = delete;

    static VXRenderScene* mBackScene;
    static VXVector2 mViewSize;
    static VXVector2 mTouchPosition;
    static bool mRequestedRestore;
    static bool mRequestedFinalize;
    // initialize ran once: a later call is a new context.
    static bool mInitialized;
    // initialize already rebuilt the programs in the current context, so the
    // pending restore must not drop them again.
    static bool mProgramsRebuilt;
    static bool mIsVideoCore;
    static bool mIsAdreno;
    static bool mIsMali;
    static bool mIsSGX;
    static bool mIsTegra;
    static VXMatrix mCameraWorld;
    static VXMatrix mCameraView;
    static VXMatrix mCameraProjection;
};

}  // namespace VorlexaAnimation

#endif
