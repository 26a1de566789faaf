/*
 * Replaces the OpenGL ES 2 functions of the program it is linked into with wrappers that count a
 * call and then pass it on to the real library. One macro row per function generates its wrapper,
 * which adds to the process-wide totals first and then calls through a pointer, looked up on that
 * wrapper's first call and kept. The totals are never reset here, so a caller measures a stretch
 * of work by subtracting one snapshot from a later one. Nothing has to be set up beforehand, as
 * the library is opened on demand.
 */
#include "VXGLCallCounter.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace VorlexaTest {

namespace {

// GL is called only on the thread its context is current on, so a count goes
// up by a plain load and store: no locked instruction per call, and still no
// data race with a reader on another thread.
std::atomic<uint64_t> gCalls{0};
// Part of gCalls, not in addition to it: a draw raises both totals. The sequence glUseProgram,
// glDrawArrays, glDrawElements adds 3 to gCalls and 2 here. The call itself is what counts, so a
// glDrawArrays with a count of 0, or one that GL rejects with an error, still adds 1.
std::atomic<uint64_t> gDraws{0};

// Runs first in each wrapper, before the driver's function is looked up, so the first call of an
// entry point is counted like the later ones. Arguments and results play no part: a glUniform4fv
// that sets 8 vectors is one call, and so is a glGetError.
inline void countCall(bool draw) {
    // The load and the store are each atomic, but the addition between them is not. Two threads in
    // here at once could both load 5 and both store 6, losing a call, so the total is exact only
    // while one thread at a time makes GL calls; several at once would need fetch_add. Relaxed
    // order is enough because glCallCount hands out plain numbers and no other data is published
    // through them.
    gCalls.store(gCalls.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    // The flag is a literal in every expansion of the macros below, so once this function is
    // inlined the test can be settled at compile time and a plain call pays for one counter only.
    if (draw) gDraws.store(gDraws.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

// The GL library's own entry point of that name. The program defines every
// entry point itself, so the linker finds no use for the library and leaves it
// out: it is opened here.
template <typename Entry>
Entry driverEntry(const char* name) {
    // A static in a function template exists once per Entry type, not once per name. glEnable and
    // glDisable share the type void (*)(GLenum) and so one handle, while glFlush, which takes no
    // argument, runs dlopen again and gets the same library with its reference count raised. There
    // is no dlclose, which keeps the pointers held by the wrappers valid. RTLD_NOW resolves the
    // library's own symbols at once, so an unresolved one shows up here, and RTLD_LOCAL keeps its
    // names from serving libraries loaded later.
    static void* const library = dlopen("libGLESv2.so.2", RTLD_NOW | RTLD_LOCAL);
    // Searching through the handle looks only in that library and its dependencies, so it yields
    // the driver's function. A search over the whole program could find the wrapper of the same
    // name, which would then forward to itself. The null test matters for the same reason: in
    // glibc a null handle is RTLD_DEFAULT, which asks for just such a global search.
    void* entry = library != nullptr ? dlsym(library, name) : nullptr;
    if (entry == nullptr) {
        // A failed dlopen and a failed dlsym both end up here, and dlerror tells them apart, as it
        // describes the latest failure. It has to be asked before any further dl call, which could
        // replace its text.
        std::fprintf(stderr, "vxbench: no %s in libGLESv2.so.2: %s\n", name, dlerror());
        // The wrapper has nothing to forward to and no meaningful value to return, so the program
        // stops rather than run on with GL calls missing. This happens on the first call of the
        // entry point concerned; one that the library lacks goes unnoticed while the program never
        // calls it.
        std::abort();
    }
    // dlsym returns an untyped address, and nothing here compares the function behind it with
    // Entry. The wrapper passes decltype(&name), so the type and calling convention come from the
    // GL header's declaration. A name paired with another function's type would still compile here
    // and go wrong at the call.
    return reinterpret_cast<Entry>(entry);
}

}  // namespace

// The totals run from program start, so a caller takes a difference: 120 calls and 10 draws before
// a frame, 150 and 14 after it, give 30 calls and 4 draws for the frame. Reading needs no GL
// context and adds nothing to the totals.
GLCallCount glCallCount() {
    GLCallCount count;
    // The two loads are separate. On the GL thread, or while no GL call is running, the pair
    // belongs together; read from another thread during drawing, a draw that lands between the
    // loads can show up in draws but not in calls.
    count.calls = gCalls.load(std::memory_order_relaxed);
    count.draws = gDraws.load(std::memory_order_relaxed);
    return count;
}

}  // namespace VorlexaTest

// Each entry point: its return type, name, parameters and the arguments it
// forwards. A definition must match the header's declaration, so a wrong row
// does not compile.
#define VX_DEFINE_ENTRY(Return, name, parameters, arguments, draw)                    \
    extern "C" Return GL_APIENTRY name parameters {                                   \
        VorlexaTest::countCall(draw);                                                \
        static const auto driver = VorlexaTest::driverEntry<decltype(&name)>(#name); \
        return driver arguments;                                                      \
    }
// The parentheses around a row's parameters and arguments keep their commas from splitting them
// into separate macro arguments, and then serve as those of the definition and the call. The
// glClear row yields a function that runs countCall(false), looks up "glClear" once and ends in
// return driver (mask). C++ allows returning a void expression, so void and value rows share one
// form. Arguments must repeat the parameters in the same order: glBindTexture takes two unsigned
// integers, and swapping them in the call would still compile.
#define VX_COUNTED(Return, name, parameters, arguments) VX_DEFINE_ENTRY(Return, name, parameters, arguments, false)
// In the table below only glDrawArrays and glDrawElements use this form; the rest, glClear
// included, are calls but not draws. The compiler cannot tell the two kinds apart: a draw listed
// under VX_COUNTED would still reach the driver and be missing from draws alone. Size does not
// matter, so 6 indices and 6000 both add 1. An entry point without a row has no wrapper here, and
// calls to it stay out of both totals.
#define VX_COUNTED_DRAW(Return, name, parameters, arguments) VX_DEFINE_ENTRY(Return, name, parameters, arguments, true)

// clang-format off
VX_COUNTED(void, glActiveTexture, (GLenum texture), (texture))
VX_COUNTED(void, glAttachShader, (GLuint program, GLuint shader), (program, shader))
VX_COUNTED(void, glBindAttribLocation, (GLuint program, GLuint index, const GLchar* name), (program, index, name))
VX_COUNTED(void, glBindBuffer, (GLenum target, GLuint buffer), (target, buffer))
VX_COUNTED(void, glBindFramebuffer, (GLenum target, GLuint framebuffer), (target, framebuffer))
VX_COUNTED(void, glBindRenderbuffer, (GLenum target, GLuint renderbuffer), (target, renderbuffer))
VX_COUNTED(void, glBindTexture, (GLenum target, GLuint texture), (target, texture))
VX_COUNTED(void, glBlendColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha))
VX_COUNTED(void, glBlendEquation, (GLenum mode), (mode))
VX_COUNTED(void, glBlendEquationSeparate, (GLenum modeRGB, GLenum modeAlpha), (modeRGB, modeAlpha))
VX_COUNTED(void, glBlendFunc, (GLenum sfactor, GLenum dfactor), (sfactor, dfactor))
VX_COUNTED(void, glBlendFuncSeparate, (GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha), (sfactorRGB, dfactorRGB, sfactorAlpha, dfactorAlpha))
VX_COUNTED(void, glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage), (target, size, data, usage))
VX_COUNTED(void, glBufferSubData, (GLenum target, GLintptr offset, GLsizeiptr size, const void* data), (target, offset, size, data))
VX_COUNTED(GLenum, glCheckFramebufferStatus, (GLenum target), (target))
VX_COUNTED(void, glClear, (GLbitfield mask), (mask))
VX_COUNTED(void, glClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha))
VX_COUNTED(void, glClearDepthf, (GLfloat d), (d))
VX_COUNTED(void, glClearStencil, (GLint s), (s))
VX_COUNTED(void, glColorMask, (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha), (red, green, blue, alpha))
VX_COUNTED(void, glCompileShader, (GLuint shader), (shader))
VX_COUNTED(void, glCompressedTexImage2D, (GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLint border, GLsizei imageSize, const void* data), (target, level, internalformat, width, height, border, imageSize, data))
VX_COUNTED(void, glCompressedTexSubImage2D, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLsizei imageSize, const void* data), (target, level, xoffset, yoffset, width, height, format, imageSize, data))
VX_COUNTED(void, glCopyTexImage2D, (GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width, GLsizei height, GLint border), (target, level, internalformat, x, y, width, height, border))
VX_COUNTED(void, glCopyTexSubImage2D, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width, GLsizei height), (target, level, xoffset, yoffset, x, y, width, height))
VX_COUNTED(GLuint, glCreateProgram, (), ())
VX_COUNTED(GLuint, glCreateShader, (GLenum type), (type))
VX_COUNTED(void, glCullFace, (GLenum mode), (mode))
VX_COUNTED(void, glDeleteBuffers, (GLsizei n, const GLuint* buffers), (n, buffers))
VX_COUNTED(void, glDeleteFramebuffers, (GLsizei n, const GLuint* framebuffers), (n, framebuffers))
VX_COUNTED(void, glDeleteProgram, (GLuint program), (program))
VX_COUNTED(void, glDeleteRenderbuffers, (GLsizei n, const GLuint* renderbuffers), (n, renderbuffers))
VX_COUNTED(void, glDeleteShader, (GLuint shader), (shader))
VX_COUNTED(void, glDeleteTextures, (GLsizei n, const GLuint* textures), (n, textures))
VX_COUNTED(void, glDepthFunc, (GLenum func), (func))
VX_COUNTED(void, glDepthMask, (GLboolean flag), (flag))
VX_COUNTED(void, glDepthRangef, (GLfloat n, GLfloat f), (n, f))
VX_COUNTED(void, glDetachShader, (GLuint program, GLuint shader), (program, shader))
VX_COUNTED(void, glDisable, (GLenum cap), (cap))
VX_COUNTED(void, glDisableVertexAttribArray, (GLuint index), (index))
VX_COUNTED_DRAW(void, glDrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))
VX_COUNTED_DRAW(void, glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices), (mode, count, type, indices))
VX_COUNTED(void, glEnable, (GLenum cap), (cap))
VX_COUNTED(void, glEnableVertexAttribArray, (GLuint index), (index))
VX_COUNTED(void, glFinish, (), ())
VX_COUNTED(void, glFlush, (), ())
VX_COUNTED(void, glFramebufferRenderbuffer, (GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer), (target, attachment, renderbuffertarget, renderbuffer))
VX_COUNTED(void, glFramebufferTexture2D, (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level), (target, attachment, textarget, texture, level))
VX_COUNTED(void, glFrontFace, (GLenum mode), (mode))
VX_COUNTED(void, glGenBuffers, (GLsizei n, GLuint* buffers), (n, buffers))
VX_COUNTED(void, glGenFramebuffers, (GLsizei n, GLuint* framebuffers), (n, framebuffers))
VX_COUNTED(void, glGenRenderbuffers, (GLsizei n, GLuint* renderbuffers), (n, renderbuffers))
VX_COUNTED(void, glGenTextures, (GLsizei n, GLuint* textures), (n, textures))
VX_COUNTED(void, glGenerateMipmap, (GLenum target), (target))
VX_COUNTED(void, glGetActiveAttrib, (GLuint program, GLuint index, GLsizei bufSize, GLsizei* length, GLint* size, GLenum* type, GLchar* name), (program, index, bufSize, length, size, type, name))
VX_COUNTED(void, glGetActiveUniform, (GLuint program, GLuint index, GLsizei bufSize, GLsizei* length, GLint* size, GLenum* type, GLchar* name), (program, index, bufSize, length, size, type, name))
VX_COUNTED(void, glGetAttachedShaders, (GLuint program, GLsizei maxCount, GLsizei* count, GLuint* shaders), (program, maxCount, count, shaders))
VX_COUNTED(GLint, glGetAttribLocation, (GLuint program, const GLchar* name), (program, name))
VX_COUNTED(void, glGetBooleanv, (GLenum pname, GLboolean* data), (pname, data))
VX_COUNTED(void, glGetBufferParameteriv, (GLenum target, GLenum pname, GLint* params), (target, pname, params))
VX_COUNTED(GLenum, glGetError, (), ())
VX_COUNTED(void, glGetFloatv, (GLenum pname, GLfloat* data), (pname, data))
VX_COUNTED(void, glGetFramebufferAttachmentParameteriv, (GLenum target, GLenum attachment, GLenum pname, GLint* params), (target, attachment, pname, params))
VX_COUNTED(void, glGetIntegerv, (GLenum pname, GLint* data), (pname, data))
VX_COUNTED(void, glGetProgramInfoLog, (GLuint program, GLsizei bufSize, GLsizei* length, GLchar* infoLog), (program, bufSize, length, infoLog))
VX_COUNTED(void, glGetProgramiv, (GLuint program, GLenum pname, GLint* params), (program, pname, params))
VX_COUNTED(void, glGetRenderbufferParameteriv, (GLenum target, GLenum pname, GLint* params), (target, pname, params))
VX_COUNTED(void, glGetShaderInfoLog, (GLuint shader, GLsizei bufSize, GLsizei* length, GLchar* infoLog), (shader, bufSize, length, infoLog))
VX_COUNTED(void, glGetShaderPrecisionFormat, (GLenum shadertype, GLenum precisiontype, GLint* range, GLint* precision), (shadertype, precisiontype, range, precision))
VX_COUNTED(void, glGetShaderSource, (GLuint shader, GLsizei bufSize, GLsizei* length, GLchar* source), (shader, bufSize, length, source))
VX_COUNTED(void, glGetShaderiv, (GLuint shader, GLenum pname, GLint* params), (shader, pname, params))
VX_COUNTED(const GLubyte*, glGetString, (GLenum name), (name))
VX_COUNTED(void, glGetTexParameterfv, (GLenum target, GLenum pname, GLfloat* params), (target, pname, params))
VX_COUNTED(void, glGetTexParameteriv, (GLenum target, GLenum pname, GLint* params), (target, pname, params))
VX_COUNTED(GLint, glGetUniformLocation, (GLuint program, const GLchar* name), (program, name))
VX_COUNTED(void, glGetUniformfv, (GLuint program, GLint location, GLfloat* params), (program, location, params))
VX_COUNTED(void, glGetUniformiv, (GLuint program, GLint location, GLint* params), (program, location, params))
VX_COUNTED(void, glGetVertexAttribPointerv, (GLuint index, GLenum pname, void** pointer), (index, pname, pointer))
VX_COUNTED(void, glGetVertexAttribfv, (GLuint index, GLenum pname, GLfloat* params), (index, pname, params))
VX_COUNTED(void, glGetVertexAttribiv, (GLuint index, GLenum pname, GLint* params), (index, pname, params))
VX_COUNTED(void, glHint, (GLenum target, GLenum mode), (target, mode))
VX_COUNTED(GLboolean, glIsBuffer, (GLuint buffer), (buffer))
VX_COUNTED(GLboolean, glIsEnabled, (GLenum cap), (cap))
VX_COUNTED(GLboolean, glIsFramebuffer, (GLuint framebuffer), (framebuffer))
VX_COUNTED(GLboolean, glIsProgram, (GLuint program), (program))
VX_COUNTED(GLboolean, glIsRenderbuffer, (GLuint renderbuffer), (renderbuffer))
VX_COUNTED(GLboolean, glIsShader, (GLuint shader), (shader))
VX_COUNTED(GLboolean, glIsTexture, (GLuint texture), (texture))
VX_COUNTED(void, glLineWidth, (GLfloat width), (width))
VX_COUNTED(void, glLinkProgram, (GLuint program), (program))
VX_COUNTED(void, glPixelStorei, (GLenum pname, GLint param), (pname, param))
VX_COUNTED(void, glPolygonOffset, (GLfloat factor, GLfloat units), (factor, units))
VX_COUNTED(void, glReadPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels), (x, y, width, height, format, type, pixels))
VX_COUNTED(void, glReleaseShaderCompiler, (), ())
VX_COUNTED(void, glRenderbufferStorage, (GLenum target, GLenum internalformat, GLsizei width, GLsizei height), (target, internalformat, width, height))
VX_COUNTED(void, glSampleCoverage, (GLfloat value, GLboolean invert), (value, invert))
VX_COUNTED(void, glScissor, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
VX_COUNTED(void, glShaderBinary, (GLsizei count, const GLuint* shaders, GLenum binaryFormat, const void* binary, GLsizei length), (count, shaders, binaryFormat, binary, length))
VX_COUNTED(void, glShaderSource, (GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length), (shader, count, string, length))
VX_COUNTED(void, glStencilFunc, (GLenum func, GLint ref, GLuint mask), (func, ref, mask))
VX_COUNTED(void, glStencilFuncSeparate, (GLenum face, GLenum func, GLint ref, GLuint mask), (face, func, ref, mask))
VX_COUNTED(void, glStencilMask, (GLuint mask), (mask))
VX_COUNTED(void, glStencilMaskSeparate, (GLenum face, GLuint mask), (face, mask))
VX_COUNTED(void, glStencilOp, (GLenum fail, GLenum zfail, GLenum zpass), (fail, zfail, zpass))
VX_COUNTED(void, glStencilOpSeparate, (GLenum face, GLenum sfail, GLenum dpfail, GLenum dppass), (face, sfail, dpfail, dppass))
VX_COUNTED(void, glTexImage2D, (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const void* pixels), (target, level, internalformat, width, height, border, format, type, pixels))
VX_COUNTED(void, glTexParameterf, (GLenum target, GLenum pname, GLfloat param), (target, pname, param))
VX_COUNTED(void, glTexParameterfv, (GLenum target, GLenum pname, const GLfloat* params), (target, pname, params))
VX_COUNTED(void, glTexParameteri, (GLenum target, GLenum pname, GLint param), (target, pname, param))
VX_COUNTED(void, glTexParameteriv, (GLenum target, GLenum pname, const GLint* params), (target, pname, params))
VX_COUNTED(void, glTexSubImage2D, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels), (target, level, xoffset, yoffset, width, height, format, type, pixels))
VX_COUNTED(void, glUniform1f, (GLint location, GLfloat v0), (location, v0))
VX_COUNTED(void, glUniform1fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))
VX_COUNTED(void, glUniform1i, (GLint location, GLint v0), (location, v0))
VX_COUNTED(void, glUniform1iv, (GLint location, GLsizei count, const GLint* value), (location, count, value))
VX_COUNTED(void, glUniform2f, (GLint location, GLfloat v0, GLfloat v1), (location, v0, v1))
VX_COUNTED(void, glUniform2fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))
VX_COUNTED(void, glUniform2i, (GLint location, GLint v0, GLint v1), (location, v0, v1))
VX_COUNTED(void, glUniform2iv, (GLint location, GLsizei count, const GLint* value), (location, count, value))
VX_COUNTED(void, glUniform3f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2), (location, v0, v1, v2))
VX_COUNTED(void, glUniform3fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))
VX_COUNTED(void, glUniform3i, (GLint location, GLint v0, GLint v1, GLint v2), (location, v0, v1, v2))
VX_COUNTED(void, glUniform3iv, (GLint location, GLsizei count, const GLint* value), (location, count, value))
VX_COUNTED(void, glUniform4f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3), (location, v0, v1, v2, v3))
VX_COUNTED(void, glUniform4fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))
VX_COUNTED(void, glUniform4i, (GLint location, GLint v0, GLint v1, GLint v2, GLint v3), (location, v0, v1, v2, v3))
VX_COUNTED(void, glUniform4iv, (GLint location, GLsizei count, const GLint* value), (location, count, value))
VX_COUNTED(void, glUniformMatrix2fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value), (location, count, transpose, value))
VX_COUNTED(void, glUniformMatrix3fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value), (location, count, transpose, value))
VX_COUNTED(void, glUniformMatrix4fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value), (location, count, transpose, value))
VX_COUNTED(void, glUseProgram, (GLuint program), (program))
VX_COUNTED(void, glValidateProgram, (GLuint program), (program))
VX_COUNTED(void, glVertexAttrib1f, (GLuint index, GLfloat x), (index, x))
VX_COUNTED(void, glVertexAttrib1fv, (GLuint index, const GLfloat* v), (index, v))
VX_COUNTED(void, glVertexAttrib2f, (GLuint index, GLfloat x, GLfloat y), (index, x, y))
VX_COUNTED(void, glVertexAttrib2fv, (GLuint index, const GLfloat* v), (index, v))
VX_COUNTED(void, glVertexAttrib3f, (GLuint index, GLfloat x, GLfloat y, GLfloat z), (index, x, y, z))
VX_COUNTED(void, glVertexAttrib3fv, (GLuint index, const GLfloat* v), (index, v))
VX_COUNTED(void, glVertexAttrib4f, (GLuint index, GLfloat x, GLfloat y, GLfloat z, GLfloat w), (index, x, y, z, w))
VX_COUNTED(void, glVertexAttrib4fv, (GLuint index, const GLfloat* v), (index, v))
VX_COUNTED(void, glVertexAttribPointer, (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void* pointer), (index, size, type, normalized, stride, pointer))
VX_COUNTED(void, glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
// clang-format on
