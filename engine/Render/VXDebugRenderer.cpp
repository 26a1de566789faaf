/*
 * Draws numerals as line segments and a reference grid, both with the plain colour program. A
 * number is formatted as text, each character picks a glyph from a constant table, and drawDigit
 * scales that glyph's anchor points into stack arrays and issues one draw for it. The grid is
 * built in batches the same way and finished with three thicker axes. No state is kept between
 * calls. Line width goes straight to GL and stays as last set, while the other GL state goes
 * through VXGLState.
 */
#include "Render/VXDebugRenderer.h"

#include <GLES2/gl2.h>

#include <cstdio>

#include "BaseType/VXLog.h"
#include "Mathematics/VXMatrix.h"
#include "Model/VX3DCamera.h"
#include "Render/VXGLState.h"
#include "Render/VXProgram.h"
#include "Render/VXProgramHandler.h"
#include "Render/VXProgramManager.h"
#include "Render/VXProgramParams.h"
#include "Render/VXViewport.h"

namespace VorlexaAnimation {

namespace {

// Also the bound drawDigit checks each index against, so another anchor point needs this raised
// together with the table.
const int kAnchorCount = 7;

// x to the right, y down (the 2D projection's origin is the top left).
const float kAnchorPoints[kAnchorCount * 2] = {
    0.0f, 0.0f,   // 0 top left
    1.0f, 0.0f,   // 1 top right
    0.0f, 0.5f,   // 2 middle left
    1.0f, 0.5f,   // 3 middle right
    0.0f, 1.0f,   // 4 bottom left
    1.0f, 1.0f,   // 5 bottom right
    1.0f, 0.8f,   // 6 above the bottom right, the dot's top
};

// Each pair of indices is one separate segment, because glyphs are drawn as GL_LINES: a corner
// shared by two segments is listed twice. Entries past segmentCount * 2 are zero and are not read.
struct Glyph {
    int segmentCount;
    int pointIndices[VXDebugRenderer::kMaxGlyphSegments * 2];
};

// The digits 0 to 9, then the dot.
const int kDotGlyph = 10;
// A digit's place in the table is its value, which renderLineFPS relies on when it turns a
// character into an index. For example 7 is {0, 1, 1, 5}: along the top from left to right, then
// down the right side to the bottom.
const Glyph kGlyphs[11] = {
    {4, {0, 1, 1, 5, 5, 4, 4, 0}},
    {1, {1, 5}},
    {5, {0, 1, 2, 3, 4, 5, 1, 3, 2, 4}},
    {4, {0, 1, 2, 3, 4, 5, 1, 5}},
    {3, {0, 2, 2, 3, 1, 5}},
    {5, {0, 1, 2, 3, 4, 5, 0, 2, 3, 5}},
    {5, {0, 4, 0, 1, 2, 3, 4, 5, 3, 5}},
    {2, {0, 1, 1, 5}},
    {5, {0, 1, 0, 4, 4, 5, 5, 1, 2, 3}},
    {4, {0, 1, 2, 3, 1, 5, 0, 2}},
    {1, {5, 6}},
};

// The glyph number is not checked, so it must be 0 to 10. The caller's array needs room for two
// indices per segment, ten for the largest glyphs; if either pointer is null nothing is written to
// the other.
void makeGlyph(int glyph, int* segmentCount, int* pointIndices) {
    if (segmentCount == nullptr || pointIndices == nullptr) return;
    const Glyph& source = kGlyphs[glyph];
    *segmentCount = source.segmentCount;
    for (int i = 0; i < source.segmentCount * 2; ++i) pointIndices[i] = source.pointIndices[i];
}

// The plain colour program, null while it is missing or could not be built.
VXProgram* colourProgram() {
    // Looked up again for each use, so no program pointer is held here between draws.
    VXProgramParams params;
    params.addElement(VX_ELEMENT_COLOR);
    return VXProgramManager::getInstance()->getProgram(params);
}

// Lines of the grid go to GL in batches of this many, from a buffer on the stack.
const int kGridBatchLines = 64;

// Lines from (a0, 0, b) to (a1, 0, b) for b = i * spacing, i from -count to count;
// alongX puts a on the x axis and b on z, otherwise a on z and b on x.
void drawGridLines(VXProgramHandler* handler, bool alongX, float spacing, int count) {
    float vertices[kGridBatchLines * 2 * 3];
    const float extent = static_cast<float>(count) * spacing;
    int lines = 0;
    // The counter is wider than count so that the last increment cannot overflow when count is the
    // largest int. A count of 10 gives 21 lines, and a negative count gives none.
    for (long long i = -static_cast<long long>(count); i <= count; ++i) {
        const float b = static_cast<float>(i) * spacing;
        float* v = vertices + lines * 6;
        const float a[2] = {-extent, extent};
        for (int end = 0; end < 2; ++end) {
            v[end * 3 + 0] = alongX ? a[end] : b;
            v[end * 3 + 1] = 0.0f;
            v[end * 3 + 2] = alongX ? b : a[end];
        }
        // A full buffer or the last line triggers a draw, so a partly filled batch is not lost. A
        // count of 50 makes 101 lines, drawn as 64 and then 37.
        if (++lines == kGridBatchLines || i == count) {
            handler->setAttribute(VX_ATTRIBUTE_POSITION, 3, vertices, 0);
            VXGLState::getInstance()->drawArrays(GL_LINES, 0, lines * 2);
            lines = 0;
        }
    }
}

}  // namespace

void VXDebugRenderer::initialize() {}

void VXDebugRenderer::update() {}

void VXDebugRenderer::render() {
    VXGLState* gl = VXGLState::getInstance();
    gl->disable(GL_DEPTH_TEST);
    gl->disable(GL_CULL_FACE);
}

// Points at the constant table, so the caller must not free it; it has the layout drawDigit
// expects for its anchorPoints.
const float* VXDebugRenderer::getAnchorPoints() { return kAnchorPoints; }

void VXDebugRenderer::makeZero(int* segmentCount, int* pointIndices) { makeGlyph(0, segmentCount, pointIndices); }
void VXDebugRenderer::makeOne(int* segmentCount, int* pointIndices) { makeGlyph(1, segmentCount, pointIndices); }
void VXDebugRenderer::makeTwo(int* segmentCount, int* pointIndices) { makeGlyph(2, segmentCount, pointIndices); }
void VXDebugRenderer::makeThree(int* segmentCount, int* pointIndices) { makeGlyph(3, segmentCount, pointIndices); }
void VXDebugRenderer::makeFour(int* segmentCount, int* pointIndices) { makeGlyph(4, segmentCount, pointIndices); }
void VXDebugRenderer::makeFive(int* segmentCount, int* pointIndices) { makeGlyph(5, segmentCount, pointIndices); }
void VXDebugRenderer::makeSix(int* segmentCount, int* pointIndices) { makeGlyph(6, segmentCount, pointIndices); }
void VXDebugRenderer::makeSeven(int* segmentCount, int* pointIndices) { makeGlyph(7, segmentCount, pointIndices); }
void VXDebugRenderer::makeEight(int* segmentCount, int* pointIndices) { makeGlyph(8, segmentCount, pointIndices); }
void VXDebugRenderer::makeNine(int* segmentCount, int* pointIndices) { makeGlyph(9, segmentCount, pointIndices); }
void VXDebugRenderer::makeDot(int* segmentCount, int* pointIndices) {
    makeGlyph(kDotGlyph, segmentCount, pointIndices);
}

void VXDebugRenderer::drawNumeric(float x, float y, float value, VXVector4 colour, bool bold) {
    renderLineFPS(x, y, 12.0f, bold ? 3.0f : 2.0f, value, colour);
}

void VXDebugRenderer::renderLineFPS(float x, float y, float size, float lineWidth, float value, VXVector4 colour) {
    // The largest float takes 39 digits before the point; longer text is cut.
    char text[64];
    std::snprintf(text, sizeof(text), "%.02f", static_cast<double>(value));
    VXGLState* gl = VXGLState::getInstance();
    gl->enable(GL_BLEND);
    gl->blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Stays in force after the call; the next drawer of lines sets its own width.
    glLineWidth(lineWidth);
    float offset = 0.0f;
    // The offset grows before the glyph is drawn. With size 10, "7.25" puts the 7 at x + 13, the
    // dot at x + 18, the 2 at x + 31 and the 5 at x + 44. The dot's stroke lies on the right edge
    // of its cell, at x + 28, so it falls between the 7, which ends at x + 23, and the 2.
    for (const char* c = text; *c != '\0'; ++c) {
        int glyph;
        if (*c >= '0' && *c <= '9') {
            glyph = *c - '0';
            offset += size * 1.3f;
        } else if (*c == '.') {
            glyph = kDotGlyph;
            offset += size * 0.5f;
        } else {
            continue;
        }
        const Glyph& g = kGlyphs[glyph];
        drawDigit(x + offset, y, g.segmentCount, g.pointIndices, kAnchorPoints, size, colour.x, colour.y, colour.z,
                  colour.w);
    }
    // Blending ends up off whatever it was before the call, so a caller that still needs it must
    // enable it again.
    gl->disable(GL_BLEND);
}

// Blending and line width are left to the caller. The vertices are built and checked before any GL
// call, so one index out of range drops the whole glyph and leaves the GL state untouched.
void VXDebugRenderer::drawDigit(float x, float y, int segmentCount, const int* pointIndices,
                                const float* anchorPoints, float size, float r, float g, float b, float a) {
    if (segmentCount <= 0 || pointIndices == nullptr || anchorPoints == nullptr) return;
    // A glyph has at most kMaxGlyphSegments segments between the seven anchors.
    if (segmentCount > kMaxGlyphSegments) segmentCount = kMaxGlyphSegments;
    const int vertexCount = segmentCount * 2;
    float vertices[kMaxGlyphSegments * 2 * 2];
    float coverage[kMaxGlyphSegments * 2];
    for (int i = 0; i < vertexCount; ++i) {
        const int point = pointIndices[i];
        if (point < 0 || point >= kAnchorCount) return;
        // Anchor 5 is (1, 1), so with size 10 at (100, 50) it lands at (110, 63).
        vertices[i * 2 + 0] = anchorPoints[point * 2 + 0] * size + x;
        vertices[i * 2 + 1] = anchorPoints[point * 2 + 1] * size * 1.3f + y;
        // The same value at both ends of a segment stays constant when interpolated along it.
        coverage[i] = 1.0f;
    }
    VXProgram* program = colourProgram();
    if (program == nullptr) return;
    // Must come before the uniforms, since GL sets a uniform on the program that is current.
    program->use();
    VXProgramHandler* handler = program->getHandler();
    handler->setAttribute(VX_ATTRIBUTE_AA_COORD, 1, coverage, 0);
    handler->setUniform(VX_UNIFORM_COLOR, r, g, b, a);
    handler->setAttribute(VX_ATTRIBUTE_POSITION, 2, vertices, 0);
    handler->setUniform(VX_UNIFORM_PROJECTION, VXViewport::getProjection());
    handler->setUniform(VX_UNIFORM_VIEW, VXMatrix());
    VXGLState::getInstance()->drawArrays(GL_LINES, 0, vertexCount);
    // Both arrays live on this stack frame, so they are released before returning; left in use,
    // they could make a later draw read memory that is gone.
    handler->releaseAttribute(VX_ATTRIBUTE_POSITION);
    handler->releaseAttribute(VX_ATTRIBUTE_AA_COORD);
}

void VXDebugRenderer::render3DGrid(VX3DCamera* camera, float spacing, int count) {
    if (camera == nullptr) return;
    renderGrid(camera->getProjMatrix(), camera->getViewMatrix(), spacing, count);
}

// Depth testing and blending are not set here, so the grid is drawn with whatever the caller left.
void VXDebugRenderer::renderGrid(const VXMatrix& projection, const VXMatrix& view, float spacing, int count) {
    VXProgram* program = colourProgram();
    if (program == nullptr) return;
    program->use();
    VXProgramHandler* handler = program->getHandler();
    VXLog::error("3D: Set View Projection Matrix");
    handler->setUniform(VX_UNIFORM_PROJECTION, projection);
    handler->setUniform(VX_UNIFORM_VIEW, view);
    handler->setUniform(VX_UNIFORM_COLOR, 0.2f, 0.2f, 0.2f, 1.0f);
    glLineWidth(1.0f);

    VXLog::error("3D: render y lines of grid");
    // With alongX false the lines run parallel to z, one for each x position; the next pass runs
    // them parallel to x.
    drawGridLines(handler, false, spacing, count);
    VXLog::error("3D: render x lines of grid");
    drawGridLines(handler, true, spacing, count);

    VXLog::error("3D: render main axises");
    glLineWidth(3.0f);
    // Only the positive half of each axis is drawn. With a spacing of 2 and a count of 10, x and z
    // reach 20 and y reaches 10. The x and z axes lie on the middle grid lines, and their width
    // and white colour set them apart.
    const float extent = static_cast<float>(count) * spacing;
    const float axes[6 * 3] = {
        0.0f, 0.0f,           0.0f, extent, 0.0f, 0.0f,    // x
        0.0f, 0.0f,           0.0f, 0.0f,   0.0f, extent,  // z
        0.0f, extent * 0.5f,  0.0f, 0.0f,   0.0f, 0.0f,    // y, half as long
    };
    handler->setUniform(VX_UNIFORM_COLOR, 1.0f, 1.0f, 1.0f, 1.0f);
    handler->setAttribute(VX_ATTRIBUTE_POSITION, 3, axes, 0);
    VXGLState::getInstance()->drawArrays(GL_LINES, 0, 6);
    // drawGridLines leaves the attribute in use, so this one release covers its batches as well as
    // the axes, after the last draw that needs them.
    handler->releaseAttribute(VX_ATTRIBUTE_POSITION);
}

}  // namespace VorlexaAnimation
