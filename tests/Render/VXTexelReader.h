// Reads a texture's texels back by drawing it 1:1 into the top left of the
// frame with nearest sampling, through a program of its own (independent of
// the engine's programs).
#ifndef VORLEXA_TESTS_RENDER_VXTEXELREADER_H
#define VORLEXA_TESTS_RENDER_VXTEXELREADER_H

#include <GLES2/gl2.h>

namespace RenderTest {

class TexelReader {
public:
    TexelReader() = default;
    ~TexelReader();
    TexelReader(const TexelReader&) = delete;
    TexelReader& operator=(const TexelReader&) = delete;

    // Compiles in the current context.
    bool init();
    // Texel (x, y) lands on frame pixel (x, y) from the top. Leaves the texture's
    // filter at nearest.
    void draw(GLuint texture, int width, int height, int frameWidth, int frameHeight);

private:
    GLuint mProgram = 0;
};

}  // namespace RenderTest

#endif
