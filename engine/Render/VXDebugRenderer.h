#ifndef VORLEXA_RENDER_VXDEBUGRENDERER_H
#define VORLEXA_RENDER_VXDEBUGRENDERER_H

#include "Mathematics/VXVector4.h"

namespace VorlexaAnimation {

class VX3DCamera;
class VXMatrix;

// Drawing aids of the GL thread, all in the plain colour program: numerals of
// line segments (the frame-rate overlay) and a reference grid for 3D scenes.
// Called inside a frame, under "RenderPartMainLock".
class VXDebugRenderer {
public:
    // The renderer's hooks: initialize and update keep no state; render runs
    // after the scene and turns depth testing and face culling off.
    static void initialize();
    static void update();
    static void render();

    // The value as "%.02f" with its first digit at x + 1.3 * 12 and its top at y,
    // in the 2D projection: glyphs 12 x 15.6 pixels, lines 3 wide when bold, else 2.
    static void drawNumeric(float x, float y, float value, VXVector4 colour, bool bold);
    // Digits advance by 1.3 * size and a dot by 0.5 * size before they are drawn;
    // other characters (a sign, the letters of nan and inf) neither draw nor advance.
    static void renderLineFPS(float x, float y, float size, float lineWidth, float value, VXVector4 colour);
    // One glyph: segmentCount pairs of indices into the anchor points (x, y pairs
    // of the unit cell, y down), scaled to size wide and 1.3 * size high at (x, y).
    static void drawDigit(float x, float y, int segmentCount, const int* pointIndices, const float* anchorPoints,
                          float size, float r, float g, float b, float a);

    // The grid of the plane y = 0 through the camera's projection and view: 2 *
    // count + 1 lines each way, spacing apart, and the axes x, z (count * spacing
    // long) and y (half that). Nothing without a camera.
    static void render3DGrid(VX3DCamera* camera, float spacing, int count);
    // The same grid through a given projection and view; leaves the line width at 3.
    static void renderGrid(const VXMatrix& projection, const VXMatrix& view, float spacing, int count);

    // The glyphs: each writes its segment count and index pairs (at most
    // kMaxGlyphSegments pairs) into the caller's arrays.
    static const int kMaxGlyphSegments = 5;
    static void makeZero(int* segmentCount, int* pointIndices);
    static void makeOne(int* segmentCount, int* pointIndices);
    static void makeTwo(int* segmentCount, int* pointIndices);
    static void makeThree(int* segmentCount, int* pointIndices);
    static void makeFour(int* segmentCount, int* pointIndices);
    static void makeFive(int* segmentCount, int* pointIndices);
    static void makeSix(int* segmentCount, int* pointIndices);
    static void makeSeven(int* segmentCount, int* pointIndices);
    static void makeEight(int* segmentCount, int* pointIndices);
    static void makeNine(int* segmentCount, int* pointIndices);
    static void makeDot(int* segmentCount, int* pointIndices);

    // The seven anchor points of the unit cell as x, y pairs.
    static const float* getAnchorPoints();

private:
    VXDebugRenderer() = delete;
};

}  // namespace VorlexaAnimation

#endif
