/*
 * Builds a rectangle with rounded corners from four corner fans and up to five rectangles, and a
 * separate border mesh from four ring pieces and up to four strips. setup must come first: it
 * clamps the radius, places the corner centres, fills the arc table and sizes the arrays that
 * buildVertices then writes. Positions are first measured from the rectangle's corner; the pivot
 * is subtracted last, by generateScaledVertices for fill and shadow and by borderSetup for the
 * border. Fill and shadow vertices share one layout and so one set of indices. additionalRender
 * draws the border mesh in a draw call of its own.
 */
#include "Render/VXRoundPoly.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "Render/VXGLState.h"
#include "Render/VXProgram.h"
#include "Render/VXProgramHandler.h"
#include "Render/VXProgramManager.h"
#include "Render/VXProgramParams.h"
#include "Render/VXTexture.h"
#include "Slide/VXSlideTextureContainer.h"

namespace VorlexaAnimation {

namespace {

const float kHalfPi = 1.5707964f;
// Corner signs: 0 (-, -), 1 (-, +), 2 (+, +), 3 (+, -).
const float kSignX[4] = {-1.0f, -1.0f, 1.0f, 1.0f};
const float kSignY[4] = {-1.0f, 1.0f, 1.0f, -1.0f};

}  // namespace

VXRoundPoly::VXRoundPoly()
    : mShadowLevel(0),
      mBorderVerticeCount(0),
      mBorderIndicesCount(0),
      mBorderAllocatedVertices(0),
      mBorderAllocatedIndices(0),
      mRoundLevel(16),
      mBorderColor(1.0f, 1.0f, 1.0f, 1.0f),
      mBorderWidth(10.0f),
      mRoundRadius{20.0f, 20.0f, 20.0f, 20.0f},
      mArcCos(),
      mArcSin(),
      mArcLevel(0) {
    mPrimitiveType = VX_PRIMITIVE_LIST;
    mHasAdditionalRender = true;
}

VXRoundPoly::~VXRoundPoly() { deallocateBorderDatas(); }

void VXRoundPoly::deallocateBorderDatas() {
    mBorderVertices.reset();
    mBorderIndices.reset();
    mBorderAAcoords.reset();
    mBorderAllocatedVertices = 0;
    mBorderAllocatedIndices = 0;
    mBorderVerticeCount = 0;
    mBorderIndicesCount = 0;
}

void VXRoundPoly::setRoundRadius(float radius) {
    // The constructor and this setter both write one value into all four radii, so comparing the
    // first is enough.
    if (radius != mRoundRadius[0]) {
        markDirty();
    }
    for (float& r : mRoundRadius) {
        r = radius;
    }
}

void VXRoundPoly::setRoundLevel(int level) {
    // The lower bound of 1 matters: buildArcTable divides by the level.
    level = std::min(MAX_ROUND_LEVEL, std::max(1, level));
    if (level != mRoundLevel) {
        mRoundLevel = level;
        markDirty();
    }
}

void VXRoundPoly::setBorderWidth(float width) {
    // A width of 0.01 or less turns the border off, but the value is still stored below.
    setBorder(width > 0.01f);
    if (width != mBorderWidth) {
        mBorderWidth = width;
        markDirty();
    }
}

void VXRoundPoly::buildArcTable() {
    // A level of L needs L + 1 entries, since both ends of the quarter circle are stored; hence
    // the table size less one.
    const int level = std::min(mRoundLevel, ARC_TABLE_SIZE - 1);
    for (int j = 0; j <= level; ++j) {
        // With the default level 16 the step is 90 / 16 = 5.625 degrees, from 0 at j = 0 to 90 at
        // j = 16.
        const float theta = static_cast<float>(j) * (kHalfPi / static_cast<float>(level));
        mArcCos[j] = cosf(theta);
        mArcSin[j] = sinf(theta);
    }
    mArcLevel = level;
}

// One quarter-circle table serves all four corners; the signs mirror it outwards. For corner 0
// with centre (20, 20) and rho 20, j = 0 gives (0, 20) and the last j gives (20, 0), the points
// where the arc meets the straight sides.
VXVector3 VXRoundPoly::arcPoint(int corner, int j, float rho) const {
    const VXVector3& c = mCornerCenters[corner];
    return VXVector3(c.x + kSignX[corner] * rho * mArcCos[j], c.y + kSignY[corner] * rho * mArcSin[j], 0.0f);
}

void VXRoundPoly::setup() {
    const float w = mSize.x;
    const float h = mSize.y;
    // A radius beyond half a side would drop rectangles and let the corner fans overlap.
    const float r = std::min(mRoundRadius[0], std::min(0.5f * w, 0.5f * h));
    // The clamped value is written back because the later steps read mRoundRadius again. A 30 x
    // 100 rectangle with radius 20 gets min(20, 15, 50) = 15.
    if (r != mRoundRadius[0]) {
        setRoundRadius(r);
    }
    mCornerCenters[0] = VXVector3(r, r, 0.0f);
    mCornerCenters[1] = VXVector3(r, h - r, 0.0f);
    mCornerCenters[2] = VXVector3(w - r, h - r, 0.0f);
    mCornerCenters[3] = VXVector3(w - r, r, 0.0f);
    // The table depends on the level alone, so a change of size or radius keeps it. mArcLevel
    // starts at 0, which no valid level equals, so the first setup fills it.
    if (mArcLevel != mRoundLevel) {
        buildArcTable();
    }
    allocate(plainVertices(), plainIndices());
    // The shadow array is sized by the level, so it is made again when the level changes. After a
    // failed allocation the recorded level is 0, which makes the next setup with a border try
    // again.
    if (mBorder && (mShadowVertices == nullptr || mShadowLevel != mRoundLevel)) {
        mShadowLevel = mShadowVertices.allocate(plainVertices()) ? mRoundLevel : 0;
    }
}

void VXRoundPoly::buildVertices() {
    if (mVertices == nullptr || mIndices == nullptr) {
        return;
    }
    for (int corner = 0; corner < 4; ++corner) {
        generateCornerVertices(corner);
    }
    generateInnerVertices();
    // The shadow pass draws the plain indices: only those written count.
    mOriginalVerticeCount = mVerticeCount;
    mOriginalIndiceCount = mIndicesCount;
    if (mBorder) {
        borderSetup();
    }
}

// The fan of corner k: arc points at radius r - w, then the centre.
void VXRoundPoly::generateCornerVertices(int corner) {
    const int level = mRoundLevel;
    const float r = mRoundRadius[0];
    // Each fan takes L + 2 vertices: L + 1 arc points and the centre. With level 16, corner 1
    // starts at vertex 18 and has its centre at vertex 35.
    const int first = corner * (level + 2);
    const int centre = first + level + 1;
    const bool shadow = mBorder && mShadowVertices != nullptr;
    for (int j = 0; j <= level; ++j) {
        // The fill is drawn in by the inset to leave room for the border, while the shadow vertex
        // at the same position keeps the full radius.
        mVertices[first + j] = arcPoint(corner, j, r - insetWidth());
        if (shadow) mShadowVertices[first + j] = arcPoint(corner, j, r);
    }
    mVertices[centre] = mCornerCenters[corner];
    if (shadow) mShadowVertices[centre] = mCornerCenters[corner];
    // One triangle per arc step makes 3 L indices per corner, so with level 16 corner 1 starts at
    // index 48.
    uint16_t* index = mIndices.data() + 3 * level * corner;
    for (int j = 0; j < level; ++j) {
        *index++ = static_cast<uint16_t>(first + j);
        *index++ = static_cast<uint16_t>(first + j + 1);
        *index++ = static_cast<uint16_t>(centre);
    }
}

void VXRoundPoly::generateInnerVertices() {
    const float r = mRoundRadius[3];
    const float w = insetWidth();
    const VXVector3* c = mCornerCenters;
    const bool tooWide = 2.0f * r > mSize.x * mScale.x;
    const bool tooTall = 2.0f * r > mSize.y * mScale.y;
    const bool shadow = mBorder && mShadowVertices != nullptr;
    struct Rectangle {
        bool drawn;
        float x, y, dx, dy;
        float sx, sy, sdx, sdy;  // the uninset shadow rectangle
    };
    // In order: the centre, the strips at low x and high x, then those at low y and high y. The
    // inset is taken from the outer edge alone: the low x strip runs from w to r and still meets
    // the centre rectangle.
    const Rectangle rectangles[5] = {
        {!tooWide && !tooTall, c[0].x, c[0].y, c[3].x - c[0].x, c[1].y - c[0].y, c[0].x, c[0].y, c[3].x - c[0].x,
         c[1].y - c[0].y},
        {!tooTall, w, c[0].y, r - w, c[1].y - c[0].y, 0.0f, c[0].y, r, c[1].y - c[0].y},
        {!tooTall, c[3].x, c[3].y, r - w, c[2].y - c[3].y, c[3].x, c[3].y, r, c[2].y - c[3].y},
        {!tooWide, c[0].x, w, c[3].x - c[0].x, r - w, c[0].x, 0.0f, c[3].x - c[0].x, r},
        {!tooWide, c[1].x, c[1].y, c[2].x - c[1].x, r - w, c[1].x, c[1].y, c[2].x - c[1].x, r},
    };
    // The rectangles follow the four fans; with level 16 they start at vertex 72 and index 192.
    int vertex = 4 * mRoundLevel + 8;
    int index = 12 * mRoundLevel;
    for (const Rectangle& rect : rectangles) {
        if (!rect.drawn) {
            // A skipped rectangle leaves no gap, because vertex and index do not advance. The
            // counts are lowered in place, so they must hold the full figures when this method
            // starts.
            mVerticeCount -= 4;
            mIndicesCount -= 6;
            continue;
        }
        // Uses the same first vertex as the fill rectangle, so this has to run before vertex moves
        // on; that keeps the two arrays parallel.
        if (shadow) generateInnerShadowRectangle(vertex, rect.sx, rect.sy, rect.sdx, rect.sdy);
        vertex = generateInnerRectangle(vertex, &index, rect.x, rect.y, rect.dx, rect.dy);
    }
}

int VXRoundPoly::generateInnerRectangle(int first, int* indexPosition, float x, float y, float dx, float dy) {
    return writeRectangle(mVertices.data(), mIndices.data(), first, indexPosition, x, y, dx, dy);
}

void VXRoundPoly::generateInnerShadowRectangle(int first, float x, float y, float dx, float dy) {
    // No indices are written, because the shadow is drawn with those of the fill.
    writeRectangle(mShadowVertices.data(), nullptr, first, nullptr, x, y, dx, dy);
}

int VXRoundPoly::generateBorderRectangle(int first, int* indexPosition, float x, float y, float dx, float dy) {
    return writeRectangle(mBorderVertices.data(), mBorderIndices.data(), first, indexPosition, x, y, dx, dy);
}

// Corners (x, y), (x, y + dy), (x + dx, y), (x + dx, y + dy) as two triangles.
int VXRoundPoly::writeRectangle(VXVector3* vertices, uint16_t* indices, int first, int* indexPosition, float x,
                                float y, float dx, float dy) {
    vertices[first] = VXVector3(x, y, 0.0f);
    vertices[first + 1] = VXVector3(x, y + dy, 0.0f);
    vertices[first + 2] = VXVector3(x + dx, y, 0.0f);
    vertices[first + 3] = VXVector3(x + dx, y + dy, 0.0f);
    if (indices != nullptr) {
        // Both triangles share the edge between corners 1 and 2. With first = 72 the indices are
        // 72, 73, 74 and 73, 75, 74.
        const int pattern[6] = {0, 1, 2, 1, 3, 2};
        for (int i = 0; i < 6; ++i) {
            indices[(*indexPosition)++] = static_cast<uint16_t>(first + pattern[i]);
        }
    }
    return first + 4;
}

void VXRoundPoly::shiftByPivot(VXVector3* vertices, int first, int count) const {
    // A 200 x 100 rectangle with pivot (0.5, 0.5) moves by (-100, -50), which puts its middle at
    // the origin.
    const float dx = mSize.x * mPivot.x;
    const float dy = mSize.y * mPivot.y;
    for (int i = first; i < first + count; ++i) {
        vertices[i].x -= dx;
        vertices[i].y -= dy;
    }
}

void VXRoundPoly::generateScaledVertices() {
    if (mVertices == nullptr) {
        return;
    }
    shiftByPivot(mVertices.data(), 0, mVerticeCount);
    if (mBorder && mShadowVertices != nullptr) {
        // The shadow array has the fill's layout, so the fill's vertex count applies to it too.
        shiftByPivot(mShadowVertices.data(), 0, mVerticeCount);
    }
}

bool VXRoundPoly::makeBorderArrays(int vertices, int indices) {
    // Arrays are kept only when both sizes match exactly; a smaller need also leads to new ones.
    if (mBorderVertices != nullptr && mBorderIndices != nullptr && mBorderAAcoords != nullptr &&
        mBorderAllocatedVertices == vertices && mBorderAllocatedIndices == indices) {
        return true;
    }
    // The coverage array is made with the vertex array, so it always has as many entries.
    mMemoryUsed -= 12 * mBorderAllocatedVertices + 2 * mBorderAllocatedIndices;
    deallocateBorderDatas();
    if (!mBorderVertices.allocate(vertices) || !mBorderIndices.allocateZeroed(indices) ||
        !mBorderAAcoords.allocate(vertices)) {
        // A partial success is undone, so the three arrays exist together or not at all;
        // borderSetup relies on this when it tests the vertices alone.
        deallocateBorderDatas();
        return false;
    }
    for (int i = 0; i < vertices; ++i) {
        mBorderAAcoords[i] = 1.0f;
    }
    mBorderAllocatedVertices = vertices;
    mBorderAllocatedIndices = indices;
    countMemory(12 * vertices + 2 * indices);
    return true;
}

void VXRoundPoly::allocateBorderDatas() {
    const int level = mRoundLevel;
    if (makeBorderArrays(8 * level + 24, 24 * level + 24)) {
        // Set again even when the arrays are reused, because borderSetup subtracts the strips it
        // leaves out. Level 16 gives 152 vertices and 408 indices.
        mBorderIndicesCount = 24 * level + 24;
        mBorderVerticeCount = 8 * level + 24;
    }
}

// Corner k's ring starts at vertex 2k (L + 1): outer arc points at radius
// r - inset, each followed by its point moved towards the centre by w - 2 inset.
void VXRoundPoly::generateBorderCornerVertices(int corner, float inset) {
    const int level = mRoundLevel;
    const float r = mRoundRadius[0];
    const float w = insetWidth();
    const int first = 2 * corner * (level + 1);
    for (int j = 0; j <= level; ++j) {
        mBorderVertices[first + 2 * j] = arcPoint(corner, j, r - inset);
        // With r = 20, w = 10 and inset 0 the pair lies at radii 20 and 10; an inset of 1 would
        // pull both edges in, to 19 and 11.
        mBorderVertices[first + 2 * j + 1] = arcPoint(corner, j, r - inset - (w - 2.0f * inset));
    }
    uint16_t* index = mBorderIndices.data() + 6 * level * corner;
    for (int j = 0; j < level; ++j) {
        const int a = first + 2 * j;
        // Outer and inner points alternate, so a and a + 1 are one pair and a + 2 and a + 3 the
        // next; the two triangles fill the piece of ring between them.
        const int pattern[6] = {a, a + 1, a + 2, a + 1, a + 3, a + 2};
        for (int p : pattern) {
            *index++ = static_cast<uint16_t>(p);
        }
    }
}

void VXRoundPoly::borderSetup() {
    allocateBorderDatas();
    if (mBorderVertices == nullptr) {
        return;
    }
    const int level = mRoundLevel;
    const float r = mRoundRadius[0];
    const float w = insetWidth();
    const float W = mSize.x;
    const float H = mSize.y;
    const VXVector3* c = mCornerCenters;
    for (int corner = 0; corner < 4; ++corner) {
        generateBorderCornerVertices(corner, 0.0f);
    }
    // The strips follow the four rings, which take 8 L + 8 vertices and 24 L indices.
    int vertex = 8 * level + 8;
    int index = 24 * level;
    if (H > 2.0f * r) {
        vertex = generateBorderRectangle(vertex, &index, 0.0f, r, w, c[1].y - c[0].y);
        vertex = generateBorderRectangle(vertex, &index, W - w, r, w, c[1].y - c[0].y);
    } else {
        // When the radius takes up the whole height, no straight part is left at the sides; two
        // strips of 4 vertices and 6 indices each drop out of the counts.
        mBorderVerticeCount -= 8;
        mBorderIndicesCount -= 12;
    }
    if (W > 2.0f * r) {
        vertex = generateBorderRectangle(vertex, &index, r, 0.0f, c[3].x - c[0].x, w);
        generateBorderRectangle(vertex, &index, r, H - w, c[2].x - c[1].x, w);
    } else {
        mBorderVerticeCount -= 8;
        mBorderIndicesCount -= 12;
    }
    // The border is shifted here because generateScaledVertices moves only the fill and shadow
    // arrays.
    shiftByPivot(mBorderVertices.data(), 0, mBorderVerticeCount);
}

void VXRoundPoly::additionalRender(VXSlideTextureContainer* container) {
    if (!mBorder || mBorderVertices == nullptr || mBorderIndices == nullptr || mBorderIndicesCount <= 0) {
        return;
    }
    // The border shows the slide's image under its colour when there is one.
    const bool textured = container != nullptr && !container->isEmpty();
    VXProgramParams params;
    if (textured) {
        params.addElement(isScaleToFit() ? VX_ELEMENT_TEXTURE_FIT : VX_ELEMENT_TEXTURE);
        params.addElement(isAddBlend() ? VX_ELEMENT_TEX_ADD : VX_ELEMENT_TEX_MLT);
    } else {
        params.addElement(VX_ELEMENT_COLOR);
    }
    VXProgram* program = VXProgramManager::getInstance()->getProgram(params);
    if (program == nullptr || !program->getActivated()) {
        return;
    }
    program->use();
    VXProgramHandler* handler = program->getHandler();
    handler->setUniform(VX_UNIFORM_COLOR, mBorderColor);
    handler->setUniform(VX_UNIFORM_OPACITY, mOpacity);
    bool blend = mBorderColor.w < 1.0f;
    if (textured) {
        const VXTexture* texture = container->getTexture();
        // With an image this replaces the colour-only rule above: transparency in the image also
        // calls for blending, as does additive mode below full opacity.
        blend = (texture != nullptr && (mBorderColor.w < 1.0f || texture->getHasAlpha())) ||
                (isAddBlend() && mOpacity < 1.0f);
    }
    VXGLState* gl = VXGLState::getInstance();
    if (blend) {
        gl->enable(GL_BLEND);
        // These factors add the source colour as it is, which suits colours already multiplied by
        // their alpha.
        gl->blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        gl->disable(GL_BLEND);
    }
    if (textured) {
        handler->setSampler(VX_UNIFORM_SAMPLER0, container->getTextureID());
    }
    setSlideUniforms(handler);
    handler->setAttribute(VX_ATTRIBUTE_POSITION, mBorderVertices.data());
    if (mBorderAAcoords != nullptr) {
        handler->setAttribute(VX_ATTRIBUTE_AA_COORD, 1, mBorderAAcoords.data(), 0);
    }
    // Antialiasing overrides the choice above, so even an opaque border is blended.
    if (mIsAntiAliasing) {
        gl->enable(GL_BLEND);
        gl->blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    // The indices are read from client memory during this call, so the arrays must stay allocated
    // until it returns.
    gl->drawElements(GL_TRIANGLES, mBorderIndicesCount, GL_UNSIGNED_SHORT, mBorderIndices.data());
    if (mIsAntiAliasing) {
        gl->disable(GL_BLEND);
    }
    handler->releaseAttribute(VX_ATTRIBUTE_POSITION);
    handler->releaseAttribute(VX_ATTRIBUTE_AA_COORD);
}

}  // namespace VorlexaAnimation
