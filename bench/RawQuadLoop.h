// The naive OpenGL ES 2.0 loop of the peer scene, the floor the engine is
// measured against: one draw call per quad, with a matrix and a colour uniform
// per quad, and the same per-frame animation maths as the engine's.
#ifndef VORLEXA_BENCH_RAWQUADLOOP_H
#define VORLEXA_BENCH_RAWQUADLOOP_H

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

#include "PeerScene.h"

namespace VorlexaBench {

class RawQuadLoop {
public:
    // Needs a GL context current on the calling thread.
    explicit RawQuadLoop(int quadCount);
    ~RawQuadLoop();
    RawQuadLoop(const RawQuadLoop&) = delete;
    RawQuadLoop& operator=(const RawQuadLoop&) = delete;

    // False when the program did not build.
    bool isReady() const { return mProgram != 0; }

    // The frame elapsedMs after the animations started; glFinish is the caller's.
    void drawFrame(int64_t elapsedMs);

private:
    std::vector<PeerQuad> mQuads;
    GLuint mProgram = 0;
    GLuint mQuadBuffer = 0;
    GLint mPositionAttribute = -1;
    GLint mMatrixUniform = -1;
    GLint mColorUniform = -1;
};

}  // namespace VorlexaBench

#endif
