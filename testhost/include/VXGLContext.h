// An OpenGL ES 2.0 context on an EGL pbuffer (Mesa llvmpipe), for tests,
// benchmarks and the demo. The engine draws into whatever context is current;
// this is what makes one current.
//
// One object is used from one thread at a time. Several may live in one
// process; each is current on at most one thread, and a thread has at most one
// current (making another current releases the first). Errors are printed to
// stderr, kept in lastError() and returned as false or an empty result.
#ifndef VORLEXA_TESTHOST_VXGLCONTEXT_H
#define VORLEXA_TESTHOST_VXGLCONTEXT_H

#include <string>

#include "VXRgbaImage.h"

namespace VorlexaTest {

class GLContext {
public:
    GLContext() = default;
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    // RGBA 8888, depth 24, stencil 8; current on the calling thread on success.
    // Refused while this object already holds a context.
    bool create(int width, int height);
    // Destroys and creates again at the same size, current on the calling
    // thread: a fresh context in which the old GL names mean nothing, as after
    // a context loss.
    bool recreate();
    // Releases the context from the calling thread first. A context still
    // current on another thread stays current there; EGL frees it once that
    // thread makes another context current or none.
    void destroy();

    bool makeCurrent();
    // Nothing to do (true) when this context is not current on this thread.
    bool releaseCurrent();

    bool isCreated() const { return mContext != nullptr; }
    bool isCurrent() const;
    // The size of the last create, kept after destroy for recreate.
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    // The default framebuffer (whatever framebuffer is bound, which is put
    // back), row 0 at the top. Needs this context current on the calling thread.
    RgbaImage readPixels() const;
    // y from the top. Transparent black, reported, outside the frame or when
    // this context is not current here.
    Rgba pixel(int x, int y) const;
    bool writePng(const std::string& path) const;

    const std::string& lastError() const { return mLastError; }

private:
    bool fail(const char* format, ...) const __attribute__((__format__(printf, 2, 3)));
    bool requireCurrent(const char* operation) const;

    // EGLSurface and EGLContext; EGL stays out of this header.
    void* mSurface = nullptr;
    void* mContext = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    mutable std::string mLastError;
};

}  // namespace VorlexaTest

#endif
