#ifndef VORLEXA_RENDER_VXVIEWPORT_H
#define VORLEXA_RENDER_VXVIEWPORT_H

#include "Mathematics/VXMatrix.h"

namespace VorlexaAnimation {

// The 2D projection every slide is drawn through: surface pixels, origin at the
// top left, y down, depth -1000 to 1000, and a viewer 900 pixels in front
// (element 11 = 1/900) so that z offsets and rotations about x or y show
// perspective. GL thread only.
class VXViewport {
public:
    // Turns off culling, depth, stencil and dithering; 800 x 600 until the first resize.
    static void initialize();
    // Sets the y-down projection and the GL viewport. A width or height below 1
    // keeps the previous projection (it would divide by zero) but still sets the
    // viewport.
    static void initializeOrtho(float width, float height, float zNear, float zFar);
    static void resize(float width, float height);
    // The projection of a render target, y up when asked; the caller sets the viewport.
    static void setOrtho(float width, float height, float zNear, float zFar, bool yUp);
    static VXMatrix& getProjection() { return mProjection; }
    static const VXMatrix& getModelViewProjection() { return mModelViewProjection; }
    static float getWidth() { return mViedWidth; }
    static float getHeight() { return mViedHeight; }

    static void restore() {}
    static void update() {}
    static void finalize() {}

private:
    VXViewport() = delete;
    static void buildProjection(float width, float height, float zNear, float zFar, bool yUp);

    static float mViedWidth;
    static float mViedHeight;
    static float mNear;
    static float mFar;
    static VXMatrix mProjection;
    static VXMatrix mModelView;
    static VXMatrix mModelViewProjection;
};

}  // namespace VorlexaAnimation

#endif
