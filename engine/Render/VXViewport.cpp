/*
 * Builds the shared projection matrices from a size and a depth range, and sets the GL viewport on
 * the paths that draw to the surface. Both public ways of setting a projection go through
 * buildProjection, and the last accepted call wins, so after setOrtho for a render target the
 * surface projection must be set again.
 */
#include "Render/VXViewport.h"

#include <GLES2/gl2.h>

#include "Render/VXGLState.h"

namespace VorlexaAnimation {

float VXViewport::mViedWidth = 800.0f;
float VXViewport::mViedHeight = 600.0f;
float VXViewport::mNear = -1000.0f;
float VXViewport::mFar = 1000.0f;
VXMatrix VXViewport::mProjection;
VXMatrix VXViewport::mModelView;
VXMatrix VXViewport::mModelViewProjection;

namespace {

// Clip w = 1 + z / 900: a point 900 units behind the slide plane is drawn at half size.
const float kPerspective = 1.0f / 900.0f;

// Surface sides as GL wants them; a side below 1 (or NaN) is 0.
GLsizei viewportSide(float side) {
    if (!(side >= 1.0f)) return 0;
    // The cap keeps infinity and huge sides out of the cast, whose result would be undefined for
    // them.
    return side < 16777216.0f ? static_cast<GLsizei>(side) : 16777216;
}

}  // namespace

void VXViewport::initialize() {
    VXGLState* gl = VXGLState::getInstance();
    gl->disable(GL_CULL_FACE);
    gl->disable(GL_DEPTH_TEST);
    gl->disable(GL_STENCIL_TEST);
    gl->disable(GL_DITHER);
    initializeOrtho(800.0f, 600.0f, -1000.0f, 1000.0f);
}

void VXViewport::buildProjection(float width, float height, float zNear, float zFar, bool yUp) {
    // NaN fails both tests as well.
    if (!(width >= 1.0f) || !(height >= 1.0f)) {
        // The early return leaves size, depth range and matrices all as they were, so they still
        // match each other.
        return;
    }
    mViedWidth = width;
    mViedHeight = height;
    mNear = zNear;
    mFar = zFar;
    mModelView.setIdentity();
    mProjection = yUp ? VXMatrix::ortho(0.0f, 0.0f, width, height, zNear, zFar)
                      : VXMatrix::ortho(0.0f, height, width, 0.0f, zNear, zFar);
    // Written after ortho, which replaces the whole matrix.
    mProjection.m[11] = kPerspective;
    mModelViewProjection = mModelView * mProjection;
}

void VXViewport::initializeOrtho(float width, float height, float zNear, float zFar) {
    buildProjection(width, height, zNear, zFar, false);
    glViewport(0, 0, viewportSide(width), viewportSide(height));
}

// Reuses the depth range of the last accepted projection, including one given to setOrtho.
void VXViewport::resize(float width, float height) { initializeOrtho(width, height, mNear, mFar); }

void VXViewport::setOrtho(float width, float height, float zNear, float zFar, bool yUp) {
    buildProjection(width, height, zNear, zFar, yUp);
}

}  // namespace VorlexaAnimation
