/*
 * Wraps an EGL pbuffer surface and an OpenGL ES 2 context in one object, and reads finished frames
 * back as top-first RGBA images, single pixels or PNG files. All objects share one EGL display and
 * config, opened under a mutex by the first create and reused afterwards. create builds the
 * surface and context, makes them current and stores them only once every step has succeeded; the
 * other operations work from those stored handles. Pixel reads first check that the context is
 * current on the calling thread, then borrow the default framebuffer and restore the previous
 * binding. Failures go through one function that records the message, prints it and returns false.
 */
#include "VXGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "VXPng.h"

namespace VorlexaTest {

namespace {

struct EglErrorName {
    EGLint code;
    const char* name;
};

const EglErrorName kEglErrors[] = {
    {EGL_SUCCESS, "EGL_SUCCESS"},
    {EGL_NOT_INITIALIZED, "EGL_NOT_INITIALIZED"},
    {EGL_BAD_ACCESS, "EGL_BAD_ACCESS (current on another thread?)"},
    {EGL_BAD_ALLOC, "EGL_BAD_ALLOC"},
    {EGL_BAD_ATTRIBUTE, "EGL_BAD_ATTRIBUTE"},
    {EGL_BAD_CONFIG, "EGL_BAD_CONFIG"},
    {EGL_BAD_CONTEXT, "EGL_BAD_CONTEXT"},
    {EGL_BAD_CURRENT_SURFACE, "EGL_BAD_CURRENT_SURFACE"},
    {EGL_BAD_DISPLAY, "EGL_BAD_DISPLAY"},
    {EGL_BAD_MATCH, "EGL_BAD_MATCH"},
    {EGL_BAD_NATIVE_PIXMAP, "EGL_BAD_NATIVE_PIXMAP"},
    {EGL_BAD_NATIVE_WINDOW, "EGL_BAD_NATIVE_WINDOW"},
    {EGL_BAD_PARAMETER, "EGL_BAD_PARAMETER"},
    {EGL_BAD_SURFACE, "EGL_BAD_SURFACE"},
    {EGL_CONTEXT_LOST, "EGL_CONTEXT_LOST"},
};

// Linear search, used on failure paths only. The returned text is static, so callers may keep the
// pointer.
const char* eglErrorName(EGLint code) {
    for (const EglErrorName& e : kEglErrors) {
        if (e.code == code) return e.name;
    }
    return "unknown EGL error";
}

// Matches whole names in a space-separated list, since strstr alone also finds a name inside a
// longer one. Looking for "EGL_A" in "EGL_AB EGL_A", the first hit is followed by 'B' and
// rejected, and the search goes on one character later to the real entry.
bool hasExtension(const char* list, const char* name) {
    // eglQueryString returns null for EGL_NO_DISPLAY where client extensions are not supported;
    // that counts as having none.
    if (!list) return false;
    const size_t length = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name)) {
        // The test for the list's start comes first so that p[-1] is never read before the string.
        const bool startsToken = p == list || p[-1] == ' ';
        const bool endsToken = p[length] == ' ' || p[length] == '\0';
        if (startsToken && endsToken) return true;
    }
    return false;
}

// One display for the whole process, initialised on first use and never
// terminated: eglTerminate would pull the display from under every other
// context, and nothing should run EGL code during process exit.
struct SharedDisplay {
    // Guards both handles below, which are filled in by displayAndConfig and not changed once set.
    std::mutex mutex;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
};

SharedDisplay& sharedDisplay() {
    static SharedDisplay* shared = new SharedDisplay();
    return *shared;
}

// Returns a display that is already initialised, or EGL_NO_DISPLAY. Runs under the shared
// display's mutex, so two first users cannot open it twice.
EGLDisplay openDisplay() {
    // llvmpipe rasterises in the calling thread: the host's frames are small,
    // results do not depend on worker scheduling, and no idle driver threads
    // are left for the sanitizers' exit scans (LeakSanitizer's tracer has
    // crashed on them). Set before the driver loads; a value given is kept.
    setenv("LP_NUM_THREADS", "0", 0);
    // Surfaceless Mesa needs no window system; the default display is the
    // fallback where the platform extension is missing.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    // Both are needed: the first extension supplies the eglGetPlatformDisplayEXT entry point, the
    // second the surfaceless platform passed to it.
    if (hasExtension(clientExtensions, "EGL_EXT_platform_base") &&
        hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            // A surfaceless display that cannot be initialised is not an error yet; control falls
            // through to the default display.
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

// The config with exactly RGBA 8888, depth 24 and stencil 8: eglChooseConfig
// treats sizes as minimums and would rank deeper formats first.
EGLConfig chooseConfig(EGLDisplay display) {
    const EGLint attributes[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE,
    };
    // At most 256 matching configs are returned and examined; count says how many entries were
    // filled.
    EGLConfig configs[256];
    EGLint count = 0;
    if (!eglChooseConfig(display, attributes, configs, 256, &count)) return nullptr;
    for (EGLint i = 0; i < count; ++i) {
        const EGLint wanted[][2] = {{EGL_RED_SIZE, 8},  {EGL_GREEN_SIZE, 8}, {EGL_BLUE_SIZE, 8},
                                    {EGL_ALPHA_SIZE, 8}, {EGL_DEPTH_SIZE, 24}, {EGL_STENCIL_SIZE, 8}};
        bool exact = true;
        for (const auto& attribute : wanted) {
            EGLint value = 0;
            // An attribute that cannot be queried counts as a mismatch. A config with depth 32,
            // for example, passes eglChooseConfig's minimum of 24 but is dropped here.
            if (!eglGetConfigAttrib(display, configs[i], attribute[0], &value) || value != attribute[1]) {
                exact = false;
                break;
            }
        }
        if (exact) return configs[i];
    }
    return nullptr;
}

// Opens the display and picks the config on first use, then hands out the stored pair. Failures
// are not remembered, so the next create tries again, and a display that opened is kept even if no
// config was found. The outputs are written on success only, and error, a static string, on
// failure only.
bool displayAndConfig(EGLDisplay* display, EGLConfig* config, const char** error) {
    SharedDisplay& shared = sharedDisplay();
    std::lock_guard<std::mutex> guard(shared.mutex);
    if (shared.display == EGL_NO_DISPLAY) {
        shared.display = openDisplay();
        if (shared.display == EGL_NO_DISPLAY) {
            *error = "no EGL display (surfaceless Mesa or default)";
            return false;
        }
    }
    if (!shared.config) {
        shared.config = chooseConfig(shared.display);
        if (!shared.config) {
            *error = "no EGL pbuffer config with RGBA 8888, depth 24, stencil 8 and OpenGL ES 2";
            return false;
        }
    }
    *display = shared.display;
    *config = shared.config;
    return true;
}

// EGL_NO_DISPLAY until some create has opened the display. Callers that hold a context are past
// that point.
EGLDisplay currentDisplay() {
    std::lock_guard<std::mutex> guard(sharedDisplay().mutex);
    return sharedDisplay().display;
}

// Reads from the default framebuffer with tight rows, whatever the engine left
// bound, and puts its state back afterwards.
class DefaultFramebufferRead {
public:
    // Needs the context current, both here and when the object goes out of scope, since the
    // destructor restores state in whatever context is current then.
    DefaultFramebufferRead() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &mFramebuffer);
        glGetIntegerv(GL_PACK_ALIGNMENT, &mAlignment);
        if (mFramebuffer != 0) glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // RGBA rows are a multiple of 4 bytes, so alignment 4 adds no padding. With 8 left set, a
        // row of 3 pixels would take 16 bytes instead of 12, and the read would run past a tightly
        // sized buffer.
        if (mAlignment != 4) glPixelStorei(GL_PACK_ALIGNMENT, 4);
    }
    ~DefaultFramebufferRead() {
        if (mFramebuffer != 0) glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(mFramebuffer));
        if (mAlignment != 4) glPixelStorei(GL_PACK_ALIGNMENT, mAlignment);
    }
    DefaultFramebufferRead(const DefaultFramebufferRead&) = delete;
    DefaultFramebufferRead& operator=(const DefaultFramebufferRead&) = delete;

private:
    GLint mFramebuffer = 0;
    GLint mAlignment = 4;
};

}  // namespace

// Releases the context only from the thread that runs the destructor.
GLContext::~GLContext() { destroy(); }

bool GLContext::create(int width, int height) {
    if (mContext) {
        return fail("create: already holds a %d x %d context; destroy or recreate it", mWidth, mHeight);
    }
    // Checked before any EGL call, with the same limit as RgbaImage, so that a frame of an
    // accepted size can also be held as an image.
    if (width < 1 || height < 1 || width > RgbaImage::kMaxSide || height > RgbaImage::kMaxSide) {
        return fail("create: size %d x %d outside 1..%d", width, height, RgbaImage::kMaxSide);
    }
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    const char* error = nullptr;
    if (!displayAndConfig(&display, &config, &error)) return fail("create: %s", error);
    // The bound API is per thread; contexts and current queries below are ES.
    eglBindAPI(EGL_OPENGL_ES_API);

    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (surface == EGL_NO_SURFACE) {
        return fail("create: eglCreatePbufferSurface %d x %d: %s", width, height, eglErrorName(eglGetError()));
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        // The code is fetched before the cleanup, because each EGL call replaces the thread's last
        // error and eglDestroySurface would hide the cause.
        const EGLint code = eglGetError();
        eglDestroySurface(display, surface);
        return fail("create: eglCreateContext: %s", eglErrorName(code));
    }
    // From here on, a context that was current on this thread before has been released; if this
    // call fails, it stays current.
    if (!eglMakeCurrent(display, surface, surface, context)) {
        const EGLint code = eglGetError();
        eglDestroyContext(display, context);
        eglDestroySurface(display, surface);
        return fail("create: eglMakeCurrent: %s", eglErrorName(code));
    }
    EGLint actualWidth = 0;
    EGLint actualHeight = 0;
    eglQuerySurface(display, surface, EGL_WIDTH, &actualWidth);
    eglQuerySurface(display, surface, EGL_HEIGHT, &actualHeight);
    // The sizes start at 0, so a failed query is caught here too. Reads and the top-to-bottom flip
    // use the stored size, so it must match the real surface exactly.
    if (actualWidth != width || actualHeight != height) {
        // Unbound first, since EGL only defers the destruction of a context or surface that is
        // still current.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
        eglDestroySurface(display, surface);
        return fail("create: asked for %d x %d, EGL gave %d x %d", width, height, actualWidth, actualHeight);
    }
    // Stored last, so a create that fails at an earlier step leaves the object without a context
    // and with its previous size.
    mSurface = surface;
    mContext = context;
    mWidth = width;
    mHeight = height;
    mLastError.clear();
    return true;
}

// Works because destroy leaves mWidth and mHeight alone, which also allows a recreate after an
// explicit destroy. If create fails, the old context is gone already.
bool GLContext::recreate() {
    if (mWidth < 1 || mHeight < 1) return fail("recreate: never created");
    destroy();
    return create(mWidth, mHeight);
}

void GLContext::destroy() {
    // Makes repeated calls harmless, including the destructor's after an explicit destroy.
    if (!mContext) return;
    EGLDisplay display = currentDisplay();
    if (isCurrent()) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, static_cast<EGLContext>(mContext));
    eglDestroySurface(display, static_cast<EGLSurface>(mSurface));
    mContext = nullptr;
    mSurface = nullptr;
}

bool GLContext::makeCurrent() {
    if (!mContext) return fail("makeCurrent: no context");
    // Set here as well as in create, because this may be a different thread and the bound API
    // belongs to the thread.
    eglBindAPI(EGL_OPENGL_ES_API);
    EGLSurface surface = static_cast<EGLSurface>(mSurface);
    if (!eglMakeCurrent(currentDisplay(), surface, surface, static_cast<EGLContext>(mContext))) {
        return fail("makeCurrent: %s", eglErrorName(eglGetError()));
    }
    return true;
}

bool GLContext::releaseCurrent() {
    // Without this check, a call on an object that is not current would unbind some other object's
    // context from the thread.
    if (!isCurrent()) return true;
    if (!eglMakeCurrent(currentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT)) {
        return fail("releaseCurrent: %s", eglErrorName(eglGetError()));
    }
    return true;
}

// The EGL query answers for the calling thread only, so a context current on another thread gives
// false here.
bool GLContext::isCurrent() const {
    if (!mContext) return false;
    return eglGetCurrentContext() == static_cast<EGLContext>(mContext);
}

RgbaImage GLContext::readPixels() const {
    if (!requireCurrent("readPixels")) return RgbaImage();
    RgbaImage image(mWidth, mHeight);
    if (image.empty()) {
        fail("readPixels: no memory for %d x %d", mWidth, mHeight);
        return image;
    }
    {
        DefaultFramebufferRead read;
        glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    }
    image.flipRows();
    return image;
}

Rgba GLContext::pixel(int x, int y) const {
    if (!requireCurrent("pixel")) return Rgba();
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        fail("pixel: (%d, %d) outside %d x %d", x, y, mWidth, mHeight);
        return Rgba();
    }
    uint8_t rgba[4] = {0, 0, 0, 0};
    {
        DefaultFramebufferRead read;
        // GL counts rows from the bottom: in a frame 100 high, y = 0 reads GL row 99 and y = 99
        // reads row 0. The bounds check above keeps the row within 0..mHeight - 1.
        glReadPixels(x, mHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
    return Rgba{rgba[0], rgba[1], rgba[2], rgba[3]};
}

bool GLContext::writePng(const std::string& path) const {
    const RgbaImage image = readPixels();
    // readPixels has already recorded and printed the reason, so no second message replaces it.
    if (image.empty()) return false;
    if (!VorlexaTest::writePng(path, image)) return fail("writePng: could not write %s", path.c_str());
    return true;
}

// Tells a missing context from one that is merely not current here, with the operation's name in
// the message.
bool GLContext::requireCurrent(const char* operation) const {
    if (!mContext) return fail("%s: no context", operation);
    if (!isCurrent()) return fail("%s: the context is not current on this thread", operation);
    return true;
}

// Returns false every time, so callers can report and leave with one return statement. It is const
// for the sake of the read methods, which is why mLastError is mutable. Messages longer than 511
// characters, such as those with a very long path, are cut off.
bool GLContext::fail(const char* format, ...) const {
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    mLastError = buffer;
    std::fprintf(stderr, "VXGLHost: %s\n", buffer);
    return false;
}

}  // namespace VorlexaTest
