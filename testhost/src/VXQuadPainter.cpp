/*
 * Fills rectangles with one colour through a small OpenGL ES 2 program. init builds the program in
 * the current EGL context and remembers that context; fillPixels turns a rectangle measured from
 * the top left into clip coordinates and passes it to fillNdc, which draws. init must succeed
 * before a fill. A fill leaves its program in use, no array buffer bound and attribute 0 disabled,
 * so callers that depend on other settings must restore them.
 */
#include "VXQuadPainter.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include <cstdio>

namespace VorlexaTest {

namespace {

const char kVertexShader[] =
    "attribute vec2 aPosition;\n"
    "void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }\n";

const char kFragmentShader[] =
    "precision mediump float;\n"
    "uniform vec4 uColor;\n"
    "void main() { gl_FragColor = uColor; }\n";

// Shaders and programs report failure the same way, through their own getters.
using StatusGetter = void (*)(GLuint, GLenum, GLint*);
using LogGetter = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

// The buffer starts zeroed, so the message still prints as an empty string if the getter writes
// nothing; longer logs are cut to 511 characters.
bool succeeded(GLuint object, GLenum status, StatusGetter getStatus, LogGetter getLog, const char* what) {
    GLint ok = GL_FALSE;
    getStatus(object, status, &ok);
    if (ok) return true;
    char log[512] = {0};
    getLog(object, sizeof log, nullptr, log);
    std::fprintf(stderr, "VXGLHost: QuadPainter %s: %s\n", what, log);
    return false;
}

GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    if (shader == 0) return 0;
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    if (!succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "shader")) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

QuadPainter::~QuadPainter() {
    // GL object names have meaning only within their context or share group. Deleting while
    // another context is current could hit an unrelated program with the same number, so the
    // program is then left alone.
    if (mProgram != 0 && eglGetCurrentContext() == static_cast<EGLContext>(mContext)) release();
}

bool QuadPainter::init() {
    if (mProgram != 0) return true;
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
        std::fprintf(stderr, "VXGLHost: QuadPainter::init: no current context\n");
        return false;
    }
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    // If either shader failed, no program is made, but the one that did compile is still deleted
    // below.
    GLuint program = (vertex && fragment) ? glCreateProgram() : 0;
    if (program != 0) {
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        // Attribute locations take effect at link time, so this must come before glLinkProgram;
        // fillNdc relies on index 0.
        glBindAttribLocation(program, 0, "aPosition");
        glLinkProgram(program);
        if (!succeeded(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "link")) {
            glDeleteProgram(program);
            program = 0;
        }
    }
    // A linked program keeps its code; the shader objects are not needed.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (program == 0) return false;
    mProgram = program;
    mColorLocation = glGetUniformLocation(program, "uColor");
    mContext = eglGetCurrentContext();
    return true;
}

// Resetting mProgram makes a second call harmless and lets init build a new program.
void QuadPainter::release() {
    if (mProgram != 0) glDeleteProgram(mProgram);
    mProgram = 0;
    mColorLocation = -1;
    mContext = nullptr;
}

void QuadPainter::fillNdc(float left, float bottom, float right, float top, float r, float g, float b, float a) {
    if (mProgram == 0) {
        std::fprintf(stderr, "VXGLHost: QuadPainter::fillNdc before init\n");
        return;
    }
    // Strip order is bottom left, bottom right, top left, top right: two triangles that share a
    // diagonal.
    const GLfloat corners[] = {left, bottom, right, bottom, left, top, right, top};
    glUseProgram(mProgram);
    // glUniform4f acts on the program in use, so it has to follow glUseProgram.
    glUniform4f(mColorLocation, r, g, b, a);
    // Client-side vertices: whatever buffer the engine left bound must not be read.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glEnableVertexAttribArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableVertexAttribArray(0);
}

void QuadPainter::fillPixels(float x, float y, float width, float height, int viewWidth, int viewHeight, float r,
                             float g, float b, float a) {
    if (viewWidth < 1 || viewHeight < 1) return;
    // Maps 0..viewWidth to -1..1: x 50 in a view 200 wide gives 2 * 50 / 200 - 1 = -0.5.
    const float left = 2.0f * x / static_cast<float>(viewWidth) - 1.0f;
    const float right = 2.0f * (x + width) / static_cast<float>(viewWidth) - 1.0f;
    // Pixel y grows downwards and clip y upwards, so y is subtracted: y 0 gives 1, y equal to
    // viewHeight gives -1.
    const float top = 1.0f - 2.0f * y / static_cast<float>(viewHeight);
    const float bottom = 1.0f - 2.0f * (y + height) / static_cast<float>(viewHeight);
    fillNdc(left, bottom, right, top, r, g, b, a);
}

}  // namespace VorlexaTest
