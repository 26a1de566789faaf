// vxdemo <outdir>: a placeholder scene of coloured quads drawn through the GL
// host, written to <outdir>/demo.png.
#include <GLES2/gl2.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "VXGLContext.h"
#include "VXQuadPainter.h"

namespace {

struct DemoQuad {
    float x, y, width, height;  // pixels, origin at the top left
    float r, g, b, a;           // premultiplied, as the engine blends
};

const int kWidth = 640;
const int kHeight = 480;

// Drawn in order, so the translucent last quad blends over the top 30 rows of the third bar: red
// there becomes 0.35 + 0.30 * (1 - 0.5) = 0.50.
const DemoQuad kQuads[] = {
    {60, 300, 90, 120, 0.90f, 0.30f, 0.20f, 1.0f},
    {170, 220, 90, 200, 0.95f, 0.65f, 0.15f, 1.0f},
    {280, 120, 90, 300, 0.30f, 0.75f, 0.40f, 1.0f},
    {390, 180, 90, 240, 0.20f, 0.55f, 0.90f, 1.0f},
    {500, 260, 90, 160, 0.60f, 0.35f, 0.85f, 1.0f},
    {30, 60, 580, 90, 0.35f, 0.35f, 0.35f, 0.5f},
};

}  // namespace

int main(int argc, char** argv) {
    // Exit status 2 means wrong usage; 1 means the context, the painter or the PNG failed.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <outdir>\n", argv[0]);
        return 2;
    }
    VorlexaTest::GLContext context;
    if (!context.create(kWidth, kHeight)) return 1;
    VorlexaTest::QuadPainter painter;
    if (!painter.init()) return 1;

    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.08f, 0.08f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // The source factor is GL_ONE because the colours already carry their alpha; GL_SRC_ALPHA
    // would apply it twice and darken the translucent quad.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DemoQuad& q : kQuads) {
        painter.fillPixels(q.x, q.y, q.width, q.height, kWidth, kHeight, q.r, q.g, q.b, q.a);
    }
    glDisable(GL_BLEND);
    painter.release();

    std::error_code error;
    // With an error_code a failure does not throw; the result of writePng() below decides the exit
    // status.
    std::filesystem::create_directories(argv[1], error);
    const std::string path = std::string(argv[1]) + "/demo.png";
    if (!context.writePng(path)) return 1;
    std::printf("%s\n", path.c_str());
    return 0;
}
