#include "RawQuadLoop.h"

#include <cstdio>

namespace VorlexaBench {

namespace {

const char* const kVertexShader =
    "attribute vec2 aPosition;\n"
    "uniform mat4 uMatrix;\n"
    "void main() { gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0); }\n";

const char* const kFragmentShader =
    "precision mediump float;\n"
    "uniform vec4 uColor;\n"
    "void main() { gl_FragColor = uColor; }\n";

GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "vxbench: raw loop shader: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint link(GLuint vertex, GLuint fragment) {
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace

RawQuadLoop::RawQuadLoop(int quadCount) {
    mQuads.reserve(static_cast<size_t>(quadCount));
    for (int i = 0; i < quadCount; ++i) mQuads.push_back(peerQuad(i));
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vertex != 0 && fragment != 0) mProgram = link(vertex, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (mProgram == 0) return;
    mPositionAttribute = glGetAttribLocation(mProgram, "aPosition");
    mMatrixUniform = glGetUniformLocation(mProgram, "uMatrix");
    mColorUniform = glGetUniformLocation(mProgram, "uColor");
    // The unit square as a strip; the matrix places and sizes it.
    const GLfloat corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenBuffers(1, &mQuadBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mQuadBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

RawQuadLoop::~RawQuadLoop() {
    glDeleteBuffers(1, &mQuadBuffer);
    glDeleteProgram(mProgram);
}

void RawQuadLoop::drawFrame(int64_t elapsedMs) {
    glViewport(0, 0, kPeerWidth, kPeerHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(mProgram);
    glBindBuffer(GL_ARRAY_BUFFER, mQuadBuffer);
    glVertexAttribPointer(static_cast<GLuint>(mPositionAttribute), 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(static_cast<GLuint>(mPositionAttribute));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Pixels to clip space, y down from the top as the engine lays slides out.
    const float toClipX = 2.0f / static_cast<float>(kPeerWidth);
    const float toClipY = -2.0f / static_cast<float>(kPeerHeight);
    GLfloat matrix[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (const PeerQuad& quad : mQuads) {
        const float fraction = peerFraction(elapsedMs, quad.phaseMs);
        const float x = quad.x + fraction * kQuadTravel;
        const GLfloat color[4] = {quad.rgb[0], quad.rgb[1], quad.rgb[2],
                                  kOpacityFrom + fraction * (kOpacityTo - kOpacityFrom)};
        // Column major: scale by the side, then move to the corner.
        matrix[0] = kQuadSide * toClipX;
        matrix[5] = kQuadSide * toClipY;
        matrix[12] = x * toClipX - 1.0f;
        matrix[13] = quad.y * toClipY + 1.0f;
        glUniformMatrix4fv(mMatrixUniform, 1, GL_FALSE, matrix);
        glUniform4fv(mColorUniform, 1, color);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    glDisableVertexAttribArray(static_cast<GLuint>(mPositionAttribute));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace VorlexaBench
