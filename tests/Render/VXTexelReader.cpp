/*
 * Draws one texture as a quad so that a test can read it out of the framebuffer pixel by pixel.
 * init() builds the program and must succeed in the current context before draw() is called; after
 * the context is recreated it has to run again. Both methods share the program id and the
 * agreement that attribute 0 is the quad corner.
 */
#include "VXTexelReader.h"

#include <cstdio>

namespace RenderTest {

namespace {

// The unit corner serves as texture coordinate too, and y is flipped, so texture row 0 lands at
// the top. A width of 3 in a 64 pixel frame ends at x = -1 + 2 * 3/64 = -0.90625, exactly 3 pixels
// in.
const char* const kVertex =
    "attribute vec2 aUnit;\n"
    "uniform vec2 uScale;\n"
    "varying vec2 vUv;\n"
    "void main() {\n"
    "    vUv = aUnit;\n"
    "    gl_Position = vec4(-1.0 + 2.0 * aUnit.x * uScale.x, 1.0 - 2.0 * aUnit.y * uScale.y, 0.0, 1.0);\n"
    "}\n";

const char* const kFragment =
    "precision mediump float;\n"
    "uniform sampler2D uTexture;\n"
    "varying vec2 vUv;\n"
    "void main() { gl_FragColor = texture2D(uTexture, vUv); }\n";

GLuint compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[512] = {0};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        std::fprintf(stderr, "TexelReader: compile failed: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

TexelReader::~TexelReader() {
    if (mProgram != 0) glDeleteProgram(mProgram);
}

bool TexelReader::init() {
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertex);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, kFragment);
    if (vs == 0 || fs == 0) return false;
    mProgram = glCreateProgram();
    glAttachShader(mProgram, vs);
    glAttachShader(mProgram, fs);
    // Takes effect only at link time, so it must stay before glLinkProgram.
    glBindAttribLocation(mProgram, 0, "aUnit");
    glLinkProgram(mProgram);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(mProgram, GL_LINK_STATUS, &ok);
    return ok == GL_TRUE;
}

void TexelReader::draw(GLuint texture, int width, int height, int frameWidth, int frameHeight) {
    // Passed as a client-side array, which GL reads as an address only while no GL_ARRAY_BUFFER is
    // bound.
    static const GLfloat kUnit[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glViewport(0, 0, frameWidth, frameHeight);
    glDisable(GL_BLEND);
    glUseProgram(mProgram);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glUniform1i(glGetUniformLocation(mProgram, "uTexture"), 0);
    glUniform2f(glGetUniformLocation(mProgram, "uScale"), static_cast<float>(width) / frameWidth,
                static_cast<float>(height) / frameHeight);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kUnit);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableVertexAttribArray(0);
}

}  // namespace RenderTest
